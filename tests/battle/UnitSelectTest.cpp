// The battle's row of unit cards: one per unit in table order, locked ones locked; a card greys
// while the gold does not reach its price, is dragged onto a free build position to place its
// unit for its price once, cools down, is covered while a zombie jams the cards, and a drop
// anywhere else takes nothing.
#include "battle/cards/UnitSelect.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "app/Script.h"
#include "battle/UnitTestScene.h"
#include "battle/flow/Battle.h"
#include "core/TouchController.h"
#include "data/LevelDataController.h"
#include "data/Tables.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextureWidget.h"

namespace lanehold {
namespace {

// The tints a card takes with the gold: kGrey on its sprites and kRed on its price while the gold
// falls short, white sprites and a kYellow price once it suffices.
constexpr Color kGrey{159.0f / 255, 159.0f / 255, 159.0f / 255, 1};
constexpr Color kYellow{1, 237.0f / 255, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

// Where the frame's drawing first (or last) shows a picture whose path starts so; -1 when none.
int DrawnAt(const RenderList& list, std::string_view path, bool last = false) {
  // The index counts commands of every kind, not just pictures, so two results from the same list
  // can be compared to tell which was drawn later, that is, on top.
  int found = -1;
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    // get_if gives null for a command that is not an ImageDraw, and such a command is passed over.
    const auto* image = std::get_if<ImageDraw>(&list.commands[i]);
    if (!image || !image->image.starts_with(path)) continue;
    found = static_cast<int>(i);
    // With `last` set the loop runs on and each match overwrites the one before, leaving the final
    // one.
    if (!last) break;
  }
  return found;
}

class UnitSelectTest : public test::UnitTestScene {
 protected:
  // Two unlocked kinds, 50 and 70 gold, and one that opens at level 5; 2 s of cooldown.
  void StartWithCards(int lastLevel = 0) {
    engine_.WriteResource("Data/Characters/UnitData.xml",
                          test::UnitTable({{.id = "T", .price = 50, .cooldown = 2},
                                           {.id = "01", .price = 70},
                                           {.id = "02", .unlockAtLevel = 5}}));
    ASSERT_TRUE(engine_->Events().Open(logs_.Path() / "events.jsonl"));
    engine_.AddStartupObjects();
    Tables::LevelData->lastLevel = lastLevel;
    engine_->AddScene("Battlefield");
    Battle::Gameplay->timePerGold = 1000;
    engine_.Frames(1);
    ASSERT_TRUE(Master::isGameStart);
  }

  UnitSelect& Card(int index) const {
    return *Master::GetChildByName(Battle::Gameplay->gameplayRoot.Get(), "UnitSelectGrid")
                ->Child(index)
                ->GetComponent<UnitSelect>();
  }
  // Waits past the next 0.2 s check of the cards.
  void NextCheck() { Seconds(0.22); }

  Vec2 ScreenOfPosition(int lane, int index) const {
    return ScreenOf(*Battle::Lane->positionOfLane.at(lane)->Child(index));
  }
  // Presses the card, moves the finger to `to` over a few frames and holds it there.
  void DragTo(const UnitSelect& card, Vec2 to) {
    const Vec2 from = ScreenOf(card.Object());
    test::PressAt(engine_.Get(), from);
    for (int step = 1; step <= 10; ++step) {
      test::HoldAt(engine_.Get(), Vec2::Lerp(from, to, static_cast<float>(step) / 10));
    }
    test::HoldAt(engine_.Get(), to);
  }
  void Drop(Vec2 at) {
    test::ReleaseAt(engine_.Get(), at);
    test::IdleFrame(engine_.Get(), at);
  }
  int UnitCount() const { return Battle::Gameplay->unitsRoot->ChildCount(); }
  std::vector<std::string> CardStates(const std::string& unit) const {
    std::vector<std::string> states;
    for (const auto& event : Events("card")) {
      if (event.Field("unit") == unit) states.push_back(event.Field("state"));
    }
    return states;
  }
};

TEST_F(UnitSelectTest, OneCardPerUnitInTableOrderNamedSoAScriptFindsThem) {
  StartWithCards();
  const GameObject& grid =
      *Master::GetChildByName(Battle::Gameplay->gameplayRoot.Get(), "UnitSelectGrid");
  ASSERT_EQ(grid.ChildCount(), 3);
  EXPECT_EQ(grid.Child(0)->Name(), "UnitSelect_T");
  EXPECT_EQ(grid.Child(2)->Name(), "UnitSelect_02");
  EXPECT_EQ(Card(1).unitData.UnitID, "01");
  EXPECT_EQ(FindScriptObject(engine_.Get(), "UnitSelectGrid/*[1]"), grid.Child(1));
  EXPECT_LT(grid.Child(0)->Position().x, grid.Child(1)->Position().x);  // laid out in a row
  EXPECT_EQ(Card(0).priceLabel->text, "50");
  EXPECT_EQ(Card(0).iconSprite->sprite, "Textures/Characters/Units/Unit_T/Icon");
}

TEST_F(UnitSelectTest, ALockedCardShowsTheLockWithoutPriceAndIgnoresPresses) {
  StartWithCards();
  UnitSelect& locked = Card(2);
  EXPECT_TRUE(locked.isLock);
  EXPECT_EQ(locked.iconSprite->sprite, "Textures/Characters/Units/UnitIconLock");
  EXPECT_EQ(locked.iconSprite->GetColor(), (Color{1, 1, 1, 0.7f}));
  EXPECT_FALSE(locked.priceRoot->ActiveSelf());
  // Lets a check run over the locked card: it must neither unlock it nor log a second state.
  NextCheck();
  test::TapAt(engine_.Get(), ScreenOf(locked.Object()));
  EXPECT_EQ(UnitCount(), 0);
  EXPECT_EQ(CardStates("02"), (std::vector<std::string>{"locked"}));
}

// A press on a card that cannot give a unit now says why, once, by the hint of its reason, and
// logs the reason for scripts.
struct CardPressCase : test::Named {
  int card;
  int gold;
  void (*prepare)(UnitSelect& card);
  const char* reason;  // nullptr: the press takes a unit (or is ignored) and logs no refusal
  const char* hint;    // nullptr: no hint
  const char* price = "";
};

class CardPressTest : public UnitSelectTest, public testing::WithParamInterface<CardPressCase> {};

TEST_P(CardPressTest, APressThatCannotTakeAUnitSaysWhy) {
  const auto& c = GetParam();
  StartWithCards();
  SetGold(c.gold);
  UnitSelect& card = Card(c.card);
  c.prepare(card);
  NextCheck();
  test::PressAt(engine_.Get(), ScreenOf(card.Object()));
  const auto refused = Events("card_refused");
  if (c.reason) {
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].Field("unit"), card.unitData.UnitID);
    EXPECT_EQ(refused[0].Field("reason"), c.reason);
  } else {
    EXPECT_TRUE(refused.empty()) << refused[0].Field("reason");
  }
  const auto hints = Events("hint");
  if (!c.hint) {
    EXPECT_TRUE(hints.empty()) << hints[0].Field("id");
    return;
  }
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].Field("id"), c.hint);
  EXPECT_EQ(hints[0].Field("price"), c.price);
  EXPECT_EQ(UnitCount(), 0);
}

void Nothing(UnitSelect&) {}
void Cooling(UnitSelect& card) {
  card.StartCountdown();
}
void Jammed(UnitSelect&) {
  Battle::Gameplay->isBlockUnitSelectByEnemy = true;
}
void BeforeTheStart(UnitSelect&) {
  Master::isGameStart = false;
}
void AfterTheEnd(UnitSelect&) {
  Master::isGameStart = false;
  Master::isLevelComplete = true;
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, CardPressTest,
    testing::Values(
        CardPressCase{{"Ready"}, 0, 120, Nothing, nullptr, nullptr},
        CardPressCase{{"Locked"}, 2, 120, Nothing, "locked", "card_locked"},
        CardPressCase{{"OneGoldShort"}, 0, 49, Nothing, "grey", "card_not_enough_gold", "50"},
        CardPressCase{{"Cooling"}, 0, 120, Cooling, "cooling", "card_cooling"},
        // Jammed wins over too dear: the cover is what the player sees.
        CardPressCase{{"Jammed"}, 0, 10, Jammed, "jammed", "card_blocked"},
        // The level's title banner is still showing: the battle has not started.
        CardPressCase{
            {"BeforeTheStart"}, 0, 120, BeforeTheStart, "before_start", "card_before_start"},
        CardPressCase{{"AfterTheEnd"}, 0, 120, AfterTheEnd, nullptr, nullptr}),
    test::CaseName());

TEST_F(UnitSelectTest, TheUnlockedUnitsFollowTheLastCompletedLevel) {
  StartWithCards(4);
  EXPECT_FALSE(Card(2).isLock);
  EXPECT_EQ(Tables::UnitData->listUnitAvailable.size(), 3u);
}

TEST_F(UnitSelectTest, ACardOneGoldShortIsGreyAndWhiteAtTheCheckAfterTheGoldComes) {
  StartWithCards();
  // One below the price of 50; the 50 set further down shows that gold equal to the price is
  // enough.
  SetGold(49);
  NextCheck();
  UnitSelect& card = Card(0);
  EXPECT_FALSE(card.isCanSelect);
  for (const auto& sprite : card.listSprite) EXPECT_EQ(sprite->GetColor(), kGrey);
  EXPECT_EQ(card.priceLabel->GetColor(), kRed);
  test::TapAt(engine_.Get(), ScreenOf(card.Object()));
  EXPECT_EQ(UnitCount(), 0);

  SetGold(50);
  test::IdleFrame(engine_.Get());
  EXPECT_FALSE(card.isCanSelect);  // until the next check
  NextCheck();
  EXPECT_TRUE(card.isCanSelect);
  for (const auto& sprite : card.listSprite) EXPECT_EQ(sprite->GetColor(), Color::White());
  EXPECT_EQ(card.priceLabel->GetColor(), kYellow);
  EXPECT_EQ(CardStates("T"), (std::vector<std::string>{"grey", "ready"}));
}

TEST_F(UnitSelectTest, ADropOnAFreePositionPlacesTheUnitThereForItsPriceOnceAndCoolsTheCard) {
  StartWithCards();
  SetGold(120);
  NextCheck();
  UnitSelect& card = Card(0);
  const Vec2 target = ScreenOfPosition(2, 1);
  DragTo(card, target);
  ASSERT_EQ(UnitCount(), 1);
  GameObject& position = *Battle::Lane->positionOfLane.at(2)->Child(1);
  EXPECT_TRUE(position.ActiveSelf());  // free positions show while a card is held
  const auto* icon = Master::GetComponentOfChild<SpriteRenderer>(&position, "Icon").Get();
  EXPECT_EQ(icon->GetColor(), (Color{0, 1, 1, 1}));
  EXPECT_EQ(Gold(), 120);  // nothing charged before the drop
  Drop(target);

  EXPECT_EQ(Gold(), 70);
  auto* unit = Battle::Gameplay->unitsRoot->Child(0)->GetComponent<UnitController>();
  EXPECT_TRUE(unit->status.IsActive);
  EXPECT_EQ(unit->status.CurrentLane, 2);
  EXPECT_EQ(Battle::Lane->GetCharactersInLaneByTag(2, "Unit").size(), 1u);
  EXPECT_EQ(Battle::Lane->UnitAtPosition(position).Get(), &unit->Object());
  EXPECT_FALSE(position.ActiveSelf());
  EXPECT_EQ(Sounds("snd_unitSet1") + Sounds("snd_unitSet2"), 1);
  const auto placed = Events("unit_placed");
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].Field("unit"), "T");
  EXPECT_EQ(placed[0].Field("lane"), "2");
  EXPECT_EQ(placed[0].Field("position"), "1");
  EXPECT_TRUE(test::FindEvent(Events("gold"), "gold", "reason", "unit_placed"));
  Seconds(0.35);
  EXPECT_NEAR((unit->Object().Position() - position.Position()).Length(), 0, 1e-4);

  // Cooling: about half of its 2 s, during which the card cannot be pressed.
  EXPECT_TRUE(card.isCountingdown);
  EXPECT_TRUE(card.countdown->Object().ActiveSelf());
  test::TapAt(engine_.Get(), ScreenOf(card.Object()));
  EXPECT_EQ(UnitCount(), 1);
  Seconds(0.8);
  EXPECT_FALSE(card.isCountingdown);
  EXPECT_FALSE(card.countdown->Object().ActiveSelf());
  NextCheck();
  EXPECT_TRUE(card.isCanSelect);
  EXPECT_EQ(CardStates("T"), (std::vector<std::string>{"ready", "cooling", "ready"}));
}

// The top lane's units stand just under the cards, and their cues reach up into the row.
TEST_F(UnitSelectTest, AUnitBeingDraggedDrawsOverTheCardsAndOncePlacedItsCuesPassUnderThem) {
  StartWithCards();
  SetGold(120);
  NextCheck();
  constexpr std::string_view kCard = "Textures/UI/Battle/UnitCard/Frame";
  const Vec2 target = ScreenOfPosition(1, 0);
  DragTo(Card(0), target);
  const RenderList dragging = BuildRenderList(engine_.Get());
  ASSERT_GE(DrawnAt(dragging, kCard, true), 0);
  EXPECT_GT(DrawnAt(dragging, "Textures/Characters/Units/Unit_T/"), DrawnAt(dragging, kCard, true));

  Drop(target);
  auto& unit = *Battle::Gameplay->unitsRoot->Child(0)->GetComponent<UnitController>();
  unit.reloadAlert->SetActive(true);
  unit.healthShootBar->SetActive(true);
  const RenderList placed = BuildRenderList(engine_.Get());
  const int card = DrawnAt(placed, kCard);
  EXPECT_LT(DrawnAt(placed, "Textures/Characters/Units/Unit_T/"), card);
  EXPECT_LT(DrawnAt(placed, "Textures/Characters/Units/General/ReloadAlert", true), card);
  EXPECT_LT(DrawnAt(placed, "Textures/Characters/Units/General/HealthBar", true), card);
}

TEST_F(UnitSelectTest, ADropAnywhereButAFreePositionCancelsAndChargesNothing) {
  StartWithCards();
  SetGold(120);
  NextCheck();
  const Vec2 outside{640, 700};
  DragTo(Card(0), outside);
  ASSERT_EQ(UnitCount(), 1);
  Drop(outside);
  EXPECT_EQ(UnitCount(), 0);
  EXPECT_EQ(Gold(), 120);
  EXPECT_FALSE(Card(0).isCountingdown);
  EXPECT_FALSE(Battle::Lane->positionOfLane.at(2)->Child(1)->ActiveSelf());
  EXPECT_TRUE(Events("unit_placed").empty());
  const auto refused = Events("drop_refused");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].Field("unit"), "T");
}

TEST_F(UnitSelectTest, ADropOnATakenPositionIsRefusedAsOffEveryFreeOne) {
  StartWithCards();
  SetGold(120);
  NextCheck();
  const Vec2 taken = ScreenOfPosition(2, 1);
  DragTo(Card(0), taken);
  Drop(taken);
  ASSERT_EQ(UnitCount(), 1);
  NextCheck();
  DragTo(Card(1), taken);
  Drop(taken);
  EXPECT_EQ(UnitCount(), 1);
  EXPECT_EQ(Gold(), 70);
  const auto refused = Events("drop_refused");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].Field("unit"), "01");
}

TEST_F(UnitSelectTest, ADropTheGoldNoLongerPaysForCancelsThoughTheCardLookedAffordable) {
  StartWithCards();
  SetGold(100);
  NextCheck();
  ASSERT_TRUE(Card(0).isCanSelect && Card(1).isCanSelect);
  // Time stands still, so no check of the cards comes between the two drops: both still look
  // affordable when the second is pressed, as within one 0.2 s between checks.
  engine_->GetClock().SetTimeScale(0);
  DragTo(Card(0), ScreenOfPosition(1, 0));
  Drop(ScreenOfPosition(1, 0));
  ASSERT_EQ(Gold(), 50);
  ASSERT_TRUE(Card(1).isCanSelect);
  DragTo(Card(1), ScreenOfPosition(2, 0));
  Drop(ScreenOfPosition(2, 0));

  EXPECT_EQ(Gold(), 50);
  EXPECT_EQ(UnitCount(), 1);
  EXPECT_EQ(Events("unit_placed").size(), 1u);
  EXPECT_FALSE(Card(1).isCountingdown);
  EXPECT_FALSE(Battle::Lane->positionOfLane.at(2)->Child(0)->ActiveSelf());
}

TEST_F(UnitSelectTest, WhileAZombieJamsTheCardsTheyAreCoveredAndCannotBePressed) {
  StartWithCards();
  SetGold(500);
  Battle::Gameplay->isBlockUnitSelectByEnemy = true;
  NextCheck();
  EXPECT_TRUE(Card(0).blockByZombie->ActiveSelf());
  EXPECT_TRUE(Card(1).blockByZombie->ActiveSelf());
  test::TapAt(engine_.Get(), ScreenOf(Card(0).Object()));
  EXPECT_EQ(UnitCount(), 0);

  Battle::Gameplay->isBlockUnitSelectByEnemy = false;
  NextCheck();
  EXPECT_FALSE(Card(0).blockByZombie->ActiveSelf());
  EXPECT_TRUE(Card(0).isCanSelect);
  EXPECT_EQ(CardStates("01"), (std::vector<std::string>{"blocked", "ready"}));
}

}  // namespace
}  // namespace lanehold
