/*
 * Taps one object of a scratch title scene and checks which scene the engine is in a frame later.
 * The test parameter becomes the object's name, the only thing that differs between the cases.
 */
#include "ui/widgets/ButtonController.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/UiTestScene.h"
#include "platform/scene/Engine.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

// The start-up objects' touch router delivers a tap on a title-screen object to its handler.
class ButtonControllerTest : public testing::TestWithParam<std::string> {
 protected:
  ButtonControllerTest() {
    // The overlay is searched before the shipped resources, so a touch that loads Play gets this
    // one-object scene instead of the real battle.
    engine_.WriteResource("Scenes/Play.scene",
                          R"(<Scene><Object name="Battle Stand-In"/></Scene>)");
    engine_.WriteResource("Scenes/Title.scene", R"(<Scene>
      <Object name="UI Root" layer="UI" scale="0.00277777778">
        <Object name="Camera"><Component type="Camera" depth="10" layers="UI"/></Object>
        <Object name=")" + GetParam() + R"(" x="-500" y="-250">
          <Component type="BoxCollider" size="160 90"/>
          <Component type="ButtonController"/>
        </Object>
      </Object>
    </Scene>)");
    engine_.AddStartupObjects();
    engine_->LoadScene("Title");
    engine_.Frames(1);
  }

  test::TestEngine engine_;
};

// The tap lands on the centre of the 160 by 90 collider. Button_GoToLevel2 begins with the
// shortcut's whole name, so matching by prefix would fail here.
TEST_P(ButtonControllerTest, OnlyTheGoToLevelShortcutLoadsTheBattleWhenTouched) {
  test::TapAt(engine_.Get(), test::ScreenOf({-500, -250}));
  engine_.Frames(1);
  const bool shortcut = GetParam() == "Button_GoToLevel";
  EXPECT_EQ(engine_->SceneName(), shortcut ? "Play" : "Title");
  EXPECT_EQ(static_cast<bool>(engine_->Find("Battle Stand-In")), shortcut);
}

INSTANTIATE_TEST_SUITE_P(Names, ButtonControllerTest,
                         testing::Values("Button_GoToLevel", "Button_GoToLevel2", "Button_Play"));

}  // namespace
}  // namespace lanehold
