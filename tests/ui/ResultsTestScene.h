// A battle scene small enough for the results screens: the wave and battle controllers beside the
// real HUD (the screen every results dialog opens on), the player's stats, the sounds the
// dialogs play and an event log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/zombies/EnemyController.h"
#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/Tables.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Widget.h"
#include "profile/Profile.h"
#include "profile/StatsController.h"
#include "support/SoundFiles.h"
#include "support/TestSupport.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIController.h"
#include "ui/screens/UIControllerGameplay.h"

namespace lanehold::test {

// A level that allows five lost units and brings one zombie of the shipped kind "01": an endless
// one after 1000 s, so its battle never ends by itself; another at once, for the test to kill
// (KillZombies) and win.
inline std::string TestLevel(bool endless) {
  return std::string(
             "<Level><NumberOfLanes>3</NumberOfLanes>"
             "<NumberOfPositionsCanBuildUnitInLane>5</NumberOfPositionsCanBuildUnitInLane>"
             "<NumberOfUnitsAllowedDead>5</NumberOfUnitsAllowedDead><InitialGold>150</"
             "InitialGold><Waves><Wave><Sequences><Sequence><Time>") +
         (endless ? "1000" : "0") +
         "</Time><Enemies><Enemy><EnemyID>01</EnemyID><Lane>1</Lane></Enemy></Enemies>"
         "</Sequence></Sequences></Wave></Waves></Level>";
}

inline std::string LevelTable(int levels, bool endless = true) {
  std::string xml = "<LevelDataCollection><Levels>";
  for (int i = 0; i < levels; ++i) xml += TestLevel(endless);
  return xml + "</Levels></LevelDataCollection>";
}

class ResultsTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  // Starts the battle scene on `level` of the table.
  void Start(const std::string& table = LevelTable(3), int level = 1) {
    engine_.WriteResource("Data/Levels/LevelData.xml", table);
    engine_.WriteResource("Scenes/ResultsBattle.scene", R"(<Scene>
        <Object name="Gameplay Root" layer="Gameplay" scale="0.00277777778">
          <Component type="LevelController"/>
          <Component type="GameplayController"/>
        </Object>
        <Instance template="UI/Gameplay HUD"/>
      </Scene>)");
    for (const char* sound :
         {"snd_victory_2", "snd_defeat", "snd_showStar", "snd_getReward", "snd_unlockUnit",
          "snd_specialDialog", "snd_showHideDialog", "snd_click", "snd_transition"}) {
      engine_.WriteResource(std::string("Audios/Sounds/") + sound + ".wav", PcmWav(0.1));
    }
    ASSERT_TRUE(engine_->Events().Open(logFolder_.Path() / "events.jsonl"));
    engine_.AddStartupObjects();
    Tables::LevelData->currentLevel = level;
    engine_->LoadScene("ResultsBattle");
    engine_.Frames(2);
    ASSERT_TRUE(Screens::UI && Screens::UIGameplay && Battle::Gameplay && Profile::Stats);
  }

  StatsController& Stats() { return *Profile::Stats; }
  void Seconds(float seconds) { engine_.Frames(static_cast<int>(seconds * 60 + 0.5f)); }
  // Every zombie on the field takes a hit no zombie survives.
  void KillZombies() {
    std::vector<EnemyController*> zombies;
    const auto collect = [&](const auto& self, const GameObject& object) -> void {
      if (auto* enemy = object.GetComponent<EnemyController>()) zombies.push_back(enemy);
      for (const auto& child : object.Children()) self(self, *child);
    };
    for (const auto& root : engine_->Roots()) collect(collect, *root);
    for (EnemyController* zombie : zombies) zombie->GetHit(1e6f, false);
  }

  // The open dialog of that name, or nullptr.
  static GameObject* Showing(const std::string& name) {
    for (const auto& dialog : UIController::Dialog::listDialogShowing) {
      if (dialog && dialog->Name() == name) return dialog.Get();
    }
    return nullptr;
  }

  // Presses and releases the pointer on the middle of the named widget, as its camera shows it.
  void Tap(const std::string& name) {
    const Ref<GameObject> object = engine_->Find(name);
    ASSERT_TRUE(object) << name;
    const Camera* camera = CameraShowing(engine_.Get(), *object);
    ASSERT_NE(camera, nullptr) << name << " is on no camera's layer";
    const Vec2 screen = camera->WorldToScreen(object->GetComponent<Widget>()->WorldCenter());
    Input& input = engine_->GetInput();
    input.Feed({.pointerDown = true, .pressed = true, .position = screen});
    engine_->Frame(kFrame);
    input.Feed({.released = true, .position = screen});
    engine_->Frame(kFrame);
    input.Feed({.position = screen});
  }

  // The event log's lines of that event, in order.
  std::vector<std::string> Events(const std::string& event) const {
    std::vector<std::string> lines;
    const std::string needle = "\"event\": \"" + event + "\"";
    std::string all = ReadFile(logFolder_.Path() / "events.jsonl");
    std::size_t start = 0;
    while (start < all.size()) {
      const std::size_t end = all.find('\n', start);
      const std::string line = all.substr(start, end - start);
      if (line.find(needle) != std::string::npos) lines.push_back(line);
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return lines;
  }

  TestEngine engine_;
  ScratchDir logFolder_;
};

}  // namespace lanehold::test
