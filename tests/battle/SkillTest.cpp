// The battle's skills: the card row beside the unit cards, in table order, locked ones locked; a
// card ignores presses before the battle runs, while it cools down and while locked; the blast
// charge laid on a free build position hurts only the first zombie that touches it, and is taken
// back when let go elsewhere; the frost ring reaches Raridus / 100 - 0.08 world units and leaves
// the freeze-proof kind walking; the air strike's plane drops a rocket every 0.08 s only inside
// its window, each landing 150 px right of where it was dropped, and leaves at the right edge; a
// cooldown of TimeCountdown drains in 25 steps of 0.02 s a second of it. Every cast counts its
// quest.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "app/Script.h"
#include "battle/UnitTestScene.h"
#include "battle/cards/SkillSelect.h"
#include "battle/cards/UnitSelect.h"
#include "battle/flow/Battle.h"
#include "battle/flow/LevelController.h"
#include "battle/skills/Skill_01.h"
#include "battle/skills/Skill_02.h"
#include "battle/skills/Skill_03.h"
#include "battle/skills/Skill_03_Ariplane.h"
#include "battle/skills/Skill_03_Rocket.h"
#include "core/QuestProgress.h"
#include "core/TouchController.h"
#include "data/LevelDataController.h"
#include "data/SkillDataController.h"
#include "data/Tables.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/Widget.h"

namespace lanehold {
namespace {

using test::kPixel;

// The blast charge opens at level 1 with 2 s of cooldown, the frost ring too with 10 s, the air
// strike at level 5.
constexpr const char* kSkillTable = R"(<SkillDataCollection><Skills>
  <Skill><SkillID>01</SkillID><TimeCountdown>2</TimeCountdown><UnlockAtLevel>1</UnlockAtLevel>
    <Damage>30</Damage></Skill>
  <Skill><SkillID>02</SkillID><TimeCountdown>10</TimeCountdown><UnlockAtLevel>1</UnlockAtLevel>
    <FreezeTime>2</FreezeTime><Raridus>25</Raridus></Skill>
  <Skill><SkillID>03</SkillID><TimeCountdown>4</TimeCountdown><UnlockAtLevel>5</UnlockAtLevel>
    <Range>40</Range><Damage>40</Damage></Skill>
</Skills></SkillDataCollection>)";

// STILL stands, PARKA stands and refuses freezes.
constexpr const char* kZombies = R"(<EnemyDataCollection><Enemies>
  <Enemy><EnemyID>STILL</EnemyID><Health>1000</Health><Damage>0</Damage><MoveSpeed>0</MoveSpeed>
    <AttackSpeed>0</AttackSpeed><Range>0</Range><CoinDrop>0</CoinDrop></Enemy>
  <Enemy><EnemyID>PARKA</EnemyID><Health>1000</Health><Damage>0</Damage><MoveSpeed>0</MoveSpeed>
    <AttackSpeed>0</AttackSpeed><Range>0</Range><CoinDrop>0</CoinDrop></Enemy>
</Enemies></EnemyDataCollection>)";

constexpr const char* kParka = R"(<Template>
  <Object name="TestParka" tag="Enemy" layer="Gameplay">
    <Component type="Enemy03" enemyID="PARKA"/>
    <Component type="Animator" controller="Enemy"/>
    <Component type="BoxCollider" size="60 110" offset="0 55" isTrigger="true" category="Enemy"/>
    <Object name="Sprite"><Component type="SpriteRenderer" size="160 160" pivot="Bottom"/></Object>
    <Object name="FreezeEffect"><Component type="TextureWidget" fillKind="Vertical"/></Object>
    <Object name="CanNotEffectSkill2"/>
    <Object name="HealthBar">
      <Component type="Slider" foreground="Fill"/>
      <Object name="Fill"><Component type="TextureWidget" pivot="Left"/></Object>
    </Object>
  </Object>
</Template>)";

// A zombie's body: 60 × 110 px standing on its origin.
constexpr float kBodyHalfWidth = 30 * kPixel;
constexpr float kBodyHalfHeight = 55 * kPixel;

// Records the uses the skills report to the quest table (quests "03" to "05"; the battle also
// reports the energy it charges).
class QuestLog : public QuestProgress {
 public:
  std::vector<std::string> uses;

  void IncreaseProgressValue(std::string_view questID, int value,
                             bool isAllowLargerThanRequireValue) override {
    if (questID != "03" && questID != "04" && questID != "05") return;
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(isAllowLargerThanRequireValue);
    uses.emplace_back(questID);
  }
};

class SkillTest : public test::UnitTestScene {
 protected:
  void SetUp() override {
    UnitTestScene::SetUp();
    engine_.WriteResource("Data/Skills/SkillData.xml", kSkillTable);
    engine_.WriteResource("Data/Characters/EnemyData.xml", kZombies);
    engine_.WriteResource("Prefabs/Characters/Enemies/Enemy_PARKA.prefab", kParka);
    // Numbered frames for the frame animations, as many as the shipped folders hold.
    const std::string frame = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)";
    for (int i = 0; i <= Skill_01::kBlastLast; ++i) {
      engine_.WriteResource(std::string(Skill_01::kFrames) + "/" + std::to_string(i) + ".svg",
                            frame);
    }
    for (int i = 0; i <= Skill_03_Rocket::kBlastLast; ++i) {
      engine_.WriteResource(
          std::string(Skill_03_Rocket::kFrames) + "/" + std::to_string(i) + ".svg", frame);
    }
    for (const char* sound : {"snd_click", "snd_explosion", "snd_freeze", "snd_skill03_airplane"}) {
      engine_.WriteResource(std::string("Audios/Sounds/") + sound + ".wav", test::PcmWav(0.05));
    }
  }

  // The battle running with the cards made; the air strike opens from `lastLevel` 4 on.
  void StartBattle(int lastLevel = 0) {
    engine_.WriteResource("Data/Characters/UnitData.xml", test::UnitTable({{.id = "T"}}));
    ASSERT_TRUE(engine_->Events().Open(logs_.Path() / "events.jsonl"));
    engine_.AddStartupObjects();
    Tables::LevelData->lastLevel = lastLevel;
    quests_ = engine_->CreateObject("Quests")->AddComponent<QuestLog>().RefAs<QuestLog>();
    Master::QuestData = quests_->RefAs<QuestProgress>();
    engine_->AddScene("Battlefield");
    Battle::Gameplay->timePerGold = 1000;
    engine_.Frames(1);
    ASSERT_TRUE(Master::isGameStart);
  }

  GameObject& Grid() const {
    return *Master::GetChildByName(Battle::Gameplay->gameplayRoot.Get(), "SkillSelectGrid");
  }
  SkillSelect& Card(int index) const { return *Grid().Child(index)->GetComponent<SkillSelect>(); }
  GameObject& Skills() const { return *Battle::Gameplay->skillsRoot; }
  GameObject& PositionAt(int lane, int index) const {
    return *Battle::Lane->positionOfLane.at(lane)->Child(index);
  }
  Vec2 ScreenOfWorld(Vec2 world) const { return Battle::Gameplay->myCamera->WorldToScreen(world); }
  Vec2 WorldOfScreen(Vec2 screen) const {
    return Battle::Gameplay->myCamera->ScreenToWorld(screen);
  }

  // Presses the card and carries its skill to `to`, keeping the finger there.
  void Carry(int card, Vec2 to) {
    const Vec2 from = ScreenOf(Card(card).Object());
    test::PressAt(engine_.Get(), from);
    for (int step = 1; step <= 8; ++step) {
      test::HoldAt(engine_.Get(), Vec2::Lerp(from, to, static_cast<float>(step) / 8));
    }
    test::HoldAt(engine_.Get(), to);
    test::HoldAt(engine_.Get(), to);
  }
  void Release(Vec2 at) {
    test::ReleaseAt(engine_.Get(), at);
    test::IdleFrame(engine_.Get(), at);
  }
  void Cast(int card, Vec2 to) {
    Carry(card, to);
    Release(to);
  }

  // A standing zombie whose body's middle is at the world point.
  EnemyController& ZombieAround(Vec2 middle, const std::string& kind = "STILL", int lane = 2) {
    return Zombie(kind, lane, middle - Vec2{0, kBodyHalfHeight}, 0);
  }
  std::vector<std::string> Fields(const std::string& event, const std::string& field) const {
    std::vector<std::string> values;
    for (const auto& logged : Events(event)) values.push_back(logged.Field(field));
    return values;
  }

  Ref<QuestLog> quests_;
};

TEST_F(SkillTest, TheCardsComeInTableOrderNamedForScriptsWithTheLockedOneShowingThePadlock) {
  StartBattle();
  ASSERT_EQ(Grid().ChildCount(), 3);
  EXPECT_EQ(Grid().Child(0)->Name(), "SkillSelect_01");
  EXPECT_EQ(FindScriptObject(engine_.Get(), "SkillSelectGrid/*[1]"), Grid().Child(1));
  EXPECT_EQ(Card(1).skillData.SkillID, "02");
  EXPECT_LT(Grid().Child(0)->Position().x, Grid().Child(1)->Position().x);
  EXPECT_EQ(Card(1).icon->sprite, "Textures/Skills/Skill_02/Skill_02_Icon");
  EXPECT_FALSE(Card(1).countdown->Object().ActiveSelf());
  EXPECT_TRUE(Card(2).isLock);
  EXPECT_EQ(Card(2).icon->sprite, "Textures/Skills/skill_locked");
  EXPECT_EQ(Card(2).icon->GetColor(), (Color{1, 1, 1, 0.7f}));
  // The table is read again when the battle starts: the kind records carry its cooldowns.
  EXPECT_EQ(Tables::SkillData->skill_02_data.TimeCountdown, 10);
  EXPECT_EQ(Tables::SkillData->listSkillsAvaiable.size(), 2u);
}

// Where a collider or a widget shows on the screen.
ScreenRect OnScreen(const Camera& camera, const std::array<Vec2, 4>& worldCorners) {
  std::array<Vec2, 4> screen;
  std::ranges::transform(worldCorners, screen.begin(),
                         [&](Vec2 corner) { return camera.WorldToScreen(corner); });
  return BoundingRect(screen);
}
ScreenRect OnScreen(const Camera& camera, const Collider& collider) {
  const Vec2 half = collider.Shape().halfExtents;
  const Vec2 c = collider.WorldCenter();
  return OnScreen(camera,
                  {c + Vec2{-half.x, half.y}, c + half, c + Vec2{half.x, -half.y}, c - half});
}
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(SkillTest, TheSkillRowEndsAFullCardRowOnTheScreenClearOfTheHudButtons) {
  engine_.WriteResource("Scenes/BattleWithHud.scene",
                        R"(<Scene><Instance template="Battle/Gameplay Root"/>)"
                        R"(<Instance template="UI/Gameplay HUD"/></Scene>)");
  std::vector<test::UnitRow> units;
  for (int kind = 1; kind <= 8; ++kind) units.push_back({.id = "0" + std::to_string(kind)});
  engine_.WriteResource("Data/Characters/UnitData.xml", test::UnitTable(units));
  engine_.AddStartupObjects();
  engine_->AddScene("BattleWithHud");
  engine_.Frames(1);

  const Camera& battle = *Battle::Gameplay->myCamera;
  GameObject* hud = engine_->Find("UI Root").Get();
  const Camera& screen = *Master::GetComponentOfChild<Camera>(hud, "Camera");
  std::vector<ScreenRect> hudButtons;
  for (const char* name : {"PauseButton", "NewEnemy"}) {
    hudButtons.push_back(
        OnScreen(screen, Master::GetComponentOfChild<TextureWidget>(hud, name)->WorldCorners()));
  }
  const GameObject& unitRow =
      *Master::GetChildByName(Battle::Gameplay->gameplayRoot.Get(), "UnitSelectGrid");
  ASSERT_EQ(unitRow.ChildCount(), 8);
  const ScreenRect lastUnit = OnScreen(battle, *unitRow.Child(7)->GetComponent<Collider>());
  for (int i = 0; i < Grid().ChildCount(); ++i) {
    SCOPED_TRACE("skill card " + std::to_string(i));
    const ScreenRect card = OnScreen(battle, *Grid().Child(i)->GetComponent<Collider>());
    EXPECT_GE(card.x, lastUnit.x + lastUnit.width);
    EXPECT_LE(card.x + card.width, Camera::kScreenWidth);
    EXPECT_GE(card.y, lastUnit.y);
    EXPECT_LE(card.y + card.height, lastUnit.y + lastUnit.height);
    for (const ScreenRect& button : hudButtons) EXPECT_FALSE(Overlap(card, button));
    if (i > 0) {
      EXPECT_FALSE(Overlap(card, OnScreen(battle, *Grid().Child(i - 1)->GetComponent<Collider>())));
    }
  }
}

TEST_F(SkillTest, ACardDoesNothingBeforeTheBattleRunsWhileCoolingDownOrWhenLocked) {
  StartBattle();
  const Vec2 field = ScreenOf(PositionAt(2, 1));
  Master::isGameStart = false;  // the level title still showing
  Cast(1, field);
  EXPECT_EQ(Skills().ChildCount(), 0);
  Master::isGameStart = true;

  Cast(1, field);  // a freeze where no zombie is: spent all the same
  EXPECT_TRUE(Card(1).isCountingdown);
  Cast(1, field);
  Cast(2, field);  // locked
  engine_.Frames(1);
  EXPECT_EQ(Skills().ChildCount(), 0);
  EXPECT_EQ(Fields("skill_cast", "skill"), (std::vector<std::string>{"02"}));
  EXPECT_EQ(quests_->uses, (std::vector<std::string>{"04"}));
  EXPECT_EQ(Sounds("snd_click"), 1);
  // Each refused press is logged once with its reason.
  EXPECT_EQ(Fields("card_refused", "skill"), (std::vector<std::string>{"02", "02", "03"}));
  EXPECT_EQ(Fields("card_refused", "reason"),
            (std::vector<std::string>{"before_start", "cooling", "locked"}));

  Master::isGameStart = false;  // the battle is over: nothing to refuse for
  Master::isLevelComplete = true;
  Cast(0, field);
  EXPECT_EQ(Events("card_refused").size(), 3u);
}

TEST_F(SkillTest, AChargeLetGoOutsideAPositionIsTakenBackAndTheCardStaysReady) {
  StartBattle();
  const Vec2 outside{640, 700};
  Carry(0, outside);
  ASSERT_EQ(Skills().ChildCount(), 1);
  EXPECT_TRUE(PositionAt(2, 1).ActiveSelf());  // the free positions show while it is carried
  Release(outside);
  EXPECT_EQ(Skills().ChildCount(), 0);
  EXPECT_FALSE(PositionAt(2, 1).ActiveSelf());
  EXPECT_FALSE(Card(0).isCountingdown);
  EXPECT_TRUE(quests_->uses.empty());
  EXPECT_TRUE(Events("skill_cast").empty());

  Cast(0, ScreenOf(PositionAt(2, 1)));  // and it is ready for a cast at once
  EXPECT_TRUE(Card(0).isCountingdown);
}

TEST_F(SkillTest, AChargeOnAPositionHoldsItThenHurtsOnlyTheFirstZombieWithTheDamageOfThatMoment) {
  StartBattle();
  GameObject& position = PositionAt(2, 2);
  Cast(0, ScreenOf(position));
  ASSERT_EQ(Skills().ChildCount(), 1);
  GameObject& charge = *Skills().Child(0);
  EXPECT_EQ(Battle::Lane->UnitAtPosition(position).Get(), &charge);
  Battle::Lane->ShowUnitPositionsAvailable();  // a unit card pressed now finds it taken
  EXPECT_FALSE(position.ActiveSelf());
  Battle::Lane->HideUnitPosition();
  Seconds(0.35);
  auto* skill = charge.GetComponentInChildren<Skill_01>(true);
  EXPECT_NEAR((skill->Object().Position() - position.Position()).Length(), 0, 1e-4);
  EXPECT_EQ(quests_->uses, (std::vector<std::string>{"03"}));
  const auto cast = Events("skill_cast");
  ASSERT_EQ(cast.size(), 1u);
  EXPECT_NEAR(cast[0].Number("x"), ScreenOf(position).x, 0.01);

  // Two zombies step onto it together: one blast, for the first of them.
  Tables::SkillData->skill_01_data.Damage = 55;
  EnemyController& first = ZombieAround(position.Position() + Vec2{0, 20 * kPixel});
  EnemyController& second = ZombieAround(position.Position() + Vec2{10 * kPixel, 20 * kPixel});
  engine_.Frames(3);
  const float firstLoss = 1500 - first.status.CurrentHealth;
  const float secondLoss = 1500 - second.status.CurrentHealth;
  EXPECT_EQ(std::max(firstLoss, secondLoss), 55);
  EXPECT_EQ(std::min(firstLoss, secondLoss), 0);
  EXPECT_EQ(Fields("skill_hit", "damage"), (std::vector<std::string>{"55"}));
  EXPECT_EQ(Sounds("snd_explosion"), 1);
  EXPECT_EQ(Events("camera_shake").size(), 1u);

  // The blast plays its 13 frames, 0.06 s each, then the charge is gone and the position free.
  Seconds(0.7);
  EXPECT_EQ(Skills().ChildCount(), 1);
  Seconds(0.2);
  EXPECT_EQ(Skills().ChildCount(), 0);
  EXPECT_FALSE(Battle::Lane->UnitAtPosition(position));
}

// A cast logs where it acts in design pixels: a freeze or an air strike where it is let go, a
// charge at the middle of the build position it is laid on wherever the finger is on it, the
// battlefield's pixels still while the camera shakes.
struct CastPointCase : test::Named {
  int card;
  Vec2 drop;     // the design pixel let go at
  Vec2 logged;   // the design pixel logged
  Vec2 shake{};  // the battle camera's shake at the release, in pixels
};

class CastPointTest : public SkillTest, public testing::WithParamInterface<CastPointCase> {};

TEST_P(CastPointTest, ACastLogsWhereItActsInDesignPixels) {
  const auto& c = GetParam();
  StartBattle(4);
  Carry(c.card, c.drop);
  Battle::Gameplay->myCamera->shakeOffset = c.shake * kPixel;
  Release(c.drop);
  Battle::Gameplay->myCamera->shakeOffset = {};
  const auto cast = Events("skill_cast");
  ASSERT_EQ(cast.size(), 1u);
  EXPECT_NEAR(cast[0].Number("x"), c.logged.x, 0.01);
  EXPECT_NEAR(cast[0].Number("y"), c.logged.y, 0.01);
}

// The third build position of the middle lane has its middle at 160 - 70 + 2 × 68 = 226 px from
// the left edge and 480 - 10 = 470 px from the top.
INSTANTIATE_TEST_SUITE_P(
    Skills, CastPointTest,
    testing::Values(CastPointCase{{"Freeze"}, 1, {158, 520}, {158, 520}},
                    CastPointCase{{"AirStrike"}, 2, {500, 300}, {500, 300}},
                    CastPointCase{{"ChargeOffTheMiddle"}, 0, {236, 478}, {226, 470}},
                    CastPointCase{{"ChargeWhileShaking"}, 0, {226, 470}, {226, 470}, {3, -2}}),
    test::CaseName());

TEST_F(SkillTest, AChargeInALaneIsNotSetOffByZombiesOfTheLanesBesideIt) {
  StartBattle();
  GameObject& position = PositionAt(2, 1);
  Cast(0, ScreenOf(position));
  // Where the waves bring the zombies of the lanes above and below in, right over the charge.
  const GameObject& enemies = *Battle::Gameplay->enemiesRoot;
  for (const int lane : {1, 3}) {
    const float height = Battle::Lane->positionOfLane.at(lane)->LocalPosition().y -
                         LevelController::kSpawnDropBelowLane;
    const float x = enemies.InverseTransformPoint(position.Position()).x;
    Zombie("STILL", lane, enemies.TransformPoint({x, height}), 0);
  }
  Seconds(0.5);
  EXPECT_TRUE(Events("skill_hit").empty());
  EXPECT_EQ(Skills().ChildCount(), 1);
}

TEST_F(SkillTest, TheFreezeReachesRaridusOverAHundredLessEightHundredthsAndSparesTheHothead) {
  StartBattle();
  const Vec2 drop{640, 470};
  const Vec2 center = WorldOfScreen(drop);
  // At Raridus 25 the circle reaches 0.17: a body 0.165 away is in, one 0.175 away is not.
  EnemyController& near = ZombieAround(center + Vec2{0.165f + kBodyHalfWidth, 0});
  EnemyController& far = ZombieAround(center - Vec2{0.175f + kBodyHalfWidth, 0});
  EnemyController& parka = ZombieAround(center + Vec2{0, 0.1f}, "PARKA");
  engine_.Frames(1);
  Carry(1, drop);
  const GameObject& ring = *Skills().Child(0);
  EXPECT_NEAR((ring.Position() - center).Length(), 0, 1e-4);
  EXPECT_EQ(ring.LocalScale(), (Vec2{25, 25}));
  Release(drop);

  EXPECT_TRUE(near.IsFreezing());
  EXPECT_FALSE(far.IsFreezing());
  EXPECT_FALSE(parka.IsFreezing());
  EXPECT_EQ(Events("freeze_refused").size(), 1u);
  EXPECT_EQ(Fields("enemy_frozen", "seconds"), (std::vector<std::string>{"2"}));
  EXPECT_EQ(Skills().ChildCount(), 0);
  EXPECT_EQ(quests_->uses, (std::vector<std::string>{"04"}));
  Seconds(2.1);
  EXPECT_FALSE(near.IsFreezing());
}

TEST_F(SkillTest, TheFreezeRingIsDrawnAsLargeAsTheCircleItReachesAtEveryLevel) {
  for (const int level : {0, 3}) {
    SCOPED_TRACE("level " + std::to_string(level));
    engine_.Restart();
    StartBattle();
    Tables::SkillData->listUpgradeSkill["02"] = level;  // as bought in the menu
    Tables::SkillData->SetSkillWithUpgrade();
    const float raridus = Tables::SkillData->skill_02_data.Raridus;
    EXPECT_FLOAT_EQ(raridus, level == 0 ? 25 : 43.2f);
    Carry(1, {640, 470});
    const GameObject& ring = *Skills().Child(0);
    const auto corners = ring.GetComponentInChildren<SpriteRenderer>(true)->WorldCorners();
    EXPECT_NEAR(corners[1].x - corners[0].x, 2 * Skill_02::Reach(raridus), 1e-4);
    EXPECT_EQ(ring.LocalScale(), (Vec2{raridus, raridus}));
    Release({640, 470});
  }
}

// What the air strike's rockets were given when they were dropped, and where the plane was.
struct Drop {
  Vec2 start, end;
  float planeX;  // world
};

TEST_F(SkillTest, ThePlaneDropsARocketEveryTwelfthOfASecondOnlyInsideItsWindowAndLeavesAtTheEdge) {
  StartBattle(4);
  const Vec2 chosen{500, 470};
  Carry(2, chosen);
  const GameObject& marker = *Skills().Child(0);
  EXPECT_FLOAT_EQ(marker.LocalScale().x, 40);
  const GameObject* first = Master::GetChildByName(Skills().Child(0), "FirstDropRocketPoint");
  const GameObject* end = Master::GetChildByName(Skills().Child(0), "EndDropRocketPoint");
  EXPECT_NEAR(end->Position().x - first->Position().x, 400 * kPixel, 1e-4);
  const Vec2 chosenLocal = Skills().InverseTransformPoint(WorldOfScreen(chosen));
  // Zombies under the middle of the zone, where the rockets land.
  EnemyController& target = ZombieAround(Skills().TransformPoint(chosenLocal + Vec2{0, -20}));
  Release(chosen);
  EXPECT_EQ(quests_->uses, (std::vector<std::string>{"05"}));
  EXPECT_EQ(Sounds("snd_skill03_airplane"), 1);

  const float windowFrom = first->Position().x - Skill_03_Ariplane::kWindowLead;
  const float windowTo = end->Position().x - Skill_03_Ariplane::kWindowLead;
  std::vector<Drop> drops;
  std::set<const GameObject*> seen;
  std::vector<double> times;
  bool planeSeen = false;
  for (int frame = 0; frame < 90; ++frame) {
    engine_.Frames(1);
    for (const auto& child : Skills().Children()) {
      if (auto* plane = child->GetComponentInChildren<Skill_03_Ariplane>(true)) {
        planeSeen = true;
        EXPECT_NEAR(plane->SkillObject().LocalPosition().y, chosenLocal.y, 1e-3);
      }
      auto* rocket = child->GetComponentInChildren<Skill_03_Rocket>(true);
      if (!rocket || !seen.insert(child.get()).second) continue;
      drops.push_back(
          {rocket->startPos, rocket->endPos, Skills().TransformPoint({rocket->startPos.x, 0}).x});
      times.push_back(Now());
    }
  }
  EXPECT_TRUE(planeSeen);
  // 400 px of window crossed at 5 units a second: 0.22 s, room for three drops.
  ASSERT_EQ(drops.size(), 3u);
  const float top =
      Skills().InverseTransformPoint(Battle::Gameplay->outOfScreenPos[1]->Position()).y;
  for (const Drop& drop : drops) {
    EXPECT_GE(drop.planeX, windowFrom);
    EXPECT_LE(drop.planeX, windowTo);
    EXPECT_FLOAT_EQ(drop.start.y, top);
    EXPECT_FLOAT_EQ(drop.end.x - drop.start.x, 150);
    EXPECT_NEAR(drop.end.y, chosenLocal.y - 20, 1e-3);
  }
  // Each drop is due 0.08 s after the one before, and runs on the first frame after that.
  EXPECT_NEAR(times[1] - times[0], 0.08, 1.0 / 60);
  EXPECT_NEAR(times[2] - times[0], 0.16, 1.0 / 60);

  // After 1.5 s the plane has left through the right edge, and the marker with it.
  EXPECT_EQ(std::count_if(Skills().Children().begin(), Skills().Children().end(),
                          [](const auto& child) {
                            return child->template GetComponentInChildren<Skill_03>(true) ||
                                   child->template GetComponentInChildren<Skill_03_Ariplane>(true);
                          }),
            0);
  // The rockets fall 5 px a sixtieth of a second, explode where they land and are gone.
  Seconds(2.5);
  EXPECT_EQ(Skills().ChildCount(), 0);
  EXPECT_LT(target.status.CurrentHealth, 1500);
  const auto hits = Events("skill_hit");
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0].Field("skill"), "03");
  EXPECT_EQ(hits[0].Number("damage"), 40);
  EXPECT_EQ(Sounds("snd_explosion"), 3);
}

TEST_F(SkillTest, ACooldownOfTenSecondsDrainsInTwoHundredFiftyStepsThenTheCardIsReady) {
  StartBattle();
  Cast(1, {640, 470});
  SkillSelect& card = Card(1);
  ASSERT_TRUE(card.isCountingdown);
  ASSERT_TRUE(card.countdown->Object().ActiveSelf());
  int steps = 0;
  float fill = card.countdown->fillAmount;
  while (card.isCountingdown && steps < 400) {
    engine_.Frames(1);
    steps += card.countdown->fillAmount != fill ? 1 : 0;
    fill = card.countdown->fillAmount;
  }
  // The last step empties the overlay, which then shows full again, hidden.
  EXPECT_EQ(steps, 250);
  EXPECT_FALSE(card.countdown->Object().ActiveSelf());
  EXPECT_EQ(card.countdown->fillAmount, 1);
  EXPECT_EQ(Fields("skill_ready", "skill"), (std::vector<std::string>{"02"}));
  EXPECT_NEAR(Events("skill_ready")[0].gameTime - Events("skill_cast")[0].gameTime, 5, 0.05);
  Cast(1, {640, 470});
  EXPECT_EQ(Events("skill_cast").size(), 2u);
}

}  // namespace
}  // namespace lanehold
