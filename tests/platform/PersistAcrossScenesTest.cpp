/*
 * Checks that an object marked to persist, and its child, outlive the loading of another scene
 * while an unmarked object dies.
 */
#include "platform/scene/PersistAcrossScenes.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace lanehold {
namespace {

TEST(PersistAcrossScenesTest, KeepsItsObjectAcrossASceneLoadWhileOthersDie) {
  test::TestEngine engine;
  engine.WriteResource("Scenes/A.scene", R"(<Scene>
      <Object name="Kept"><Component type="PersistAcrossScenes"/><Object name="KeptChild"/></Object>
      <Object name="Dropped"/>
    </Scene>)");
  engine.WriteResource("Scenes/B.scene", R"(<Scene><Object name="New"/></Scene>)");
  engine->AddScene("A");
  // Taken before the load: this reference turns false once the object is gone, a stronger proof
  // than a failed search by name.
  const auto dropped = engine->Find("Dropped");
  engine->LoadScene("B");
  engine.Frames(1);
  EXPECT_TRUE(engine->Find("Kept"));
  EXPECT_TRUE(engine->Find("KeptChild"));
  EXPECT_TRUE(engine->Find("New"));
  EXPECT_FALSE(dropped);
  EXPECT_EQ(engine->SceneName(), "B");
}

}  // namespace
}  // namespace lanehold
