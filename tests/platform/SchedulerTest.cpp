/*
 * Drives a scheduler through a real engine, frame by frame, and checks when delayed and repeating
 * actions run on scaled game time and on real time. Most actions append a string to a log shared
 * by the fixture, so one comparison proves both what ran and in which order. Tests schedule
 * through a host component, step frames of a chosen length, then read the log or the scheduler's
 * counts. Parameterised suites repeat the same script for both clocks and for several ways of
 * losing the host.
 */
#include "platform/time/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/time/Clock.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::ScratchDir;
using ::testing::ElementsAre;

// A host whose Update and LateUpdate run what the test hands it.
class SchedulerTestHost : public Component {
 public:
  std::function<void()> onUpdate;
  std::function<void()> onLateUpdate;

 protected:
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (onLateUpdate) onLateUpdate();
  }
};

class SchedulerTest : public ::testing::Test {
 protected:
  SchedulerTestHost& AddHost(const std::string& name) {
    return engine_.CreateObject(name)->AddComponent<SchedulerTestHost>();
  }
  void Schedule(Component& host, float delay, TimeKind kind, std::string entry) {
    // The closure owns a copy of the entry, because the action runs frames after this call's
    // argument is gone.
    scheduler().Schedule(host.SelfRef(), delay, kind, [this, entry] { log_.push_back(entry); });
  }
  void Frames(int count, float seconds = 1.0f / 60) {
    for (int i = 0; i < count; ++i) engine_.Frame(seconds);
  }
  Scheduler& scheduler() { return engine_.GetScheduler(); }
  Clock& clock() { return engine_.GetClock(); }

  ScratchDir scratch_;
  std::vector<std::string> log_;
  // Declared last: its settings read the scratch path, and it is destroyed before the log that
  // pending actions write to.
  Engine engine_{
      {.resourceRoots = {scratch_.Path()}, .seed = 1, .dataDirectory = scratch_.Path() / "data"}};
};

TEST_F(SchedulerTest, GameTimeWaitsWhilePausedAndRealTimeDoesNot) {
  auto& host = AddHost("Host");
  Schedule(host, 0.5f, TimeKind::Game, "game");
  Schedule(host, 0.5f, TimeKind::Real, "real");

  // 60 frames of 1/60 s give one real second, past the 0.5 s delay, while game time stands still.
  clock().SetTimeScale(0);
  Frames(60);
  EXPECT_THAT(log_, ElementsAre("real"));

  clock().SetTimeScale(1);
  // 27 frames are 0.45 s of game time, short of 0.5 s; six more make 0.55 s. Staying three frames
  // clear of the due time keeps float rounding from deciding the result.
  Frames(27);
  EXPECT_THAT(log_, ElementsAre("real"));
  Frames(6);
  EXPECT_THAT(log_, ElementsAre("real", "game"));
}

class SchedulerKindTest : public SchedulerTest, public ::testing::WithParamInterface<TimeKind> {};

TEST_P(SchedulerKindTest, ZeroDelayRunsOnALaterFrameNeverInsideTheCall) {
  auto& host = AddHost("Host");
  Schedule(host, 0, GetParam(), "between frames");
  EXPECT_TRUE(log_.empty()) << "ran inside the call";

  bool scheduledInUpdate = false;
  // Update runs again in later frames, so the flag limits the scheduling to one round; without it
  // new entries would keep joining the log.
  host.onUpdate = [&] {
    if (scheduledInUpdate) return;
    scheduledInUpdate = true;
    Schedule(host, 0, GetParam(), "from update");
    scheduler().Schedule(host.SelfRef(), 0, GetParam(), [&] {
      log_.push_back("from update, then nested");
      Schedule(host, 0, GetParam(), "from an action");
    });
  };
  host.onLateUpdate = [&] { log_.push_back("late update"); };

  // The late update entry marks where the pass sits in the frame: due actions come before it.
  Frames(1);
  EXPECT_THAT(log_, ElementsAre("between frames", "late update"))
      << "an action scheduled in Update must wait for the next frame's pass";
  Frames(1);
  EXPECT_THAT(log_, ElementsAre("between frames", "late update", "from update",
                                "from update, then nested", "late update"));
  // This action was scheduled while frame two's pass was running. It waits for frame three, so an
  // action that reschedules itself with zero delay cannot trap the pass in a loop.
  Frames(1);
  EXPECT_THAT(
      log_, ElementsAre("between frames", "late update", "from update", "from update, then nested",
                        "late update", "from an action", "late update"));
}

}  // namespace

// Found by argument lookup, so beside TimeKind.
void PrintTo(TimeKind kind, std::ostream* out) {
  *out << (kind == TimeKind::Game ? "Game" : "Real");
}

namespace {

// The suffix comes from PrintTo, so the two runs of a test are told apart as Game and Real.
INSTANTIATE_TEST_SUITE_P(BothClocks, SchedulerKindTest,
                         ::testing::Values(TimeKind::Game, TimeKind::Real),
                         [](const auto& param) { return testing::PrintToString(param.param); });

struct DropCase : test::Named {
  std::function<void(Engine&, SchedulerTestHost&)> drop;
};

class SchedulerDropTest : public SchedulerTest, public ::testing::WithParamInterface<DropCase> {};

// The bystander has the same 0.1 s delay, so its entry proves that the 30 frames (0.5 s) were long
// enough for the host's actions to come due. A pending count of zero shows that the dropped
// entries were removed and not just skipped.
TEST_P(SchedulerDropTest, PendingActionsOfAGoneOrStoppedHostNeverRun) {
  auto& host = AddHost("Host");
  auto& bystander = AddHost("Bystander");
  Schedule(host, 0.1f, TimeKind::Game, "game");
  Schedule(host, 0.1f, TimeKind::Real, "real");
  Schedule(bystander, 0.1f, TimeKind::Game, "bystander");

  // Some of these ways destroy the host, so the reference must not be used after this call.
  GetParam().drop(engine_, host);
  Frames(30);

  EXPECT_THAT(log_, ElementsAre("bystander"));
  EXPECT_EQ(scheduler().PendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SchedulerDropTest,
    ::testing::Values(
        DropCase{"Destroy",
                 [](Engine& e, SchedulerTestHost& h) { e.Destroy(h.Object().SelfRef()); }},
        DropCase{"DestroyImmediate",
                 [](Engine& e, SchedulerTestHost& h) { e.DestroyImmediate(h.Object().SelfRef()); }},
        DropCase{"DestroyComponent",
                 [](Engine& e, SchedulerTestHost& h) { e.DestroyComponent(h.SelfRef()); }},
        DropCase{"DestroyParent",
                 [](Engine& e, SchedulerTestHost& h) {
                   // The host's object becomes a child, so destroying the parent has to reach it
                   // through the hierarchy.
                   const auto parent = e.CreateObject("Parent");
                   h.Object().SetParent(parent.Get());
                   e.Destroy(parent);
                 }},
        DropCase{"StopAllDelayedActions",
                 [](Engine&, SchedulerTestHost& h) { h.StopAllDelayedActions(); }}),
    test::CaseName());

TEST_F(SchedulerTest, StoppingActionsKeepsOnesScheduledAfterwardsAndRepeatingInvocations) {
  auto& host = AddHost("Host");
  int repeats = 0;
  // With a delay and period of zero it runs once a frame, hence ten runs in ten frames.
  scheduler().ScheduleRepeating(host.SelfRef(), 0, 0, [&] { ++repeats; });
  Schedule(host, 0.1f, TimeKind::Game, "dropped");

  host.StopAllDelayedActions();
  Schedule(host, 0.1f, TimeKind::Game, "kept");
  Frames(10);

  EXPECT_THAT(log_, ElementsAre("kept"));
  EXPECT_EQ(repeats, 10);
}

TEST_F(SchedulerTest, RepeatingInvocationsStopWithTheirComponentOrWhenCancelled) {
  auto& cancelled = AddHost("Cancelled");
  auto& destroyed = AddHost("Destroyed");
  int cancelledRuns = 0;
  int destroyedRuns = 0;
  scheduler().ScheduleRepeating(cancelled.SelfRef(), 0.05f, 0.1f, [&] { ++cancelledRuns; });
  scheduler().ScheduleRepeating(destroyed.SelfRef(), 0.05f, 0.1f, [&] { ++destroyedRuns; });
  Schedule(cancelled, 2, TimeKind::Game, "delayed action survives the cancel");

  // Steps of 0.1 s are the longest the clock passes on to game time, so a larger value here would
  // not cover more due times.
  Frames(10, 0.1f);  // due at 0.05, 0.15, … 0.95
  EXPECT_EQ(cancelledRuns, 10);
  EXPECT_EQ(destroyedRuns, 10);

  // Cancelling acts at once and leaves the count at 10. The component's destruction is deferred,
  // so its invocation gets one more run.
  cancelled.CancelRepeatingInvocations();
  engine_.DestroyComponent(destroyed.SelfRef());
  // Twenty more frames bring the total to 3 s, past the 2 s delay of the action that must outlive
  // the cancel.
  Frames(20, 0.1f);

  EXPECT_EQ(cancelledRuns, 10);
  EXPECT_EQ(destroyedRuns, 11) << "the destroy waits for the end of the frame";
  EXPECT_EQ(scheduler().RepeatingCount(), 0u);
  EXPECT_THAT(log_, ElementsAre("delayed action survives the cancel"));
}

// Scheduled as 0.05, 0.01, 0.03 on two hosts, they run as 0.01, 0.03, 0.05, so neither call order
// nor host decides. The 0.2 s action runs when time reaches exactly 0.2 s: being due includes
// equality.
TEST_F(SchedulerTest, ActionsDueInTheSameFrameRunInOrderOfDueTime) {
  auto& host = AddHost("Host");
  auto& other = AddHost("Other");
  Schedule(host, 0.05f, TimeKind::Game, "third");
  Schedule(other, 0.01f, TimeKind::Game, "first");
  Schedule(host, 0.03f, TimeKind::Game, "second");
  Schedule(host, 0.2f, TimeKind::Game, "next frame");

  Frames(1, 0.1f);
  EXPECT_THAT(log_, ElementsAre("first", "second", "third"));
  Frames(1, 0.1f);
  EXPECT_THAT(log_, ElementsAre("first", "second", "third", "next frame"));
}

TEST_F(SchedulerTest, EachEntryRunsAtMostOncePerFrame) {
  auto& host = AddHost("Host");
  int repeats = 0;
  int once = 0;
  // Ten periods of 0.01 s fit in one 0.1 s frame, yet missed runs are not made up.
  scheduler().ScheduleRepeating(host.SelfRef(), 0, 0.01f, [&] { ++repeats; });
  scheduler().Schedule(host.SelfRef(), 0, TimeKind::Game, [&] { ++once; });

  Frames(5, 0.1f);

  EXPECT_EQ(repeats, 5) << "a period shorter than the frame still runs once a frame";
  EXPECT_EQ(once, 1);
}

// A 0.5 s frame is first capped to 0.1 s and then scaled by 0.5 to 0.05 s, while real time takes
// the full 0.5 s.
TEST_F(SchedulerTest, ClockCapsTheFrameStepButNotRealTime) {
  clock().SetTimeScale(0.5f);
  engine_.Frame(0.5f);

  EXPECT_FLOAT_EQ(clock().UnscaledDeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(clock().DeltaTime(), 0.05f);
  EXPECT_DOUBLE_EQ(clock().Time(), 0.05f);
  EXPECT_DOUBLE_EQ(clock().RealTime(), 0.5);

  // A negative step counts as zero: no clock runs backwards, but the frame is still counted.
  engine_.Frame(-1);
  EXPECT_FLOAT_EQ(clock().DeltaTime(), 0);
  EXPECT_DOUBLE_EQ(clock().RealTime(), 0.5);
  EXPECT_EQ(clock().FrameCount(), 2u);
}

TEST_F(SchedulerTest, LongFrameCompletesARealTimeWaitButOnlyATenthOfGameTime) {
  auto& host = AddHost("Host");
  Schedule(host, 0.5f, TimeKind::Real, "real");
  Schedule(host, 0.15f, TimeKind::Game, "game");

  // Two seconds finish the 0.5 s real wait at once. Game time gains 0.1 s per frame, so the 0.15 s
  // wait needs the second one.
  Frames(1, 2.0f);
  EXPECT_THAT(log_, ElementsAre("real"));
  Frames(1, 2.0f);
  EXPECT_THAT(log_, ElementsAre("real", "game"));
}

TEST_F(SchedulerTest, SchedulingOnAGoneHostDoesNothing) {
  auto& host = AddHost("Host");
  // Taken while the host is alive; after the immediate destroy it is a stale reference, unlike the
  // empty one passed further down.
  const Ref<Component> ref = host.SelfRef();
  engine_.DestroyImmediate(host.Object().SelfRef());

  scheduler().Schedule(ref, 0, TimeKind::Game, [&] { log_.push_back("ran"); });
  scheduler().ScheduleRepeating(ref, 0, 0, [&] { log_.push_back("ran"); });
  scheduler().Schedule({}, 0, TimeKind::Real, [&] { log_.push_back("ran"); });
  Frames(3);

  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(scheduler().PendingCount(), 0u);
}

}  // namespace
}  // namespace lanehold
