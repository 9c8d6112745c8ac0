// The window front end: its frame loop in this process, and the game's program in a window.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/WindowFrontEnd.h"
#include "platform/scene/Engine.h"
#include "support/TestSupport.h"
#include "window/WindowTestSupport.h"

namespace lanehold {
namespace {

using test::Near;
using test::RunGame;
using test::ScratchDir;

// A colour per frame number, so a screenshot tells which frame it shows.
Color ColourOfFrame(int frame) {
  // Even frames come out red and odd ones blue, except frame 3, whose added green makes it cyan. A
  // shot taken one frame early or late would therefore be red and could not pass for frame 3.
  return {frame % 2 == 0 ? 1.0f : 0.0f, frame == 3 ? 1.0f : 0.0f, frame % 2 == 1 ? 1.0f : 0.0f, 1};
}

// Holds what a run needs and outlives it: the front ends are locals of the test bodies, so they
// are gone before the engine, the scratch folder and the counter that the drawing callback reaches
// through `this`.
class FrontEndTest : public testing::Test {
 protected:
  WindowOptions Options() const {
    WindowOptions options;
    // Without vsync the display's refresh rate does not pace the run.
    options.vsync = false;
    options.screenshotAtExit = scratch_.Path() / "last.png";
    return options;
  }

  // Draws the frame's number as a colour, and quits in frame `quitAt`.
  WindowFrontEnd::SceneDrawing CountingFrames(std::optional<int> quitAt) {
    // The count goes up before anything is drawn, so the first frame is number 1. Quit is called
    // before the list is returned, so the quitting frame still has its picture. With no `quitAt`
    // the callback never ends the run, and the options must set a time limit.
    return [this, quitAt](Engine& engine) {
      ++frames_;
      if (quitAt && frames_ == *quitAt) engine.Quit();
      // The rectangle covers the whole 1280 x 720 picture, so a sample at its centre is enough to
      // tell the frame.
      return RenderList{Color::Black(), {RectDraw{{0, 0, 1280, 720}, ColourOfFrame(frames_), {}}}};
    };
  }

  test::TestEngine engine_;
  ScratchDir scratch_;
  int frames_ = 0;
};

TEST_F(FrontEndTest, AQuitEndsTheRunAfterThatFrameWhichTheScreenshotShows) {
  WindowFrontEnd frontEnd(engine_.Get(), Options(), CountingFrames(3));
  EXPECT_EQ(frontEnd.Run(), 0);
  EXPECT_EQ(frames_, 3);
  const auto shot = ReadImageFile(scratch_.Path() / "last.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 1280);
  EXPECT_EQ(shot->height, 720);
  // Cyan belongs to frame 3 alone, so this proves that the frame which asked to quit was drawn and
  // saved.
  EXPECT_TRUE(Near(shot->At(640, 360), {0, 255, 255})) << test::Describe(shot->At(640, 360));
}

TEST_F(FrontEndTest, FramesTakeTheirTimeFromTheApplicationsMonotonicClock) {
  // Half-second steps, one of them backwards: that frame takes no time.
  const std::vector<double> readings{100, 100.5, 101, 99, 99.5, 100, 100.5};
  std::size_t next = 0;
  // Past the end of the list the last reading repeats, so an extra call stays in bounds and adds
  // no time.
  engine_->App().SetMonotonicClock([&] { return readings[std::min(next++, readings.size() - 1)]; });
  WindowFrontEnd frontEnd(engine_.Get(), Options(), CountingFrames(6));
  EXPECT_EQ(frontEnd.Run(), 0);
  EXPECT_DOUBLE_EQ(engine_->GetClock().RealTime(), 2.5);
}

// A clock ten seconds on at every reading, and running back once: each frame is still the step,
// and the time limit counts the frames.
TEST_F(FrontEndTest, AFixedStepIgnoresTheClockAndTheTimeLimitCountsFrames) {
  double reading = 100;
  // Gives 110, 120, 130, 140, 150, then drops to 120 and climbs again. Had any of these jumps
  // reached the engine clock, the half-second limit would have been passed at once.
  engine_->App().SetMonotonicClock([&] { return reading += reading == 150 ? -30 : 10; });
  WindowOptions options = Options();
  options.fixedStep = 1.0f / 60;
  // At 1/60 s a frame, half a second is 30 frames. As a float the step is a hair above 1/60, so
  // the sums below are compared with a tolerance.
  options.maxSeconds = 0.5;
  // The frames never quit by themselves here, so only the time limit can end the run.
  WindowFrontEnd frontEnd(engine_.Get(), options, CountingFrames(std::nullopt));
  EXPECT_EQ(frontEnd.Run(), 0);
  EXPECT_EQ(frames_, 30);
  EXPECT_NEAR(engine_->GetClock().RealTime(), 0.5, 1e-6);
  EXPECT_NEAR(engine_->GetClock().DeltaTime(), 1.0 / 60, 1e-7);
}

TEST_F(FrontEndTest, RunsInRealTimeUntilTheTimeIsUp) {
  WindowOptions options = Options();
  options.maxSeconds = 0.25;
  WindowFrontEnd frontEnd(engine_.Get(), options, CountingFrames(std::nullopt));
  EXPECT_EQ(frontEnd.Run(), 0);
  EXPECT_GE(engine_->GetClock().RealTime(), 0.25);
  // The upper bound is loose on purpose: a slow machine may overrun the quarter second, but a run
  // that ignores its limit must still fail.
  EXPECT_LT(engine_->GetClock().RealTime(), 5.0);
  EXPECT_GT(frames_, 1);
  // The drawing is asked for exactly once per engine frame.
  EXPECT_EQ(static_cast<std::uint64_t>(frames_), engine_->GetClock().FrameCount());
}

TEST_F(FrontEndTest, AScreenshotThatCannotBeWrittenIsReportedAndEndsWithStatusTwo) {
  WindowOptions options = Options();
  // Neither folder exists in the scratch directory, so the frame itself runs normally and only the
  // saving at exit fails.
  options.screenshotAtExit = scratch_.Path() / "missing" / "folder" / "shot.png";
  // Must be in place before the run, since the report is logged while Run is still going.
  const test::LogCapture log;
  WindowFrontEnd frontEnd(engine_.Get(), options, CountingFrames(1));
  EXPECT_EQ(frontEnd.Run(), 2);
  EXPECT_TRUE(log.Contains("shot.png")) << testing::PrintToString(log.Lines());
}

// The inner block destroys the front end while the engine lives on. Two more engine frames then
// leave the count at 1, so the drawing callback is no longer called.
TEST_F(FrontEndTest, LeavesTheEngineWithoutItsHooksWhenItGoes) {
  {
    WindowFrontEnd frontEnd(engine_.Get(), Options(), CountingFrames(1));
    frontEnd.Run();
  }
  engine_.Frames(2);
  EXPECT_EQ(frames_, 1);
}

// --- The game's program ---

std::vector<std::string> WindowArguments(const ScratchDir& scratch,
                                         std::vector<std::string> extra) {
  // Every run gets a time limit, so a test cannot hang on an open window, and a data folder of its
  // own, so no saved progress leaks in or out.
  std::vector<std::string> arguments{"--no-vsync", "--max-seconds", "0.5", "--data-dir",
                                     (scratch.Path() / "data").string()};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return arguments;
}

TEST(WindowProgramTest, OpensTheWindowRunsAndWritesTheLastFrame) {
  const ScratchDir scratch;
  const auto shot = scratch.Path() / "title.png";
  // The two messages checked below need --verbose; the same run without it must print nothing.
  const auto run = RunGame(WindowArguments(scratch, {"--screenshot", shot.string(), "--verbose"}));
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_NE(run.output.find("(vsync off)"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("first frame shown"), std::string::npos) << run.output;
  const auto image = ReadImageFile(shot);
  ASSERT_TRUE(image) << run.output;
  EXPECT_EQ(image->width, 1280);
  EXPECT_EQ(image->height, 720);
}

TEST(WindowProgramTest, SaysNothingWhenAllIsWell) {
  const ScratchDir scratch;
  const auto run = RunGame(WindowArguments(scratch, {}));
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_TRUE(run.output.empty()) << run.output;
}

// SDL turns the system's request to end the program into the same quit event as the window's
// close button.
TEST(WindowProgramTest, AQuitRequestFromOutsideEndsItNormally) {
  const ScratchDir scratch;
  const auto shot = scratch.Path() / "closed.png";
  // The shared arguments are not used here because their half-second limit would end the run by
  // itself. With 60 seconds allowed, an exit within 10 seconds of the signal can only come from
  // the signal.
  test::GameProcess game({"--no-vsync", "--max-seconds", "60", "--verbose", "--data-dir",
                          (scratch.Path() / "data").string(), "--screenshot", shot.string()});
  // Signalling earlier could reach the program before SDL handles SIGTERM, and the default action
  // would kill it with no normal exit.
  ASSERT_TRUE(game.WaitForOutput("first frame shown", 30)) << game.Output();
  const auto asked = std::chrono::steady_clock::now();
  game.Signal(SIGTERM);
  const auto run = game.Wait();
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(10));
  EXPECT_TRUE(ReadImageFile(shot)) << run.output;
}

// One row of the table below. A row that gives only a name, arguments and message expects exit
// status 2 and uses the shipped resources unchanged.
struct BadWindowRun : test::Named {
  std::vector<std::string> arguments;
  const char* message;  // the one line of output; none: the run says nothing
  int exitStatus = 2;   // 0: it runs safely to its end
  std::vector<std::pair<std::string, std::string>> resources = {};  // overlay files
};

// A scene of one widget on the screen camera.
std::string SceneWith(const std::string& component) {
  // The component text is pasted in as it stands, so it must be a complete element with its
  // attributes already escaped.
  return "<Scene>\n<Object name=\"UI Root\" layer=\"UI\" scale=\"0.00277777778\">\n"
         "<Component type=\"Panel\" depth=\"0\"/>\n"
         "<Object name=\"Camera\"><Component type=\"Camera\" depth=\"10\" "
         "layers=\"UI\"/></Object>\n"
         "<Object name=\"Widget\">" +
         component + "</Object>\n</Object>\n</Scene>\n";
}

class WindowProgramBadInputTest : public testing::TestWithParam<BadWindowRun> {};

TEST_P(WindowProgramBadInputTest, GivesOneMessageAndExitStatusTwoOrRunsSafely) {
  const ScratchDir scratch;
  std::vector<std::string> arguments = GetParam().arguments;
  for (std::string& argument : arguments) {
    if (argument == "SCRATCH") argument = scratch.Path().string();
  }
  // A row's files go into an overlay folder of the scratch directory, and --resources is passed
  // only when there are some.
  for (const auto& [path, content] : GetParam().resources)
    scratch.Write("overlay/" + path, content);
  if (!GetParam().resources.empty()) {
    arguments.insert(arguments.end(), {"--resources", (scratch.Path() / "overlay").string()});
  }
  const auto run = RunGame(WindowArguments(scratch, arguments));
  // Checked apart from the status, so a crash is told from an orderly exit with the wrong number.
  EXPECT_FALSE(run.killedBySignal) << run.output;
  EXPECT_EQ(run.exitStatus, GetParam().exitStatus) << run.output;
  // The return matters as well as the check: searching the output for a null message would be
  // undefined behaviour.
  if (!GetParam().message) {
    EXPECT_TRUE(run.output.empty()) << run.output;
    return;
  }
  EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
  // One line in the whole run, so a fault met again in every frame must be reported only once.
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

// Rows with status 0 play the half second to its end, with or without a message. On Linux
// /dev/full opens normally and fails when written to, so that row covers an error that opening the
// file does not show.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowProgramBadInputTest,
    testing::Values(
        BadWindowRun{"ScreenshotWhenHeadless",
                     {"--headless", "--screenshot", "x.png"},
                     "--screenshot needs the window"},
        BadWindowRun{"ScreenshotWithoutAFile", {"--screenshot"}, "--screenshot"},
        BadWindowRun{"ScreenshotIntoAMissingFolder",
                     {"--screenshot", "SCRATCH/no/such/folder/shot.png"},
                     "shot.png"},
        BadWindowRun{"EventLogOnAFullDevice",
                     {"--event-log", "/dev/full"},
                     "/dev/full: expected an event log file that can be written"},
        // Sizes that once overflowed and spun (past --max-seconds and SIGTERM), or ran out of
        // memory: drawn bounded, or reported and left out.
        BadWindowRun{
            "WidgetABillionPixelsWide",
            {"--scene", "Huge"},
            nullptr,
            0,
            {{"Scenes/Huge.scene", SceneWith("<Component type=\"TextureWidget\" "
                                             "texture=\"Textures/UI/Title/backdrop\" width=\"1e9\" "
                                             "height=\"1e9\"/>")}}},
        BadWindowRun{
            "LabelOfAHundredThousandLettersAt2000",
            {"--scene", "Huge"},
            "label \"WWWWWWWWWWWWWWWWWWWWWWWW…\" (100000 bytes): expected letters",
            0,
            {{"Scenes/Huge.scene", SceneWith("<Component type=\"Label\" fontSize=\"2000\" text=\"" +
                                             std::string(100000, 'W') + "\"/>")}}},
        BadWindowRun{"PictureDeclaringAnAbsurdSize",
                     {"--scene", "Huge"},
                     "huge.svg: expected a picture of at most 65536 pixels a side, found 1e+30",
                     0,
                     {{"Scenes/Huge.scene",
                       SceneWith("<Component type=\"TextureWidget\" texture=\"Textures/huge\"/>")},
                      {"Textures/huge.svg",
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1e30\" "
                       "height=\"1e30\"><rect width=\"1e30\" height=\"1e30\"/></svg>"}}}),
    test::CaseName());

// Removes an environment variable while it lives.
class UnsetVariable {
 public:
  explicit UnsetVariable(const char* name) : name_(name) {
    // The value is copied before unsetenv, which may invalidate the pointer from getenv. A
    // variable that was not set leaves `saved_` empty, and the destructor then leaves it unset.
    if (const char* value = std::getenv(name)) saved_ = value;
    unsetenv(name);
  }
  ~UnsetVariable() {
    if (saved_) setenv(name_, saved_->c_str(), 1);
  }
  // A copy would put the variable back when it died, while the original still meant it to be gone.
  UnsetVariable(const UnsetVariable&) = delete;
  UnsetVariable& operator=(const UnsetVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(WindowProgramTest, WithoutADisplayItSaysHowToRunAndExitsWithStatusOne) {
  const ScratchDir scratch;
  // All three guards must stand before the program starts and until it ends. DISPLAY and
  // WAYLAND_DISPLAY lead to a display, and SDL_VIDEODRIVER could choose a driver that needs none.
  // They are restored when the test ends, for the window tests that follow.
  const UnsetVariable x11("DISPLAY");
  const UnsetVariable wayland("WAYLAND_DISPLAY");
  const UnsetVariable driver("SDL_VIDEODRIVER");
  const auto run = RunGame(WindowArguments(scratch, {}));
  // Status 1 keeps a missing display apart from the 2 given for bad arguments.
  EXPECT_EQ(run.exitStatus, 1) << run.output;
  EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace lanehold
