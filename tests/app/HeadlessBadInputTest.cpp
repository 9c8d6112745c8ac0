// Bad input given to the real program, headless: each case must end with one clear message and
// exit status 2 (or run safely to its end with status 0), never hang, crash or abort.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TableText.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::EnemyTableWith;
using test::LevelTableWith;
using test::RunGame;
using test::ScratchDir;

// Something a case puts in place before the run.
struct Planted {
  // Picks which of the run's two scratch folders Plant writes below.
  enum class Where { Resources, Saves };
  Where where;
  std::string path;     // below the overlay resource folder or the save folder
  std::string content;  // of the file
  // Last and false by default, so the helpers that plant a file leave it out; SaveFolder alone
  // sets it.
  bool folder = false;  // a folder at the path instead of a file
};

// The braces fill Planted in the order of its fields, so a field added or moved there must be
// followed here and in the two helpers below. The strings are taken by value and moved on, which
// lets a case pass a literal or a text it has just built.
Planted Resource(std::string path, std::string content) {
  return {Planted::Where::Resources, std::move(path), std::move(content)};
}
Planted Save(std::string path, std::string content) {
  return {Planted::Where::Saves, std::move(path), std::move(content)};
}
// Plant does not read the content of a folder, hence the empty braces in its place.
Planted SaveFolder(std::string path) {
  return {Planted::Where::Saves, std::move(path), {}, true};
}

// One row of the tables below. Rows are written as plain brace lists: the first value, the case's
// name, goes to the base, and the rest fill the members in the order they are declared. Changing
// that order means changing the rows as well.
struct BadInput : test::Named {
  std::vector<Planted> planted;
  std::vector<std::string> arguments;  // beside the defaults, which a case may replace
  // The rows pass string literals, so the pointer stays good for the whole run.
  const char* message;                 // must appear in the output, which is one line
  // Kept last so that a row expecting a refusal can leave it out; the rows for damaged saves end
  // in an explicit 0.
  int exitStatus = 2;                  // 0: reported, and the game runs on safely
};

// Objects nested one in the next, far deeper than any file of the game.
std::string DeeplyNestedScene(int depth) {
  std::string scene = "<Scene>\n";
  for (int level = 0; level < depth; ++level) scene += "<Object name=\"N\">\n";
  // Closes as many objects as were opened. The text stays well-formed XML, and its depth is the
  // one thing left to refuse; an unclosed object would bring a different message.
  for (int level = 0; level < depth; ++level) scene += "</Object>\n";
  return scene + "</Scene>\n";
}

// A sound scene whose Animator names the controller "Enemy". It gives the run a reason to read the
// planted Animations/Enemy.anim, so the fault reported is the animation's and not the scene's.
const std::string kAnimatedScene =
    "<Scene>\n<Object name=\"Zombie\">\n<Component type=\"SpriteRenderer\"/>\n"
    "<Component type=\"Animator\" controller=\"Enemy\"/>\n</Object>\n</Scene>\n";

// Puts one item in place below its root. The path must be relative: joined to the root with "/",
// an absolute path would replace the root and land outside the scratch folder.
void Plant(const Planted& planted, const ScratchDir& data, const ScratchDir& overlay) {
  const ScratchDir& root = planted.where == Planted::Where::Saves ? data : overlay;
  if (planted.folder) {
    // Makes the path itself a folder and puts another one in it. For "preferences.xml" that gives
    // "preferences.xml/inside", a folder that is not empty, which a plain remove, or a rename of a
    // file over it, cannot get rid of.
    std::filesystem::create_directories(root.Path() / planted.path / "inside");
  } else {
    root.Write(planted.path, planted.content);
  }
}

// Holds no state: what differs between cases comes in through the parameter, and both tables below
// run the same test body.
class HeadlessBadInputTest : public testing::TestWithParam<BadInput> {};

TEST_P(HeadlessBadInputTest, GivesOneMessageAndExitStatusTwoOrRunsSafely) {
  const auto& c = GetParam();
  // Both folders are new for each case, so a save damaged in one cannot change the outcome of the
  // next. A case that plants nothing runs with both of them empty.
  const ScratchDir data;
  const ScratchDir overlay;
  // Planting has to be finished before the program starts, since it reads these files itself. A
  // case may need several: the malformed animation comes with a scene that uses it.
  for (const Planted& planted : c.planted) Plant(planted, data, overlay);
  const auto run = RunGame(HeadlessArguments(data, overlay, c.arguments));
  // These are EXPECT checks and not ASSERT, so one failing case shows at once which of the four
  // went wrong, each with the program's output. A crash or an abort shows here as a signal, apart
  // from a wrong exit status.
  EXPECT_FALSE(run.killedBySignal) << run.output;
  EXPECT_EQ(run.exitStatus, c.exitStatus) << run.output;
  // A part of the line is enough. Some expected texts stop early, as at "kept as ", and leave
  // whatever follows unchecked.
  EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  // Exactly one line break: no output gives 0, and a second message or a stray log line gives 2,
  // and both fail. This holds for the runs that end with status 0 too, so they may print nothing
  // beside their report.
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

// Where a message names a line, it counts the breaks in the planted text: "LevelData.xml:3" is the
// text after the second \n, so adding a break means changing the number. Several values are chosen
// to pass a simpler check: "nan" and "inf" are numbers to the C library's parser, 2030-02-30 has
// the right shape but is no day, and 18446744073709551616 is 2^64, one above the largest 64-bit
// seed. The cases under /dev and /proc need a Linux system.
INSTANTIATE_TEST_SUITE_P(
    Table, HeadlessBadInputTest,
    testing::Values(
        // Tables, scenes and templates.
        BadInput{"MalformedTable",
                 {Resource("Data/Levels/LevelData.xml",
                           "<LevelDataCollection>\n<Levels>\n<Level><InitialGold>x</InitialGold>"
                           "</Level>")},
                 {},
                 "LevelData.xml:3: expected"},
        BadInput{"TableWithABadNumber",
                 {Resource("Data/Levels/LevelData.xml",
                           "<LevelDataCollection>\n<Levels><Level>\n<NumberOfLanes>three"
                           "</NumberOfLanes></Level></Levels></LevelDataCollection>")},
                 {},
                 "LevelData.xml:3: expected an integer in <NumberOfLanes>"},
        BadInput{"MissingScene", {}, {"--scene", "Nowhere"}, "Scenes/Nowhere.scene"},
        BadInput{"MalformedScene",
                 {Resource("Scenes/Broken.scene", "<Scene>\n  <Object name=\"A\">\n</Scene>")},
                 {"--scene", "Broken"},
                 "Broken.scene:3: expected well-formed XML"},
        BadInput{"UnknownComponent",
                 {Resource("Scenes/Odd.scene",
                           "<Scene>\n<Object name=\"A\">\n<Component "
                           "type=\"NoSuchThing\"/>\n</Object>\n</Scene>")},
                 {"--scene", "Odd"},
                 "Odd.scene:3: expected a known component type"},
        BadInput{"MissingNestedTemplate",
                 {Resource("Scenes/Nest.scene",
                           "<Scene>\n<Instance template=\"Nowhere/Thing\"/>\n</Scene>")},
                 {"--scene", "Nest"},
                 "Nest.scene:2: expected a template at \"Prefabs/Nowhere/Thing\""},
        BadInput{"ObjectsNested20000Deep",
                 {Resource("Scenes/Deep.scene", DeeplyNestedScene(20000))},
                 {"--scene", "Deep"},
                 "Deep.scene:102: expected objects nested at most 100 deep"},
        BadInput{"MalformedAnimation",
                 {Resource("Animations/Enemy.anim",
                           "<Animation>\n<State name=\"Walk\" fps=\"x\">\n<Frame sprite=\"a\"/>\n"
                           "</State>\n</Animation>\n"),
                  Resource("Scenes/Animated.scene", kAnimatedScene)},
                 {"--scene", "Animated"},
                 "Enemy.anim:2: expected an fps above 0, found \"x\""},
        // Saves: reported, set aside, and the game runs on.
        BadInput{"PreferencesThatIsAFolder",
                 {SaveFolder("preferences.xml")},
                 {},
                 "preferences.xml: damaged preferences file, it is a folder, not a file",
                 0},
        BadInput{
            "PreferencesWithOneBadEntry",
            {Save("preferences.xml",
                  "<Preferences>\n<Int key=\"isSoundOn\">0</Int>\n<Int key=\"Star\">lots</Int>\n"
                  "</Preferences>\n")},
            {},
            "preferences.xml:3: damaged preferences file, <Int key=\"Star\"> holds no whole "
            "number: \"lots\"; kept as ",
            0},
        BadInput{"PreferencesWithANumberOutOfRange",
                 {Save("preferences.xml",
                       "<Preferences>\n<Int key=\"Gem\">99999999999</Int>\n</Preferences>\n")},
                 {},
                 "preferences.xml:2: damaged preferences file, <Int key=\"Gem\"> holds a whole "
                 "number out of range",
                 0},
        // An older save's plain upgrade level, forged far beyond the last level.
        BadInput{"UpgradeLevelBeyondTheLast",
                 {Save("preferences.xml",
                       "<Preferences>\n<Int key=\"Unit_01_Upgrade_Damage\">2147483647</Int>\n"
                       "</Preferences>\n")},
                 {"--scene", "Play", "--level", "1", "--max-seconds", "5"},
                 "preferences.xml: bad entry \"Unit_01_Upgrade_Damage\", holds 2147483647, "
                 "expected a whole number from 0 to 10; the file as it was is kept as ",
                 0},
        // Options.
        BadInput{"LevelOutOfRange", {}, {"--level", "99"}, "expected a level from 1 to"},
        BadInput{"UnknownOption", {}, {"--fly"}, "--fly"},
        BadInput{"NegativeTime", {}, {"--max-seconds", "-1"}, "--max-seconds"},
        BadInput{"EmptyTime",
                 {},
                 {"--max-seconds", ""},
                 "--max-seconds: expected a number of seconds from 0 to 604800 (a week), found "
                 "an empty value"},
        BadInput{"TimeThatIsNoNumber",
                 {},
                 {"--max-seconds", "nan"},
                 "--max-seconds: expected a number of seconds from 0 to 604800 (a week)"},
        BadInput{"EndlessTime", {}, {"--max-seconds", "inf"}, "from 0 to 604800 (a week)"},
        BadInput{"TimeBeyondAWeek", {}, {"--max-seconds", "1e30"}, "from 0 to 604800 (a week)"},
        // The built-in player's setting and levels.
        BadInput{"UnknownAutoplaySetting",
                 {},
                 {"--autoplay", "expert"},
                 "--autoplay: expected a setting \"novice\" or \"good\", found \"expert\""},
        BadInput{"LevelRangeBackwards",
                 {},
                 {"--autoplay", "good", "--levels", "3-1"},
                 "--levels: expected levels as \"A-B\""},
        BadInput{"LevelRangeFromNought",
                 {},
                 {"--autoplay", "good", "--levels", "0-2"},
                 "--levels: expected levels as \"A-B\""},
        BadInput{"LevelRangeOfNoNumbers",
                 {},
                 {"--autoplay", "good", "--levels", "1-x"},
                 "--levels: expected levels as \"A-B\""},
        BadInput{"LevelRangeBeyondTheCampaign",
                 {},
                 {"--autoplay", "good", "--levels", "1-99"},
                 "--levels: expected levels from 1 to 40, found 99"},
        BadInput{"LevelsWithoutAutoplay", {}, {"--levels", "1-3"}, "--levels needs --autoplay"},
        BadInput{"AutoplayWithAScript",
                 {},
                 {"--autoplay", "novice", "--level", "2"},
                 "--autoplay plays on its own"},
        BadInput{"WallClockNotADateAndTime",
                 {},
                 {"--wall-clock", "2030-02-30 12:00:00"},
                 "--wall-clock: expected a local date and time as \"yyyy-MM-dd HH:mm:ss\" from "
                 "1970 to 2200, found \"2030-02-30 12:00:00\""},
        BadInput{"WallClockBeyondTheClocksSpan",
                 {},
                 {"--wall-clock", "9999-12-31 23:59:59"},
                 "--wall-clock: expected a local date and time as \"yyyy-MM-dd HH:mm:ss\" from "
                 "1970 to 2200"},
        BadInput{"EmptySaveFolder",
                 {},
                 {"--data-dir", ""},
                 "--data-dir: expected a folder, found an empty value"},
        BadInput{"EmptyEventLog", {}, {"--event-log", ""}, "--event-log: expected a file"},
        BadInput{"SeedBeyondItsRange",
                 {},
                 {"--seed", "18446744073709551616"},
                 "--seed: expected a whole number from 0 to 18446744073709551615"},
        // Every save of the run would fail.
        BadInput{"SaveFolderThatIsADevice",
                 {},
                 {"--data-dir", "/dev/null"},
                 "--data-dir: expected a folder the saves can be written in, found \"/dev/null\", "
                 "which is no folder"},
        BadInput{"SaveFolderThatTakesNoFiles",
                 {},
                 {"--data-dir", "/proc/self"},
                 "found \"/proc/self\", in which no file can be made"},
        // Read as it comes, it would fill the memory.
        BadInput{"ScriptOfEndlessZeros",
                 {},
                 {"--script", "/dev/zero"},
                 "/dev/zero: expected a script as a regular file of at most 1048576 bytes, found a "
                 "device"},
        BadInput{"EventLogOnAFullDevice",
                 {},
                 {"--event-log", "/dev/full"},
                 "/dev/full: expected an event log file that can be written, but writing failed "
                 "(No space left on device)"}),
    test::CaseName());

// Tables whose values the battle cannot show or carry.
constexpr const char* kLevels = "Data/Levels/LevelData.xml";
// Also written out in full in the message expected for an enemy kind without a row, so a change of
// path must be made in both places.
constexpr const char* kEnemies = "Data/Characters/EnemyData.xml";

// Apart from the empty level table, each case alters one spot of a test table, and the line in its
// message is that spot's line there. The text searched for keeps its angle brackets, so
// "<NumberOfLanes>3<" cannot match a 3 elsewhere. The values are readable but out of bounds:
// 2147483647 fits an int and still exceeds 99999, and both 0 and -1 lanes fall below the least of
// 1. No case ends in a 0, so all of them expect the run to be refused with status 2.
INSTANTIATE_TEST_SUITE_P(
    TableLimits, HeadlessBadInputTest,
    testing::Values(
        BadInput{
            "GoldAtTheEndOfAnInt",
            {Resource(kLevels, LevelTableWith("<InitialGold>150<", "<InitialGold>2147483647<"))},
            {"--level", "1"},
            "LevelData.xml:7: expected an integer from 0 to 99999 in <InitialGold>"},
        BadInput{"TwentyThousandZombiesInOneSequence",
                 {Resource(kLevels,
                           LevelTableWith("<Enemies>",
                                          "<Enemies>" +
                                              test::Repeated(test::kOneEnemyAtSequence, 20000)))},
                 {"--scene", "Play"},
                 "LevelData.xml:10: expected from 0 to 200 <Enemy> elements in <Enemies>"},
        BadInput{"HundredThousandBuildPositions",
                 {Resource(kLevels,
                           LevelTableWith(">5</NumberOfPositions", ">100000</NumberOfPositions"))},
                 {"--scene", "Play"},
                 "LevelData.xml:5: expected an integer from 1 to 10 in "
                 "<NumberOfPositionsCanBuildUnitInLane>"},
        BadInput{"NoLanes",
                 {Resource(kLevels, LevelTableWith("<NumberOfLanes>3<", "<NumberOfLanes>0<"))},
                 {"--scene", "Play"},
                 "LevelData.xml:4: expected an integer from 1 to 5 in <NumberOfLanes>"},
        BadInput{"MinusOneLane",
                 {Resource(kLevels, LevelTableWith("<NumberOfLanes>3<", "<NumberOfLanes>-1<"))},
                 {"--scene", "Play"},
                 "LevelData.xml:4: expected an integer from 1 to 5 in <NumberOfLanes>"},
        BadInput{"EmptyLevelTable",
                 {Resource(kLevels, "<LevelDataCollection>\n<Levels/>\n</LevelDataCollection>")},
                 {"--level", "1"},
                 "LevelData.xml:2: expected from 1 to 40 <Level> elements in <Levels>, found 0"},
        BadInput{"InfiniteWait",
                 {Resource(kLevels, LevelTableWith("<Time>2<", "<Time>INF<"))},
                 {"--scene", "Play"},
                 "LevelData.xml:9: expected a number from 0 to 3600 in <Time>"},
        // Checked before the first frame, not when the zombie is due.
        BadInput{"LevelNamingAKindWithoutARow",
                 {Resource(kLevels, LevelTableWith("<EnemyID>01<", "<EnemyID>42<"))},
                 {"--scene", "Play"},
                 "LevelData.xml:10: expected an enemy kind with a row in "
                 "Data/Characters/EnemyData.xml in <EnemyID>, found \"42\""},
        BadInput{"EnemyWalkingBackwards",
                 {Resource(kEnemies, EnemyTableWith("<MoveSpeed>8<", "<MoveSpeed>-8<"))},
                 {"--scene", "Play"},
                 "EnemyData.xml:7: expected a number from 0 to 500 in <MoveSpeed>"}),
    test::CaseName());

}  // namespace
}  // namespace lanehold
