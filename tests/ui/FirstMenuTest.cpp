// The title screen's "More games" button, which leads to the maker's page of the platform only
// when the build names one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Script.h"
#include "core/Master.h"
#include "platform/UiTestScene.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIController.h"

namespace lanehold {
namespace {

// One row of the table: the address put into the settings, and whether the button must then be
// visible.
struct MoreGamesCase : test::Named {
  const char* address;  // the Android developer page of the build settings
  bool shown;
};

class MoreGamesTest : public testing::TestWithParam<MoreGamesCase> {};

TEST_P(MoreGamesTest, TheButtonShowsOnlyWithAnAddressAndOpensIt) {
  const MoreGamesCase& c = GetParam();
  test::TestEngine engine;
  // Written before the start-up objects and the title scene are made, so that they are built with
  // this row's address.
  engine.WriteResource("Settings.xml",
                       test::ShippedSettingsWith("GooglePlayDeveloperStore", c.address));
  std::vector<std::string> opened;
  // Stands in for the platform's browser: it records the address and reports success, so nothing
  // leaves the test.
  engine->App().SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  engine.AddStartupObjects();
  engine->AddScene("FirstMenu");
  engine.Frames(2);
  ASSERT_TRUE(Screens::UI);
  GameObject* more = Master::GetChildByName(Screens::UI->uiRoot.Get(), "Button_More");
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->ActiveInHierarchy(), c.shown);
  // A hidden button has no place on the screen to tap, so its row ends here.
  if (!c.shown) return;
  const auto screen = ScreenPointOf(engine.Get(), *more);
  ASSERT_TRUE(screen);
  test::TapAt(engine.Get(), *screen);
  // Comparing the whole list also proves that one tap opens the page once, not twice.
  EXPECT_EQ(opened, std::vector<std::string>{c.address});
}

INSTANTIATE_TEST_SUITE_P(Table, MoreGamesTest,
                         testing::Values(MoreGamesCase{"NoAddress", "", false},
                                         MoreGamesCase{
                                             "AnAddress",
                                             "https://play.google.com/store/apps/dev?id=1", true}),
                         test::CaseName());

}  // namespace
}  // namespace lanehold
