/*
 * Shows both rewards and, on a tap, pays one and records it as taken. OnStart reads the amounts
 * once and then lets CheckTime refresh the buttons and texts at a fixed period; the click handlers
 * credit those stored amounts, so the player gets what the labels showed. Whether a reward is
 * available is asked of FreeRewardController both at each refresh and at the tap. The three click
 * handlers test closing_ first and end in CloseOnce, and each also moves the free reward tutorial
 * on or back.
 */
#include "ui/dialogs/FreeRewardDialog.h"

#include "core/Master.h"
#include "platform/base/Saturating.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextureWidget.h"
#include "profile/Profile.h"
#include "profile/StatsController.h"
#include "profile/TutorialController.h"
#include "ui/widgets/CountdownText.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(FreeRewardDialog);

namespace {

using Rules = FreeRewardController;

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(const Ref<Label>& label, bool shown) {
  if (label) label->Object().SetActive(shown);
}

// A button that can be touched shows its normal state; one that cannot, its disabled state.
void SetTouchable(const Ref<Button>& button, bool touchable) {
  if (!button) return;
  button->SetEnabled(touchable);
  if (auto* area = button->Object().GetComponent<TextureWidget>()) area->raycastTarget = touchable;
}

// Index 0 holds the gems and index 1 the stars, the same order that Credit relies on.
void ShowAmount(const Rules::Reward& reward, const Ref<Label>& gems, const Ref<Label>& stars) {
  SetText(gems, std::to_string(reward[0]));
  SetText(stars, std::to_string(reward[1]));
}

// Leaving without the timed reward sends its tutorial back to the map's gift button.
void ReturnTutorialToGiftButton() {
  if (TutorialController* tutorial = Profile::Tutorial.Get()) {
    tutorial->CheckAndContinueNextStepTutorial(TutorialsIndex::GetFreeReward, 0);
  }
}

}  // namespace

// Both halves of the dialog use the same child names, such as "GemValueLabel" and "Title". The two
// roots are therefore found first, and each label is searched under its own root; a search from
// the dialog itself could not tell the halves apart.
void FreeRewardDialog::AssignObjects() {
  GameObject* self = &Object();
  getRandomRewardButton = Master::GetComponentOfChild<Button>(self, "Button_GetRandomReward");
  getRandomRewardStatusLabel = Master::GetComponentOfChild<Label>(self, "ButtonGetStatusLabel");
  shareFacebookButton = Master::GetComponentOfChild<Button>(self, "Button_ShareFacebook");
  randomRewardRoot = RefOf(Master::GetChildByName(self, "RandomReward"));
  shareFacebookRewardRoot = RefOf(Master::GetChildByName(self, "ShareFacebookReward"));
  GameObject* random = randomRewardRoot.Get();
  GameObject* share = shareFacebookRewardRoot.Get();
  randomRewardGemLabel = Master::GetComponentOfChild<Label>(random, "GemValueLabel");
  randomRewardStarLabel = Master::GetComponentOfChild<Label>(random, "StarValueLabel");
  shareFacebookRewardGemLabel = Master::GetComponentOfChild<Label>(share, "GemValueLabel");
  shareFacebookRewardStarLabel = Master::GetComponentOfChild<Label>(share, "StarValueLabel");
  valuesRandomReward = RefOf(Master::GetChildByName(random, "Values"));
  valuesShareFacebookReward = RefOf(Master::GetChildByName(share, "Values"));
  titleRandomReward = Master::GetComponentOfChild<Label>(random, "Title");
  titleShareFacbookReward = Master::GetComponentOfChild<Label>(share, "Title");
}

void FreeRewardDialog::OnAwake() {
  On("GetRewardButton_OnClick", [this](const Message&) { GetRewardButton_OnClick(); });
  On("GetFacebookShareRewardButton_OnClick",
     [this](const Message&) { GetFacebookShareRewardButton_OnClick(); });
  On("CloseButton_OnClick", [this](const Message&) { CloseButton_OnClick(); });
}

void FreeRewardDialog::OnStart() {
  SetRandomReward();
  SetShareFacebookReward();
  // The repeating task first fires after one full period, so this direct call fills in the buttons
  // and texts at once.
  CheckTime();
  const Ref<FreeRewardDialog> self = RefAs<FreeRewardDialog>();
  // The task holds a Ref and tests it at each run, so a tick that comes after the dialog is gone
  // does nothing.
  GetEngine().GetScheduler().ScheduleRepeating(SelfRef(), kCheckPeriod, kCheckPeriod, [self] {
    if (self) self->CheckTime();
  });
}

void FreeRewardDialog::SetRandomReward() {
  // Kept in a field because Credit pays this very value later.
  currentRandomReward = Rules::GetReward(GetEngine(), Rules::Timed);
  ShowAmount(currentRandomReward, randomRewardGemLabel, randomRewardStarLabel);
}

void FreeRewardDialog::SetShareFacebookReward() {
  if (Rules::IsSharedFacebook(GetEngine())) return;
  currentShareFacebookReward = Rules::GetReward(GetEngine(), Rules::Share);
  ShowAmount(currentShareFacebookReward, shareFacebookRewardGemLabel, shareFacebookRewardStarLabel);
}

void FreeRewardDialog::CheckTime() {
  Engine& engine = GetEngine();
  // The timed reward keeps its amount visible while the player waits. The share reward differs:
  // once taken, its values give way to its title.
  SetShown(valuesRandomReward, true);
  SetShown(titleRandomReward, false);
  const int remaining = Rules::TimeRemainingFreeReward(engine);
  // With 1 second left the button is still disabled and shows the countdown; at 0 it can be
  // touched and reads "Get".
  SetTouchable(getRandomRewardButton, remaining < 1);
  SetText(getRandomRewardStatusLabel, remaining < 1 ? "Get" : CountdownText(remaining));
  const bool shared = Rules::IsSharedFacebook(engine);
  SetShown(valuesShareFacebookReward, !shared);
  SetShown(titleShareFacbookReward, shared);
  SetTouchable(shareFacebookButton, !shared);
}

void FreeRewardDialog::GetRewardButton_OnClick() {
  if (closing_) return;
  // The tutorial finishes on the tap itself, ahead of the time check, so it does not depend on a
  // payment.
  if (TutorialController* tutorial = Profile::Tutorial.Get()) {
    tutorial->CheckAndFinishTutorial(TutorialsIndex::GetFreeReward);
  }
  Master::PlaySoundButtonClick();
  Engine& engine = GetEngine();
  // Asked again here, since the button's state can be as old as the last refresh. The record
  // follows the credit and starts the next wait.
  if (Rules::TimeRemainingFreeReward(engine) == 0) {
    Credit(currentRandomReward, "timed");
    Rules::SetDateTimeGetReward(engine);
  }
  CloseOnce();
}

void FreeRewardDialog::GetFacebookShareRewardButton_OnClick() {
  if (closing_) return;
  Master::PlaySoundButtonClick();
  Engine& engine = GetEngine();
  if (!Rules::IsSharedFacebook(engine)) {
    Credit(currentShareFacebookReward, "share");
    Rules::SetDatTimeGetShareFacebookReward(engine);
  }
  // The share reward is not the one the tutorial teaches, so taking it sends the tutorial back
  // just as closing does.
  ReturnTutorialToGiftButton();
  CloseOnce();
}

void FreeRewardDialog::CloseButton_OnClick() {
  if (closing_) return;
  Master::PlaySoundButtonClick();
  ReturnTutorialToGiftButton();
  CloseOnce();
}

// Saturating addition holds a balance at the integer limit where a plain sum would overflow.
// `kind` only labels the event ("timed" or "share"), and the energy field is 0 because these
// rewards contain none.
void FreeRewardDialog::Credit(const Rules::Reward& reward, const char* kind) {
  if (StatsController* stats = Profile::Stats.Get()) {
    stats->Gem(SaturatingAdd(stats->Gem(), reward[0]));
    stats->Star(SaturatingAdd(stats->Star(), reward[1]));
  }
  Master::PlaySound("snd_getReward");
  GetEngine().Events().Emit("reward", {{"kind", std::string(kind)},
                                       {"gems", std::int64_t{reward[0]}},
                                       {"stars", std::int64_t{reward[1]}},
                                       {"energy", std::int64_t{0}}});
}

// Sets the flag without testing it. The callers test it before any sound or credit, so a second
// tap while the dialog closes cannot pay twice.
void FreeRewardDialog::CloseOnce() {
  closing_ = true;
  Close([] {});
}

}  // namespace lanehold
