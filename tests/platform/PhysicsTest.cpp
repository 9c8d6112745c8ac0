/*
 * Checks contacts, category filtering, queries and rigid bodies by running an engine with small
 * worlds of boxes and circles. The fixture builds the objects, recorders append the messages those
 * objects receive to one shared log, and a test compares the log after running frames. Contacts
 * come from the step inside a frame and need game time to pass, while queries see changes to
 * objects at once. A box of the fixture's default size reaches 0.5 to either side of its centre.
 */
#include "platform/physics/Physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/DataError.h"
#include "platform/data/XmlDocument.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateLoader.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes "<self> <message> <other>" for each contact message its object receives, and
// "<self> Update" when asked to; `onTrigger` runs inside the handler.
class PhysicsTestRecorder : public Component {
 public:
  // The recorders of a test share one log, so its order shows who heard what first, across
  // objects. A recorder keeps a reference, so the log must still exist whenever a message arrives.
  explicit PhysicsTestRecorder(std::vector<std::string>& log) : log_(log) {}

  bool logUpdates = false;
  std::function<void(GameObject& other)> onTrigger;

 protected:
  void Awake() override {
    On(Physics::kTriggerEnterMessage, [this](const Message& message) {
      // Recorded before the handler runs, so the entry is there even if the handler destroys the
      // other object.
      Record(message);
      // Goes through the payload pointer and then the Ref, so this needs an other object that is
      // still alive; Record accepts a missing one and writes "?".
      if (onTrigger) onTrigger(**message.PayloadAs<Ref<GameObject>>());
    });
    On(Physics::kCollisionEnterMessage, [this](const Message& message) { Record(message); });
  }
  void Update() override {
    if (logUpdates) log_.push_back(Object().Name() + " Update");
  }

 private:
  void Record(const Message& message) {
    const auto* other = message.PayloadAs<Ref<GameObject>>();
    log_.push_back(Object().Name() + " " + message.name + " " +
                   (other && *other ? (*other)->Name() : "?"));
  }

  std::vector<std::string>& log_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  // Objects are roots, so local units are world units.
  Ref<GameObject> Box(const std::string& name, Vec2 position, Vec2 size = {1, 1},
                      bool trigger = false) {
    const auto object = engine_->CreateObject(name);
    object->SetPosition(position);
    auto& box = object->AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return object;
  }
  // A unit trigger box in the given category. The category is set after the collider is added, so
  // it has to take effect later than that.
  Ref<GameObject> Sorted(const std::string& name, Vec2 position, const std::string& category) {
    const auto object = Box(name, position, {1, 1}, true);
    object->GetComponent<BoxCollider>()->category = category;
    return object;
  }
  // Replaces the rules of the running world. The text is in memory, so the file name is just a
  // label for the parser.
  void UseMatrix(const std::string& text) {
    World().SetCollisionMatrix(CollisionMatrix::Parse(XmlDocument::Parse(text, "Physics.xml")));
  }
  Ref<GameObject> Circle(const std::string& name, Vec2 position, float radius) {
    const auto object = engine_->CreateObject(name);
    object->SetPosition(position);
    object->AddComponent<CircleCollider>().radius = radius;
    return object;
  }
  PhysicsTestRecorder& Record(GameObject& object) {
    return object.AddComponent<PhysicsTestRecorder>(log_);
  }
  Physics& World() { return engine_->GetPhysics(); }
  void Frames(int count, float seconds = 1.0f / 60) {
    for (int i = 0; i < count; ++i) engine_->Frame(seconds);
  }
  static std::vector<std::string> Names(const std::vector<Ref<GameObject>>& objects) {
    std::vector<std::string> names;
    for (const auto& object : objects) names.push_back(object ? object->Name() : "<gone>");
    return names;
  }
  static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) names.push_back(hit.object ? hit.object->Name() : "<gone>");
    return names;
  }

  test::TestEngine engine_;
  std::vector<std::string> log_;
};

// --- Contacts ---

struct TriggerCase : test::Named {
  bool aIsTrigger;
  bool bIsTrigger;
  std::vector<std::string> expected;
};

class PhysicsContactKindTest : public PhysicsTest,
                               public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(PhysicsContactKindTest, BothObjectsHearABeginContactOnceWhileTheyKeepTouching) {
  // A covers x from -0.5 to 0.5 and B from 0 to 1, so they overlap from the start and still do
  // after the move to 0.3.
  const auto a = Box("A", {0, 0}, {1, 1}, GetParam().aIsTrigger);
  const auto b = Box("B", {0.5f, 0.2f}, {1, 1}, GetParam().bIsTrigger);
  Record(*a);
  Record(*b);

  Frames(30);
  b->SetPosition({0.3f, 0});  // still touching: no new contact
  Frames(30);

  EXPECT_EQ(log_, GetParam().expected);
}

// Trigger messages go out in all four cases, the solid pair included; a collision message needs
// both colliders to be solid. For the solid pair both trigger messages come before the collision
// ones, as the logs are compared in order.
INSTANTIATE_TEST_SUITE_P(
    TriggerOrSolid, PhysicsContactKindTest,
    ::testing::Values(
        TriggerCase{"BothSolid",
                    false,
                    false,
                    {"A OnTriggerEnter B", "B OnTriggerEnter A", "A OnCollisionEnter B",
                     "B OnCollisionEnter A"}},
        TriggerCase{"FirstATrigger", true, false, {"A OnTriggerEnter B", "B OnTriggerEnter A"}},
        TriggerCase{"SecondATrigger", false, true, {"A OnTriggerEnter B", "B OnTriggerEnter A"}},
        TriggerCase{"BothTriggers", true, true, {"A OnTriggerEnter B", "B OnTriggerEnter A"}}),
    test::CaseName());

TEST_F(PhysicsTest, ContactsArriveBeforeUpdateOfTheFrameTheyBegin) {
  const auto a = Box("A", {0, 0}, {1, 1}, true);
  const auto b = Box("B", {5, 0}, {1, 1}, true);
  Record(*a).logUpdates = true;
  Frames(1);
  // Drops the Update of the settling frame, in which B was 5 away and touched nothing.
  log_.clear();

  b->SetPosition({0.9f, 0});
  Frames(1);

  EXPECT_THAT(log_, ElementsAre("A OnTriggerEnter B", "A Update"));
}

TEST_F(PhysicsTest, AnObjectWithTwoCollidersTouchingAnotherMakesOneContact) {
  const auto a = Box("A", {0, 0}, {1, 1}, true);
  // The circle reaches x = 0.6 and the box 0.5, so both touch B, whose left edge is at 0.3;
  // contacts are counted per pair of objects, not of colliders.
  a->AddComponent<CircleCollider>().radius = 0.6f;
  const auto b = Box("B", {0.8f, 0}, {1, 1}, true);
  Record(*b);

  Frames(5);

  EXPECT_THAT(log_, ElementsAre("B OnTriggerEnter A"));
}

TEST_F(PhysicsTest, MovingAnObjectBringsItsBodyAlongAndSeparatedBodiesMeetAgain) {
  const auto a = Box("A", {0, 0}, {1, 1}, true);
  const auto b = Box("B", {3, 0}, {1, 1}, true);
  Record(*a);
  Frames(60);  // long enough for resting bodies to fall asleep, were they allowed to
  EXPECT_THAT(log_, IsEmpty());

  // Contacts are found once a frame, so the position apart needs a frame of its own; without it
  // the two overlaps would look like one lasting contact.
  b->SetPosition({0.5f, 0});
  Frames(1);
  b->SetPosition({3, 0});
  Frames(1);
  b->SetPosition({-0.5f, 0});
  Frames(1);

  EXPECT_THAT(log_, ElementsAre("A OnTriggerEnter B", "A OnTriggerEnter B"));
}

TEST_F(PhysicsTest, NoStepWhileGameTimeStandsStill) {
  const auto a = Box("A", {0, 0}, {1, 1}, true);
  const auto b = Box("B", {3, 0}, {1, 1}, true);
  Record(*a);
  engine_->GetClock().SetTimeScale(0);
  // B now lies over A, but with no game time there is no step to find the contact; the message
  // waits for the first frame after the clock restarts.
  b->SetPosition({0, 0});
  Frames(5);
  EXPECT_THAT(log_, IsEmpty());
  EXPECT_THAT(Names(World().OverlapPoint({0.2f, 0})), ElementsAre("A", "B"))
      << "queries still work";

  engine_->GetClock().SetTimeScale(1);
  Frames(1);
  EXPECT_THAT(log_, ElementsAre("A OnTriggerEnter B"));
}

// Switching a body off and on again while it overlaps: by the object, or by the collider.
struct SwitchCase : test::Named {
  std::function<void(GameObject&, bool on)> set;
};

class PhysicsSwitchTest : public PhysicsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(PhysicsSwitchTest, SwitchingBackOnWhileOverlappingReportsANewContact) {
  const auto a = Box("A", {0, 0}, {1, 1}, true);
  const auto b = Box("B", {0.5f, 0}, {1, 1}, true);
  Record(*a);
  Frames(2);
  ASSERT_THAT(log_, ElementsAre("A OnTriggerEnter B"));

  GetParam().set(*b, false);
  Frames(2);
  // At x = 0.7 B stands alone, since A ends at 0.5, so an empty result means B is out of the
  // world.
  EXPECT_THAT(Names(World().OverlapPoint({0.7f, 0})), IsEmpty());
  EXPECT_EQ(log_.size(), 1u);

  GetParam().set(*b, true);
  Frames(1);
  EXPECT_THAT(log_, ElementsAre("A OnTriggerEnter B", "A OnTriggerEnter B"));
  EXPECT_THAT(Names(World().OverlapPoint({0.7f, 0})), ElementsAre("B"));
}

INSTANTIATE_TEST_SUITE_P(
    ObjectOrCollider, PhysicsSwitchTest,
    ::testing::Values(
        SwitchCase{"Object", [](GameObject& object, bool on) { object.SetActive(on); }},
        SwitchCase{"Collider", [](GameObject& object,
                                  bool on) { object.GetComponent<BoxCollider>()->SetEnabled(on); }},
        SwitchCase{"Parent",
                   [](GameObject& object, bool on) {
                     // The parent is made on the first call and keeps the object.
                     if (!object.Parent()) {
                       const auto parent = object.GetEngine().CreateObject("Parent");
                       // From here on the object's own switch is left alone; going inactive
                       // through its parent must count just the same.
                       object.SetParent(parent.Get());
                     }
                     object.Parent()->SetActive(on);
                   }}),
    test::CaseName());

TEST_F(PhysicsTest, AHandlerThatDestroysTheOtherObjectAtOnceRunsOutsideTheStep) {
  const auto a = Box("A", {0, 0}, {1, 1}, true);
  const auto b = Box("B", {0.5f, 0}, {1, 1}, true);
  const auto c = Box("C", {-0.5f, 0}, {1, 1}, true);
  Record(*b);
  Record(*c);
  std::vector<int> bodiesInHandler;
  // B and C touch each other too: that contact finds both gone when its turn comes.
  Record(*a).onTrigger = [&](GameObject& other) {
    // New meets A in the second frame and must survive for the final body count, so the handler
    // leaves it alone.
    if (other.Name() == "New") return;
    engine_->DestroyImmediate(other.SelfRef());
    bodiesInHandler.push_back(World().BodyCount());  // a locked world would refuse the destroy
    if (other.Name() == "B") Box("New", {0, 0}, {1, 1}, true);  // joins the next step
  };

  Frames(1);

  // Three bodies less one, then less another. If B goes first, New already exists when C is
  // destroyed, yet the count is 1, so New gets no body before the next step.
  EXPECT_THAT(bodiesInHandler, ElementsAre(2, 1));
  EXPECT_FALSE(b);
  EXPECT_FALSE(c);
  // B and C were destroyed before their turn, so they heard nothing.
  EXPECT_THAT(log_, ::testing::UnorderedElementsAre("A OnTriggerEnter B", "A OnTriggerEnter C"));
  log_.clear();
  Frames(1);
  EXPECT_THAT(log_, ElementsAre("A OnTriggerEnter New"));
  EXPECT_EQ(World().BodyCount(), 2);
}

TEST_F(PhysicsTest, AnObjectDestroyedAtTheEndOfTheFrameStillHearsItsContact) {
  const auto a = Box("A", {0, 0}, {1, 1}, true);
  const auto b = Box("B", {0.5f, 0}, {1, 1}, true);
  Record(*b);
  // Destroy waits for the end of the frame, unlike DestroyImmediate above, so B is alive when its
  // own message is delivered.
  Record(*a).onTrigger = [&](GameObject& other) { engine_->Destroy(other.SelfRef()); };

  Frames(1);

  EXPECT_THAT(log_, ElementsAre("A OnTriggerEnter B", "B OnTriggerEnter A"));
  EXPECT_FALSE(b);
  EXPECT_EQ(World().BodyCount(), 1);
}

TEST_F(PhysicsTest, DestroyingAnObjectOrItsColliderTakesItsBodyOutOfTheWorld) {
  const auto a = Box("A", {0, 0});
  const auto b = Box("B", {0.5f, 0});
  const auto c = Box("C", {5, 0});
  Frames(1);
  ASSERT_EQ(World().BodyCount(), 3);

  engine_->Destroy(b);
  // C keeps its object and loses its collider, which must be enough to remove the body.
  engine_->DestroyComponent(c->GetComponentRef<BoxCollider>());
  Frames(1);

  EXPECT_EQ(World().BodyCount(), 1);
  EXPECT_THAT(Names(World().OverlapPoint({0.8f, 0})), IsEmpty());
  EXPECT_THAT(Names(World().OverlapPoint({5, 0})), IsEmpty());
  EXPECT_THAT(Names(World().Raycast({-5, 0}, {1, 0}, 20)), ElementsAre("A"));

  // A newcomer over the old places meets only what is left.
  Record(*Box("Newcomer", {0.5f, 0}, {3, 1}, true));
  Frames(1);
  EXPECT_THAT(log_, ElementsAre("Newcomer OnTriggerEnter A"));
}

// --- Collision matrix ---

TEST_F(PhysicsTest, OnlyCategoriesThatMeetAreTestedAndQueriesStillFindEveryCollider) {
  // Naming Edge under Enemy is enough for both directions. Default is not listed, and Plain, which
  // was given no category, meets nothing.
  UseMatrix(R"(<Physics>
    <Category name="Enemy" meets="Edge"/>
    <Category name="Edge"/>
    <Category name="Coin"/>
  </Physics>)");
  // All of them overlap: two zombies, the edge, a coin and one nobody classified.
  for (const auto& object : {Sorted("Zombie", {0, 0}, "Enemy"), Sorted("Other", {0.1f, 0}, "Enemy"),
                             Sorted("Edge", {0.2f, 0}, "Edge"), Sorted("Coin", {0.3f, 0}, "Coin"),
                             Box("Plain", {0.4f, 0}, {1, 1}, true)}) {
    Record(*object);
  }

  Frames(2);

  EXPECT_THAT(log_, ::testing::UnorderedElementsAre(
                        "Zombie OnTriggerEnter Edge", "Edge OnTriggerEnter Zombie",
                        "Other OnTriggerEnter Edge", "Edge OnTriggerEnter Other"));
  // Zombie with Edge and Other with Edge. Pairs ruled out by the matrix are not even counted as
  // contacts.
  EXPECT_EQ(World().ContactCount(), 2);
  // Queries ignore the matrix and list the objects in the order they were created.
  EXPECT_THAT(Names(World().OverlapPoint({0.2f, 0})),
              ElementsAre("Zombie", "Other", "Edge", "Coin", "Plain"));
  EXPECT_EQ(Names(World().OverlapCircle({0, 0}, 0.1f)).size(), 5u);
  EXPECT_EQ(World().Raycast({-5, 0}, {1, 0}, 10).size(), 5u);
}

TEST_F(PhysicsTest, AFallingBodyThatMeetsNothingPassesThroughEverything) {
  UseMatrix(
      R"(<Physics><Category name="Default" meets="Default"/><Category name="Coin"/></Physics>)");
  const auto coin = Box("Coin", {0, 0}, {0.1f, 0.1f});
  coin->GetComponent<BoxCollider>()->category = "Coin";
  coin->AddComponent<RigidBody>();
  Record(*coin);
  // Floor has a collider alone, while Solid below also has a rigid body, so both kinds of obstacle
  // are tried.
  Record(*Box("Floor", {0, -1}, {4, 0.5f}));
  const auto solid = Box("Solid", {0, -3}, {4, 0.5f});
  solid->AddComponent<RigidBody>().gravityScale = 0;  // a body that would stop a solid faller

  Frames(60);

  EXPECT_THAT(log_, IsEmpty());
  EXPECT_NEAR(coin->Position().y, -Physics::kGravity / 2, 0.1f);
  EXPECT_EQ(World().ContactCount(), 0);
}

TEST_F(PhysicsTest, AnUnknownCategoryIsReportedAndActsAsDefault) {
  UseMatrix(
      R"(<Physics><Category name="Default" meets="Default"/><Category name="Edge"/></Physics>)");
  test::LogCapture log;
  // Misspelt on purpose. Default meets Default, so the contact with Plain shows which category
  // took its place.
  Record(*Sorted("Typo", {0, 0}, "Egde"));
  Box("Plain", {0.5f, 0}, {1, 1}, true);

  Frames(1);

  EXPECT_TRUE(
      log.Contains("collider on \"Typo\": expected a category of the physics settings "
                   "(Default, Edge), found \"Egde\"; using Default"));
  EXPECT_THAT(log_, ElementsAre("Typo OnTriggerEnter Plain"));
}

TEST_F(PhysicsTest, ANewMatrixAppliesToBodiesThatAlreadyExist) {
  UseMatrix(R"(<Physics><Category name="Enemy"/></Physics>)");
  Record(*Sorted("A", {0, 0}, "Enemy"));
  Sorted("B", {0.5f, 0}, "Enemy");
  Frames(2);
  // The two overlap already, so silence here shows the first matrix at work before it is replaced.
  ASSERT_THAT(log_, IsEmpty());

  // The objects stay where they are; the changed rules alone must bring the contact, with no move
  // to provoke it.
  UseMatrix(R"(<Physics><Category name="Enemy" meets="Enemy"/></Physics>)");
  Frames(2);  // Box2D pairs refiltered bodies after a step, and reports them on the next

  EXPECT_THAT(log_, ElementsAre("A OnTriggerEnter B"));
}

TEST_F(PhysicsTest, TheEngineReadsThePhysicsSettingsAndStopsAtAMalformedFile) {
  engine_.WriteResource("Physics.xml", R"(<Physics><Category name="Enemy"/></Physics>)");
  // The settings are read when the engine starts, so a new file needs a restart. Enemy meets
  // nothing in it, so the overlapping pair stays silent.
  engine_.Restart();
  Record(*Sorted("A", {0, 0}, "Enemy"));
  Sorted("B", {0.5f, 0}, "Enemy");
  Frames(1);
  EXPECT_THAT(log_, IsEmpty());

  engine_.WriteResource("Physics.xml", "<Physics>\n<Category name=\"A\" meets=\"B\"/>\n</Physics>");
  try {
    engine_.Restart();
    FAIL() << "no DataError thrown";
  } catch (const DataError& error) {
    EXPECT_NE(std::string(error.what()).find("Physics.xml:2: expected categories of this file"),
              std::string::npos)
        << error.what();
  }
}

// --- Queries ---

TEST_F(PhysicsTest, PointQueryListsEachActiveObjectOnceOnTheAskedLayers) {
  // Both its colliders cover the asked point, yet it is listed once.
  const auto twice = Box("Twice", {0, 0});
  twice->AddComponent<CircleCollider>().radius = 0.5f;
  Box("Hidden", {0, 0})->SetActive(false);
  Box("Disabled", {0, 0})->GetComponent<BoxCollider>()->SetEnabled(false);
  const auto menu = Box("Menu", {0, 0});
  menu->SetLayer("UI");
  twice->SetLayer("Gameplay");
  Box("Elsewhere", {3, 0})->SetLayer("Gameplay");
  Frames(1);

  // With no layers given, objects are found whatever their layer.
  EXPECT_THAT(Names(World().OverlapPoint({0.1f, 0.1f})), ElementsAre("Twice", "Menu"));
  EXPECT_THAT(Names(World().OverlapPoint({0.1f, 0.1f}, {"Gameplay"})), ElementsAre("Twice"));
  // The result keeps the order of creation, not that of the layers asked for.
  EXPECT_THAT(Names(World().OverlapPoint({0.1f, 0.1f}, {"UI", "Gameplay"})),
              ElementsAre("Twice", "Menu"));
  EXPECT_THAT(Names(World().OverlapPoint({0.1f, 0.1f}, {"Default"})), IsEmpty());

  // Changes made since the last step count at once.
  menu->SetActive(false);
  Box("Late", {0, 0});
  // No frame has run since the changes, so the query itself must pick them up.
  EXPECT_THAT(Names(World().OverlapPoint({0.1f, 0.1f})), ElementsAre("Twice", "Late"));
}

TEST_F(PhysicsTest, PointQueryTestsTheExactShapeAsTheObjectIsScaledAndTurned) {
  // 100 × 20 local units under a root scaled 1/100, turned a quarter: 0.2 wide, 1 high.
  const auto root = engine_->CreateObject("Root");
  root->SetLocalScale({0.01f, 0.01f});
  const auto bar = engine_->CreateObject("Bar", root.Get());
  // 200 local units at a scale of 0.01 put the bar at x = 2, where it covers 1.9 to 2.1 across and
  // -0.5 to 0.5 upwards.
  bar->SetLocalPosition({200, 0});
  bar->SetLocalRotation(90);
  bar->AddComponent<BoxCollider>().size = {100, 20};
  const auto ball = engine_->CreateObject("Ball", root.Get());
  ball->SetLocalPosition({-200, 0});
  auto& circle = ball->AddComponent<CircleCollider>();
  circle.radius = 50;
  circle.offset = {0, 100};  // centre at (-2, 1)

  struct PointCase {
    Vec2 point;
    std::vector<std::string> found;
  };
  // Points come in pairs, one just inside an edge and one just outside. The last two test the
  // round side: (-1.7, 1.3) is 0.42 from the ball's centre, and (-1.6, 1.4) is 0.57 away, outside
  // the radius of 0.5 though inside the square around it.
  const std::vector<PointCase> cases = {
      {{2, 0.49f}, {"Bar"}},   {{2, 0.51f}, {}},  {{2.09f, 0}, {"Bar"}},     {{2.11f, 0}, {}},
      {{-2, 1.49f}, {"Ball"}}, {{-2, 0.49f}, {}}, {{-1.7f, 1.3f}, {"Ball"}}, {{-1.6f, 1.4f}, {}},
  };
  for (const auto& [point, found] : cases) {
    SCOPED_TRACE(std::to_string(point.x) + ", " + std::to_string(point.y));
    EXPECT_EQ(Names(World().OverlapPoint(point)), found);
  }
}

TEST_F(PhysicsTest, RaycastListsEveryObjectOnItsWayNearestFirst) {
  // Made out of order, so creation order would not pass for nearest first.
  Box("Far", {3, 0});
  Box("Near", {1, 0});
  const auto middle = Box("Middle", {2, 0});
  auto& nearer = middle->AddComponent<BoxCollider>();  // its nearer collider counts
  nearer.size = {1, 1};
  // This collider covers 1.25 to 2.25 and the first one 1.5 to 2.5, so the ray meets this one
  // first and Middle is hit at 1.25.
  nearer.offset = {-0.25f, 0};
  Box("Above", {2, 2});
  Box("Other layer", {1.5f, 0})->SetLayer("UI");

  // The direction has length 2, yet the distances below are in world units: it gives the heading
  // and does not scale the result.
  const auto hits = World().Raycast({0, 0}, {2, 0}, 10, {"Default"});

  ASSERT_THAT(Names(hits), ElementsAre("Near", "Middle", "Far"));
  EXPECT_NEAR(hits[0].distance, 0.5f, 1e-4f);
  EXPECT_NEAR(hits[1].distance, 1.25f, 1e-4f);
  EXPECT_NEAR(hits[2].distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hits[0].point.x, 0.5f, 1e-4f);
  EXPECT_NEAR(hits[0].normal.x, -1, 1e-4f);
  EXPECT_EQ(hits[1].collider.Get(), &nearer);
  // Far starts at 2.5, beyond a ray of length 2.
  EXPECT_THAT(Names(World().Raycast({0, 0}, {1, 0}, 2, {"Default"})),
              ElementsAre("Near", "Middle"));
  EXPECT_THAT(Names(World().Raycast({0, 0}, {-1, 0}, 10)), IsEmpty());
}

TEST_F(PhysicsTest, RaycastFromInsideAColliderHitsItAtDistanceZero) {
  Circle("Around", {0, 0}, 1);
  Box("Ahead", {3, 0});

  const auto hits = World().Raycast({0.2f, 0}, {1, 0}, std::numeric_limits<float>::infinity());

  ASSERT_THAT(Names(hits), ElementsAre("Around", "Ahead"));
  EXPECT_EQ(hits[0].distance, 0);
  // A zero direction, a zero length or a NaN coordinate gives an empty result, even though x = 0.2
  // lies inside Around.
  EXPECT_THAT(Names(World().Raycast({0.2f, 0}, {0, 0}, 10)), IsEmpty());
  EXPECT_THAT(Names(World().Raycast({0.2f, 0}, {1, 0}, 0)), IsEmpty());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_THAT(Names(World().Raycast({nan, 0}, {1, 0}, 10)), IsEmpty());
  EXPECT_THAT(Names(World().OverlapPoint({nan, 0})), IsEmpty());
  EXPECT_THAT(Names(World().OverlapCircle({0, nan}, 1)), IsEmpty());
}

TEST_F(PhysicsTest, CircleQueryMeetsExactShapesWithoutTheBoxSkin) {
  Box("Box", {1, 0});            // left edge at 0.5
  Circle("Ball", {0, 1}, 0.3f);  // lowest point at 0.7
  Box("Hidden", {0, 0})->SetActive(false);

  // Just 0.005 short of the edge, so the box would be found only if it counted as larger than its
  // shape.
  EXPECT_THAT(Names(World().OverlapCircle({0, 0}, 0.495f)), IsEmpty());
  // Touching exactly at 0.5 counts as meeting.
  EXPECT_THAT(Names(World().OverlapCircle({0, 0}, 0.5f)), ElementsAre("Box"));
  EXPECT_THAT(Names(World().OverlapCircle({0, 0}, 0.72f)), ElementsAre("Box", "Ball"));
  EXPECT_THAT(Names(World().OverlapCircle({0, 0}, 0.72f, {"UI"})), IsEmpty());
  // A circle of radius 0 works as a point query.
  EXPECT_THAT(Names(World().OverlapCircle({1, 0}, 0)), ElementsAre("Box"));
}

// --- Rigid bodies ---

TEST_F(PhysicsTest, ARigidBodyFallsUnderGravityAndItsObjectFollows) {
  const auto coin = Box("Coin", {0, 0}, {0.1f, 0.1f});
  coin->AddComponent<RigidBody>();
  const auto floating = Box("Floating", {2, 0}, {0.1f, 0.1f});
  floating->AddComponent<RigidBody>().gravityScale = 0;

  Frames(60);

  // One second of falling from rest: y = -g/2 for a continuous fall, a little more stepwise.
  EXPECT_NEAR(coin->Position().y, -Physics::kGravity / 2, 0.1f);
  EXPECT_NEAR(coin->GetComponent<RigidBody>()->Velocity().y, -Physics::kGravity, 0.01f);
  EXPECT_EQ(floating->Position(), Vec2(2, 0));
  EXPECT_THAT(Names(World().OverlapPoint(coin->Position())), ElementsAre("Coin"));
}

TEST_F(PhysicsTest, AddForcePushesOnceByTheSameAmountAtAnyFrameRate) {
  for (const float frame : {1.0f / 60, 1.0f / 30}) {
    SCOPED_TRACE(frame);
    const auto coin = engine_->CreateObject("Coin");
    auto& body = coin->AddComponent<RigidBody>();
    body.gravityScale = 0;
    body.mass = 2;

    body.AddForce({20, 60});
    body.AddForce({0, 10});
    Frames(1, frame);
    // A push changes velocity by force times kForceSeconds over mass. The two y forces add up, and
    // 70 × 0.02 / 2 gives the 0.7 expected below, whatever the frame length.
    EXPECT_NEAR(body.Velocity().x, 20 * RigidBody::kForceSeconds / 2, 1e-4f);
    EXPECT_NEAR(body.Velocity().y, 70 * RigidBody::kForceSeconds / 2, 1e-4f);
    Frames(10, frame);
    EXPECT_NEAR(body.Velocity().y, 0.7f, 1e-4f) << "a push acts once";
    // The speed of 0.2 applies from the first frame on, so 11 frames have moved it.
    EXPECT_NEAR(coin->Position().x, 0.2f * frame * 11, 1e-4f);
    engine_->DestroyImmediate(coin);
  }
}

TEST_F(PhysicsTest, RemovingTheRigidBodyStopsTheObjectWhereItIs) {
  const auto coin = Box("Coin", {0, 0}, {0.1f, 0.1f}, true);
  coin->AddComponent<RigidBody>().AddForce({50, 0});
  Frames(10);

  engine_->DestroyComponent(coin->GetComponentRef<RigidBody>());  // at the end of the next frame
  Frames(1);
  const Vec2 stopped = coin->Position();
  // Makes sure the coin was moving both sideways and down before, or staying still would prove
  // nothing.
  ASSERT_GT(stopped.x, 0.1f);
  ASSERT_LT(stopped.y, -0.1f);
  Frames(10);

  EXPECT_EQ(coin->Position(), stopped);
  EXPECT_EQ(World().BodyCount(), 1) << "the collider keeps its body";
  EXPECT_THAT(Names(World().OverlapPoint(stopped)), ElementsAre("Coin"));
  coin->SetPosition({0, 0});
  // No frame runs after the move: the query brings the body along.
  EXPECT_THAT(Names(World().OverlapPoint({0, 0})), ElementsAre("Coin"))
      << "it follows its object again";
}

TEST_F(PhysicsTest, MovingASimulatedObjectByHandTeleportsItsBodyAndPausesHoldIt) {
  const auto coin = engine_->CreateObject("Coin");
  auto& body = coin->AddComponent<RigidBody>();
  body.gravityScale = 0;
  body.SetVelocity({1, 0});
  Frames(30);
  EXPECT_NEAR(coin->Position().x, 0.5f, 1e-3f);

  // The velocity survives the teleport: another half second at 1 unit a second leads from -3 to
  // -2.5.
  coin->SetPosition({-3, 1});
  Frames(30);
  EXPECT_NEAR(coin->Position().x, -2.5f, 1e-3f);
  EXPECT_NEAR(coin->Position().y, 1, 1e-5f);

  engine_->GetClock().SetTimeScale(0);
  Frames(30);
  EXPECT_NEAR(coin->Position().x, -2.5f, 1e-3f);
}

TEST_F(PhysicsTest, TemplatesSetColliderAndRigidBodyFields) {
  engine_.WriteResource("Prefabs/Coin.prefab", R"(<?xml version="1.0" encoding="utf-8"?>
<Template>
  <Object name="Coin" scale="0.5">
    <Component type="BoxCollider" size="2 4" offset="1 0" isTrigger="true"/>
    <Component type="CircleCollider" radius="3" enabled="false"/>
    <Component type="RigidBody" gravityScale="0.25" mass="3"/>
  </Object>
</Template>
)");
  const auto blueprint = engine_->Templates().LoadTemplate("Prefabs/Coin");
  ASSERT_NE(blueprint, nullptr);
  const auto coin = engine_->Instantiate(*blueprint);

  const auto* box = coin->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger);
  // Size 2 by 4 at a scale of 0.5 is 1 by 2, so half of that is 0.5 by 1; the offset of 1 shrinks
  // to 0.5.
  EXPECT_EQ(box->Shape().halfExtents, Vec2(0.5f, 1));
  EXPECT_EQ(box->Shape().center, Vec2(0.5f, 0));
  EXPECT_FALSE(coin->GetComponent<CircleCollider>()->IsEnabled());
  EXPECT_EQ(coin->GetComponent<RigidBody>()->gravityScale, 0.25f);
  EXPECT_EQ(coin->GetComponent<RigidBody>()->mass, 3);
  EXPECT_THAT(Names(World().OverlapPoint({0.9f, 0.9f})), ElementsAre("Coin"));
  // The box covers x from 0 to 1, but the circle, with a radius of 1.5 after scaling, would cover
  // this point if it were enabled.
  EXPECT_THAT(Names(World().OverlapPoint({-0.5f, 0})), IsEmpty())
      << "the disabled circle takes no part";
}

TEST_F(PhysicsTest, BadSizesAndMassesAreReportedWhenTheyWakeAndMadeSafe) {
  test::LogCapture log;
  // Fields set before the components wake, as a template sets them.
  const auto odd = engine_->CreateObject("Odd");
  odd->SetActive(false);
  auto& body = odd->AddComponent<RigidBody>();
  body.mass = -1;
  auto& circle = odd->AddComponent<CircleCollider>();
  circle.radius = -0.5f;
  auto& box = odd->AddComponent<BoxCollider>();
  box.size = {-1, 2};
  // Waking runs the checks at once, so no frame is needed before reading the results.
  odd->SetActive(true);

  EXPECT_EQ(body.mass, 1);
  // Negative lengths lose their sign: -0.5 becomes 0.5 and, for the box, -1 becomes 1.
  EXPECT_EQ(circle.radius, 0.5f);
  EXPECT_EQ(box.size, Vec2(1, 2));
  EXPECT_TRUE(log.Contains("rigid body on \"Odd\": expected a mass above 0, found -1; using 1"));
  EXPECT_TRUE(
      log.Contains("circle collider on \"Odd\": expected a radius of 0 or more, found -0.5"));
  EXPECT_TRUE(log.Contains("box collider on \"Odd\": expected a size of 0 or more, found -1 2"));
}

TEST_F(PhysicsTest, AnObjectScaledToNothingTakesNoPartUntilItGrows) {
  const auto a = Box("A", {0, 0}, {1, 1}, true);
  const auto popping = Box("Popping", {0, 0}, {1, 1}, true);
  popping->SetLocalScale({0, 0});
  Record(*a);
  Frames(2);
  EXPECT_THAT(log_, IsEmpty());
  // A box of zero size is left out of queries as well, even at its own centre.
  EXPECT_THAT(Names(World().OverlapPoint({0, 0})), ElementsAre("A"));

  popping->SetLocalScale({0.5f, 0.5f});
  Frames(1);
  EXPECT_THAT(log_, ElementsAre("A OnTriggerEnter Popping"));
  // At half size the box ends at 0.25, between the two points asked.
  EXPECT_THAT(Names(World().OverlapPoint({0.2f, 0})), ElementsAre("A", "Popping"));
  EXPECT_THAT(Names(World().OverlapPoint({0.3f, 0})), ElementsAre("A"));

  popping->SetLocalScale({1.5f, 1.5f});  // growing while touching is no new contact
  Frames(1);
  EXPECT_THAT(log_, ElementsAre("A OnTriggerEnter Popping"));
  // At 1.5 the box ends at 0.75, past A's edge at 0.5, so the new size took effect without a
  // second message.
  EXPECT_THAT(Names(World().OverlapPoint({0.7f, 0})), ElementsAre("Popping"));
}

}  // namespace
}  // namespace lanehold
