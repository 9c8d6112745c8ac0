#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Script.h"
#include "core/Master.h"
#include "platform/UiTestScene.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextureWidget.h"
#include "profile/Profile.h"
#include "profile/StatsController.h"
#include "support/MenuProgress.h"
#include "support/ScriptedRun.h"
#include "support/TestSupport.h"
#include "ui/dialogs/DialogController.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIControllerMenu.h"

namespace lanehold {

// Stands for the energy dialog, which belongs to the stats: it keeps what it was opened with.
class MenuTestEnergyDialog : public DialogController {
 public:
  static inline std::vector<std::vector<std::string>> openings;
  void OnOpen(const std::vector<std::string>& arguments, std::function<void()>) override {
    openings.push_back(arguments);
  }
};

namespace test {

inline constexpr const char* kEnergyDialogTemplate = R"(<Template>
  <Object name="FillEnergyDialog"><Component type="Panel" depth="100"/><Component type="MenuTestEnergyDialog"/></Object>
</Template>)";

// The real menu scene on the start-up objects, over a level table of 40 levels, with the
// player's progress stored before the game starts and the event log kept in a scratch folder.
class MenuTestScene : public testing::Test {
 protected:
  void SetUp() override {
    MenuTestEnergyDialog::openings.clear();
    engine_.WriteResource("Data/Levels/LevelData.xml", LevelTableOfLength(40));
    engine_.WriteResource("Prefabs/UI/Dialogs/FillEnergyDialog.prefab", kEnergyDialogTemplate);
    ASSERT_TRUE(engine_->Events().Open(logs_.Path() / "events.jsonl"));
  }

  // Opens the menu for a player who completed `lastLevel` levels with these stars.
  void OpenMenu(int lastLevel = 0, const std::map<int, int>& stars = {}) {
    StoreProgress(engine_->SecurePrefs(), lastLevel, stars);
    engine_.AddStartupObjects();
    engine_->AddScene("Menu");
    engine_.Frames(2);
    menu_ = Screens::UIMenu.Get();
    ASSERT_NE(menu_, nullptr);
    ASSERT_NE(Profile::Stats.Get(), nullptr);
  }

  void Seconds(float seconds) { engine_.Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  GameObject& Named(const std::string& name) {
    GameObject* found = Master::GetChildByName(menu_->uiRoot.Get(), name);
    if (!found) found = engine_->Find(name).Get();
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  GameObject* Slot(int level) {
    return Master::GetChildByName(&Named("LevelButtons"), std::to_string(level));
  }
  GameObject* ButtonOf(int level) { return Slot(level)->Child(0); }
  std::string Texture(GameObject& object, const char* child) {
    return Master::GetComponentOfChild<TextureWidget>(&object, child)->texture;
  }
  std::string Text(const char* name) { return Named(name).GetComponent<Label>()->text; }

  // Presses and releases the pointer on the object, where the script's taps would.
  void Tap(GameObject& object) {
    const auto screen = ScreenPointOf(engine_.Get(), object);
    ASSERT_TRUE(screen) << object.Name() << " is not on screen";
    TapAt(engine_.Get(), *screen);
  }
  void Tap(const std::string& name) { Tap(Named(name)); }

  std::vector<LoggedEvent> Events() const { return ReadEventLog(logs_.Path() / "events.jsonl"); }

  TestEngine engine_;
  ScratchDir logs_;
  UIControllerMenu* menu_ = nullptr;
};

}  // namespace test
}  // namespace lanehold
