/*
 * Writes small XML templates and scenes into a scratch directory, reads them through an engine
 * rooted there, and compares the resulting objects, references and errors with what the XML asked
 * for. Two component types registered here give the XML something to name: one records the values
 * it is given, the other only takes up a place. The fixture owns the directory and the engine, and
 * its helpers write, load, copy and look up. Files must be written before the load that reads
 * them. The parameterized suites hold the refusals, where the file, line and wording of the error
 * matter as much as the failure itself.
 */
#include "platform/scene/TemplateLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/DataError.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::ScratchDir;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Carries one field of every kind a template can set, and notes the paths it saw when it woke.
class TemplateTestProbe : public Component {
 public:
  static void DescribeFields(FieldList<TemplateTestProbe>& fields) {
    // These strings are the attribute names a <Component> element may use. A name that is not in
    // this list, such as "sped" in the UnknownField case, must be refused with the line of its
    // element.
    fields.Add("label", &TemplateTestProbe::label)
        .Add("speed", &TemplateTestProbe::speed)
        .Add("count", &TemplateTestProbe::count)
        .Add("visible", &TemplateTestProbe::visible)
        .Add("offset", &TemplateTestProbe::offset)
        .Add("tint", &TemplateTestProbe::tint)
        .Add("tags", &TemplateTestProbe::tags)
        .Add("target", &TemplateTestProbe::target)
        .Add("targets", &TemplateTestProbe::targets)
        .Add("peer", &TemplateTestProbe::peer);
  }

  std::string label;
  float speed = 0;
  int count = 0;
  // Starts as true so that visible="false" in a file makes a change a test can see.
  bool visible = true;
  Vec2 offset;
  Color tint;
  std::vector<std::string> tags;
  Ref<GameObject> target;
  std::vector<Ref<GameObject>> targets;
  // The file gives the path of an object, but the reference ends up on the probe that object
  // carries. An object without a probe is therefore an error, even when the path itself is right.
  Ref<TemplateTestProbe> peer;
  // Left out of DescribeFields, so no template can set it and its value can only come from Awake.
  std::string targetAtAwake;

 protected:
  // Copies the name at the moment of waking. Reading target later could not tell a reference set
  // before Awake from one filled in afterwards, while a late one would leave "none" here.
  void Awake() override { targetAtAwake = target ? target->Name() : "none"; }
};

// A second type, for a component reference that names an object without it.
class TemplateTestOther : public Component {};

// Registration runs at namespace scope, before any test, and makes the class name usable in the
// type attribute.
LANEHOLD_REGISTER_COMPONENT(TemplateTestProbe);
LANEHOLD_REGISTER_COMPONENT(TemplateTestOther);

// Keeps the order of the children, so an ElementsAre check on the result also proves where added
// children land.
std::vector<std::string> ChildNames(const GameObject& object) {
  std::vector<std::string> names;
  for (const auto& child : object.Children()) names.push_back(child->Name());
  return names;
}

class TemplateLoaderTest : public ::testing::Test {
 protected:
  void Write(const std::string& relative, const std::string& content) const {
    scratch_.Write(relative, content);
  }
  // Loads the template and copies it in one step. A missing template is recorded with ADD_FAILURE
  // and gives an empty reference, because the fatal ASSERT macros cannot be used in a function
  // that returns a value. With no parent the copy becomes a root and keeps the placement written
  // in its file.
  Ref<GameObject> Instantiate(const std::string& path, GameObject* parent = nullptr) {
    const auto blueprint = engine_.Templates().LoadTemplate(path);
    if (!blueprint) ADD_FAILURE() << "no template at " << path;
    return blueprint ? engine_.Instantiate(*blueprint, parent) : Ref<GameObject>();
  }
  static TemplateTestProbe& ProbeOf(const GameObject* object) {
    EXPECT_NE(object, nullptr);
    auto* probe = object->GetComponent<TemplateTestProbe>();
    EXPECT_NE(probe, nullptr) << object->Name();
    return *probe;
  }
  static std::string NameOf(const Ref<GameObject>& object) {
    return object ? object->Name() : "none";
  }

  // Must stay declared before engine_: members are built in declaration order and the engine's
  // settings read this path. Destruction runs the other way round, so the engine is gone before
  // its directory object.
  ScratchDir scratch_;
  // The scratch directory is the only resource root, so "Prefabs/Tower" can only mean the
  // Tower.prefab a test has written. The data directory lies inside it too, which keeps tests
  // apart from one another.
  Engine engine_{
      {.resourceRoots = {scratch_.Path()}, .seed = 1, .dataDirectory = scratch_.Path() / "data"}};
};

TEST_F(TemplateLoaderTest, NestedInstancesTakeTheirOverridesAndKeepTheRest) {
  Write("Prefabs/Parts/Turret.prefab", R"(<Template>
  <Object name="Turret" tag="Weapon" layer="Gameplay" x="5" y="7" scale="2" rotation="30">
    <Component type="TemplateTestProbe" label="turret" target="Barrel"/>
    <Object name="Barrel" x="10">
      <Component type="TemplateTestProbe" label="barrel" target="/"/>
    </Object>
  </Object>
</Template>)");
  // Template names in an <Instance> start from Prefabs, so "Parts/Turret" is the file written
  // above. The second instance gives no name and so keeps "Turret", and the component and object
  // inside it are added to what the template already holds.
  Write("Prefabs/Tower.prefab", R"(<Template>
  <Object name="Tower">
    <Instance template="Parts/Turret" name="Left" x="-40" tag="Left"/>
    <Instance template="Parts/Turret" active="false" scaleY="3">
      <Component type="TemplateTestOther"/>
      <Object name="Flag"/>
    </Instance>
  </Object>
</Template>)");
  Write("Scenes/Field.scene", R"(<Scene>
  <Instance template="Tower" name="T1" x="100"/>
  <Instance template="Tower" name="T2"/>
</Scene>)");

  engine_.AddScene("Field");

  const auto t1 = engine_.Find("T1");
  ASSERT_TRUE(t1);
  EXPECT_EQ(t1->LocalPosition(), (Vec2{100, 0}));
  EXPECT_THAT(ChildNames(*t1), ElementsAre("Left", "Turret"));
  const GameObject* left = t1->FindChild("Left");
  // Only x was overridden, from 5 to -40, and y keeps the template's 7.
  EXPECT_EQ(left->LocalPosition(), (Vec2{-40, 7}));
  EXPECT_EQ(left->LocalScale(), (Vec2{2, 2}));
  EXPECT_FLOAT_EQ(left->LocalRotation(), 30);
  EXPECT_EQ(left->Tag(), "Left");
  EXPECT_EQ(left->Layer(), "Gameplay");
  EXPECT_EQ(NameOf(ProbeOf(left).target), "Barrel");
  // Two turrets in each tower have a child called Barrel, so a matching name proves little.
  // Comparing pointers shows that the reference stays inside its own copy.
  EXPECT_EQ(ProbeOf(left).target.Get(), left->FindChild("Barrel")) << "its own barrel";
  // The path was written in Turret.prefab, so "/" still means the turret after two more levels of
  // nesting, not the tower or the scene.
  EXPECT_EQ(ProbeOf(left->FindChild("Barrel")).target.Get(), left) << "\"/\" is the turret's root";

  const GameObject* plain = t1->FindChild("Turret");
  EXPECT_FALSE(plain->ActiveSelf());
  EXPECT_EQ(plain->Tag(), "Weapon");
  // scale="2" in the template sets both axes, and scaleY="3" on the instance then replaces y
  // alone, giving 2 and 3.
  EXPECT_EQ(plain->LocalScale(), (Vec2{2, 3}));
  EXPECT_THAT(ChildNames(*plain), ElementsAre("Barrel", "Flag"));
  // The template's own probe and the TemplateTestOther added on the instance.
  ASSERT_EQ(plain->Components().size(), 2u);
  EXPECT_NE(plain->GetComponent<TemplateTestOther>(), nullptr);
  EXPECT_FALSE(plain->GetComponent<TemplateTestProbe>()->HasAwoken()) << "inactive";

  const auto t2 = engine_.Find("T2");
  ASSERT_TRUE(t2);
  // T2 comes from the same Tower template as T1, so a reference shared between copies would show
  // up here as T1's barrel.
  EXPECT_EQ(ProbeOf(t2->FindChild("Left")).target.Get(),
            t2->FindChild("Left")->FindChild("Barrel"));
}

TEST_F(TemplateLoaderTest, ObjectPathsResolveAcrossTheFileAndAreSetBeforeAwake) {
  // A path starts at the object that carries the component: "." is that object, ".." its parent,
  // and a leading "/" the root of the file. From Hand, "../../Leg" climbs to Arm, then to Base,
  // and goes down to Leg. Base's own probe names Arm and Hand before the file has reached them, so
  // its paths can only be settled once those objects exist.
  Write("Prefabs/Body.prefab", R"(<Template>
  <Object name="Base">
    <Component type="TemplateTestProbe" label="base" target="Arm/Hand" targets="Arm, Arm/Hand, ., ./Leg"/>
    <Object name="Arm">
      <Object name="Hand">
        <Component type="TemplateTestProbe" label="hand" target="/Leg" peer="../../Leg"/>
      </Object>
    </Object>
    <Object name="Leg">
      <Component type="TemplateTestProbe" label="leg" target="../Arm" peer="/"/>
    </Object>
  </Object>
</Template>)");

  const auto base = Instantiate("Prefabs/Body");

  ASSERT_TRUE(base);
  const GameObject* arm = base->FindChild("Arm");
  const GameObject* hand = arm->FindChild("Hand");
  const GameObject* leg = base->FindChild("Leg");
  EXPECT_EQ(ProbeOf(base.Get()).target.Get(), hand);
  EXPECT_EQ(ProbeOf(base.Get()).targetAtAwake, "Hand");
  std::vector<std::string> listed;
  for (const auto& ref : ProbeOf(base.Get()).targets) listed.push_back(NameOf(ref));
  // The list keeps the order written in the attribute, drops the spaces after the commas, and
  // takes "." as Base itself and "./Leg" as its child.
  EXPECT_THAT(listed, ElementsAre("Arm", "Hand", "Base", "Leg"));
  EXPECT_EQ(ProbeOf(hand).target.Get(), leg);
  EXPECT_EQ(ProbeOf(hand).peer.Get(), &ProbeOf(leg));
  EXPECT_EQ(ProbeOf(leg).target.Get(), arm);
  EXPECT_EQ(ProbeOf(leg).peer.Get(), &ProbeOf(base.Get()));
}

TEST_F(TemplateLoaderTest, ComponentsAddedOnAnInstanceResolvePathsInTheFileThatAddsThem) {
  Write("Prefabs/Parts/Button.prefab", R"(<Template>
  <Object name="Button">
    <Component type="TemplateTestProbe" label="own" target="/Label"/>
    <Object name="Label"/>
  </Object>
</Template>)");
  // The probe added on Play belongs to this file, so its "/Play" starts at Menu and its "../Panel"
  // climbs from Play to Menu. The button's own "/Label" must go on starting at the button,
  // although both probes sit on the same object.
  Write("Prefabs/Menu.prefab", R"(<Template>
  <Object name="Menu">
    <Object name="Panel"/>
    <Instance template="Parts/Button" name="Play">
      <Component type="TemplateTestProbe" label="added" target="../Panel" peer="/Play"/>
    </Instance>
  </Object>
</Template>)");
  // The root here is itself an instance, so "/" is the button under its new name, and "/Label"
  // reaches a child that only the nested template declares.
  Write("Prefabs/BigButton.prefab", R"(<Template>
  <Instance template="Parts/Button" name="Big" scale="2">
    <Component type="TemplateTestProbe" label="big" target="/Label"/>
  </Instance>
</Template>)");
  // In a scene "/" is the top-level object above the component, here Shelf. That is why the path
  // reads "/Buy/Label" and does not name Shelf.
  Write("Scenes/Shop.scene", R"(<Scene>
  <Object name="Shelf">
    <Instance template="BigButton" name="Buy">
      <Component type="TemplateTestProbe" label="scene" target="/Buy/Label" peer="../Buy"/>
    </Instance>
  </Object>
</Scene>)");

  const auto menu = Instantiate("Prefabs/Menu");
  engine_.AddScene("Shop");

  const GameObject* play = menu->FindChild("Play");
  ASSERT_EQ(play->Components().size(), 2u);
  // Components from the template come first and those added on the instance follow, so the index
  // tells which file a probe came from. The cast to a reference throws if another type sits there.
  const auto& own = dynamic_cast<TemplateTestProbe&>(*play->Components()[0]);
  const auto& added = dynamic_cast<TemplateTestProbe&>(*play->Components()[1]);
  EXPECT_EQ(own.target.Get(), play->FindChild("Label"));
  EXPECT_EQ(added.target.Get(), menu->FindChild("Panel"));
  // Play carries two probes, and the reference takes the first one, not the one that asked.
  EXPECT_EQ(added.peer.Get(), &own);

  const GameObject* buy = engine_.Find("Buy").Get();
  ASSERT_NE(buy, nullptr);
  ASSERT_EQ(buy->Components().size(), 3u);
  // One probe each from Button, BigButton and the scene. They reach the same Label through paths
  // with different starting points: "/Label" from the button, "/Label" from the renamed root and
  // "/Buy/Label" from Shelf.
  for (const auto& component : buy->Components()) {
    const auto& probe = dynamic_cast<TemplateTestProbe&>(*component);
    EXPECT_EQ(probe.target.Get(), buy->FindChild("Label")) << probe.label;
  }
  EXPECT_EQ(dynamic_cast<TemplateTestProbe&>(*buy->Components()[2]).peer.Get(), &ProbeOf(buy));
}

TEST_F(TemplateLoaderTest, ReadsEveryKindOfField) {
  // Covers the spellings a value may take: an exponent, a leading plus, flags as words or digits,
  // vectors split by a comma or a space, and colours as hex digits or as plain numbers.
  Write("Prefabs/Fields.prefab", R"(<Template>
  <Object name="Holder">
    <Component type="TemplateTestProbe" label=" spaced " speed="-2.5e1" count="+42" visible="false"
               offset="3, -4" tint="#FF000080" tags="fire, ice,,  stone"/>
    <Object name="Plain">
      <Component type="TemplateTestProbe" offset="1.5 2" tint="0.25 0.5 1" target="" visible="1"/>
    </Object>
  </Object>
</Template>)");

  const auto holder = Instantiate("Prefabs/Fields");

  const auto& full = ProbeOf(holder.Get());
  // Text is taken as it stands, with the spaces at both ends, unlike the items of a list.
  EXPECT_EQ(full.label, " spaced ");
  EXPECT_FLOAT_EQ(full.speed, -25);
  EXPECT_EQ(full.count, 42);
  EXPECT_FALSE(full.visible);
  EXPECT_EQ(full.offset, (Vec2{3, -4}));
  EXPECT_NEAR(full.tint.r, 1, 1e-6f);
  EXPECT_NEAR(full.tint.g, 0, 1e-6f);
  // The last hex pair is alpha: 80 is 128 of 255, about 0.502.
  EXPECT_NEAR(full.tint.a, 128.0f / 255, 1e-6f);
  // Each item is trimmed, but the gap between two commas still counts as an item, so the list has
  // four entries and "stone" is the last.
  EXPECT_THAT(full.tags, ElementsAre("fire", "ice", "", "stone"));
  const auto& plain = ProbeOf(holder->FindChild("Plain"));
  EXPECT_EQ(plain.offset, (Vec2{1.5f, 2}));
  // Three numbers leave alpha at 1.
  EXPECT_EQ(plain.tint, (Color{0.25f, 0.5f, 1, 1}));
  EXPECT_FALSE(plain.target);
  EXPECT_TRUE(plain.visible);
}

TEST_F(TemplateLoaderTest, CopyUnderAParentSitsAtItsOriginAndTakesItsLayer) {
  Write("Prefabs/Badge.prefab", R"(<Template>
  <Object name="Badge" layer="Gameplay" x="50" y="60" scale="3" rotation="45">
    <Object name="Icon" layer="Gameplay" x="4"/>
  </Object>
</Template>)");
  const auto panel = engine_.CreateObject("Panel");
  // The layer must be set before the copy is made, since the copy takes the parent's layer as it
  // is created.
  panel->SetLayer("UI");

  const auto badge = Instantiate("Prefabs/Badge", panel.Get());

  EXPECT_EQ(badge->Parent(), panel.Get());
  // Under a parent the root's position, scale and rotation from the file are dropped in favour of
  // 0, 1 and 0.
  EXPECT_EQ(badge->LocalPosition(), (Vec2{0, 0}));
  EXPECT_EQ(badge->LocalScale(), (Vec2{1, 1}));
  EXPECT_FLOAT_EQ(badge->LocalRotation(), 0);
  EXPECT_EQ(badge->Layer(), "UI");
  EXPECT_EQ(badge->FindChild("Icon")->Layer(), "UI");
  // Only the root's placement is reset. The child keeps its x of 4, though its layer has changed
  // with the root's.
  EXPECT_EQ(badge->FindChild("Icon")->LocalPosition(), (Vec2{4, 0}));

  // A second copy of the same template, made after the first was moved and given another layer,
  // still shows the file's values, so the first copy did not alter the template.
  const auto loose = Instantiate("Prefabs/Badge");
  EXPECT_EQ(loose->LocalPosition(), (Vec2{50, 60}));
  EXPECT_EQ(loose->Layer(), "Gameplay");
}

TEST_F(TemplateLoaderTest, MissingTemplateIsNothingAndMissingSceneIsAnError) {
  // A caller may ask for a template that does not exist and test for null, whereas a scene that
  // cannot be found is an exception.
  EXPECT_EQ(engine_.Templates().LoadTemplate("Prefabs/Nowhere"), nullptr);
  try {
    engine_.AddScene("Nowhere");
    FAIL() << "expected a DataError";
  } catch (const DataError& error) {
    EXPECT_THAT(error.what(), HasSubstr("Scenes/Nowhere.scene"));
  }
}

// The first value in a case, such as "Direct", initializes the base, and the fields below follow
// in order.
struct SelfInclusionCase : test::Named {
  std::vector<std::pair<std::string, std::string>> files;
  // The file whose <Instance> closes the loop, which need not be the file that was asked for.
  std::string failingFile;
  int line;
};

class TemplateSelfInclusionTest : public TemplateLoaderTest,
                                  public ::testing::WithParamInterface<SelfInclusionCase> {};

TEST_P(TemplateSelfInclusionTest, IsRefusedWithTheFileAndLineOfTheInstance) {
  for (const auto& [path, content] : GetParam().files) Write(path, content);

  // The second attempt must fail in the same way as the first. A load that left its files marked
  // as being read, or kept a half-built template, would give another result the second time.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      engine_.Templates().LoadTemplate("Prefabs/A");
      FAIL() << "expected a DataError";
    } catch (const DataError& error) {
      EXPECT_THAT(error.File(), HasSubstr(GetParam().failingFile));
      EXPECT_EQ(error.Line(), GetParam().line);
      EXPECT_THAT(error.what(), HasSubstr("contain itself"));
    }
  }
  EXPECT_TRUE(engine_.Roots().empty());
}

// In the second case A includes B and B includes A again. The load starts at A, but the error
// belongs to the fourth line of B, where the loop closes.
INSTANTIATE_TEST_SUITE_P(
    Loops, TemplateSelfInclusionTest,
    ::testing::Values(SelfInclusionCase{"Direct",
                                        {{"Prefabs/A.prefab",
                                          "<Template>\n  <Object name=\"A\">\n"
                                          "    <Instance template=\"A\"/>\n"
                                          "  </Object>\n</Template>\n"}},
                                        "Prefabs/A.prefab",
                                        3},
                      SelfInclusionCase{
                          "ThroughAnother",
                          {{"Prefabs/A.prefab",
                            "<Template>\n  <Instance template=\"Sub/B\"/>\n</Template>\n"},
                           {"Prefabs/Sub/B.prefab",
                            "<Template>\n  <Object name=\"B\">\n    <Object name=\"C\">\n"
                            "      <Instance template=\"A\"/>\n"
                            "    </Object>\n  </Object>\n</Template>\n"}},
                          "Prefabs/Sub/B.prefab",
                          4}),
    test::CaseName());

// A file that does not fit; the message must name the file, the line and what was expected.
struct BadFileCase : test::Named {
  // Written to Prefabs/Bad.prefab, the file that is always loaded. Its "\n" escapes decide the
  // line numbers, so adding or removing one means changing the expected line as well.
  std::string content;
  int line;
  std::string expected;
  // The default suits a fault in the loaded file itself. InstanceOfABrokenTemplate replaces it,
  // because the error must name the nested file where the XML breaks.
  std::string file = "Prefabs/Bad.prefab";
};

class TemplateBadFileTest : public TemplateLoaderTest,
                            public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(TemplateBadFileTest, GivesOneDataErrorNamingFileLineAndWhatWasExpected) {
  const BadFileCase& c = GetParam();
  Write("Prefabs/Bad.prefab", c.content);
  Write("Prefabs/Parts/Broken.prefab", "<Template>\n  <Object name=\"Broken\">\n</Template>\n");
  Write("Prefabs/Parts/Plain.prefab", "<Template>\n  <Object name=\"Plain\"/>\n</Template>\n");

  try {
    const auto blueprint = engine_.Templates().LoadTemplate("Prefabs/Bad");
    // Null would mean the file was not found, which is a different outcome from a file that is
    // refused.
    ASSERT_NE(blueprint, nullptr);
    // Loading and copying share one try block, so a case passes whichever of the two steps finds
    // the fault.
    engine_.Instantiate(*blueprint);
    FAIL() << "expected a DataError";
  } catch (const DataError& error) {
    EXPECT_THAT(error.File(), HasSubstr(c.file));
    EXPECT_EQ(error.Line(), c.line);
    // The message opens its location as file, colon, line, colon, for example
    // "Prefabs/Bad.prefab:3: ".
    EXPECT_THAT(error.what(), HasSubstr(c.file + ":" + std::to_string(c.line) + ": "));
    EXPECT_THAT(error.what(), HasSubstr(c.expected));
  }
  EXPECT_TRUE(engine_.Roots().empty()) << "a failed copy must leave nothing behind";
  // Running a frame afterwards shows that the engine still works and holds no pending work for
  // objects from the failed copy.
  engine_.Frame(1.0f / 60);
}

// The line is that of the element at fault, counted from 1. UnknownField has a blank line before
// its component, so it expects 4 and not 3. TwoRoots expects 1, because the complaint is about
// what <Template> contains and not about either object.
INSTANTIATE_TEST_SUITE_P(
    Files, TemplateBadFileTest,
    ::testing::Values(
        BadFileCase{"MalformedXml", "<Template>\n  <Object name=\"A\">\n  </Objekt>\n</Template>\n",
                    3, "expected well-formed XML"},
        BadFileCase{"WrongRoot", "<Prefab>\n  <Object name=\"A\"/>\n</Prefab>\n", 1,
                    "expected root element <Template>, found <Prefab>"},
        BadFileCase{"UnknownComponentType",
                    "<Template>\n  <Object name=\"A\">\n    <Component type=\"NoSuchThing\"/>\n"
                    "  </Object>\n</Template>\n",
                    3, "expected a known component type, found \"NoSuchThing\""},
        BadFileCase{"UnknownField",
                    "<Template>\n  <Object name=\"A\">\n\n    <Component "
                    "type=\"TemplateTestProbe\" sped=\"3\"/>\n"
                    "  </Object>\n</Template>\n",
                    4, "expected a field of TemplateTestProbe, found \"sped\""},
        BadFileCase{"FieldValueThatDoesNotParse",
                    "<Template>\n  <Object name=\"A\">\n    <Object name=\"B\">\n"
                    "      <Component type=\"TemplateTestProbe\" speed=\"fast\"/>\n"
                    "    </Object>\n  </Object>\n</Template>\n",
                    4, "expected a number, found \"fast\" in field speed of TemplateTestProbe"},
        BadFileCase{"IntegerWithTwoSigns",
                    "<Template>\n  <Object name=\"A\">\n    <Component type=\"TemplateTestProbe\" "
                    "count=\"+-3\"/>\n"
                    "  </Object>\n</Template>\n",
                    3, "expected an integer, found \"+-3\""},
        BadFileCase{"NumberThatIsNotFinite",
                    "<Template>\n  <Object name=\"A\">\n    <Component type=\"TemplateTestProbe\" "
                    "speed=\"nan\"/>\n"
                    "  </Object>\n</Template>\n",
                    3, "expected a number, found \"nan\""},
        BadFileCase{"VectorWithOneNumber",
                    "<Template>\n  <Object name=\"A\">\n    <Component type=\"TemplateTestProbe\" "
                    "offset=\"3\"/>\n"
                    "  </Object>\n</Template>\n",
                    3, "expected two numbers"},
        BadFileCase{"PathThatNamesNothing",
                    "<Template>\n  <Object name=\"A\">\n    <Component type=\"TemplateTestProbe\" "
                    "target=\"Missing/Child\"/>\n"
                    "  </Object>\n</Template>\n",
                    3, "expected a path to an object of this file, found \"Missing/Child\""},
        BadFileCase{"PathAboveTheFileRoot",
                    "<Template>\n  <Object name=\"A\">\n    <Component type=\"TemplateTestProbe\" "
                    "target=\"..\"/>\n"
                    "  </Object>\n</Template>\n",
                    3, "expected a path to an object of this file"},
        BadFileCase{"ComponentReferenceToAnObjectWithoutIt",
                    "<Template>\n  <Object name=\"A\">\n    <Component type=\"TemplateTestProbe\" "
                    "peer=\"B\"/>\n"
                    "    <Object name=\"B\">\n      <Component type=\"TemplateTestOther\"/>\n    "
                    "</Object>\n"
                    "  </Object>\n</Template>\n",
                    3, "to carry that component"},
        BadFileCase{"UnknownAttribute",
                    "<Template>\n  <Object name=\"A\">\n    <Object name=\"B\" colour=\"red\"/>\n"
                    "  </Object>\n</Template>\n",
                    3, "found \"colour\""},
        BadFileCase{"TemplateAttributeOnAnObject",
                    "<Template>\n  <Object name=\"A\" template=\"Parts/Plain\"/>\n</Template>\n", 2,
                    "found \"template\""},
        BadFileCase{"AttributeValueThatDoesNotParse",
                    "<Template>\n  <Object name=\"A\" x=\"left\"/>\n</Template>\n", 2,
                    "expected a number in x, found \"left\""},
        BadFileCase{"ActiveThatIsNotAFlag",
                    "<Template>\n  <Object name=\"A\" active=\"yes\"/>\n</Template>\n", 2,
                    "expected true or false in active, found \"yes\""},
        BadFileCase{
            "InstanceOfAMissingTemplate",
            "<Template>\n  <Object name=\"A\">\n    <Instance template=\"Nowhere/Thing\"/>\n"
            "  </Object>\n</Template>\n",
            3, "expected a template at \"Prefabs/Nowhere/Thing\""},
        BadFileCase{"InstanceWithoutATemplate",
                    "<Template>\n  <Object name=\"A\">\n    <Instance name=\"B\"/>\n  "
                    "</Object>\n</Template>\n",
                    3, "expected a template attribute"},
        BadFileCase{"InstanceOfABrokenTemplate",
                    "<Template>\n  <Instance template=\"Parts/Broken\"/>\n</Template>\n", 3,
                    "expected well-formed XML", "Prefabs/Parts/Broken.prefab"},
        BadFileCase{"MissingName",
                    "<Template>\n  <Object name=\"A\">\n    <Object tag=\"Enemy\"/>\n  "
                    "</Object>\n</Template>\n",
                    3, "expected a name attribute on <Object>"},
        BadFileCase{"UnknownElement",
                    "<Template>\n  <Object name=\"A\">\n    <Objet name=\"B\"/>\n  "
                    "</Object>\n</Template>\n",
                    3, "expected <Object>, <Instance> or <Component>, found <Objet>"},
        BadFileCase{"ComponentOutsideAnObject",
                    "<Template>\n  <Component type=\"TemplateTestOther\"/>\n  <Object "
                    "name=\"A\"/>\n</Template>\n",
                    2, "expected <Object> or <Instance>, found <Component>"},
        BadFileCase{"TwoRoots",
                    "<Template>\n  <Object name=\"A\"/>\n  <Object name=\"B\"/>\n</Template>\n", 1,
                    "expected exactly one <Object> or <Instance> in <Template>"}),
    test::CaseName());

// A template of `depth` objects nested one in the next, one a line from line 2, with
// `innermost` inside the last.
std::string NestedTemplate(int depth, const std::string& innermost = "") {
  std::string text = "<Template>\n";
  // Level n lands on line n + 2, since <Template> takes the first line and numbering starts at L0.
  for (int level = 0; level < depth; ++level)
    text += "<Object name=\"L" + std::to_string(level) + "\">\n";
  // Lands on line depth + 2, after the last opening tag. Text passed in should end with its own
  // newline to keep one element a line.
  text += innermost;
  for (int level = 0; level < depth; ++level) text += "</Object>\n";
  return text + "</Template>\n";
}

TEST_F(TemplateLoaderTest, ObjectsNestedToTheLimitAreCopiedAndDestroyedAndOneMoreIsRefused) {
  constexpr int kLimit = TemplateLoader::kMaxNesting;
  Write("Prefabs/Deep.prefab", NestedTemplate(kLimit));
  Write("Prefabs/Deeper.prefab", NestedTemplate(kLimit + 1));

  const auto copy = Instantiate("Prefabs/Deep");
  // The limit must be low enough for more than reading: the frame and the destruction below also
  // have to cope with a tree of full depth.
  engine_.Frame(1.0f / 60);
  // Names count from L0, so the innermost object of a tree 100 deep is L99.
  EXPECT_TRUE(engine_.Find("L" + std::to_string(kLimit - 1)));
  engine_.DestroyImmediate(copy);
  EXPECT_TRUE(engine_.Roots().empty());

  try {
    engine_.Templates().LoadTemplate("Prefabs/Deeper");
    FAIL() << "expected a DataError";
  } catch (const DataError& error) {
    EXPECT_THAT(error.File(), HasSubstr("Prefabs/Deeper.prefab"));
    // With a limit of 100, the object too many is L100, and its line is 100 + 2 = 102.
    EXPECT_EQ(error.Line(), kLimit + 2);  // the first object past the limit
    EXPECT_THAT(error.what(), HasSubstr("expected objects nested at most 100 deep"));
  }
}

TEST_F(TemplateLoaderTest, NestingCountsTheObjectsOfNestedTemplates) {
  // A chain of templates, each one object holding the next.
  for (int link = 0; link < 150; ++link) {
    // Links 0 to 149 hold nothing but an <Instance> of the next link, and only link 150 has an
    // <Object>. The refusal must therefore come from how deep the templates go, not from nested
    // <Object> elements in one file.
    Write("Prefabs/Chain/" + std::to_string(link) + ".prefab",
          "<Template>\n<Instance template=\"Chain/" + std::to_string(link + 1) +
              "\"/>\n</Template>\n");
  }
  Write("Prefabs/Chain/150.prefab", NestedTemplate(1));
  EXPECT_THROW(engine_.Templates().LoadTemplate("Prefabs/Chain/0"), DataError);

  // A template read on its own first is counted again where it is copied in.
  Write("Prefabs/Half.prefab", NestedTemplate(60));
  // Neither file breaks the limit alone, with 60 objects in one and 50 in the other. Together they
  // reach 50 + 60 = 110, so the depth must be added up at the place where Half is put in.
  Write("Prefabs/Outer.prefab", NestedTemplate(50, "<Instance template=\"Half\"/>\n"));
  ASSERT_NE(engine_.Templates().LoadTemplate("Prefabs/Half"), nullptr);
  try {
    engine_.Templates().LoadTemplate("Prefabs/Outer");
    FAIL() << "expected a DataError";
  } catch (const DataError& error) {
    EXPECT_THAT(error.File(), HasSubstr("Prefabs/Outer.prefab"));
    EXPECT_EQ(error.Line(), 52);
    EXPECT_THAT(error.what(), HasSubstr("found \"Prefabs/Half\" reaching 110 here"));
  }
  EXPECT_TRUE(engine_.Roots().empty());
}

TEST_F(TemplateLoaderTest, BadSceneLeavesNothingOfItBehind) {
  Write("Scenes/Broken.scene", R"(<Scene>
  <Object name="Fine">
    <Component type="TemplateTestProbe" label="fine"/>
  </Object>
  <Object name="Faulty">
    <Component type="TemplateTestProbe" count="many"/>
  </Object>
</Scene>)");
  // Exists before the scene is added, so the checks at the end show that clearing up a failed
  // scene does not touch objects from elsewhere.
  const auto keeper = engine_.CreateObject("Keeper");

  try {
    engine_.AddScene("Broken");
    FAIL() << "expected a DataError";
  } catch (const DataError& error) {
    EXPECT_THAT(error.File(), HasSubstr("Scenes/Broken.scene"));
    EXPECT_EQ(error.Line(), 6);
  }
  ASSERT_EQ(engine_.Roots().size(), 1u);
  // Compares the object itself, so a root that merely has the same name would not pass.
  EXPECT_EQ(engine_.Roots().front().get(), keeper.Get());
}

}  // namespace
}  // namespace lanehold
