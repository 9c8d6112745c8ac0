#pragma once

// A running battle of the real battlefield for the tests of units, their bullets and their
// cards: three lanes of four build positions, a wave that never comes, and zombies and units
// placed where a test wants them. The unit templates, their overlay and the card are the
// shipped ones; the tables, the animation timings, the bullets and the zombies are the test's
// own, so that what a test counts depends only on the rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/flow/LaneController.h"
#include "battle/units/UnitController.h"
#include "battle/zombies/EnemyController.h"
#include "core/Master.h"
#include "platform/UiTestScene.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "support/ScriptedRun.h"
#include "support/SoundFiles.h"
#include "support/TestSupport.h"

namespace lanehold::test {

inline constexpr float kPixel = 1.0f / 360.0f;

// A row of the unit table; stats are the table's (a unit fights with 1.5 times Health, Damage,
// Range and Critical).
struct UnitRow {
  std::string id;
  float health = 100;
  float damage = 10;
  float attackSpeed = 0;  // a shot every 7 s: one shot to look at
  float range = 200;      // 3 world units once fighting: the whole lane
  float critical = 0;
  int magazine = 5;
  int shotsToUpgrade = 20;
  int price = 50;
  float cooldown = 2;
  int unlockAtLevel = 1;

  std::string Xml() const {
    const auto number = [](float value) { return std::to_string(value); };
    return "<Unit><UnitID>" + id + "</UnitID><Health>" + number(health) + "</Health><Damage>" +
           number(damage) + "</Damage><AttackSpeed>" + number(attackSpeed) +
           "</AttackSpeed><Range>" + number(range) + "</Range><Critical>" + number(critical) +
           "</Critical><NumberOfAmmoToReload>" + std::to_string(magazine) +
           "</NumberOfAmmoToReload><NumberOfShootToUpgrade>" + std::to_string(shotsToUpgrade) +
           "</NumberOfShootToUpgrade><Price>" + std::to_string(price) +
           "</Price><TimeCountdownSelect>" + number(cooldown) +
           "</TimeCountdownSelect><UnlockAtLevel>" + std::to_string(unlockAtLevel) +
           "</UnlockAtLevel></Unit>";
  }
};

inline std::string UnitTable(const std::vector<UnitRow>& rows) {
  std::string xml = "<UnitDataCollection><Units>";
  for (const auto& row : rows) xml += row.Xml();
  return xml + "</Units></UnitDataCollection>";
}

// Shot 0.1 s, reload 0.6 s (1 s at the reload's speed 0.6), fall 0.3 s.
inline constexpr const char* kUnitAnimation = R"(<Animation>
  <State name="Idle" fps="10"><Frame sprite="Idle/0"/><Frame sprite="Idle/1"/></State>
  <State name="Shoot" fps="10" loop="false"><Frame sprite="Shoot/0"/></State>
  <State name="Reload" fps="10" loop="false"><Frame sprite="R/0"/><Frame sprite="R/1"/>
    <Frame sprite="R/2"/><Frame sprite="R/3"/><Frame sprite="R/4"/><Frame sprite="R/5"/></State>
  <State name="Dead" fps="10" loop="false"><Frame sprite="D/0"/><Frame sprite="D/1"/>
    <Frame sprite="D/2"/></State>
</Animation>)";

// A bullet that stays where it was made and touches nothing: its life is its unit's to end.
inline constexpr const char* kStillBullet = R"(<Template>
  <Object name="TestBullet"><Component type="BulletController" movement="Fixed"/></Object>
</Template>)";

// A zombie with a body and a weapon, without pictures.
inline constexpr const char* kTestZombie = R"(<Template>
  <Object name="TestZombie" tag="Enemy" layer="Gameplay">
    <Component type="EnemyController" enemyID="%s"/>
    <Component type="Animator" controller="Enemy"/>
    <Component type="BoxCollider" size="60 110" offset="0 55" isTrigger="true" category="Enemy"/>
    <Object name="Sprite"><Component type="SpriteRenderer" size="160 160" pivot="Bottom"/></Object>
    <Object name="Weapon" tag="WeaponEnemy" x="-85" y="55"><Component type="BoxCollider" size="90 80" isTrigger="true" category="WeaponEnemy"/></Object>
    <Object name="FreezeEffect"><Component type="TextureWidget" fillKind="Vertical"/></Object>
    <Object name="HealthBar">
      <Component type="Slider" foreground="Fill"/>
      <Object name="Fill"><Component type="TextureWidget" pivot="Left"/></Object>
    </Object>
  </Object>
</Template>)";

// STILL stands and never strikes; STRIKER stands and strikes every 0.2 s what is within 1.5
// world units in front of it.
inline constexpr const char* kTestZombies = R"(<EnemyDataCollection><Enemies>
  <Enemy><EnemyID>STILL</EnemyID><Health>1000</Health><Damage>0</Damage><MoveSpeed>0</MoveSpeed>
    <AttackSpeed>0</AttackSpeed><Range>0</Range><CoinDrop>0</CoinDrop></Enemy>
  <Enemy><EnemyID>STRIKER</EnemyID><Health>1000</Health><Damage>10</Damage><MoveSpeed>0</MoveSpeed>
    <AttackSpeed>80</AttackSpeed><Range>150</Range><CoinDrop>0</CoinDrop></Enemy>
</Enemies></EnemyDataCollection>)";

inline constexpr const char* kBattleLevel =
    "<LevelDataCollection><Levels><Level><NumberOfLanes>3</NumberOfLanes>"
    "<NumberOfPositionsCanBuildUnitInLane>4</NumberOfPositionsCanBuildUnitInLane>"
    "<NumberOfUnitsAllowedDead>3</NumberOfUnitsAllowedDead><InitialGold>100</InitialGold>"
    "<Waves><Wave><Sequences><Sequence><Time>3600</Time><Enemies><Enemy><EnemyID>STILL</EnemyID>"
    "<Lane>1</Lane></Enemy></Enemies></Sequence></Sequences></Wave></Waves>"
    "</Level></Levels></LevelDataCollection>";

// The base behaviour on the shipped body and overlay: one bullet a shot.
inline constexpr const char* kBaseUnit = R"(<Template>
  <Instance template="Characters/Units/Unit Body" name="Unit_T">
    <Component type="UnitController" unitID="T"/>
    <Object name="NormalSpawnBullet" x="50" y="50"/>
    <Object name="UpgradeSpawnBullet" x="60" y="50"/>
  </Instance>
</Template>)";

class UnitTestScene : public testing::Test {
 protected:
  // Writes the test's resources; the battle starts with Start.
  void SetUp() override {
    engine_.WriteResource("Data/Characters/EnemyData.xml", kTestZombies);
    engine_.WriteResource("Data/Levels/LevelData.xml", kBattleLevel);
    engine_.WriteResource("Animations/Unit.anim", kUnitAnimation);
    engine_.WriteResource("Prefabs/Characters/Units/Unit_T.prefab", kBaseUnit);
    for (const char* id : {"STILL", "STRIKER"}) {
      std::string text = kTestZombie;
      text.replace(text.find("%s"), 2, id);
      engine_.WriteResource(std::string("Prefabs/Characters/Enemies/Enemy_") + id + ".prefab",
                            text);
    }
    for (const char* id : {"T", "01", "02", "03", "04", "05", "06", "07", "08"}) {
      for (const char* variant : {"", "_Upgrade"}) {
        engine_.WriteResource(std::string("Prefabs/Bullets/Bullet_") + id + variant + ".prefab",
                              kStillBullet);
      }
    }
    for (const char* sound : {"snd_unitNeedReload", "snd_unitReload", "snd_unitDead", "snd_buy",
                              "snd_unitUpgrading", "snd_unitSet1", "snd_unitSet2"}) {
      engine_.WriteResource(std::string("Audios/Sounds/") + sound + ".wav", PcmWav(0.05));
    }
    engine_.WriteResource("Scenes/Battlefield.scene",
                          R"(<Scene><Instance template="Battle/Gameplay Root"/></Scene>)");
  }

  void Start(const std::vector<UnitRow>& units) {
    engine_.WriteResource("Data/Characters/UnitData.xml", UnitTable(units));
    ASSERT_TRUE(engine_->Events().Open(logs_.Path() / "events.jsonl"));
    engine_.AddStartupObjects();
    engine_->AddScene("Battlefield");
    // No gold from the timer: gold changes only where a test makes it change.
    Battle::Gameplay->timePerGold = 1000;
    engine_.Frames(1);
    ASSERT_TRUE(Master::isGameStart);
  }

  // The world position of a build position (0-based) of a lane.
  Vec2 PositionOf(int lane, int index) const {
    return Battle::Lane->positionOfLane.at(lane)->Child(index)->Position();
  }

  // A unit of the kind standing at the world position, placed in the lane and running, as a
  // card places it after the unit's first frame.
  UnitController& Place(const std::string& id, int lane, Vec2 world) {
    const auto blueprint = Master::GetUnitPrefabByID(id);
    EXPECT_TRUE(blueprint) << id;
    const Ref<GameObject> unit =
        engine_->Instantiate(*blueprint, Battle::Gameplay->unitsRoot.Get());
    unit->SetPosition(world);
    engine_.Frames(1);
    auto* controller = unit->GetComponent<UnitController>();
    Battle::Lane->SetCharacterAtLane(*unit, lane);
    controller->status.CurrentLane = lane;
    controller->SetActive(true);
    return *controller;
  }
  UnitController& Place(const std::string& id, int lane = 2) {
    return Place(id, lane, PositionOf(lane, 0));
  }

  // A zombie of the kind registered in the lane, `dx` design pixels to the right of the world
  // point (and `dy` above it).
  EnemyController& Zombie(const std::string& kind, int lane, Vec2 at, float dx, float dy = 0) {
    const auto blueprint = Master::GetEnemyPrefabByID(kind);
    const Ref<GameObject> zombie =
        engine_->Instantiate(*blueprint, Battle::Gameplay->enemiesRoot.Get());
    zombie->SetPosition(at + Vec2{dx * kPixel, dy * kPixel});
    auto* controller = zombie->GetComponent<EnemyController>();
    controller->status.CurrentLane = lane;
    Battle::Lane->SetCharacterAtLane(*zombie, lane);
    return *controller;
  }
  EnemyController& ZombieBefore(const UnitController& unit, float dx = 150,
                                const std::string& kind = "STILL") {
    return Zombie(kind, unit.status.CurrentLane, unit.Object().Position(), dx);
  }

  // Where a battlefield object shows on the screen.
  Vec2 ScreenOf(const GameObject& object, Vec2 offsetPixels = {}) const {
    return Battle::Gameplay->myCamera->WorldToScreen(object.Position() + offsetPixels * kPixel);
  }
  // A point inside the unit's body, where a finger reaches it.
  Vec2 ScreenOfUnit(const UnitController& unit) const { return ScreenOf(unit.Object(), {0, 40}); }
  void Tap(const UnitController& unit) {
    const Vec2 at = ScreenOfUnit(unit);
    TapAt(engine_.Get(), at);
    IdleFrame(engine_.Get(), at);
  }

  void Seconds(double seconds) { engine_.Frames(static_cast<int>(seconds * 60 + 0.5)); }
  double Now() { return engine_->GetClock().Time(); }
  int Gold() const { return Battle::Gameplay->gold; }
  void SetGold(int gold) { Battle::Gameplay->SetGold(gold, "test"); }

  std::vector<LoggedEvent> Events(const std::string& name) const {
    return EventsNamed(ReadEventLog(logs_.Path() / "events.jsonl"), name);
  }
  int Sounds(const std::string& name) const {
    int count = 0;
    for (const auto& sound : Events("sound")) count += sound.Field("name") == name ? 1 : 0;
    return count;
  }

  ScratchDir logs_;
  TestEngine engine_;
};

}  // namespace lanehold::test
