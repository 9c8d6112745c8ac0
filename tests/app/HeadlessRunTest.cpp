// The program run headless the way the tests and tools use it; its bad input is in
// HeadlessBadInputTest.cpp.
#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::RunGame;
using test::ScratchDir;

TEST(HeadlessRunTest, RunsTheFirstSceneAndExitsCleanly) {
  const ScratchDir data;
  const ScratchDir overlay;
  const auto run =
      RunGame({"--headless", "--max-seconds", "0.5", "--data-dir", data.Path().string(),
               "--resources", overlay.Path().string(), "--seed", "7", "--level", "2"});
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_TRUE(run.output.empty()) << run.output;
}

TEST(HeadlessRunTest, HelpListsTheOptionsAndExitsZero) {
  const auto run = RunGame({"--help"});
  EXPECT_EQ(run.exitStatus, 0);
  for (const char* option : {"--headless", "--scene", "--max-seconds", "--data-dir", "--resources",
                             "--seed", "--level"}) {
    EXPECT_NE(run.output.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace lanehold
