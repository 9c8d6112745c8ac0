// Bullets on the battlefield: their flight and its end past the screen, the first hit and what
// it stops, the hit animation and sound, the group of pellets, the piercing beam, and the two
// self-propelled behaviours that answer only to objects tagged "Zombie".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/UnitTestScene.h"
#include "battle/bullets/BulletController.h"
#include "battle/flow/Battle.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace lanehold {
namespace {

using test::kPixel;

// Flies, then plays a 0.2 s hit.
constexpr const char* kBulletAnimation = R"(<Animation>
  <State name="Fly" fps="10"><Frame sprite="Fly/0"/><Frame sprite="Fly/1"/></State>
  <State name="Hit" fps="10" loop="false"><Frame sprite="Hit/0"/><Frame sprite="Hit/1"/></State>
  <State name="Bullet_01_Broken" fps="10" loop="false"><Frame sprite="B/0"/></State>
  <State name="Bullet_07_Broken" fps="10" loop="false"><Frame sprite="B/0"/></State>
</Animation>)";

// Splices component and settings as raw text into the tag, so settings must be whole attributes
// such as moveSpeed="600". Anything in children lands beside the "Sprite" child, inside the root
// object. The collider is 20 by 20 whatever the behaviour.
std::string BulletTemplate(const std::string& component, const std::string& settings,
                           const std::string& children = "") {
  return R"(<Template><Object name="Shot" layer="Gameplay">
    <Component type=")" +
         component + "\" " + settings + R"(/>
    <Component type="Animator" controller="Bullets/Test"/>
    <Component type="BoxCollider" size="20 20" isTrigger="true" category="Bullet"/>
    <Object name="Sprite"><Component type="SpriteRenderer" size="20 10"/></Object>)" +
         children + "</Object></Template>";
}

// Receives the one-argument "GetHit" of the self-propelled bullets.
class HitRecorder : public Component {
 public:
  // One entry for each "GetHit" received, in order of arrival, so its size shows whether a bullet
  // struck twice.
  std::vector<float> hits;

 protected:
  void Awake() override {
    // PayloadAs yields no pointer when the payload is not a float, so a "GetHit" carrying
    // something else leaves no entry.
    On("GetHit", [this](const Message& message) {
      if (const auto* damage = message.PayloadAs<float>()) hits.push_back(*damage);
    });
  }
};

class BulletTest : public test::UnitTestScene {
 protected:
  // The animation and the sound are written before any bullet is loaded, and from_ is taken only
  // after Start, once there is a battlefield to take it from.
  void SetUp() override {
    UnitTestScene::SetUp();
    engine_.WriteResource("Animations/Bullets/Test.anim", kBulletAnimation);
    engine_.WriteResource("Audios/Sounds/snd_testHit.wav", test::PcmWav(0.05));
    Start({{.id = "T"}});
    from_ = PositionOf(2, 0);
  }

  BulletController& Fire(const std::string& templateText, float damage = 20, bool crit = false,
                         float dx = 0) {
    engine_.WriteResource("Prefabs/Bullets/Shot.prefab", templateText);
    engine_->Resources().ClearCache();
    const Ref<GameObject> shot = engine_->Instantiate(
        *Master::GetGameObjectInPrefabs("Bullets/Shot"), Battle::Gameplay->gameplayRoot.Get());
    shot->SetPosition(from_ + Vec2{dx * kPixel, 50 * kPixel});
    auto& bullet = *shot->GetComponent<BulletController>();
    bullet.damage = damage;
    bullet.isCrit = crit;
    return bullet;
  }

  std::vector<test::LoggedEvent> Hits() const { return Events("enemy_hit"); }

  // The reference spot of each test: zombies are placed relative to it and bullets start 50 pixels
  // above it.
  Vec2 from_;
};

TEST_F(BulletTest, ABulletThatHitsNothingIsGoneOncePastLocalX1280) {
  // The Ref turns false when the object is destroyed, which is how the end of the bullet is seen.
  const Ref<GameObject> shot =
      Fire(BulletTemplate("BulletController", R"(moveSpeed="1200")")).Object().SelfRef();
  const float startX = shot->LocalPosition().x;
  Seconds(0.5);
  ASSERT_TRUE(shot);
  // 1200 pixels a second for 0.5 s makes 600; the tolerance of 25 is a little more than one
  // frame's flight of 20 pixels.
  EXPECT_NEAR(shot->LocalPosition().x - startX, 600, 25);
  while (shot && shot->LocalPosition().x <= 1280) engine_.Frames(1);
  // The loop also ends when the bullet vanishes early. This check tells the two apart: the bullet
  // must still exist in the first frame that finds it past 1280.
  ASSERT_TRUE(shot);
  engine_.Frames(2);
  EXPECT_FALSE(shot);
}

TEST_F(BulletTest, TheFirstHitStopsTheFlightTakesTheBodyAndHandsOverDamageAndCritical) {
  // Two zombies on one spot: the bullet reaches both in the same step, and hits one.
  Zombie("STILL", 2, from_, 200);
  Zombie("STILL", 2, from_, 200);
  BulletController& bullet =
      Fire(BulletTemplate("BulletController", R"(moveSpeed="600")"), 20, true);
  const Ref<GameObject> shot = bullet.Object().SelfRef();
  Seconds(0.5);
  ASSERT_EQ(Hits().size(), 1u);
  EXPECT_EQ(Hits()[0].Number("damage"), 40);  // a critical hit counts twice
  EXPECT_EQ(Hits()[0].Field("crit"), "true");
  EXPECT_TRUE(bullet.isHitEnemy);
  // Without its body the bullet can't touch the second zombie, which stands on the same spot.
  EXPECT_EQ(shot->GetComponent<BoxCollider>(), nullptr);
  const float stoppedAt = shot->LocalPosition().x;
  // At 600 pixels a second a bullet still in flight would be far away by now, so the equal
  // position below proves that it stopped.
  Seconds(1);
  // A bullet without a hit animation stays where it hit, inert, until its unit ends it.
  ASSERT_TRUE(shot);
  EXPECT_FLOAT_EQ(shot->LocalPosition().x, stoppedAt);
  EXPECT_EQ(Hits().size(), 1u);
}

TEST_F(BulletTest, AHitAnimationPlaysItsSoundAtItsOwnSizeAndEndsTheBullet) {
  Zombie("STILL", 2, from_, 100);
  const Ref<GameObject> shot =
      Fire(BulletTemplate("BulletController",
                          R"(moveSpeed="600" autoPlayAnimation="true" animationName="Fly"
                             playAnimationWhenHitZombie="true" animationNameWhenHitZombie="Hit"
                             isPlaySoundWhenHitEnemy="true" soundName="snd_testHit"
                             hitSpriteSize="64 64")"))
          .Object()
          .SelfRef();
  // The bullet needs at most 100 / 600 = 0.17 s to the zombie, so the hit has landed, while the
  // two "Hit" frames at 10 a second are still playing.
  Seconds(0.3);
  ASSERT_EQ(Hits().size(), 1u);
  EXPECT_EQ(Sounds("snd_testHit"), 1);
  ASSERT_TRUE(shot);
  const auto* sprite = Master::GetComponentOfChild<SpriteRenderer>(shot.Get(), "Sprite").Get();
  // The template gives the sprite 20 by 10, so 64 by 64 can only come from hitSpriteSize.
  EXPECT_EQ(sprite->size, (Vec2{64, 64}));
  Seconds(0.3);  // the 0.2 s hit has played
  EXPECT_FALSE(shot);
}

TEST_F(BulletTest, AGroupHandsItsDamageToItsPelletsButNeverItsCritical) {
  Zombie("STILL", 2, from_, 100);
  // Each pellet has its own speed and body. The three share one spot and one target, so every one
  // of them must report a hit.
  const std::string pellet = R"(<Object name="Pellet">
      <Component type="BulletController" isChild="true" moveSpeed="600"/>
      <Component type="BoxCollider" size="10 10" isTrigger="true" category="Bullet"/></Object>)";
  const std::string group = R"(<Template><Object name="Shot" layer="Gameplay">
      <Component type="Bullet04" movement="Fixed"/>)" +
                            pellet + pellet + pellet + "</Object></Template>";
  Fire(group, 12, true);
  Seconds(0.4);
  const auto hits = Hits();
  ASSERT_EQ(hits.size(), 3u);
  for (const auto& hit : hits) {
    // Each pellet carries the full 12, not a third of it. Had the critical been passed on, the
    // logged damage would be 24.
    EXPECT_EQ(hit.Number("damage"), 12);
    EXPECT_EQ(hit.Field("crit"), "false");
  }
}

TEST_F(BulletTest, ThePiercingBeamStrikesEveryZombieOnItsLineEachWith30PerCentOfTheOneBefore) {
  const Vec2 line = from_;
  // Out of order, and one in another lane on the same line: the nearest takes the full damage.
  EnemyController& third = Zombie("STILL", 2, line, 700);
  EnemyController& first = Zombie("STILL", 2, line, 200);
  EnemyController& second = Zombie("STILL", 3, line, 450);
  Zombie("STILL", 2, line, -100);  // behind the beam
  // One frame lets the zombies settle in the battle before the beam looks for them.
  engine_.Frames(1);
  Fire(BulletTemplate("Bullet03Upgrade", R"(movement="Fixed")"), 100);
  Seconds(0.1);
  EXPECT_TRUE(Hits().empty());  // 0.15 s after it appears
  Seconds(0.1);
  // Each zombie starts with 1500 health. The beam's 100 shrinks to 100 * 0.3 = 30 for the second
  // and 30 * 0.3 = 9 for the third, by distance and not by order of creation.
  EXPECT_FLOAT_EQ(first.status.CurrentHealth, 1500 - 100);
  EXPECT_FLOAT_EQ(second.status.CurrentHealth, 1500 - 30);
  EXPECT_FLOAT_EQ(third.status.CurrentHealth, 1500 - 9);
  // Three and not four: the zombie 100 pixels behind the start is left out.
  EXPECT_EQ(Hits().size(), 3u);
  Seconds(1);
  EXPECT_EQ(Hits().size(), 3u);  // once, and touching does nothing
}

TEST_F(BulletTest, ABulletIsMadeToReachWhereItsUnitAims) {
  const float aim = from_.x + 310 * kPixel;
  // Flying 600 px a second, its body's front 10 px ahead of it: 300 px to go.
  const BulletController& flying = Fire(BulletTemplate("BulletController", R"(moveSpeed="600")"));
  EXPECT_NEAR(flying.SecondsToReach(aim), 0.5f, 1e-4f);
  EXPECT_EQ(flying.SecondsToReach(from_.x), 0);

  // One that stays where it is made stretches, body and picture, and hits at its own size.
  Zombie("STILL", 2, from_, 290);
  BulletController& slash =
      Fire(BulletTemplate("BulletController",
                          R"(movement="Fixed" playAnimationWhenHitZombie="true"
                             animationNameWhenHitZombie="Hit" hitSpriteSize="64 64")"));
  const Ref<GameObject> stretched = slash.Object().SelfRef();
  slash.StretchToReach(aim);
  EXPECT_NEAR(stretched->LocalScale().x, 31, 1e-3);  // its 10 px to 310
  Seconds(0.1);
  ASSERT_EQ(Hits().size(), 1u);
  EXPECT_FLOAT_EQ(stretched->LocalScale().x, 1);

  // A beam, or a group, has no body of its own to stretch.
  BulletController& beam = Fire(R"(<Template><Object name="Beam">
    <Component type="BulletController" movement="Fixed"/></Object></Template>)");
  beam.StretchToReach(aim);
  EXPECT_FLOAT_EQ(beam.Object().LocalScale().x, 1);
  EXPECT_EQ(beam.SecondsToReach(aim), 0);
}

struct PropelledCase : test::Named {
  // The component type written into the template; the first string of each case is its name in the
  // test's title.
  const char* behaviour;
};

class PropelledBulletTest : public BulletTest, public testing::WithParamInterface<PropelledCase> {};

TEST_P(PropelledBulletTest, FliesFasterIgnoresZombieBodiesAndHitsWhatIsTaggedZombie) {
  const std::string bullet = BulletTemplate(GetParam().behaviour, R"(moveSpeed="100" speed="200")");
  const Ref<GameObject> flying = Fire(bullet).Object().SelfRef();
  const float startX = flying->LocalPosition().x;
  Seconds(0.5);
  EXPECT_NEAR(flying->LocalPosition().x - startX, 150, 10);  // both speeds, 300 px a second
  engine_->DestroyImmediate(flying);

  Zombie("STILL", 2, from_, 100);
  GameObject& target = *engine_->CreateObject("Target", Battle::Gameplay->gameplayRoot.Get());
  target.SetTag("Zombie");
  target.SetPosition(from_ + Vec2{300 * kPixel, 50 * kPixel});
  target.AddComponent<BoxCollider>().category = "Enemy";
  auto& recorder = target.AddComponent<HitRecorder>();
  const Ref<GameObject> shot = Fire(bullet, 25).Object().SelfRef();
  Seconds(1.5);
  EXPECT_TRUE(Hits().empty());  // past the zombie's body untouched
  ASSERT_EQ(recorder.hits.size(), 1u);
  EXPECT_FLOAT_EQ(recorder.hits[0], 25);
  EXPECT_FALSE(shot);  // gone at once
}

INSTANTIATE_TEST_SUITE_P(Behaviours, PropelledBulletTest,
                         testing::Values(PropelledCase{"Bullet01", "Bullet01"},
                                         PropelledCase{"Bullet07", "Bullet07"}),
                         test::CaseName());

}  // namespace
}  // namespace lanehold
