// The window front end: its frame loop in this process, and the game's program in a window.
#include <gtest/gtest.h>

#include <signal.h>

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
  return {frame % 2 == 0 ? 1.0f : 0.0f, frame == 3 ? 1.0f : 0.0f, frame % 2 == 1 ? 1.0f : 0.0f, 1};
}

class FrontEndTest : public testing::Test {
 protected:
  WindowOptions Options() const {
    WindowOptions options;
    options.vsync = false;
    options.screenshotAtExit = scratch_.Path() / "last.png";
    return options;
  }

  // Draws the frame's number as a colour, and quits in frame `quitAt`.
  WindowFrontEnd::SceneDrawing CountingFrames(std::optional<int> quitAt) {
    return [this, quitAt](Engine& engine) {
      ++frames_;
      if (quitAt && frames_ == *quitAt) engine.Quit();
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
  EXPECT_TRUE(Near(shot->At(640, 360), {0, 255, 255})) << test::Describe(shot->At(640, 360));
}

TEST_F(FrontEndTest, RunsInRealTimeUntilTheTimeIsUp) {
  WindowOptions options = Options();
  options.maxSeconds = 0.25;
  WindowFrontEnd frontEnd(engine_.Get(), options, CountingFrames(std::nullopt));
  EXPECT_EQ(frontEnd.Run(), 0);
  EXPECT_GE(engine_->GetClock().RealTime(), 0.25);
  EXPECT_LT(engine_->GetClock().RealTime(), 5.0);
  EXPECT_GT(frames_, 1);
  EXPECT_EQ(static_cast<std::uint64_t>(frames_), engine_->GetClock().FrameCount());
}

TEST_F(FrontEndTest, AScreenshotThatCannotBeWrittenIsReportedAndEndsWithStatusTwo) {
  WindowOptions options = Options();
  options.screenshotAtExit = scratch_.Path() / "missing" / "folder" / "shot.png";
  const test::LogCapture log;
  WindowFrontEnd frontEnd(engine_.Get(), options, CountingFrames(1));
  EXPECT_EQ(frontEnd.Run(), 2);
  EXPECT_TRUE(log.Contains("shot.png")) << testing::PrintToString(log.Lines());
}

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
  std::vector<std::string> arguments{"--no-vsync", "--max-seconds", "0.5", "--data-dir",
                                     (scratch.Path() / "data").string()};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return arguments;
}

TEST(WindowProgramTest, OpensTheWindowRunsAndWritesTheLastFrame) {
  const ScratchDir scratch;
  const auto shot = scratch.Path() / "title.png";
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
  test::GameProcess game({"--no-vsync", "--max-seconds", "60", "--verbose", "--data-dir",
                          (scratch.Path() / "data").string(), "--screenshot", shot.string()});
  ASSERT_TRUE(game.WaitForOutput("first frame shown", 30)) << game.Output();
  const auto asked = std::chrono::steady_clock::now();
  game.Signal(SIGTERM);
  const auto run = game.Wait();
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(10));
  EXPECT_TRUE(ReadImageFile(shot)) << run.output;
}

struct BadWindowRun : test::Named {
  std::vector<std::string> arguments;
  const char* message;
};

class WindowProgramBadInputTest : public testing::TestWithParam<BadWindowRun> {};

TEST_P(WindowProgramBadInputTest, GivesOneMessageAndExitStatusTwo) {
  const ScratchDir scratch;
  std::vector<std::string> arguments = GetParam().arguments;
  for (std::string& argument : arguments) {
    if (argument == "SCRATCH") argument = scratch.Path().string();
  }
  EXPECT_TRUE(
      test::EndedWithOneMessage(RunGame(WindowArguments(scratch, arguments)), GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowProgramBadInputTest,
    testing::Values(BadWindowRun{"ScreenshotWhenHeadless",
                                 {"--headless", "--screenshot", "x.png"},
                                 "--screenshot needs the window"},
                    BadWindowRun{"ScreenshotWithoutAFile", {"--screenshot"}, "--screenshot"},
                    BadWindowRun{"ScreenshotIntoAMissingFolder",
                                 {"--screenshot", "SCRATCH/no/such/folder/shot.png"},
                                 "shot.png"}),
    test::CaseName());

// Removes an environment variable while it lives.
class UnsetVariable {
 public:
  explicit UnsetVariable(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) saved_ = value;
    unsetenv(name);
  }
  ~UnsetVariable() {
    if (saved_) setenv(name_, saved_->c_str(), 1);
  }
  UnsetVariable(const UnsetVariable&) = delete;
  UnsetVariable& operator=(const UnsetVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(WindowProgramTest, WithoutADisplayItSaysHowToRunAndExitsWithStatusOne) {
  const ScratchDir scratch;
  const UnsetVariable x11("DISPLAY");
  const UnsetVariable wayland("WAYLAND_DISPLAY");
  const UnsetVariable driver("SDL_VIDEODRIVER");
  const auto run = RunGame(WindowArguments(scratch, {}));
  EXPECT_EQ(run.exitStatus, 1) << run.output;
  EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace lanehold
