/*
 * Checks the application's links to the system: opening web addresses, wall and monotonic clocks,
 * lifecycle notices, and the text forms of dates. Address checks use a recording opener, while the
 * launch tests start a real script and watch the process table. Clock tests advance the game clock
 * by hand, so they need no waiting. Date tests go through local text and the stored UTC form, some
 * of them under a changed time zone that the fixture puts back.
 */
#include "platform/system/Application.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/system/EventLog.h"
#include "platform/system/LocalTime.h"
#include "platform/time/Clock.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::ScratchDir;

struct AddressCase : test::Named {
  const char* url;
  bool opened;
};

class OpenUrlTest : public testing::TestWithParam<AddressCase> {};

// The recording opener always succeeds, so a false result can only come from the address check.
// The list also shows that an accepted address is passed on unchanged, capitals included, and that
// a refused one never reaches the opener.
TEST_P(OpenUrlTest, OnlyHttpAndHttpsReachTheOpener) {
  const auto& c = GetParam();
  Clock clock;
  EventLog events(clock);
  Application application(events, clock);
  std::vector<std::string> handed;
  application.SetUrlOpener([&](const std::string& url) {
    handed.push_back(url);
    return true;
  });
  test::LogCapture quiet;

  EXPECT_EQ(application.OpenUrl(c.url), c.opened);
  EXPECT_EQ(handed, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
}

// The scheme is matched without regard to case but needs something after it. White space is
// refused anywhere in the table's addresses, and so is a leading dash, which a program could read
// as an option.
INSTANTIATE_TEST_SUITE_P(
    Table, OpenUrlTest,
    testing::Values(AddressCase{"Https", "https://example.org/app?id=1", true},
                    AddressCase{"HttpInCapitals", "HTTP://example.org", true},
                    AddressCase{"NoHost", "https://", false},
                    AddressCase{"File", "file:///etc/passwd", false},
                    AddressCase{"Script", "javascript:alert(1)", false},
                    AddressCase{"Ftp", "ftp://example.org", false},
                    AddressCase{"LooksLikeAnOption", "-https://example.org", false},
                    AddressCase{"WithASpace", "https://example.org/a b", false},
                    AddressCase{"WithANewLine", "https://example.org/\n--x", false},
                    AddressCase{"Empty", "", false}),
    test::CaseName());

// Waits, a bounded time, until `done` says yes.
bool Eventually(const std::function<bool()>& done) {
  // 500 waits of 10 ms make about 5 s at most. The last check after the loop covers a change
  // during the final wait.
  for (int i = 0; i < 500; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

// The processes whose parent is this one, zombies included, read from /proc without reaping.
std::vector<int> ChildProcesses() {
  std::vector<int> children;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    // Only entries named in digits are processes; the rest of /proc is passed over.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string text = ReadFile(entry.path() / "stat");
    // The second field is the program's name in parentheses, which may itself hold spaces or
    // parentheses, so parsing starts after the last one. From "12 (a b) S 7" that leaves state S
    // and parent 7. Text without a parenthesis is skipped, since a process can end between the
    // listing and the read.
    const auto close = text.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(text.substr(close + 1));
    char state = 0;
    int parent = 0;
    fields >> state >> parent;
    if (parent == getpid()) children.push_back(std::stoi(name));
  }
  return children;
}

// A stand-in for xdg-open: writes down its arguments, then waits for the test's go-ahead before
// it ends, so that a launch that waited for it would never see the go-ahead.
class FakeOpener {
 public:
  // The arguments are written to a temporary name and then moved, so a reader that finds "args"
  // finds it whole. The first line is the argument count, then one argument to a line. The script
  // waits at most 200 × 0.05 s = 10 s, so it ends even if a test fails, and it writes "released"
  // only if the go-ahead came in that time.
  FakeOpener() {
    std::string script = R"(#!/bin/sh
printf '%s\n' "$#" "$@" > "DIR/args.part"
mv "DIR/args.part" "DIR/args"
i=0
while [ ! -e "DIR/go" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done
[ -e "DIR/go" ] && : > "DIR/released"
)";
    const std::string dir = scratch_.Path().string();
    // Puts the scratch directory's path in place of each DIR in the script.
    for (auto at = script.find("DIR"); at != std::string::npos; at = script.find("DIR", at))
      script.replace(at, 3, dir);
    program_ = scratch_.Write("fake-opener", script);
    // Without the execute permission the script could not be started as a program.
    fs::permissions(program_, fs::perms::owner_all);
  }

  const fs::path& Program() const { return program_; }
  fs::path File(const char* name) const { return scratch_.Path() / name; }
  void GoAhead() const { scratch_.Write("go", ""); }

 private:
  // Holds the script and the files it exchanges with the test, so it has to last as long as the
  // script may run.
  ScratchDir scratch_;
  fs::path program_;
};

TEST(LaunchOpenerTest, StartsTheOpenerDetachedWithTheAddressAsItsOneArgument) {
  const FakeOpener opener;
  // Shell-looking characters stay inside the one argument.
  const std::string url = "https://example.org/$(touch${IFS}pwned);x=`id`&y='1'|z";
  // Makes sure the address is one the application accepts, so the test covers input that can
  // really reach a launch.
  ASSERT_TRUE(Application::IsWebAddress(url));

  // A launch that waited would return only after the script had given up, and "released" would
  // then never appear.
  ASSERT_TRUE(Application::LaunchDetached(opener.Program().string(), url));
  opener.GoAhead();  // only now: a launch that waited for the opener would have hung until here

  ASSERT_TRUE(Eventually([&] { return fs::exists(opener.File("released")); }))
      << "the launch waited for the opener to end";
  // Can be read without a further wait, because the script writes its arguments before it looks
  // for the go-ahead. A count of 1 shows that the address was neither split nor expanded by a
  // shell.
  EXPECT_EQ(ReadFile(opener.File("args")), "1\n" + url + "\n");
  EXPECT_TRUE(Eventually([] { return ChildProcesses().empty(); }))
      << "the opener was left behind as a zombie";
}

TEST(LaunchOpenerTest, AProgramThatCannotStartIsReported) {
  test::LogCapture log;
  // The launch is detached, yet a program that cannot start must still come back as false, with
  // its path in the log and no child process left.
  EXPECT_FALSE(Application::LaunchDetached("/nonexistent/opener", "https://example.org"));
  EXPECT_TRUE(log.Contains("/nonexistent/opener"));
  EXPECT_TRUE(Eventually([] { return ChildProcesses().empty(); }));
}

// --- Clocks ---

TEST(ApplicationClockTest, ASetWallClockRunsOnWithTheGamesRealTimeAndCanBeSetBack) {
  Clock clock;
  EventLog events(clock);
  Application application(events, clock);
  const WallTime noon = *ParseLocalDateTime("2030-06-15 12:00:00");
  application.SetWallClock(noon);
  EXPECT_EQ(application.Now(), noon);
  // 90 steps of 1/60 s make 1.5 s of game time. The text shows 12:00:01 because the fraction is
  // cut off, so the next check measures the difference itself.
  for (int frame = 0; frame < 90; ++frame) clock.Advance(1.0f / 60);
  EXPECT_EQ(FormatLocalDateTime(application.Now()), "2030-06-15 12:00:01");
  EXPECT_NEAR(std::chrono::duration<double>(application.Now() - noon).count(), 1.5, 1e-3);

  // Setting the clock again starts from the new time; the 1.5 s already run are not added.
  application.SetWallClock(noon - std::chrono::hours(24));
  EXPECT_EQ(FormatLocalDateTime(application.Now()), "2030-06-14 12:00:00");
}

TEST(ApplicationClockTest, WithoutASetTimeTheWallClockIsTheSystems) {
  Clock clock;
  EventLog events(clock);
  const Application application(events, clock);
  // Readings of the system clock before and after enclose the application's, which avoids
  // comparing for equality.
  const auto before = std::chrono::system_clock::now();
  const WallTime now = application.Now();
  EXPECT_LE(before, now);
  EXPECT_LE(now, std::chrono::system_clock::now());
}

TEST(ApplicationClockTest, TheMonotonicClockCanBeReplacedAndRestored) {
  Clock clock;
  EventLog events(clock);
  Application application(events, clock);
  const double system = application.MonotonicSeconds();
  EXPECT_GE(application.MonotonicSeconds(), system);
  application.SetMonotonicClock([] { return 42.5; });
  EXPECT_EQ(application.MonotonicSeconds(), 42.5);
  // An empty function brings the system's clock back, which must not have gone behind the first
  // reading.
  application.SetMonotonicClock(nullptr);
  EXPECT_GE(application.MonotonicSeconds(), system);
}

// --- Background and quit ---

TEST(ApplicationLifecycleTest, ListenersHearEachChangeOnceWhileTheirOwnerLives) {
  Clock clock;
  EventLog events(clock);
  Application application(events, clock);
  using Event = Application::LifecycleEvent;
  auto owner = std::make_shared<Component>();
  auto gone = std::make_shared<Component>();
  std::vector<Event> heard;
  int heardByGone = 0;
  application.AddLifecycleListener(Ref<Component>(owner), [&](Event e) { heard.push_back(e); });
  application.AddLifecycleListener(Ref<Component>(gone), [&](Event) { ++heardByGone; });
  // The listener was added with a reference that does not keep its owner alive, so releasing the
  // last shared pointer must silence it without an explicit removal.
  gone.reset();

  application.SetInBackground(true);
  application.SetInBackground(true);  // already there
  EXPECT_TRUE(application.InBackground());
  application.SetInBackground(false);
  application.NotifyQuit();
  application.NotifyQuit();

  // Repeated calls with no change add nothing: two background calls and two quit calls give one
  // event each.
  EXPECT_EQ(heard, (std::vector<Event>{Event::Background, Event::Foreground, Event::Quit}));
  EXPECT_EQ(heardByGone, 0);
}

// --- Local date and time as text ---

TEST(LocalTimeTest, TheSavedFormReadsBackToTheSameSecond) {
  for (const char* text : {"2030-06-15 12:00:00", "2024-02-29 23:59:59", "1999-12-31 00:00:01"}) {
    const auto time = ParseLocalDateTime(text);
    ASSERT_TRUE(time) << text;
    EXPECT_EQ(FormatLocalDateTime(*time), text);
  }
  const WallTime noon = *ParseLocalDateTime("2030-06-15 12:00:00");
  // Fractions are cut off, not rounded: 999 ms past noon still reads 12:00:00.
  EXPECT_EQ(FormatLocalDateTime(noon + std::chrono::milliseconds(999)), "2030-06-15 12:00:00");
}

class LocalTimeRefusalTest : public testing::TestWithParam<const char*> {};

// The form is strict: two digits for the month, a space between date and time, and nothing before
// or after. Values beyond the calendar, such as 30 February, hour 24 or second 60, are refused
// instead of carried over into the next unit.
TEST_P(LocalTimeRefusalTest, TextOutsideTheFormOrTheCalendarReadsAsNothing) {
  EXPECT_FALSE(ParseLocalDateTime(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Table, LocalTimeRefusalTest,
                         testing::Values("", "2030-06-15", "2030-06-15 12:00",
                                         "2030-06-15T12:00:00", "2030-6-15 12:00:00",
                                         " 2030-06-15 12:00:00", "2030-06-15 12:00:00 ",
                                         "2030-02-30 12:00:00", "2030-13-01 12:00:00",
                                         "2030-06-15 24:00:00", "2030-06-15 12:60:00",
                                         "2030-06-15 12:00:60", "2030-06-1x 12:00:00"),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

// Runs the test's code in a time zone, and puts the zone back after it.
class ZoneTest : public testing::Test {
 protected:
  // Runs even when a test fails, so a changed zone does not leak into later tests of the process.
  ~ZoneTest() override { InZone(before_ ? before_->c_str() : nullptr); }
  // A null zone removes the variable, which differs from setting it to an empty text. The C
  // library is told to read the variable again, as it may otherwise keep using the old zone.
  static void InZone(const char* zone) {
    if (zone) {
      ::setenv("TZ", zone, 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  // Read when the fixture is built, before the test body changes the zone; empty if the variable
  // was not set.
  std::optional<std::string> before_ =
      std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(ZoneTest, AStoredMomentIsTheSameMomentAfterTheTimeZoneChanges) {
  // The sign in these zone names is reversed: Etc/GMT+12 is 12 hours behind UTC, so noon there is
  // midnight UTC of the next day. Etc/GMT-14 is 14 hours ahead. The final Z marks the stored form
  // as UTC.
  InZone("Etc/GMT+12");
  const WallTime left = *ParseLocalDateTime("2030-06-15 12:00:00");
  const std::string stored = FormatStoredDateTime(left);
  EXPECT_EQ(stored, "2030-06-16 00:00:00Z");
  InZone("Etc/GMT-14");
  EXPECT_EQ(ParseStoredDateTime(stored), left);
  // The local form older saves hold still reads, as local time of the zone now.
  EXPECT_EQ(ParseStoredDateTime("2030-06-15 12:00:00"), ParseLocalDateTime("2030-06-15 12:00:00"));
}

TEST_F(ZoneTest, EveryLocalDateOfTheSpanIsOneInEveryZoneAndReadsBackStored) {
  for (const char* zone : {"Asia/Tokyo", "Etc/GMT-14", "Etc/GMT+12", "UTC"}) {
    InZone(zone);
    // The zone offset carries the ends of the span over in UTC. Midnight on 1 January 1970 in
    // Tokyo is 15:00 on the day before, and 08:59:59 is one second before the epoch, a value of -1
    // that mktime also returns for failure. In Etc/GMT+12 the last second becomes 11:59:59 on 1
    // January 2201.
    for (const char* text : {"1970-01-01 00:00:00", "1970-01-01 08:59:59", "2200-12-31 23:59:59"}) {
      const auto local = ParseLocalDateTime(text);
      ASSERT_TRUE(local) << text << " in " << zone;
      EXPECT_EQ(ParseStoredDateTime(FormatStoredDateTime(*local)), local) << text << " in " << zone;
    }
  }
}

// Writing and reading treat the limit differently: a moment 400 days past the end is stored as the
// last allowed second, while text even one second past it is refused.
TEST(StoredTimeTest, AMomentBeyondTheSpanIsStoredAsItsNearestEndAndReadsBack) {
  const WallTime last = *ParseStoredDateTime("2201-01-01 23:59:59Z");
  const std::string beyond = FormatStoredDateTime(last + std::chrono::hours(24 * 400));
  EXPECT_EQ(beyond, "2201-01-01 23:59:59Z");
  EXPECT_EQ(ParseStoredDateTime(beyond), last);
  EXPECT_FALSE(ParseStoredDateTime("2201-01-02 00:00:00Z"));
  EXPECT_FALSE(ParseStoredDateTime("1969-12-30 23:59:59Z"));
  EXPECT_FALSE(ParseStoredDateTime("2030-02-30 12:00:00Z"));
  EXPECT_FALSE(ParseStoredDateTime("Z"));
}

TEST(LocalTimeTest, WholeSecondsAreTruncatedTowardsZero) {
  const WallTime noon = *ParseLocalDateTime("2030-06-15 12:00:00");
  using std::chrono::milliseconds;
  EXPECT_EQ(WholeSecondsBetween(noon, noon + milliseconds(100'999)), 100);
  // Rounding down would give -101 here; cutting towards zero makes the result the same size in
  // both directions.
  EXPECT_EQ(WholeSecondsBetween(noon, noon - milliseconds(100'999)), -100);
  EXPECT_EQ(WholeSecondsBetween(noon, noon + std::chrono::minutes(20)), 1200);
}

}  // namespace
}  // namespace lanehold
