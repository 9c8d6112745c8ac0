/*
 * Checks the order in which the engine wakes, starts, updates and destroys components, and how
 * objects are parented, found, messaged and carried over a scene change. Probe components write
 * each hook into one log that belongs to the running test, and most tests compare that log with an
 * exact sequence after stepping some frames. The probes reach the log through a static pointer,
 * because those built from template or scene text are created by type name. Tests therefore empty
 * the log before the part they measure, so that earlier hooks don't count.
 */
#include "platform/scene/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/Tinted.h"
#include "platform/save/CheatingDetector.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateLoader.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::ScratchDir;
using ::testing::ElementsAre;

// Counts the object itself as well, so a lone object gives 1.
int CountTree(const GameObject& object) {
  int count = 1;
  for (const auto& child : object.Children()) count += CountTree(*child);
  return count;
}

// Writes "<label>.<Hook>" into the test's log for every hook the engine calls, and notes what
// it could see when it woke.
class EngineTestProbe : public Component {
 public:
  // Shared by all probes and not owned. The fixture points it at its own log and clears it at the
  // end; while it is null, hooks are not recorded.
  static inline std::vector<std::string>* log = nullptr;

  // These names are the attributes that the prefab and scene texts below use. The target is
  // written there as a path and arrives as a reference.
  static void DescribeFields(FieldList<EngineTestProbe>& fields) {
    fields.Add("label", &EngineTestProbe::label).Add("target", &EngineTestProbe::target);
  }

  explicit EngineTestProbe(std::string name = "probe") : label(std::move(name)) {}

  std::string label;
  Ref<GameObject> target;
  // Run after the hook has been logged, so entries caused by a callback follow the entry of the
  // probe that made it. Either may be empty.
  std::function<void()> onUpdate;
  std::function<void()> onLateUpdate;
  std::string targetAtAwake;
  int treeSizeAtAwake = 0;

 protected:
  void Awake() override {
    // What is seen here is kept and not checked at once, so a test can later tell whether the
    // references and the whole tree, counted from the root, were in place by the time of waking.
    targetAtAwake = target ? target->Name() : "none";
    treeSizeAtAwake = CountTree(*Object().Root());
    Record("Awake");
  }
  void Start() override { Record("Start"); }
  void Update() override {
    Record("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    Record("LateUpdate");
    if (onLateUpdate) onLateUpdate();
  }
  void OnDestroy() override { Record("OnDestroy"); }

 private:
  void Record(const std::string& hook) const {
    if (log) log->push_back(label + "." + hook);
  }
};

// Removes its own object as soon as it wakes, as a second copy of a one-of-a-kind hub does.
class EngineTestSelfRemover : public Component {
 protected:
  // The object goes while its own components are still being woken, which is the case the engine's
  // waking pass has to survive.
  void Awake() override { GetEngine().DestroyImmediate(Object().SelfRef()); }
};

// Moves an object of its copy into a store when it wakes, as a pool filling itself does.
class EngineTestStasher : public Component {
 public:
  static void DescribeFields(FieldList<EngineTestStasher>& fields) {
    fields.Add("item", &EngineTestStasher::item).Add("store", &EngineTestStasher::store);
  }
  Ref<GameObject> item;
  Ref<GameObject> store;

 protected:
  // Changes the tree during the waking pass. Both references must be filled by then, as neither is
  // checked.
  void Awake() override { item->SetParent(store.Get()); }
};

// Makes the types known by name, so that type="EngineTestProbe" in a template or scene can create
// one.
LANEHOLD_REGISTER_COMPONENT(EngineTestProbe);
LANEHOLD_REGISTER_COMPONENT(EngineTestSelfRemover);
LANEHOLD_REGISTER_COMPONENT(EngineTestStasher);

// Gives each test its own engine, resource directory and log. The engine is used directly and
// frames pass only when a test asks for them.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { EngineTestProbe::log = &log_; }
  // The body of a destructor runs before the members are destroyed, so hooks called while the
  // engine is torn down no longer write to the log.
  ~EngineTest() override { EngineTestProbe::log = nullptr; }

  Ref<GameObject> Create(std::string name, GameObject* parent = nullptr) {
    return engine_.CreateObject(std::move(name), parent);
  }
  EngineTestProbe& AddProbe(GameObject& object, std::string label) {
    return object.AddComponent<EngineTestProbe>(std::move(label));
  }
  void Write(const std::string& relative, const std::string& content) const {
    scratch_.Write(relative, content);
  }
  // Takes the path without its extension. A template that can't be loaded fails the test and gives
  // an empty reference, so the caller need not crash on it.
  Ref<GameObject> InstantiateTemplate(const std::string& path) {
    const auto blueprint = engine_.Templates().LoadTemplate(path);
    EXPECT_NE(blueprint, nullptr) << path;
    return blueprint ? engine_.Instantiate(*blueprint) : Ref<GameObject>();
  }
  // One frame of 1/60 s, marked in the log.
  void Frame() {
    // The mark separates what happened between frames from what happened in them, for example an
    // Awake on creation from a Start in the next frame.
    log_.push_back("frame");
    engine_.Frame(1.0f / 60.0f);
  }
  // Returns the log and leaves it empty, so the next comparison starts afresh. LogCount reads
  // without emptying and has to come before this call to see the same entries.
  std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }
  int LogCount(const std::string& entry) const {
    return static_cast<int>(std::count(log_.begin(), log_.end(), entry));
  }

  // The order of these members matters: the engine is built last, from the path of the scratch
  // directory, and destroyed first, while the directory and the log still exist.
  ScratchDir scratch_;
  std::vector<std::string> log_;
  Engine engine_{
      {.resourceRoots = {scratch_.Path()}, .seed = 1, .dataDirectory = scratch_.Path() / "data"}};
};

// --- References and destruction ---

TEST_F(EngineTest, DestroyTakesEffectAtTheEndOfTheFrameForEveryHeldReference) {
  const auto victim = Create("Victim");
  const Ref<Component> victimProbe = AddProbe(*victim, "victim").SelfRef();
  // Copies of the handles are put into a map and a vector, as game code would keep them. All of
  // them must turn empty without anyone clearing them.
  std::map<std::string, Ref<GameObject>> slots{{"victim", victim}};
  std::vector<Ref<Component>> lane{victimProbe};
  // The handle returned by Create is a temporary, but the object lives on because the engine owns
  // it, so the probe reference stays valid.
  auto& killer = AddProbe(*Create("Killer"), "killer");
  bool aliveInLateUpdate = false;
  killer.onUpdate = [&] { engine_.Destroy(victim); };
  killer.onLateUpdate = [&] { aliveInLateUpdate = victim.IsAlive() && victimProbe.IsAlive(); };

  Frame();

  EXPECT_TRUE(aliveInLateUpdate);
  EXPECT_FALSE(victim.IsAlive());
  EXPECT_FALSE(victimProbe.IsAlive());
  EXPECT_FALSE(slots.at("victim"));
  EXPECT_FALSE(lane.front());
  EXPECT_TRUE(lane.front() == nullptr);
  // Counted before TakeLog empties the log. The frame after that shows that the victim's hooks are
  // gone for good.
  EXPECT_EQ(LogCount("victim.OnDestroy"), 1);
  TakeLog();
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("frame", "killer.Update", "killer.LateUpdate"));
}

TEST_F(EngineTest, DestroyImmediateTakesEffectAtOnceEvenInsideAnUpdate) {
  // The killer is created first and so updates first. That is why the victim gets its Awake and
  // Start, but no Update or LateUpdate in the frame that destroys it.
  auto& killer = AddProbe(*Create("Killer"), "killer");
  const auto victim = Create("Victim");
  const Ref<Component> victimProbe = AddProbe(*victim, "victim").SelfRef();
  bool aliveAfterCall = true;
  killer.onUpdate = [&] {
    // The callback would run again in a later frame, when the handle is already empty.
    if (!victim) return;
    engine_.DestroyImmediate(victim);
    aliveAfterCall = victim.IsAlive() || victimProbe.IsAlive();
  };

  Frame();

  EXPECT_FALSE(aliveAfterCall);
  EXPECT_THAT(TakeLog(),
              ElementsAre("killer.Awake", "victim.Awake", "frame", "killer.Start", "victim.Start",
                          "killer.Update", "victim.OnDestroy", "killer.LateUpdate"));
  EXPECT_EQ(engine_.Roots().size(), 1u);
}

TEST_F(EngineTest, DestroyImmediateKeepsTheMemoryUntilTheEndOfTheFrame) {
  auto& killer = AddProbe(*Create("Killer"), "killer");
  // A name too long to sit inside the string, so that reading freed memory is caught.
  const std::string name = "Victim of an immediate destroy";
  const auto victim = Create(name);
  AddProbe(*victim, "victim");
  // A weak pointer watches the memory without keeping it, unlike a shared one, which would make
  // the test pass by itself.
  const std::weak_ptr<GameObject> memory = victim.Weak();
  // Raw pointers taken through the handle before the call, as a component holds them.
  GameObject* heldObject = nullptr;
  EngineTestProbe* heldProbe = nullptr;
  bool destroyedAfterCall = false;
  bool heldInLateUpdate = false;
  std::string nameInLateUpdate;
  killer.onUpdate = [&] {
    heldObject = victim.Get();
    heldProbe = heldObject->GetComponent<EngineTestProbe>();
    engine_.DestroyImmediate(victim);
    // Both signs must show at once: the handle reads as empty, while the raw pointers still lead
    // to objects that call themselves destroyed.
    destroyedAfterCall = !victim && heldObject->IsDestroyed() && heldProbe->IsDestroyed();
  };
  killer.onLateUpdate = [&] {
    heldInLateUpdate = !memory.expired();
    nameInLateUpdate = heldObject->Name();
  };

  Frame();

  EXPECT_TRUE(destroyedAfterCall);
  EXPECT_TRUE(heldInLateUpdate) << "the memory must outlive the frame's remaining hooks";
  EXPECT_EQ(nameInLateUpdate, name);
  EXPECT_TRUE(memory.expired()) << "the end-of-frame flush frees it";
}

// The delay of 0.5 s is 30 frames. The checks are made after 27 and 33 frames of running time and
// not at 30, where the rounding of the added steps could decide the result.
TEST_F(EngineTest, DestroyAfterADelayCountsGameTime) {
  const auto victim = Create("Victim");
  AddProbe(*victim, "victim");
  engine_.Destroy(victim, 0.5f);

  engine_.GetClock().SetTimeScale(0);
  // Two seconds of real time, four times the delay, pass while game time stands still.
  for (int i = 0; i < 120; ++i) engine_.Frame(1.0f / 60);
  EXPECT_TRUE(victim.IsAlive()) << "paused game time must hold the destroy back";

  engine_.GetClock().SetTimeScale(1);
  for (int i = 0; i < 27; ++i) engine_.Frame(1.0f / 60);  // 0.45 s
  EXPECT_TRUE(victim.IsAlive());
  for (int i = 0; i < 6; ++i) engine_.Frame(1.0f / 60);  // 0.55 s
  EXPECT_FALSE(victim.IsAlive());
  EXPECT_EQ(LogCount("victim.OnDestroy"), 1);
}

// A delay of zero must not be put off to the next frame's timers; the victim is gone by the end of
// the frame that asked for it.
TEST_F(EngineTest, DestroyAfterNoDelayIsAnEndOfFrameDestroy) {
  const auto victim = Create("Victim");
  auto& killer = AddProbe(*Create("Killer"), "killer");
  killer.onUpdate = [&] { engine_.Destroy(victim, 0); };

  Frame();

  EXPECT_FALSE(victim.IsAlive());
}

TEST_F(EngineTest, DestroyComponentLeavesTheObjectAndItsOtherComponents) {
  const auto holder = Create("Holder");
  const Ref<Component> doomed = AddProbe(*holder, "doomed").SelfRef();
  auto& kept = AddProbe(*holder, "kept");
  // Uses up the Start hooks, so the sequence compared further down holds updates alone.
  Frame();

  engine_.DestroyComponent(doomed);
  EXPECT_TRUE(doomed.IsAlive()) << "a component destroy waits for the end of the frame";
  TakeLog();
  Frame();

  EXPECT_FALSE(doomed.IsAlive());
  EXPECT_TRUE(holder.IsAlive());
  EXPECT_EQ(holder->GetComponent<EngineTestProbe>(), &kept);
  EXPECT_EQ(holder->Components().size(), 1u);
  // The doomed component still gets both updates of its last frame, and OnDestroy comes after the
  // last LateUpdate.
  EXPECT_THAT(TakeLog(), ElementsAre("frame", "doomed.Update", "kept.Update", "doomed.LateUpdate",
                                     "kept.LateUpdate", "doomed.OnDestroy"));
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("frame", "kept.Update", "kept.LateUpdate"));
}

TEST_F(EngineTest, OnDestroyRunsOnceForTheWholeSubtreeAndOnlyForAwokenComponents) {
  const auto parent = Create("Parent");
  AddProbe(*parent, "parent");
  const auto child = Create("Child", parent.Get());
  AddProbe(*child, "child");
  const auto grandchild = Create("Grandchild", child.Get());
  AddProbe(*grandchild, "grandchild");
  const auto sleeper = Create("Sleeper", parent.Get());
  // Made inactive before the probe is added, so that probe doesn't wake. With the two lines
  // swapped it would wake first and then be owed an OnDestroy.
  sleeper->SetActive(false);
  AddProbe(*sleeper, "sleeper");
  Frame();
  TakeLog();

  // Asks for the same destruction twice and for a child that goes with its parent anyway, and
  // later once more through a handle that is already empty. None of it may repeat an OnDestroy.
  engine_.Destroy(parent);
  engine_.Destroy(parent);
  engine_.Destroy(child);
  Frame();
  engine_.DestroyImmediate(parent);
  Frame();

  EXPECT_FALSE(child.IsAlive());
  EXPECT_FALSE(grandchild.IsAlive());
  EXPECT_FALSE(sleeper.IsAlive());
  EXPECT_EQ(LogCount("parent.OnDestroy"), 1);
  EXPECT_EQ(LogCount("child.OnDestroy"), 1);
  EXPECT_EQ(LogCount("grandchild.OnDestroy"), 1);
  EXPECT_EQ(LogCount("sleeper.OnDestroy"), 0) << "a component that never woke is not told";
  EXPECT_TRUE(engine_.Roots().empty());
}

// --- Class-level state ---

TEST_F(EngineTest, ANewEngineRunsTheRegisteredResetsAndForgetsTamperReports) {
  // Static, because the registered reset outlives this test and may run for each engine built
  // later; a local variable would be gone by then. The static flag below registers it once, even
  // if the test is repeated.
  static int resets = 0;
  [[maybe_unused]] static const bool registered = Engine::AddClassStateReset([] { ++resets; });
  int handled = 0;
  CheatingDetector::SetHandler([&](std::string_view) { ++handled; });
  {
    // Keeps the report out of the test output. The inner scope ends this capture before a second
    // one begins below.
    test::LogCapture quiet;
    CheatingDetector::ReportTampering("gold");
  }
  // The count is compared with its value here and not with zero, as it carries over when the test
  // runs again in the same process.
  const int before = resets;

  // Building a second engine is the step under test, even while the fixture's own engine still
  // exists.
  const Engine nextEngine({.resourceRoots = {scratch_.Path()}, .dataDirectory = scratch_.Path()});

  EXPECT_EQ(resets, before + 1);
  EXPECT_EQ(CheatingDetector::Detections(), 0);
  test::LogCapture quiet;
  CheatingDetector::ReportTampering("gems");
  // The first report made the count 1. A handler that had survived would make it 2 with the second
  // report.
  EXPECT_EQ(handled, 1) << "the handler set for the earlier engine must be gone";
}

// --- Life cycle ---

TEST_F(EngineTest, TemplateCopyWakesOnlyOnceItsTreeAndFieldsAreComplete) {
  // The tree has four objects, Root, Early, Late and Leaf. Early's target stands after it in the
  // text, so a copy that woke objects while reading would see "none" and a smaller tree. Paths
  // start at the object that holds the component, hence the "../Late".
  Write("Prefabs/Tree.prefab", R"(<Template>
  <Object name="Root">
    <Component type="EngineTestProbe" label="root" target="Late/Leaf"/>
    <Object name="Early">
      <Component type="EngineTestProbe" label="early" target="../Late"/>
    </Object>
    <Object name="Late">
      <Object name="Leaf"/>
    </Object>
  </Object>
</Template>)");

  const auto root = InstantiateTemplate("Prefabs/Tree");

  ASSERT_TRUE(root);
  const auto* rootProbe = root->GetComponent<EngineTestProbe>();
  const auto* earlyProbe = root->FindChild("Early")->GetComponent<EngineTestProbe>();
  EXPECT_EQ(rootProbe->targetAtAwake, "Leaf");
  EXPECT_EQ(rootProbe->treeSizeAtAwake, 4);
  EXPECT_EQ(earlyProbe->targetAtAwake, "Late");
  EXPECT_EQ(earlyProbe->treeSizeAtAwake, 4);
  EXPECT_THAT(TakeLog(), ElementsAre("root.Awake", "early.Awake"));
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("frame", "root.Start", "early.Start", "root.Update",
                                     "early.Update", "root.LateUpdate", "early.LateUpdate"));
}

TEST_F(EngineTest, ComponentsOfAnInactiveObjectWakeWhenItBecomesActive) {
  Write("Prefabs/Dormant.prefab", R"(<Template>
  <Object name="Root">
    <Object name="Sleeper" active="false">
      <Component type="EngineTestProbe" label="sleeper"/>
    </Object>
    <Object name="Hidden" active="false">
      <Object name="Deep">
        <Component type="EngineTestProbe" label="deep"/>
      </Object>
    </Object>
  </Object>
</Template>)");
  const auto root = InstantiateTemplate("Prefabs/Dormant");
  GameObject* hidden = root->FindChild("Hidden");
  // Adding a component to an inactive object doesn't wake it either; the frame that follows logs
  // nothing but its own mark.
  AddProbe(*hidden, "added");
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("frame"));

  root->FindChild("Sleeper")->SetActive(true);
  EXPECT_THAT(TakeLog(), ElementsAre("sleeper.Awake"));
  hidden->SetActive(true);
  // Waking goes from the parent down, so "added" on Hidden precedes "deep" below it. Start and the
  // updates go by creation, where "deep" came with the template and "added" later.
  EXPECT_THAT(TakeLog(), ElementsAre("added.Awake", "deep.Awake"));
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("frame", "sleeper.Start", "deep.Start", "added.Start",
                                     "sleeper.Update", "deep.Update", "added.Update",
                                     "sleeper.LateUpdate", "deep.LateUpdate", "added.LateUpdate"))
      << "creation order, not waking order";
}

TEST_F(EngineTest, MovingAnObjectOutOfAnInactiveParentWakesIt) {
  const auto attic = Create("Attic");
  attic->SetActive(false);
  const auto box = Create("Box", attic.Get());
  // The box is active itself but its parent is not, so nothing is logged yet. The move into the
  // hall is what makes it active in the hierarchy.
  AddProbe(*box, "box");
  const auto hall = Create("Hall");
  EXPECT_TRUE(TakeLog().empty());

  box->SetParent(hall.Get());

  EXPECT_THAT(TakeLog(), ElementsAre("box.Awake"));
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("frame", "box.Start", "box.Update", "box.LateUpdate"));
}

// Keeper stands before Loot in the text and so wakes first, moving Loot into the inactive Store.
// Loot's probe was due later in the same pass, so its state has to be looked at again just before
// it wakes.
TEST_F(EngineTest, ObjectMovedUnderAnInactiveParentWhileItsCopyWakesStaysAsleep) {
  Write("Prefabs/Pool.prefab", R"(<Template>
  <Object name="Root">
    <Object name="Keeper">
      <Component type="EngineTestStasher" item="../Loot" store="../Store"/>
    </Object>
    <Object name="Store" active="false"/>
    <Object name="Loot">
      <Component type="EngineTestProbe" label="loot"/>
    </Object>
  </Object>
</Template>)");

  const auto root = InstantiateTemplate("Prefabs/Pool");

  GameObject* store = root->FindChild("Store");
  ASSERT_EQ(store->ChildCount(), 1);
  EXPECT_TRUE(TakeLog().empty());
  // The skipped probe is not lost: it wakes as soon as its new parent is activated.
  store->SetActive(true);
  EXPECT_THAT(TakeLog(), ElementsAre("loot.Awake"));
}

// Objects are taken depth first in the order of the text, with an object's own components before
// its children: gameplay, score, then lane, and audio last. Each phase finishes for the whole
// scene before the next begins.
TEST_F(EngineTest, SceneComponentsStartThenUpdateInFileOrder) {
  Write("Scenes/Battle.scene", R"(<Scene>
  <Object name="Waves">
    <Component type="EngineTestProbe" label="waves"/>
  </Object>
  <Object name="Gameplay">
    <Component type="EngineTestProbe" label="gameplay"/>
    <Component type="EngineTestProbe" label="score"/>
    <Object name="Lane">
      <Component type="EngineTestProbe" label="lane"/>
    </Object>
  </Object>
  <Object name="Audio">
    <Component type="EngineTestProbe" label="audio"/>
  </Object>
</Scene>)");

  engine_.AddScene("Battle");
  EXPECT_THAT(TakeLog(), ElementsAre("waves.Awake", "gameplay.Awake", "score.Awake", "lane.Awake",
                                     "audio.Awake"));
  Frame();
  EXPECT_THAT(TakeLog(),
              ElementsAre("frame", "waves.Start", "gameplay.Start", "score.Start", "lane.Start",
                          "audio.Start", "waves.Update", "gameplay.Update", "score.Update",
                          "lane.Update", "audio.Update", "waves.LateUpdate", "gameplay.LateUpdate",
                          "score.LateUpdate", "lane.LateUpdate", "audio.LateUpdate"));
  Frame();
  EXPECT_EQ(LogCount("waves.Start"), 0) << "Start runs once";
}

TEST_F(EngineTest, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
  auto& host = AddProbe(*Create("Host"), "host");
  const auto spawnPoint = Create("SpawnPoint");
  host.onUpdate = [&] {
    // The check for an empty list keeps the second frame from adding another probe.
    if (spawnPoint->Components().empty()) AddProbe(*spawnPoint, "spawned");
  };

  Frame();
  Frame();

  // The new probe wakes inside the host's Update, but takes no part in the rest of that frame, not
  // even its LateUpdate. In the next frame it is started before anyone updates.
  EXPECT_THAT(TakeLog(),
              ElementsAre("host.Awake", "frame", "host.Start", "host.Update", "spawned.Awake",
                          "host.LateUpdate", "frame", "spawned.Start", "host.Update",
                          "spawned.Update", "host.LateUpdate", "spawned.LateUpdate"));
}

TEST_F(EngineTest, LateUpdateFollowsUpdateDelayedActionsAndTweens) {
  const auto object = Create("Object");
  auto& probe = AddProbe(*object, "probe");
  // A delay of 0 still runs in this frame, after the updates. The tween takes its step after it,
  // so LateUpdate sees the results of both.
  engine_.GetScheduler().Schedule(probe.SelfRef(), 0, TimeKind::Game,
                                  [&] { log_.push_back("action"); });
  TweenOptions options;
  options.duration = 1;
  engine_.Tweens().Start(
      object, [&](float) { log_.push_back("tween"); }, options);

  Frame();

  EXPECT_THAT(TakeLog(), ElementsAre("probe.Awake", "frame", "probe.Start", "probe.Update",
                                     "action", "tween", "probe.LateUpdate"));
}

// Second is destroyed by its first component. The probe after it on the same object and the one on
// its child must then not wake, and since they have not woken they get no OnDestroy. Third has to
// wake as if nothing had happened.
TEST_F(EngineTest, AnObjectMayRemoveItselfWhileItsSceneWakes) {
  Write("Scenes/Duplicate.scene", R"(<Scene>
  <Object name="First">
    <Component type="EngineTestProbe" label="first"/>
  </Object>
  <Object name="Second">
    <Component type="EngineTestSelfRemover"/>
    <Component type="EngineTestProbe" label="second"/>
    <Object name="SecondChild">
      <Component type="EngineTestProbe" label="secondChild"/>
    </Object>
  </Object>
  <Object name="Third">
    <Component type="EngineTestProbe" label="third"/>
  </Object>
</Scene>)");

  engine_.AddScene("Duplicate");
  Frame();

  EXPECT_THAT(TakeLog(),
              ElementsAre("first.Awake", "third.Awake", "frame", "first.Start", "third.Start",
                          "first.Update", "third.Update", "first.LateUpdate", "third.LateUpdate"));
  EXPECT_EQ(engine_.Roots().size(), 2u);
  EXPECT_FALSE(engine_.Find("SecondChild"));
}

// Three frames are measured: the first with the parent inactive, the second with the probe
// disabled, the third with both restored. Either switch alone is enough to stop the updates.
TEST_F(EngineTest, UpdatesRunOnlyWhileEnabledAndActiveInTheHierarchy) {
  const auto parent = Create("Parent");
  const auto child = Create("Child", parent.Get());
  auto& probe = AddProbe(*child, "child");
  Frame();
  TakeLog();

  parent->SetActive(false);
  Frame();
  parent->SetActive(true);
  probe.SetEnabled(false);
  Frame();
  probe.SetEnabled(true);
  Frame();

  EXPECT_THAT(TakeLog(), ElementsAre("frame", "frame", "frame", "child.Update", "child.LateUpdate"))
      << "no second Awake or Start on reactivation";
}

// --- Hierarchy, components and messages ---

struct ReparentCase : test::Named {
  Vec2 parentPosition;
  Vec2 parentScale;
  float parentRotation;
  // Given to the child while it has no parent, so at that moment it is both the local and the
  // world position.
  Vec2 childWorld;
  Vec2 expectedLocal;
};

// Joins the parameter interface to EngineTest, so the cases have the same engine and helpers as
// the plain tests.
class EngineReparentTest : public EngineTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(EngineReparentTest, SetParentKeepsTheWorldPosition) {
  const ReparentCase& c = GetParam();
  const auto parent = Create("Parent");
  parent->SetLocalPosition(c.parentPosition);
  parent->SetLocalScale(c.parentScale);
  parent->SetLocalRotation(c.parentRotation);
  const auto child = Create("Child");
  child->SetLocalPosition(c.childWorld);

  child->SetParent(parent.Get());

  EXPECT_EQ(child->Parent(), parent.Get());
  EXPECT_NEAR(child->Position().x, c.childWorld.x, 1e-3f);
  EXPECT_NEAR(child->Position().y, c.childWorld.y, 1e-3f);
  EXPECT_NEAR(child->LocalPosition().x, c.expectedLocal.x, 1e-3f);
  EXPECT_NEAR(child->LocalPosition().y, c.expectedLocal.y, 1e-3f);

  // The way back must not move the child either: its local position has to become the world
  // position again.
  child->SetParent(nullptr);
  EXPECT_EQ(child->Parent(), nullptr);
  EXPECT_NEAR(child->Position().x, c.childWorld.x, 1e-3f);
  EXPECT_NEAR(child->Position().y, c.childWorld.y, 1e-3f);
}

// The local position undoes the parent's move, then its rotation, then its scale. Scaled gives (10
// - 100) / 2 = -45 and (20 - 50) / 4 = -7.5. Rotated starts from the offset (-90, -30), turns it
// back by 90 degrees to (-30, 90) and halves it to (-15, 45). In DesignPixels one unit of the
// world is 360 local units.
INSTANTIATE_TEST_SUITE_P(
    Transforms, EngineReparentTest,
    ::testing::Values(
        ReparentCase{"Moved", {100, 50}, {1, 1}, 0, {10, 20}, {-90, -30}},
        ReparentCase{"Scaled", {100, 50}, {2, 4}, 0, {10, 20}, {-45, -7.5f}},
        ReparentCase{"Rotated", {100, 50}, {2, 2}, 90, {10, 20}, {-15, 45}},
        ReparentCase{"DesignPixels", {0, 0}, {1.0f / 360, 1.0f / 360}, 0, {1, -0.5f}, {360, -180}}),
    test::CaseName());

TEST_F(EngineTest, SetParentWithoutKeepingTheWorldPositionKeepsTheLocalOne) {
  const auto parent = Create("Parent");
  parent->SetLocalPosition({100, 0});
  const auto child = Create("Child");
  child->SetLocalPosition({5, 5});

  // With false the local position (5, 5) is kept, and the child jumps to (105, 5) in the world.
  child->SetParent(parent.Get(), false);

  EXPECT_EQ(child->LocalPosition(), (Vec2{5, 5}));
  EXPECT_EQ(child->Position(), (Vec2{105, 5}));
}

// An object can go neither under its own child nor under itself. Both calls are ignored without an
// error, and the tree stays as it was; a loop would make any walk over it endless.
TEST_F(EngineTest, SetParentRefusesToMakeALoop) {
  const auto parent = Create("Parent");
  const auto child = Create("Child", parent.Get());

  parent->SetParent(child.Get());
  parent->SetParent(parent.Get());

  EXPECT_EQ(parent->Parent(), nullptr);
  EXPECT_EQ(child->Parent(), parent.Get());
  EXPECT_EQ(engine_.Roots().size(), 1u);
}

// Adds nothing of its own. It exists so that a search for Tinted has to succeed through a base
// class.
class EngineTestTint : public Tinted {};

TEST_F(EngineTest, GetComponentFindsTheFirstLiveComponentOfTheType) {
  const auto object = Create("Object");
  auto& first = AddProbe(*object, "first");
  auto& second = AddProbe(*object, "second");
  auto& tint = object->AddComponent<EngineTestTint>();

  EXPECT_EQ(object->GetComponent<EngineTestProbe>(), &first);
  EXPECT_EQ(object->GetComponent<Tinted>(), &tint) << "found through its base class";
  // Each component matches the common base, so the first one added is returned.
  EXPECT_EQ(object->GetComponent<Component>(), &first);
  EXPECT_EQ(Create("Empty")->GetComponent<EngineTestProbe>(), nullptr);
  EXPECT_EQ(object->GetComponentRef<Tinted>().Get(), &tint);

  engine_.DestroyComponent(first.SelfRef());
  Frame();
  // Once the first probe has been destroyed at the end of the frame, the search moves on to the
  // next of that type.
  EXPECT_EQ(object->GetComponent<EngineTestProbe>(), &second);
}

TEST_F(EngineTest, NamedMessagesReachEveryComponentWithAHandlerOfThatName) {
  const auto enemy = Create("Enemy");
  std::vector<std::string> received;
  auto& body = AddProbe(*enemy, "body");
  auto& health = AddProbe(*enemy, "health");
  auto& freeze = AddProbe(*enemy, "freeze");
  AddProbe(*enemy, "silent");
  body.On("OnTouchIn", [&](const Message& m) {
    // The payload is dereferenced without a check, so "OnTouchIn" must be sent with an int here.
    received.push_back("body " + std::to_string(*m.PayloadAs<int>()));
  });
  health.On("OnTouchIn", [&](const Message& m) {
    received.push_back("health " + std::to_string(*m.PayloadAs<int>()));
  });
  freeze.On("GetFreeze", [&](const Message&) { received.push_back("freeze"); });

  // The return value counts the handlers that ran: two of the four probes listen for this name,
  // and a name without listeners gives 0.
  EXPECT_EQ(enemy->SendMessage("OnTouchIn", 7), 2);
  EXPECT_THAT(received, ElementsAre("body 7", "health 7"));
  EXPECT_EQ(enemy->SendMessage("OnNobodyListens"), 0);

  received.clear();
  // Setting a handler for a name again replaces the old one. With the body's probe destroyed as
  // well, a single handler is left.
  health.On("OnTouchIn", [&](const Message&) { received.push_back("health again"); });
  engine_.DestroyComponent(body.SelfRef());
  Frame();
  EXPECT_EQ(enemy->SendMessage("OnTouchIn", 1), 1);
  EXPECT_THAT(received, ElementsAre("health again"));
}

TEST_F(EngineTest, HandlerMayReplaceItselfWhileItRuns) {
  auto& door = AddProbe(*Create("Door"), "door");
  std::vector<std::string> received;
  // The handler keeps a copy of this text and reads it after it has replaced itself. If the
  // replacement freed the running handler, the text would be read from freed memory, which a short
  // string held inside the object might not reveal.
  const std::string closedText = "closed, a text long enough to live on the heap";
  door.On("OnOpen", [&, closedText](const Message&) {
    door.On("OnOpen", [&](const Message&) { received.push_back("already open"); });
    received.push_back(closedText);
  });

  door.Object().SendMessage("OnOpen");
  door.Object().SendMessage("OnOpen");

  EXPECT_THAT(received, ElementsAre(closedText, "already open"));
}

// --- Scenes ---

TEST_F(EngineTest, SceneLoadAtEndOfFrameKeepsPersistentObjectsAndReplacesTheRest) {
  Write("Scenes/First.scene", R"(<Scene>
  <Object name="Keeper">
    <Component type="PersistAcrossScenes"/>
    <Component type="EngineTestProbe" label="keeper"/>
    <Object name="KeeperChild"/>
  </Object>
  <Object name="Temp">
    <Component type="EngineTestProbe" label="temp"/>
  </Object>
  <Object name="Holder">
    <Object name="Marked"/>
  </Object>
</Scene>)");
  Write("Scenes/Second.scene", R"(<Scene>
  <Object name="Fresh">
    <Component type="EngineTestProbe" label="fresh"/>
  </Object>
</Scene>)");
  engine_.AddScene("First");
  const auto keeper = engine_.Find("Keeper");
  const auto keeperChild = engine_.Find("KeeperChild");
  const auto temp = engine_.Find("Temp");
  const auto holder = engine_.Find("Holder");
  // Marked is a child of Holder, so keeping it means keeping Holder too, although Holder has no
  // component for that.
  engine_.MarkPersistent(*engine_.Find("Marked"));
  Frame();
  TakeLog();

  // Only notes the request. The old scene lives on through the next frame, which still updates
  // both Keeper and Temp before the change is made.
  engine_.LoadScene("Second");
  EXPECT_TRUE(engine_.IsSceneLoadPending());
  EXPECT_TRUE(temp.IsAlive());
  Frame();

  // The old objects are told of their end before the new ones wake, and Keeper hears of neither.
  // Fresh has to wait for the next frame to start.
  EXPECT_THAT(TakeLog(), ElementsAre("frame", "keeper.Update", "temp.Update", "keeper.LateUpdate",
                                     "temp.LateUpdate", "temp.OnDestroy", "fresh.Awake"));
  EXPECT_FALSE(engine_.IsSceneLoadPending());
  EXPECT_EQ(engine_.SceneName(), "Second");
  EXPECT_TRUE(keeper.IsAlive());
  EXPECT_TRUE(keeperChild.IsAlive());
  EXPECT_TRUE(holder.IsAlive()) << "marking a child keeps its whole root";
  EXPECT_FALSE(temp.IsAlive());
  EXPECT_TRUE(engine_.Find("Fresh"));
  // The three are Keeper, Holder and Fresh.
  EXPECT_EQ(engine_.Roots().size(), 3u);
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("frame", "fresh.Start", "keeper.Update", "fresh.Update",
                                     "keeper.LateUpdate", "fresh.LateUpdate"));
}

// The first Target was created earlier and is active itself, but its parent is not, so the search
// has to pass over it. The one found is a child, which shows that the search goes below the roots.
TEST_F(EngineTest, FindReturnsTheFirstActiveObjectOfTheName) {
  const auto hidden = Create("Parent");
  hidden->SetActive(false);
  Create("Target", hidden.Get());
  const auto shown = Create("Other");
  const auto target = Create("Target", shown.Get());

  EXPECT_EQ(engine_.Find("Target").Get(), target.Get());
  EXPECT_FALSE(engine_.Find("Nobody"));
}

}  // namespace
}  // namespace lanehold
