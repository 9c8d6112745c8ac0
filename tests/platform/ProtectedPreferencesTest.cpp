/*
 * Checks that saved preferences and values in memory notice being altered, and that honest use
 * never raises a report. The preference tests write through a guarded layer over a plain store,
 * change the store or its file behind that layer's back, and then read again. A failed check shows
 * in two places: the read gives its fallback, and the shared detector counts a report. The
 * detector's state is static, so the base fixture resets it around each test. Later tests cover
 * numbers outside their range, which are bad entries but not tampering, and values bound to
 * another value.
 */
#include "platform/save/ProtectedPreferences.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/save/CheatingDetector.h"
#include "platform/save/ProtectedValue.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::ReadFile;
using test::ScratchDir;

// Every test starts and ends with a detector that has seen nothing and has no handler, and keeps
// the expected reports out of the test output.
class DetectorTest : public ::testing::Test {
 protected:
  // The count and the handler are static and would otherwise leak from one test into the next. The
  // reset in the destructor also drops handlers that captured a test's local variables by
  // reference.
  DetectorTest() { CheatingDetector::Reset(); }
  ~DetectorTest() override { CheatingDetector::Reset(); }

 private:
  LogCapture quiet_;
};

TEST_F(DetectorTest, ReportsAreCountedAndHandedToTheHandlerOrElseLogged) {
  std::vector<std::string> handled;
  CheatingDetector::SetHandler([&](std::string_view what) { handled.emplace_back(what); });
  LogCapture log;
  CheatingDetector::ReportTampering("gold");
  CheatingDetector::ReportTampering("stars");

  EXPECT_EQ(CheatingDetector::Detections(), 2);
  EXPECT_EQ(handled, (std::vector<std::string>{"gold", "stars"}));
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the handler tells the player";

  // Reset clears the count and removes the handler, so the next report counts as 1, goes to the
  // log and leaves the two handled entries as they were.
  CheatingDetector::Reset();
  CheatingDetector::ReportTampering("gems");
  EXPECT_EQ(CheatingDetector::Detections(), 1);
  EXPECT_EQ(handled.size(), 2u);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("tampering detected: gems"));
}

class ProtectedPreferencesTest : public DetectorTest {
 protected:
  fs::path File() const { return scratch_.Path() / "preferences.xml"; }

  // The store as the next start of the game reads it.
  void Restart() {
    // Assigns into the same object, because guarded_ was built on store_ and must see the reloaded
    // content. Changes that were not saved are lost here, so tests call Save first.
    store_ = Preferences(File());
    store_.Load();
  }

  // The common starting point: two ints, a float and a string, saved to disk. Later tests damage
  // Gem and use Star to see that its neighbours stay readable.
  void SaveProgress() {
    guarded_.SetInt("Gem", 120);
    guarded_.SetInt("Star", 45);
    guarded_.SetFloat("volume", 0.8f);
    guarded_.SetString("lastTimeInGame", "2024-01-02 03:04:05");
    ASSERT_TRUE(guarded_.Save());
  }

  // The order of these members matters: File() needs scratch_, and guarded_ needs store_.
  ScratchDir scratch_;
  Preferences store_{File()};
  ProtectedPreferences guarded_{store_};
};

TEST_F(ProtectedPreferencesTest, UntouchedValuesReadBackAfterSaveAndLoad) {
  SaveProgress();
  // The smallest int has no positive counterpart, so it would show a sign lost on the way through
  // the saved text.
  guarded_.SetInt("LastLevel", std::numeric_limits<int>::min());
  guarded_.SetFloat("ratio", -0.0f);
  guarded_.SetString("empty", "");
  ASSERT_TRUE(guarded_.Save());
  Restart();

  LogCapture log;
  EXPECT_EQ(guarded_.GetInt("Gem"), 120);
  EXPECT_EQ(guarded_.GetInt("Star"), 45);
  EXPECT_EQ(guarded_.GetInt("LastLevel"), std::numeric_limits<int>::min());
  EXPECT_EQ(guarded_.GetFloat("volume"), 0.8f);
  // -0.0f equals 0.0f when compared as a float, so the bits are compared instead: 0x80000000 is
  // the sign bit alone. The fallback 1.0f would show a value that was not found.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(guarded_.GetFloat("ratio", 1.0f)), 0x80000000u);
  EXPECT_EQ(guarded_.GetString("lastTimeInGame"), "2024-01-02 03:04:05");
  EXPECT_EQ(guarded_.GetString("empty", "fallback"), "");
  EXPECT_EQ(CheatingDetector::Detections(), 0);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ProtectedPreferencesTest, FileKeepsTheGameKeysButNotThePlainValues) {
  SaveProgress();
  const std::string text = ReadFile(File());
  // An int is saved as a String entry too, since its protected form is text. The key stays
  // readable.
  EXPECT_NE(text.find("<String key=\"Gem\">"), std::string::npos) << text;
  EXPECT_NE(text.find("key=\"__install_key\""), std::string::npos) << text;
  EXPECT_EQ(text.find("2024-01-02"), std::string::npos) << text;
  EXPECT_EQ(text.find(">120<"), std::string::npos) << text;
}

TEST_F(ProtectedPreferencesTest, AbsentOrOtherTypedValuesGiveTheFallbackWithoutReport) {
  EXPECT_EQ(guarded_.GetInt("Gem", 5), 5);
  // A read must not create the install key: nothing has been set yet, so the store has to stay
  // without one.
  EXPECT_FALSE(store_.HasKey(ProtectedPreferences::kInstallKeyName));

  // This entry is genuine but of another type, so reading it as a number gives the fallback and no
  // report. A plain Int entry put in by hand is reported, as a case further down shows.
  guarded_.SetString("Gem", "many");
  EXPECT_EQ(guarded_.GetInt("Gem", 5), 5);
  EXPECT_EQ(guarded_.GetFloat("Gem", 5.0f), 5.0f);
  EXPECT_EQ(CheatingDetector::Detections(), 0);

  guarded_.DeleteKey("Gem");
  EXPECT_FALSE(guarded_.HasKey("Gem"));
}

// The function returns the whole entry, tags included, and not just the text between them. That
// lets a case change the entry's type as well.
struct HandEdit : test::Named {
  // Rewrites the saved text of the Gem entry; `star` is the saved text of the Star entry.
  std::function<std::string(std::string gem, const std::string& star)> edit;
};

class HandEditedFileTest : public ProtectedPreferencesTest,
                           public ::testing::WithParamInterface<HandEdit> {};

TEST_P(HandEditedFileTest, IsDetectedAndReadsAsTheFallback) {
  SaveProgress();
  // Read through the plain store, so this is the protected text as it stands in the file and not
  // the number 120.
  const std::string gem = store_.GetString("Gem");
  const std::string star = store_.GetString("Star");
  std::string text = ReadFile(File());
  const std::string original = "<String key=\"Gem\">" + gem + "</String>";
  // Without this check a changed file format would leave nothing to replace, and the cases would
  // test nothing.
  ASSERT_NE(text.find(original), std::string::npos) << text;
  text.replace(text.find(original), original.size(), GetParam().edit(gem, star));
  scratch_.Write("preferences.xml", text);
  Restart();

  std::vector<std::string> handled;
  CheatingDetector::SetHandler([&](std::string_view what) { handled.emplace_back(what); });
  EXPECT_EQ(guarded_.GetInt("Gem", -1), -1);
  EXPECT_EQ(CheatingDetector::Detections(), 1);
  ASSERT_EQ(handled.size(), 1u);
  // The report has to name the key, in quotes, so that the handler can tell which entry was
  // changed.
  EXPECT_NE(handled.front().find("\"Gem\""), std::string::npos) << handled.front();
  // The damage must stay with its own entry: Star still reads, and the count stays at 1.
  EXPECT_EQ(guarded_.GetInt("Star"), 45);
  EXPECT_EQ(CheatingDetector::Detections(), 1);
}

// Flips one hex digit of the saved text at the position.
std::string WithDigitChanged(std::string text, std::size_t position) {
  // The new digit always differs from the old one: '0' becomes '1' and anything else becomes '0'.
  // The position must lie within the text.
  text[position] = text[position] == '0' ? '1' : '0';
  return text;
}

std::string GemEntry(const std::string& value) {
  return "<String key=\"Gem\">" + value + "</String>";
}

// A changed digit is caught at either end of the text. The text copied from Star is valid in
// itself, so it can be refused only because the key's name takes part in the check. The other
// cases are not well-formed protected text at all, and must give a report and not an error in
// reading.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandEditedFileTest,
    ::testing::Values(
        HandEdit{"ValueDigitChanged",
                 [](std::string gem, const std::string&) {
                   return GemEntry(WithDigitChanged(gem, gem.size() - 1));
                 }},
        HandEdit{
            "CheckDigitChanged",
            [](std::string gem, const std::string&) { return GemEntry(WithDigitChanged(gem, 0)); }},
        HandEdit{"CopiedFromAnotherKey",
                 [](std::string, const std::string& star) { return GemEntry(star); }},
        HandEdit{"PlainNumberText",
                 [](std::string, const std::string&) { return GemEntry("9999"); }},
        HandEdit{"PlainIntEntry",
                 [](std::string, const std::string&) { return "<Int key=\"Gem\">9999</Int>"; }},
        HandEdit{"Emptied", [](std::string, const std::string&) { return GemEntry(""); }},
        HandEdit{"Shortened",
                 [](std::string gem, const std::string&) { return GemEntry(gem.substr(0, 20)); }},
        HandEdit{"OddLength",
                 [](std::string gem, const std::string&) { return GemEntry(gem + "0"); }},
        HandEdit{"NotHex",
                 [](std::string gem, const std::string&) {
                   // The length stays right and one character is no hex digit, so the decoding
                   // itself has to notice it.
                   gem[gem.size() - 1] = 'z';
                   return GemEntry(gem);
                 }}),
    test::CaseName());

TEST_F(ProtectedPreferencesTest, ValueFromAnotherInstallIsDetected) {
  SaveProgress();
  Preferences otherStore(scratch_.Path() / "other.xml");
  ProtectedPreferences other(otherStore);
  // Setting a value gives the second store an install key of its own. The Gem text is then carried
  // over unchanged under the same key name, so the differing install key is what gives it away.
  other.SetInt("Star", 1);
  otherStore.SetString("Gem", store_.GetString("Gem"));

  EXPECT_EQ(other.GetInt("Gem", -1), -1);
  EXPECT_EQ(CheatingDetector::Detections(), 1);
}

TEST_F(ProtectedPreferencesTest, LostInstallKeyMakesEveryValueTampered) {
  SaveProgress();
  store_.DeleteKey(ProtectedPreferences::kInstallKeyName);
  EXPECT_EQ(guarded_.GetInt("Gem", -1), -1);
  EXPECT_EQ(guarded_.GetString("lastTimeInGame", "none"), "none");
  // Without the install key nothing can be verified, so both reads fail, and each adds its own
  // report.
  EXPECT_EQ(CheatingDetector::Detections(), 2);
}

TEST_F(ProtectedPreferencesTest, DamagedInstallKeyIsReportedAndReplacedOnTheNextSet) {
  SaveProgress();
  store_.SetString(ProtectedPreferences::kInstallKeyName, "not a key");
  // The set finds the unusable key, reports it once and makes a new one. LastLevel is written
  // under the new key and reads back, while Gem was written under the old one and is reported when
  // read.
  guarded_.SetInt("LastLevel", 4);

  EXPECT_EQ(CheatingDetector::Detections(), 1);
  EXPECT_EQ(guarded_.GetInt("LastLevel"), 4);
  EXPECT_EQ(guarded_.GetInt("Gem", -1), -1);
  EXPECT_EQ(CheatingDetector::Detections(), 2);
}

// ---- ProtectedValue ----

// Applies each operation to a plain value and to a protected one and expects the same results
// and the same value after every step.
template <class T, class... Operations>
void ExpectBehavesAsPlain(T start, Operations... operations) {
  // The operations are generic lambdas, so the same one runs on the plain T and on the
  // ProtectedValue. Results are cast to T because comparisons give a bool. Both the result and the
  // value left behind are compared, as v++ returns the old value but stores the new one. The fold
  // over the comma runs the steps from left to right, each going on from the value the last one
  // left.
  T plain = start;
  ProtectedValue<T> guarded = start;
  int step = 0;
  const auto compare = [&](auto operation) {
    ++step;
    const auto plainResult = static_cast<T>(operation(plain));
    const auto guardedResult = static_cast<T>(operation(guarded));
    EXPECT_EQ(plainResult, guardedResult) << "step " << step;
    EXPECT_EQ(plain, guarded.Get()) << "step " << step;
  };
  (compare(operations), ...);
  EXPECT_EQ(CheatingDetector::Detections(), 0);
}

using ProtectedValueTest = DetectorTest;

TEST_F(ProtectedValueTest, NumbersBehaveAsPlainValues) {
  // With 250 and 35 the value runs 285, 180, 181, 182, 181, 180, then 6300 and 12600. The
  // comparisons leave it alone, the assignment makes it 35, and the second equality test is
  // therefore true. In `v += v` the protected value is both source and destination.
  const auto numberOperations = [](auto start, auto delta) {
    ExpectBehavesAsPlain(
        start, [=](auto& v) { return v += delta; }, [=](auto& v) { return v -= delta * 3; },
        [](auto& v) { return ++v; }, [](auto& v) { return v++; }, [](auto& v) { return --v; },
        [](auto& v) { return v--; }, [=](auto& v) { return v = v * delta; },
        [](auto& v) { return v += v; }, [=](auto& v) { return v < delta; },
        [=](auto& v) { return v == delta; }, [=](auto& v) { return v = delta; },
        [=](auto& v) { return v == delta; }, [](auto& v) { return -v; });
  };
  numberOperations(250, 35);
  // New pairs must keep the plain arithmetic free of signed overflow. This one peaks at -4008000,
  // well within int.
  numberOperations(-4, 1000);
  numberOperations(std::int64_t{1} << 40, std::int64_t{3});
  numberOperations(0.5f, 0.25f);
  numberOperations(-1e6f, 1.5f);
}

// Starting from false, the flag becomes true, is read by ! and &&, becomes false again and is read
// by ||, so reads are checked in both states.
TEST_F(ProtectedValueTest, FlagsBehaveAsPlainValues) {
  ExpectBehavesAsPlain(
      false, [](auto& v) { return v = true; }, [](auto& v) { return !v; },
      [](auto& v) { return v && true; }, [](auto& v) { return v = false; },
      [](auto& v) { return v || false; });
}

TEST_F(ProtectedValueTest, ComparesWithOtherProtectedValues) {
  const ProtectedValue<int> gold = 300;
  const ProtectedValue<int> price = 250;
  EXPECT_TRUE(price < gold);
  EXPECT_FALSE(gold == price);
  // The two were built separately from 300, so equality has to go by the value and not by how it
  // is stored.
  EXPECT_TRUE(gold == ProtectedValue<int>(300));
  EXPECT_EQ(gold - price, 50);
}

TEST_F(ProtectedValueTest, MemoryDoesNotHoldThePlainValue) {
  constexpr std::uint32_t kGold = 0x5a17c0deu;
  const ProtectedValue<int> gold = static_cast<int>(kGold);
  // Looks for the value at each byte offset, not just at aligned ones. memcpy makes the unaligned
  // reads valid, and the loop's bound keeps the last word inside the object.
  const auto* bytes = reinterpret_cast<const unsigned char*>(&gold);
  for (std::size_t offset = 0; offset + sizeof(kGold) <= sizeof(gold); ++offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes + offset, sizeof(word));
    EXPECT_NE(word, kGold) << "offset " << offset;
  }
}

template <class T>
void ExpectCorruptionDetected(T value) {
  // Starts afresh on each call: the handler of the call before refers to a vector that no longer
  // exists, and the count has to begin at 0.
  CheatingDetector::Reset();
  std::vector<std::string> handled;
  CheatingDetector::SetHandler([&](std::string_view what) { handled.emplace_back(what); });
  ProtectedValue<T> guarded = value;
  guarded.CorruptForTest();

  // The first Get notices the damage, reports it and still returns the value set before. It also
  // repairs the stored word, so the second Get must not report again.
  EXPECT_EQ(guarded.Get(), value);
  EXPECT_EQ(CheatingDetector::Detections(), 1);
  EXPECT_EQ(handled.size(), 1u);
  EXPECT_EQ(guarded.Get(), value) << "the stored word is put right after a report";
  EXPECT_EQ(CheatingDetector::Detections(), 1);
}

TEST_F(ProtectedValueTest, AlteredStoredWordIsDetectedAndTheLastGoodValueKept) {
  ExpectCorruptionDetected(250);
  // The low 32 bits of this number are all zero, so it would be lost if only half of the 64-bit
  // word were kept.
  ExpectCorruptionDetected(std::int64_t{-9} << 50);
  ExpectCorruptionDetected(12.5f);
  ExpectCorruptionDetected(true);
  ExpectCorruptionDetected(false);
}

// ---- Ranges ----

struct RangeCase : test::Named {
  int stored;
  bool kept;
};

class RangedReadTest : public ProtectedPreferencesTest,
                       public testing::WithParamInterface<RangeCase> {};

// A value outside its range is one bad entry: reported once with the file and the key, set
// aside with the file as it was, read as the fallback; the other values stay, also on disk.
TEST_P(RangedReadTest, AValueOutsideItsRangeIsABadEntryAndTheOthersStay) {
  SaveProgress();
  guarded_.SetInt("StarAtLevel_1", GetParam().stored);
  ASSERT_TRUE(guarded_.Save());
  // Taken before the first read, because reading a bad entry rewrites the file. The copy set aside
  // must match this text exactly.
  const std::string before = ReadFile(File());
  Restart();

  LogCapture log;
  const int read = guarded_.GetInt("StarAtLevel_1", IntRange{0, 3}, 0);
  // The second read must give the same answer without a second log line. For a bad entry such as
  // 4, that is the fallback 0 both times.
  EXPECT_EQ(guarded_.GetInt("StarAtLevel_1", IntRange{0, 3}, 0), read) << "read twice";
  // The number was written through guarded_, so its check holds. Only its size is wrong, and that
  // is no matter for the detector.
  EXPECT_EQ(CheatingDetector::Detections(), 0) << "forged, but not tampered with";
  if (GetParam().kept) {
    EXPECT_EQ(read, GetParam().stored);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    return;
  }
  EXPECT_EQ(read, 0);
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(File().string() + ": bad entry \"StarAtLevel_1\", holds " +
                           std::to_string(GetParam().stored) +
                           ", expected a whole number from 0 to 3; the file as it was is kept as " +
                           File().string() + ".damaged"));
  EXPECT_EQ(ReadFile(File().string() + ".damaged"), before);
  Restart();
  // The test did not save after the read, so the read itself must have taken the entry out of the
  // file on disk.
  EXPECT_FALSE(guarded_.HasKey("StarAtLevel_1"));
  EXPECT_EQ(guarded_.GetInt("Gem"), 120);
  EXPECT_EQ(guarded_.GetInt("Star"), 45);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RangedReadTest,
    testing::Values(RangeCase{"Lowest", 0, true}, RangeCase{"Highest", 3, true},
                    RangeCase{"OneAbove", 4, false}, RangeCase{"Negative", -5, false},
                    RangeCase{"LargestInt", std::numeric_limits<int>::max(), false},
                    RangeCase{"SmallestInt", std::numeric_limits<int>::min(), false}),
    test::CaseName());

// Both entries go straight into the plain store, as unprotected ints. This reader takes them as
// they are, where the ordinary GetInt would report tampering, but the range still applies: 4 fits
// into 0 to 10, while 2147483647 gives the fallback 0 and one error.
TEST_F(ProtectedPreferencesTest, APlainEntryOfAnOlderSaveReadsWithinItsRangeToo) {
  store_.SetInt("Unit_01_Upgrade_Damage", 4);
  store_.SetInt("Unit_01_Upgrade_Range", 2147483647);
  LogCapture log;
  EXPECT_EQ(guarded_.GetIntAcceptingPlain("Unit_01_Upgrade_Damage", IntRange{0, 10}, 0), 4);
  EXPECT_EQ(guarded_.GetIntAcceptingPlain("Unit_01_Upgrade_Range", IntRange{0, 10}, 0), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("bad entry \"Unit_01_Upgrade_Range\", holds 2147483647"));
}

// ---- Bound values ----

TEST_F(ProtectedPreferencesTest, ABoundValueReadsAsTamperedOnceWhatItIsBoundToIsGone) {
  // The counter 40 is tied to step "3", the value saved here under the other key. The reader has
  // to pass the same text again to get the counter back.
  guarded_.SetInt("CurrentStepQuest_01", 3);
  guarded_.SetIntBoundTo("CurrentProgressValueQuest_01", 40, "3");
  ASSERT_TRUE(guarded_.Save());
  Restart();
  EXPECT_EQ(guarded_.GetIntBoundTo("CurrentProgressValueQuest_01", "3", {}, -1), 40);
  EXPECT_EQ(CheatingDetector::Detections(), 0);

  // The step taken out of the file: the counter read with no step is not the one written.
  EXPECT_EQ(guarded_.GetIntBoundTo("CurrentProgressValueQuest_01", "", {}, -1), -1);
  EXPECT_EQ(CheatingDetector::Detections(), 1);
}

// The first bound read accepts the unbound entry and ties it to "3" in the store. The second Save
// is needed to carry that over the restart. From then on another binding no longer opens it, which
// gives -1 and one report.
TEST_F(ProtectedPreferencesTest, AValueWrittenBeforeItWasBoundStillReadsAndIsBoundFromThen) {
  guarded_.SetInt("CurrentProgressValueQuest_01", 40);
  ASSERT_TRUE(guarded_.Save());
  Restart();
  EXPECT_EQ(guarded_.GetIntBoundTo("CurrentProgressValueQuest_01", "3", {}, -1), 40);
  ASSERT_TRUE(guarded_.Save());
  Restart();
  EXPECT_EQ(guarded_.GetIntBoundTo("CurrentProgressValueQuest_01", "3", {}, -1), 40);
  EXPECT_EQ(CheatingDetector::Detections(), 0);
  EXPECT_EQ(guarded_.GetIntBoundTo("CurrentProgressValueQuest_01", "", {}, -1), -1);
  EXPECT_EQ(CheatingDetector::Detections(), 1);
}

}  // namespace
}  // namespace lanehold
