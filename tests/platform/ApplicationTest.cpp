/*
 * Checks which addresses the application agrees to open and how it starts the program that opens
 * them. The address tests replace the opener with a function that records what it is given, so
 * nothing is launched. The launch tests run a real shell script in a scratch directory and talk to
 * it through files: it writes down its arguments, waits for a go-ahead file and then leaves a
 * mark. Because the script runs as a process of its own, outcomes are polled for a limited time,
 * and /proc is read to see that no child process remains.
 */
#include "platform/system/Application.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/EventLog.h"
#include "platform/time/Clock.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::ScratchDir;

struct AddressCase : test::Named {
  const char* url;
  // Stands for two things at once: what OpenUrl returns and whether the opener was called.
  bool opened;
};

class OpenUrlTest : public testing::TestWithParam<AddressCase> {};

TEST_P(OpenUrlTest, OnlyHttpAndHttpsReachTheOpener) {
  const auto& c = GetParam();
  Clock clock;
  EventLog events(clock);
  Application application(events, clock);
  std::vector<std::string> handed;
  application.SetUrlOpener([&](const std::string& url) {
    handed.push_back(url);
    // The opener claims success each time, so a false from OpenUrl can only come from the address
    // being refused.
    return true;
  });
  test::LogCapture quiet;

  EXPECT_EQ(application.OpenUrl(c.url), c.opened);
  EXPECT_EQ(handed, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
}

// The scheme is compared without regard to case and a host has to follow it. A leading dash, a
// space or a line break is refused, since such text could be taken for an option or for more than
// one argument.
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
  // At most 500 waits of 10 ms, about 5 s, with one more look after the last wait.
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
    // Process directories in /proc are named by number alone; other entries are skipped.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string text = ReadFile(entry.path() / "stat");
    // The command name stands in brackets and may hold spaces or brackets itself, so fields are
    // read after the last ')'. From "42 (a) b) S 7" this gives state S and parent 7.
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
  FakeOpener() {
    // The arguments are written to another name and then moved, so "args" is complete as soon as
    // it exists. The wait ends after 200 turns of 0.05 s, about 10 s, and "released" is written
    // only if the go-ahead came.
    std::string script = R"(#!/bin/sh
printf '%s\n' "$#" "$@" > "DIR/args.part"
mv "DIR/args.part" "DIR/args"
i=0
while [ ! -e "DIR/go" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done
[ -e "DIR/go" ] && : > "DIR/released"
)";
    const std::string dir = scratch_.Path().string();
    for (auto at = script.find("DIR"); at != std::string::npos; at = script.find("DIR", at))
      script.replace(at, 3, dir);
    program_ = scratch_.Write("fake-opener", script);
    // The script is started as a program, so its owner needs the right to execute it.
    fs::permissions(program_, fs::perms::owner_all);
  }

  const fs::path& Program() const { return program_; }
  fs::path File(const char* name) const { return scratch_.Path() / name; }
  void GoAhead() const { scratch_.Write("go", ""); }

 private:
  ScratchDir scratch_;
  fs::path program_;
};

TEST(LaunchOpenerTest, StartsTheOpenerDetachedWithTheAddressAsItsOneArgument) {
  const FakeOpener opener;
  // Shell-looking characters stay inside the one argument.
  const std::string url = "https://example.org/$(touch${IFS}pwned);x=`id`&y='1'|z";
  ASSERT_TRUE(Application::IsWebAddress(url));

  ASSERT_TRUE(Application::LaunchDetached(opener.Program().string(), url));
  opener.GoAhead();  // only now: a launch that waited for the opener would have hung until here

  ASSERT_TRUE(Eventually([&] { return fs::exists(opener.File("released")); }))
      << "the launch waited for the opener to end";
  // The script prints the argument count first, so "1" followed by the unchanged address proves
  // that nothing was split or expanded.
  EXPECT_EQ(ReadFile(opener.File("args")), "1\n" + url + "\n");
  EXPECT_TRUE(Eventually([] { return ChildProcesses().empty(); }))
      << "the opener was left behind as a zombie";
}

TEST(LaunchOpenerTest, AProgramThatCannotStartIsReported) {
  test::LogCapture log;
  // The failure to start must reach the caller as false, even though the opener runs detached.
  EXPECT_FALSE(Application::LaunchDetached("/nonexistent/opener", "https://example.org"));
  EXPECT_TRUE(log.Contains("/nonexistent/opener"));
  // A failed start may not leave a child process behind either.
  EXPECT_TRUE(Eventually([] { return ChildProcesses().empty(); }));
}

}  // namespace
}  // namespace lanehold
