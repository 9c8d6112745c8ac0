/*
 * Checks how a text script becomes pointer and key input for a running engine, and which scripts
 * are refused. ParseScript turns text into timed commands, or throws a data error naming the file,
 * the line and what was expected. ScriptPlayer takes those commands together with an engine, and
 * each call of Step with a time in seconds returns the input for that moment, so the player tests
 * pass rising times by hand instead of running frames. Dialog arguments are checked earlier, when
 * the player is built, and script files are refused by kind or size.
 */
#include "app/Script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/TextureWidget.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptParseTest, ReadsEveryCommandWithAbsoluteAndRelativeTimes) {
  const auto commands = ParseScript(R"(# a comment line
at 1.0  tap 640 360            # down now, up on the next frame
at +0.5 down @UnitSelect_01
at +0.1 move 400 300

at +0.4 up
at +1   drag @UnitSelectGrid/*[0] @Lane_1/*[2] 0.5
at 9    hold @Units/*[0] 1.5
at +0   key back
at +2   screenshot shots/battle.png
at +1   quit
at +0   dialog LevelSelectDialog 7
)",
                                    "test.script");
  // Asserted rather than expected, since the checks below index up to 9 and would read past the
  // end of a shorter list.
  ASSERT_EQ(commands.size(), 10u);
  EXPECT_EQ(commands[0].kind, Kind::Tap);
  EXPECT_EQ(commands[0].from.point, (Vec2{640, 360}));
  EXPECT_EQ(commands[0].line, 2);
  EXPECT_DOUBLE_EQ(commands[1].time, 1.5);
  EXPECT_EQ(commands[1].from.objectPath, "UnitSelect_01");
  EXPECT_DOUBLE_EQ(commands[3].time, 2.0);
  EXPECT_EQ(commands[4].kind, Kind::Drag);
  // The at sign only marks an object instead of a position and is dropped; the index stays in the
  // path and is resolved when the object is looked up.
  EXPECT_EQ(commands[4].to.objectPath, "Lane_1/*[2]");
  EXPECT_DOUBLE_EQ(commands[4].seconds, 0.5);
  EXPECT_DOUBLE_EQ(commands[5].time, 9);
  EXPECT_DOUBLE_EQ(commands[6].time, 9);
  EXPECT_EQ(commands[6].kind, Kind::KeyBack);
  EXPECT_EQ(commands[7].file, "shots/battle.png");
  EXPECT_DOUBLE_EQ(commands[8].time, 12);
  EXPECT_EQ(commands[9].kind, Kind::Dialog);
  EXPECT_EQ(commands[9].dialog, (std::vector<std::string>{"LevelSelectDialog", "7"}));
}

struct BadLine : test::Named {
  const char* text;
  // Counted from 1 over all lines of the text, blank ones included.
  int line;
  // A piece of the message, not the whole of it, so a row pins down only the part its mistake
  // should bring out.
  const char* expected;
};

class ScriptBadLineTest : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptBadLineTest, NamesTheLineAndWhatWasExpected) {
  const auto& c = GetParam();
  // The file name reaches the message only through the second argument of ParseScript, so finding
  // "broken.script" there shows that it is passed on.
  EXPECT_TRUE(test::ThrowsDataError([&] { ParseScript(c.text, "broken.script"); },
                                    {"broken.script", c.line, c.expected}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptBadLineTest,
    testing::Values(BadLine{"NoTime", "tap 1 2", 1, "\"at T\""},
                    BadLine{"TimeNotANumber", "at x tap 1 2", 1, "a time in seconds"},
                    BadLine{"UnknownCommand", "at 1 tap 1 2\nat 2 jump", 2, "found \"jump\""},
                    BadLine{"HalfAPosition", "at 1 tap 640", 1, "a position"},
                    BadLine{"DragWithoutDuration", "at 1 drag 1 2 3 4", 1, "duration"},
                    BadLine{"UnknownKey", "at 1 key home", 1, "\"back\""},
                    BadLine{"WordsAfterTheCommand", "\n\nat 1 quit now", 3, "end of the line"},
                    BadLine{"NegativeTime", "at -1 quit", 1, "a time in seconds"},
                    BadLine{"DialogWithoutName", "at 1 dialog", 1, "a dialog name"},
                    BadLine{"OrWithoutSkip", "at 1 tap @Coin or wait", 1, "\"skip\" after"},
                    BadLine{"SkipWithoutAnObject", "at 1 tap 1 2 or skip", 1, "end of the line"},
                    // A bad index would otherwise pick the first child.
                    BadLine{"IndexBelowZero", "at 1 tap @X/*[-1]", 1,
                            "may end in [k], k from 0 to 2147483647, found \"@X/*[-1]\""},
                    BadLine{"IndexBeyondAnInt", "at 1 drag 1 2 @X/*[99999999999] 1", 1,
                            "found \"@X/*[99999999999]\""},
                    BadLine{"IndexThatIsNoNumber", "at 1 down @X/Card[two]", 1,
                            "found \"@X/Card[two]\""},
                    BadLine{"UnclosedIndex", "at 1 hold @X/Card[2 1", 1, "found \"@X/Card[2\""},
                    BadLine{"EmptyStep", "at 1 tap @X//Card", 1, "found \"@X//Card\""},
                    BadLine{"IndexOnTheFirstName", "at 1 tap @X[0]", 1, "found \"@X[0]\""}),
    test::CaseName());

class ScriptPlayerTest : public testing::Test {
 protected:
  // With the root scaled by 1/360, one local unit is one screen pixel and the origin lies at 640,
  // 360. The cards at local x -200, 0 and 200 therefore appear at 440, 640 and 840, the numbers
  // the tests below compare with.
  void SetUp() override {
    // A button-sized picture at the centre of a screen root scaled 1/360, seen by its camera.
    auto root = engine_->CreateObject("UI Root");
    root->SetLayer("UI");
    root->SetLocalScale({1.0f / 360, 1.0f / 360});
    auto camera = engine_->CreateObject("Camera", root.Get());
    camera->AddComponent<Camera>().layers = {"UI"};
    auto grid = engine_->CreateObject("Grid", root.Get());
    for (int i = 0; i < 3; ++i) {
      auto card = engine_->CreateObject("Card", grid.Get());
      card->SetLocalPosition({-200.0f + 200.0f * static_cast<float>(i), 0});
      card->AddComponent<TextureWidget>();
    }
    // The first card is hidden so that paths with and without an index give different results, and
    // so that tests have a target they can show later.
    grid->Child(0)->SetActive(false);
  }

  test::TestEngine engine_;
};

// Without an index a step takes the first visible match, here the second card. With an index
// hidden children count as well, so [0] still means the first card and the numbers do not shift
// when a card is shown or hidden.
TEST_F(ScriptPlayerTest, FindsObjectsByPathAndSkipsHiddenOnesUnlessIndexed) {
  auto& engine = engine_.Get();
  EXPECT_EQ(FindScriptObject(engine, "Grid/Card"), engine.Find("Grid")->Child(1));
  EXPECT_EQ(FindScriptObject(engine, "Grid/*[0]"), engine.Find("Grid")->Child(0));
  EXPECT_EQ(FindScriptObject(engine, "Grid/*[2]"), engine.Find("Grid")->Child(2));
  EXPECT_EQ(FindScriptObject(engine, "Grid/Missing"), nullptr);
  const auto point = ScreenPointOf(engine, *engine.Find("Grid")->Child(2));
  // Asserted because the optional point is read on the next lines.
  ASSERT_TRUE(point);
  EXPECT_NEAR(point->x, 840, 0.01);
  EXPECT_NEAR(point->y, 360, 0.01);
  // A hidden object has no screen point, which is what makes a script line wait for its target.
  EXPECT_FALSE(ScreenPointOf(engine, *engine.Find("Grid")->Child(0)));
}

// An alias is a second name: a path finds the object by it, first or in a step, and still by
// its name; no other object answers to it.
TEST_F(ScriptPlayerTest, FindsAnObjectByItsAliasAsByItsName) {
  auto& engine = engine_.Get();
  GameObject* third = engine.Find("Grid")->Child(2);
  third->SetAlias("Card_Third");
  EXPECT_EQ(FindScriptObject(engine, "Card_Third"), third);
  EXPECT_EQ(FindScriptObject(engine, "Grid/Card_Third"), third);
  EXPECT_EQ(FindScriptObject(engine, "Grid/Card[2]"), third);
  // Only one child answers to the alias, so index 1 finds nothing, although the object itself is
  // the third child.
  EXPECT_EQ(FindScriptObject(engine, "Grid/Card_Third[1]"), nullptr);
  EXPECT_EQ(third->Name(), "Card");
}

// The press comes with the first step at or after the due time, and the release with the step
// after it, however short the gap. The player is finished only once the release has been handed
// out.
TEST_F(ScriptPlayerTest, TapPressesThenReleasesOnTheNextFrameAtTheObject) {
  ScriptPlayer player(ParseScript("at 0.1 tap @Grid/*[1]", "s"), engine_.Get());
  EXPECT_FALSE(player.Step(0.05).pressed);
  const auto press = player.Step(0.1);
  EXPECT_TRUE(press.pressed);
  EXPECT_NEAR(press.position.x, 640, 0.01);
  const auto release = player.Step(0.12);
  EXPECT_TRUE(release.released);
  EXPECT_FALSE(release.pointerDown);
  EXPECT_TRUE(player.Finished());
}

// The position is interpolated over the duration: from x 100 to 300 in 1 s, the step at 0.5 gives
// 100 + 200 × 0.5 = 200. The last step both reaches the end point and releases.
TEST_F(ScriptPlayerTest, DragMovesAcrossAndReleasesAtTheEnd) {
  ScriptPlayer player(ParseScript("at 0 drag 100 100 300 100 1", "s"), engine_.Get());
  EXPECT_TRUE(player.Step(0).pressed);
  const auto middle = player.Step(0.5);
  EXPECT_TRUE(middle.pointerDown);
  EXPECT_NEAR(middle.position.x, 200, 0.01);
  const auto end = player.Step(1.0);
  EXPECT_TRUE(end.released);
  EXPECT_NEAR(end.position.x, 300, 0.01);
}

// The target is looked up again on later steps, so a card shown between two steps is pressed on
// the next one, here at 0.6 though the line was due at 0.
TEST_F(ScriptPlayerTest, WaitsForAHiddenTargetToShow) {
  ScriptPlayer player(ParseScript("at 0 tap @Grid/*[0]", "s"), engine_.Get());
  EXPECT_FALSE(player.Step(0).pressed);
  EXPECT_FALSE(player.Step(0.5).pressed);
  engine_->Find("Grid")->Child(0)->SetActive(true);
  EXPECT_TRUE(player.Step(0.6).pressed);
}

// The tap runs at 3 instead of 0 and the delay of 1 s moves with it. The back key must thus stay
// quiet at 3.9 and come by 4.05.
TEST_F(ScriptPlayerTest, ALineAfterOneThatWaitedCountsItsDelayFromWhenThatOneRan) {
  ScriptPlayer player(ParseScript("at 0 tap @Grid/*[0]\nat +1 key back", "s"), engine_.Get());
  player.Step(0);
  player.Step(2);  // the first card is still hidden: the back key, due at 1 as written, waits
  engine_->Find("Grid")->Child(0)->SetActive(true);
  EXPECT_TRUE(player.Step(3).pressed);
  player.Step(3.02);  // released
  EXPECT_FALSE(player.Step(3.9).backPressed);
  EXPECT_TRUE(player.Step(4.05).backPressed);
}

// The second line has an absolute time, so passing over the first neither delays it nor brings it
// forward: nothing at 0.4, the press at 0.5.
TEST_F(ScriptPlayerTest, ALineThatMaySkipPassesOverAHiddenTargetAndTheNextRunsOnTime) {
  ScriptPlayer player(
      ParseScript("at 0 tap @Grid/*[0] or skip\nat 0.5 tap @Grid/*[1] or skip", "s"),
      engine_.Get());
  EXPECT_FALSE(player.Step(0).pressed);  // the first card is hidden: passed over at once
  EXPECT_FALSE(player.Step(0.4).pressed);
  const auto second = player.Step(0.5);
  EXPECT_TRUE(second.pressed);
  EXPECT_NEAR(second.position.x, 640, 0.01);
}

TEST_F(ScriptPlayerTest, ADragThatMaySkipLetsGoWhereItIsWhenItsDropTargetNeverShows) {
  ScriptPlayer player(
      ParseScript("at 0 drag @Grid/*[2] @Grid/*[0] 0.5 or skip\nat 1 key back", "s"),
      engine_.Get());
  EXPECT_TRUE(player.Step(0).pressed);
  const auto end = player.Step(0.5);
  EXPECT_TRUE(end.released);
  EXPECT_NEAR(end.position.x, 840, 0.01);
  EXPECT_TRUE(player.Step(1).backPressed);
}

TEST_F(ScriptPlayerTest, ATargetThatNeverShowsEndsTheRunAfterTenSecondsNamingTheLine) {
  struct Case {
    const char* script;
    double due;  // when the waiting line is due
    int line;
    const char* message;
  };
  const std::vector<Case> cases{
      {"at 0.5 tap @Grid/*[0]", 0.5, 1, "expected \"@Grid/*[0]\" on screen, waited 10 s"},
      // The drag starts a second after the tap ended (its release, a frame after the press).
      {"at 0 tap 10 10\n\nat +1 drag @Grid/Card @Nowhere 0.5", 1.5 + 1.0 / 60, 3,
       "expected \"@Nowhere\" on screen, waited 10 s"},
  };
  for (const auto& [script, due, line, message] : cases) {
    ScriptPlayer player(ParseScript(script, "waiting.script"), engine_.Get(), "waiting.script");
    // Frames before the limit must pass without an error; the step at exactly due + 10 must throw.
    // For the first case that is 10.5 × 60 = 630 quiet frames, the last at about 10.48 s.
    const int limitFrame = static_cast<int>((due + 10) * 60);
    for (int frame = 0; frame < limitFrame; ++frame) {
      ASSERT_NO_THROW(player.Step(frame / 60.0)) << script << " at frame " << frame;
    }
    EXPECT_TRUE(
        test::ThrowsDataError([&] { player.Step(due + 10); }, {"waiting.script", line, message}))
        << script;
  }
}

TEST_F(ScriptPlayerTest, ADialogLineWaitsForAScreenAndEndsTheRunAfterTenSecondsWithout) {
  ScriptPlayer player(ParseScript("\nat 0.5 dialog FreeRewardDialog", "s"), engine_.Get(), "s");
  for (int frame = 0; frame < 10 * 60 + 30; ++frame) ASSERT_NO_THROW(player.Step(frame / 60.0));
  EXPECT_TRUE(test::ThrowsDataError(
      [&] { player.Step(10.5); },
      {"s", 2, "expected a screen to open \"FreeRewardDialog\" on, waited 10 s"}));
}

TEST_F(ScriptPlayerTest, BackKeyLastsOneFrameAndQuitStopsTheEngine) {
  ScriptPlayer player(ParseScript("at 0 key back\nat 0.5 quit", "s"), engine_.Get());
  EXPECT_TRUE(player.Step(0).backPressed);
  EXPECT_FALSE(player.Step(0.1).backPressed);
  EXPECT_FALSE(engine_->QuitRequested());
  player.Step(0.5);
  EXPECT_TRUE(engine_->QuitRequested());
}

// Dialog lines are checked against the loaded tables before the first frame: a level or a kind
// the dialog cannot show ends the run naming the line.
struct DialogLine : test::Named {
  const char* line;
  const char* expected;  // nothing: the line is played
};

class ScriptDialogLineTest : public testing::TestWithParam<DialogLine> {};

TEST_P(ScriptDialogLineTest, ArgumentsTheDialogCannotShowAreRefused) {
  const auto& c = GetParam();
  test::TestEngine engine;
  engine.AddStartupObjects();
  const auto play = [&] {
    ScriptPlayer player(ParseScript(std::string("at 0 quit\n") + c.line, "s"), engine.Get(), "s");
  };
  if (!c.expected) {
    EXPECT_NO_THROW(play());
  } else {
    EXPECT_TRUE(test::ThrowsDataError(play, {"s", 2, c.expected}));
  }
}

constexpr const char* kLevelNumber =
    "expected one level number from 1 to 40 after \"LevelSelectDialog\", found ";
constexpr const char* kEnemyKind =
    "expected an enemy kind of the enemy table, then \"Gameplay\" or nothing after "
    "\"EnemyInfoDialog\", found ";

// "nothing" is what the message says was found when a dialog name has no arguments. Several
// arguments are quoted together, as in "7 8". The last row passes because the arguments of that
// dialog are not restricted.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptDialogLineTest,
    testing::Values(
        DialogLine{"FirstLevel", "at 1 dialog LevelSelectDialog 1", nullptr},
        DialogLine{"LastLevel", "at 1 dialog LevelSelectDialog 40", nullptr},
        DialogLine{"LevelBelowOne", "at 1 dialog LevelSelectDialog -1", "\"-1\""},
        DialogLine{"LevelZero", "at 1 dialog LevelSelectDialog 0", "\"0\""},
        DialogLine{"LevelBeyondTheTable", "at 1 dialog LevelSelectDialog 41", "\"41\""},
        DialogLine{"LevelThatIsNoNumber", "at 1 dialog LevelSelectDialog abc", "\"abc\""},
        DialogLine{"NoLevel", "at 1 dialog LevelSelectDialog", "nothing"},
        DialogLine{"TwoLevels", "at 1 dialog LevelSelectDialog 7 8", "\"7 8\""},
        DialogLine{"Kind", "at 1 dialog EnemyInfoDialog 05", nullptr},
        DialogLine{"KindInBattle", "at 1 dialog EnemyInfoDialog 05 Gameplay", nullptr},
        DialogLine{"KindWithoutARow", "at 1 dialog EnemyInfoDialog 99", "\"99\""},
        DialogLine{"NoKind", "at 1 dialog EnemyInfoDialog", "nothing"},
        DialogLine{"KindAndAWord", "at 1 dialog EnemyInfoDialog 05 Battle", "\"05 Battle\""},
        DialogLine{"DialogOfFreeArguments", "at 1 dialog GotRewardDialog 5 7", nullptr}),
    test::CaseName());

// How every refusal of a script file begins.
constexpr const char* kRegularFile = "expected a script as a regular file of at most 1048576 bytes";

struct ScriptFileCase : test::Named {
  // Makes the file in the test's scratch folder, which must outlive the read, and returns the path
  // to open.
  std::function<std::filesystem::path(const test::ScratchDir&)> make;
  const char* found;
};

class ScriptFileTest : public testing::TestWithParam<ScriptFileCase> {};

// Each would be read for ever, wait for ever or fill the memory if it were read as it comes.
TEST_P(ScriptFileTest, OnlyARegularFileOfBoundedSizeIsRead) {
  const test::ScratchDir folder;
  const std::filesystem::path file = GetParam().make(folder);
  EXPECT_TRUE(test::ThrowsDataError(
      [&] { ReadScriptFile(file); },
      {file.string(), 0, kRegularFile + std::string(", found ") + GetParam().found}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ScriptFileTest,
    testing::Values(
        ScriptFileCase{"Zeros", [](const auto&) { return std::filesystem::path("/dev/zero"); },
                       "a device"},
        ScriptFileCase{"PipeWithoutAWriter",
                       [](const test::ScratchDir& folder) {
                         // Opening a pipe for reading normally blocks until a writer opens it, and
                         // none does here.
                         const auto fifo = folder.Path() / "commands";
                         EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
                         return fifo;
                       },
                       "a pipe"},
        ScriptFileCase{"Folder", [](const test::ScratchDir& folder) { return folder.Path(); },
                       "a folder"},
        ScriptFileCase{"MoreThanAMegabyte",
                       [](const test::ScratchDir& folder) {
                         // One byte over the limit. The content is a single long comment, harmless
                         // to the parser, so the size alone must cause the refusal.
                         return folder.Write("long.script",
                                             std::string(kLargestScriptBytes + 1, '#'));
                       },
                       "1048577 bytes"},
        ScriptFileCase{"Missing",
                       [](const test::ScratchDir& folder) { return folder.Path() / "none"; },
                       "one that cannot be opened"}),
    test::CaseName());

// The command takes 10 bytes and one comment line fills the rest up to exactly the limit, so the
// bound is inclusive and the filler adds no command.
TEST(ScriptFileTest, AScriptOfTheLargestSizeIsReadLineByLine) {
  const test::ScratchDir folder;
  std::string text = "at 1 quit\n";
  text += std::string(kLargestScriptBytes - text.size(), '#');
  const auto commands = ReadScriptFile(folder.Write("full.script", text));
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].kind, Kind::Quit);
}

}  // namespace
}  // namespace lanehold
