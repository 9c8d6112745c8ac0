/*
 * Saves and loads preferences in a scratch folder and checks that values survive exactly, that
 * failed saves lose nothing and that damaged files are reported and set aside. Tests fill one
 * store, save it, and read the file back through a new store on the same path, as a restart would.
 * Two subclasses replace the final rename to imitate a crash or a refusal. Log captures count the
 * reports, so they must exist before the load or save they watch.
 */
#include "platform/save/Preferences.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <limits>
#include <locale>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "support/TestSupport.h"

namespace lanehold {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::ReadFile;
using test::ScratchDir;

// Stands for a power cut after the temporary file is flushed and before it is renamed.
class PowerCutBeforeRename : public Preferences {
 public:
  using Preferences::Preferences;

 protected:
  // An empty error code means success, so Save carries on as if renamed, while the temporary file
  // stays and the old file is untouched.
  std::error_code CommitTemporary() override { return {}; }
};

// Stands for a file system that refuses the final rename.
class RenameRefused : public Preferences {
 public:
  using Preferences::Preferences;

 protected:
  std::error_code CommitTemporary() override {
    // The rename is reported as failed and nothing is moved, so Save has to clean up the temporary
    // file itself.
    return std::make_error_code(std::errc::read_only_file_system);
  }
};

class PreferencesTest : public ::testing::Test {
 protected:
  // Below a folder that does not exist yet, as on a first start.
  fs::path File() const { return scratch_.Path() / "lanehold" / "preferences.xml"; }

  // Builds a new store, so what it holds comes from disk and not from the store under test.
  // Loading can also change the folder: it removes a leftover temporary file, sets damaged files
  // aside and writes back the good entries.
  Preferences Reloaded() const {
    Preferences preferences(File());
    preferences.Load();
    return preferences;
  }

  // A saved file holding LastLevel = 3 and Gem = 120.
  std::string SaveProgress() const {
    Preferences preferences(File());
    preferences.SetInt("LastLevel", 3);
    preferences.SetInt("Gem", 120);
    // A fatal ASSERT needs a function that returns void, so this one can only use EXPECT.
    EXPECT_TRUE(preferences.Save());
    return ReadFile(File());
  }

  ScratchDir scratch_;
};

TEST_F(PreferencesTest, EveryTypeReadsBackExactlyAfterSaveAndLoad) {
  const std::vector<int> ints = {0, -7, 42, std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max()};
  // Values that a careless text format would spoil: 1/3 needs nine significant digits, -0.0f has a
  // sign that comparison ignores, 1e-40f is below the smallest normal float, and infinity is not a
  // number in digits.
  const std::vector<float> floats = {0.1f,
                                     -0.0f,
                                     1.0f / 3.0f,
                                     1e-40f,
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::lowest(),
                                     std::numeric_limits<float>::infinity()};
  // Text that XML handling tends to change: empty and blank content, markup characters, quotes,
  // line ends and a trailing tab. A parser turns a raw "\r\n" into "\n", so the carriage return
  // survives only if it is escaped.
  const std::vector<std::string> strings = {"",
                                            "   ",
                                            "2024-02-29 23:59:07",
                                            "12-3",
                                            "<a & b> \"quoted\" 'single'",
                                            "two\nlines\r\nand a tab\t",
                                            "Königin \xF0\x9F\x91\x91"};
  Preferences saved(File());
  for (std::size_t i = 0; i < ints.size(); ++i) saved.SetInt("int" + std::to_string(i), ints[i]);
  for (std::size_t i = 0; i < floats.size(); ++i) {
    saved.SetFloat("float" + std::to_string(i), floats[i]);
  }
  for (std::size_t i = 0; i < strings.size(); ++i) {
    saved.SetString("string" + std::to_string(i), strings[i]);
  }
  ASSERT_TRUE(saved.Save());

  LogCapture log;
  const Preferences loaded = Reloaded();
  for (std::size_t i = 0; i < ints.size(); ++i) {
    // The default 99 is not among the saved values, so a missing key cannot pass for a correct
    // one.
    EXPECT_EQ(loaded.GetInt("int" + std::to_string(i), 99), ints[i]) << i;
  }
  for (std::size_t i = 0; i < floats.size(); ++i) {
    const float value = loaded.GetFloat("float" + std::to_string(i), 99.0f);
    // The bits are compared because -0.0f == 0.0f holds, which would hide a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(floats[i])) << i;
  }
  for (std::size_t i = 0; i < strings.size(); ++i) {
    EXPECT_EQ(loaded.GetString("string" + std::to_string(i), "fallback"), strings[i]) << i;
  }
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferencesTest, FileHoldsOneTypedElementPerEntry) {
  Preferences preferences(File());
  preferences.SetInt("LastLevel", 3);
  preferences.SetFloat("volume", 0.5f);
  preferences.SetString("lastTimeInGame", "2024-01-02 03:04:05");
  ASSERT_TRUE(preferences.Save());

  // Only fragments are looked for, so indentation and the order of entries are left open.
  const std::string text = ReadFile(File());
  EXPECT_NE(text.find("<Preferences>"), std::string::npos) << text;
  EXPECT_NE(text.find("<Int key=\"LastLevel\">3</Int>"), std::string::npos) << text;
  EXPECT_NE(text.find("<Float key=\"volume\">0.5</Float>"), std::string::npos) << text;
  EXPECT_NE(text.find("<String key=\"lastTimeInGame\">2024-01-02 03:04:05</String>"),
            std::string::npos)
      << text;
}

// A decimal comma, as in many of the players' languages.
class CommaDecimal : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
};

TEST_F(PreferencesTest, FloatsIgnoreTheUserLocale) {
  // The new locale takes ownership of the facet, so it is not deleted here. The global locale is
  // swapped before the store is made, so both writing and reading run under the decimal comma.
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  Preferences saved(File());
  saved.SetFloat("volume", 0.75f);
  const bool wasSaved = saved.Save();
  const float loaded = Reloaded().GetFloat("volume");
  // Restored before any assertion, since a fatal one returns at once and would leave the decimal
  // comma in place for later tests.
  std::locale::global(previous);

  ASSERT_TRUE(wasSaved);
  EXPECT_NE(ReadFile(File()).find(">0.75<"), std::string::npos);
  EXPECT_EQ(loaded, 0.75f);
}

TEST_F(PreferencesTest, ValuesReadOnlyAsTheTypeTheyWereSetWith) {
  Preferences preferences(File());
  preferences.SetInt("Gem", 5);
  // A key holds one value whatever its type: this replaces the integer 5, so the number getters
  // below fall back to their defaults.
  preferences.SetString("Gem", "five");

  EXPECT_EQ(preferences.GetInt("Gem", -1), -1);
  EXPECT_EQ(preferences.GetFloat("Gem", -1.0f), -1.0f);
  EXPECT_EQ(preferences.GetString("Gem"), "five");
  EXPECT_EQ(preferences.GetInt("Star", 8), 8);
  EXPECT_EQ(preferences.GetString("Star", "none"), "none");
}

TEST_F(PreferencesTest, DeletedKeysStayDeletedAfterSave) {
  Preferences preferences(File());
  preferences.SetInt("LastLevel", 3);
  preferences.SetInt("Gem", 120);
  preferences.DeleteKey("Gem");
  // Deleting an unknown key must do nothing, and the save after it must still succeed.
  preferences.DeleteKey("never set");
  ASSERT_TRUE(preferences.Save());

  Preferences loaded = Reloaded();
  EXPECT_TRUE(loaded.HasKey("LastLevel"));
  EXPECT_FALSE(loaded.HasKey("Gem"));

  // Removes the keys in memory only; the save that follows is what empties the file.
  loaded.DeleteAll();
  ASSERT_TRUE(loaded.Save());
  EXPECT_FALSE(Reloaded().HasKey("LastLevel"));
}

TEST_F(PreferencesTest, MissingFileGivesAnEmptyStoreWithoutComplaint) {
  LogCapture log;
  const Preferences preferences = Reloaded();
  EXPECT_FALSE(preferences.HasKey("LastLevel"));
  // A missing file is normal on a first start, so not even a warning is allowed.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferencesTest, LoadReplacesWhatWasInMemory) {
  SaveProgress();
  Preferences preferences(File());
  // "Star" exists only in memory. A load that merged the file into the store instead of replacing
  // its content would keep it.
  preferences.SetInt("Star", 9);
  preferences.Load();
  EXPECT_FALSE(preferences.HasKey("Star"));
  EXPECT_EQ(preferences.GetInt("LastLevel"), 3);
}

TEST_F(PreferencesTest, PowerCutBeforeRenameLeavesThePreviousFileAsTheTruth) {
  const std::string before = SaveProgress();
  PowerCutBeforeRename interrupted(File());
  interrupted.Load();
  interrupted.SetInt("LastLevel", 4);
  interrupted.SetInt("Gem", 0);
  interrupted.Save();
  // Confirms that the imitated crash left both files behind; without that the checks after the
  // restart would prove nothing.
  ASSERT_TRUE(fs::exists(interrupted.TemporaryFile()));
  ASSERT_EQ(ReadFile(File()), before);

  LogCapture log;
  const Preferences restarted = Reloaded();
  // The temporary file holds 4 and 0, the real one 3 and 120. The load must take the real one and
  // delete the other, without reporting an error.
  EXPECT_EQ(restarted.GetInt("LastLevel"), 3);
  EXPECT_EQ(restarted.GetInt("Gem"), 120);
  EXPECT_FALSE(fs::exists(restarted.TemporaryFile()));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PreferencesTest, RefusedRenameFailsTheSaveAndKeepsBothCopies) {
  const std::string before = SaveProgress();
  RenameRefused preferences(File());
  preferences.Load();
  preferences.SetInt("LastLevel", 4);

  // Started after the load, so the single error counted below comes from the save.
  LogCapture log;
  EXPECT_FALSE(preferences.Save());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(File().string()));
  EXPECT_EQ(ReadFile(File()), before);
  // The two copies that remain are the old file on disk and the new values in memory; the
  // temporary file must be gone.
  EXPECT_FALSE(fs::exists(preferences.TemporaryFile()));
  EXPECT_EQ(preferences.GetInt("LastLevel"), 4);
}

struct DamagedCase : test::Named {
  std::string content;
  // The line the report names; 0 when the whole file is at fault.
  int line;
};

class DamagedFileTest : public PreferencesTest, public ::testing::WithParamInterface<DamagedCase> {
 protected:
  // Loads the case's file and checks the one report naming the file and the line, and the copy
  // kept aside.
  Preferences LoadDamaged(LogCapture& log) {
    const DamagedCase& damaged = GetParam();
    scratch_.Write("lanehold/preferences.xml", damaged.content);
    Preferences preferences = Reloaded();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    const std::string where =
        File().string() + (damaged.line > 0 ? ":" + std::to_string(damaged.line) + ":" : ":");
    EXPECT_TRUE(log.Contains(where)) << (log.Lines().empty() ? "" : log.Lines().front());
    // The copy set aside must equal the damaged file byte for byte, so that nothing in it is lost.
    EXPECT_EQ(ReadFile(File().string() + ".damaged"), damaged.content);
    return preferences;
  }
};

// Files that cannot be read as a whole: the store starts from defaults.
class UnreadableFileTest : public DamagedFileTest {};

TEST_P(UnreadableFileTest, IsReportedKeptAsideAndReplacedByDefaults) {
  LogCapture log;
  Preferences preferences = LoadDamaged(log);
  EXPECT_FALSE(preferences.HasKey("LastLevel"));

  // The store must stay usable after the damage: a save puts a good file in place, and the next
  // load has nothing to report.
  preferences.SetInt("LastLevel", 1);
  ASSERT_TRUE(preferences.Save());
  LogCapture reloadLog;
  EXPECT_EQ(Reloaded().GetInt("LastLevel"), 1);
  EXPECT_TRUE(reloadLog.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableFileTest,
    ::testing::Values(DamagedCase{"Empty", "", 1},
                      DamagedCase{
                          "CutOff",
                          "<Preferences>\n  <Int key=\"LastLevel\">3</Int>\n  <Int key=\"Ge", 3},
                      DamagedCase{"NotXml", "\x01\x02garbage", 1},
                      DamagedCase{"WrongRoot", "<?xml version=\"1.0\"?>\n<Settings />\n", 2}),
    test::CaseName());

// Files with one bad entry among good ones: only the bad entry is lost, and the file written
// back holds the others.
class BadEntryTest : public DamagedFileTest {};

TEST_P(BadEntryTest, LosesOnlyThatEntryAndSavesTheOthersAtOnce) {
  LogCapture log;
  const Preferences preferences = LoadDamaged(log);
  EXPECT_FALSE(preferences.HasKey("LastLevel"));
  EXPECT_EQ(preferences.GetInt("Gem"), 120);
  EXPECT_EQ(preferences.GetString("name"), "Ann");
  EXPECT_TRUE(log.Contains("the entries that read well are kept")) << log.Lines().front();

  // The test itself never saves, so a reload without any report shows that the first load already
  // wrote the repaired file.
  LogCapture reloadLog;
  const Preferences restarted = Reloaded();
  EXPECT_EQ(restarted.GetInt("Gem"), 120);
  EXPECT_EQ(restarted.GetString("name"), "Ann");
  EXPECT_TRUE(reloadLog.Lines().empty());
}

// Each file holds Gem = 120 and name = "Ann" around the bad entry.
std::string AroundGoodEntries(const std::string& bad) {
  return "<Preferences>\n<Int key=\"Gem\">120</Int>\n" + bad +
         "\n<String key=\"name\">Ann</String>\n</Preferences>\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadEntryTest,
    ::testing::Values(
        DamagedCase{"EntryWithoutKey", AroundGoodEntries("<Int>3</Int>"), 3},
        DamagedCase{"IntNotANumber", AroundGoodEntries("<Int key=\"LastLevel\">three</Int>"), 3},
        DamagedCase{"IntWithFraction", AroundGoodEntries("<Int key=\"LastLevel\">3.5</Int>"), 3},
        DamagedCase{"IntOutOfRange", AroundGoodEntries("<Int key=\"LastLevel\">99999999999</Int>"),
                    3},
        DamagedCase{"FloatWithComma", AroundGoodEntries("\n<Float key=\"v\">0,5</Float>"), 4},
        DamagedCase{"FloatOutOfRange", AroundGoodEntries("<Float key=\"v\">1e999</Float>"), 3},
        DamagedCase{"UnknownType", AroundGoodEntries("<Bool key=\"isSoundOn\">1</Bool>"), 3},
        DamagedCase{"StrayText", AroundGoodEntries("hello"), 2},  // where the text begins
        DamagedCase{"TwoBadEntries",
                    AroundGoodEntries("<Int key=\"LastLevel\">x</Int><Int key=\"Star\">y</Int>"),
                    3}),
    test::CaseName());

TEST_F(PreferencesTest, TheReportSaysWhatIsWrongWithTheFirstBadEntryAndCountsTheOthers) {
  scratch_.Write("lanehold/preferences.xml",
                 "<Preferences>\n<Int key=\"A\">99999999999</Int>\n<Int key=\"B\">x</Int>\n"
                 "<Float key=\"C\">y</Float>\n</Preferences>\n");
  LogCapture log;
  Reloaded();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(
      log.Contains("preferences.xml:2: damaged preferences file, <Int key=\"A\"> holds a "
                   "whole number out of range (from -2147483648 to 2147483647): "
                   "\"99999999999\" (and 2 more bad entries)"))
      << log.Lines().front();
}

TEST_F(PreferencesTest, AFolderInPlaceOfTheFileIsSetAsideAndTheStoreStartsEmpty) {
  // The folder is not empty, so the check of ".damaged/inside" shows that it was moved with its
  // content and not deleted.
  fs::create_directories(File() / "inside");
  LogCapture log;
  Preferences preferences = Reloaded();
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(File().string() + ": damaged preferences file, it is a folder"));
  EXPECT_TRUE(fs::is_directory(File().string() + ".damaged/inside"));

  // With the folder moved away the path is free again, so an ordinary save must work.
  preferences.SetInt("LastLevel", 2);
  ASSERT_TRUE(preferences.Save());
  EXPECT_EQ(Reloaded().GetInt("LastLevel"), 2);
}

TEST_F(PreferencesTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
  scratch_.Write("lanehold/preferences.xml", "first");
  LogCapture log;
  Reloaded();
  // Neither text is valid XML, so both loads set their file aside. The name ".damaged" is taken by
  // then, so the second copy gets ".damaged.1".
  scratch_.Write("lanehold/preferences.xml", "second");
  Reloaded();

  EXPECT_EQ(ReadFile(File().string() + ".damaged"), "first");
  EXPECT_EQ(ReadFile(File().string() + ".damaged.1"), "second");
  EXPECT_TRUE(log.Contains(File().string() + ".damaged.1"));
}

// A plain function pointer is enough, since the lambdas below capture nothing and take the path as
// their argument.
struct UnwritableCase : test::Named {
  // Puts something in the way of saving to the file below the scratch folder.
  void (*block)(const fs::path& file);
};

class UnwritableTargetTest : public PreferencesTest,
                             public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableTargetTest, SaveFailsWithOneReportAndKeepsTheValuesInMemory) {
  GetParam().block(File());
  // Load is not called on purpose: it would set a folder in the file's place aside and so clear
  // the way for the save.
  Preferences preferences(File());
  preferences.SetInt("LastLevel", 7);
  preferences.SetString("lastTimeInGame", "2024-01-02 03:04:05");

  LogCapture log;
  EXPECT_FALSE(preferences.Save());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(File().string()));
  EXPECT_EQ(preferences.GetInt("LastLevel"), 7);
  EXPECT_EQ(preferences.GetString("lastTimeInGame"), "2024-01-02 03:04:05");
  // Where the parent is a plain file, exists() answers false instead of throwing, so the check
  // works in both cases.
  EXPECT_FALSE(fs::exists(preferences.TemporaryFile()));
}

// Cases that hold even for a user whom file permissions do not stop.
INSTANTIATE_TEST_SUITE_P(Cases, UnwritableTargetTest,
                         ::testing::Values(UnwritableCase{"FolderIsAFile",
                                                          [](const fs::path& file) {
                                                            // A plain file takes the name of the parent folder,
                                                            // so the save can neither create that folder nor put
                                                            // anything below it.
                                                            std::ofstream(file.parent_path())
                                                                << "not a folder";
                                                          }},
                                           UnwritableCase{"FileIsAFolder",
                                                          [](const fs::path& file) {
                                                            // A folder with content stands at the target path,
                                                            // and a file cannot be renamed over it, so the save
                                                            // fails at its last step.
                                                            fs::create_directories(file / "inside");
                                                          }}),
                         test::CaseName());

}  // namespace
}  // namespace lanehold
