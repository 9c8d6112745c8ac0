/*
 * Keeps each quest's step and progress in the secure preferences and builds a quest table whose
 * requirements and rewards are grown to the current step. The progress and step setters all end in
 * Store, which writes both values, saves and emits an event. A progress entry is bound to its
 * step, so it must be read with the binding it was written with. The loaded rows are a snapshot:
 * the setters leave them alone, and LoadQuestData brings in new values.
 */
#include "data/QuestDataController.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

#include "core/Master.h"
#include "data/AuthoringFile.h"
#include "data/LevelDataController.h"
#include "data/TableRows.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/data/RequiredTable.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(QuestDataController);

namespace {

constexpr const char* kRootElement = "QuestDataCollection";
constexpr int kIntMax = std::numeric_limits<int>::max();

// A scaled requirement or reward as a whole number, truncated; a value grown past what an int
// holds (many claims of a quest) stays at the largest int rather than wrapping.
int Truncated(float value) {
  // The bound is 2^31, which a float holds exactly, unlike the largest int. The negated test also
  // sends NaN to the largest int, and the cast below never sees a value too large for it.
  if (!(value < 2147483648.0f)) return kIntMax;
  return static_cast<int>(value);
}

int Scaled(int value, int step, float percent) {
  return Truncated(Master::IncreaseValues(static_cast<float>(value), step, percent));
}

}  // namespace

bool QuestDataController::QuestIDRule::Allows(const std::string& id) const {
  // The parameter is unsigned char because isdigit is undefined for negative char values. "07"
  // passes; "7" and "0a" fail.
  return id.size() == 2 && std::ranges::all_of(id, [](unsigned char c) { return std::isdigit(c); });
}

std::string QuestDataController::QuestIDRule::Expected() const {
  return "two digits (\"01\")";
}

std::string QuestDataController::ProgressBinding(int step) {
  return step > 0 ? std::to_string(step) : std::string();
}

QuestDataController* QuestDataController::Registered() {
  // Master holds the table through the QuestProgress interface, so the cast gives null both when
  // nothing is registered and when another implementation is; callers must test for it.
  return dynamic_cast<QuestDataController*>(Master::QuestData.Get());
}

void QuestDataController::Awake() {
  Master::RegisterIfEmpty<QuestProgress>(Master::QuestData, *this);
  LoadQuestData();
}

void QuestDataController::Start() {
  const LevelDataController* levels = Tables::LevelData.Get();
  if (!levels) {
    Log::Error("no level table registered; quest \"06\" keeps its stars counted so far");
    return;
  }
  // The star total runs up to the level table's lastLevel, so that table must have loaded its
  // progress by now.
  SetProgressValue(kStarsOnLevelsQuest.ID(), levels->GetTotalStarAtLevelsGot());
}

void QuestDataController::LoadQuestData() {
  // Every load starts again from the file's numbers. Scaling the rows already in memory would
  // compound the growth with each reload.
  auto collection = ReadRequiredRecord<QuestDataCollection>(GetEngine().Resources(), kResourcePath,
                                                            kRootElement, "the quest table");
  for (QuestData& quest : collection.ListQuestData) {
    const int step = GetCurrentStep(quest.QuestID);
    auto& require = quest.RequireValue;
    require.Value = Scaled(require.Value, step, require.PercentIncreasePerStep);
    auto& reward = quest.Reward;
    reward.Star = Scaled(reward.Star, step, reward.PercentIncreasePerStep);
    reward.Gem = Scaled(reward.Gem, step, reward.PercentIncreasePerStep);
    quest.CurrentStep = step;
    quest.CurrentProgressValue = GetCurrentProgressValue(quest.QuestID);
  }
  questDataCollection = std::move(collection);
}

const QuestDataController::QuestData* QuestDataController::GetQuestDataByID(
    std::string_view id) const {
  // The pointer goes stale when the table is replaced, which isHaveQuestComplete also does through
  // its reload.
  return FindRow(questDataCollection.ListQuestData, id, &QuestData::QuestID);
}

int QuestDataController::GetCurrentProgressValue(std::string_view questID) const {
  // The step comes first, because the progress can only be asked for with the binding Store gave
  // it.
  const std::string step = ProgressBinding(GetCurrentStep(questID));
  return GetEngine().SecurePrefs().GetIntBoundTo(ProgressKey(questID), step, {0, kIntMax}, 0);
}

int QuestDataController::GetCurrentStep(std::string_view questID) const {
  return GetEngine().SecurePrefs().GetInt(StepKey(questID), {0, kMaxStep}, 0);
}

void QuestDataController::IncreaseProgressValue(std::string_view questID, int value,
                                                bool isAllowLargerThanRequireValue) {
  const int current = GetCurrentProgressValue(questID);
  if (!isAllowLargerThanRequireValue) {
    // A quest without a row has no requirement to stop at.
    const QuestData* quest = GetQuestDataByID(questID);
    // The requirement is the scaled one of the last load, and it is tested before adding: progress
    // 9 of 10 plus 5 is stored as 14, and later calls then stop here.
    if (quest && current >= quest->RequireValue.Value) return;
  }
  // Zero or a negative value still counts as 1. The sum is made in 64 bits because 2147483640 + 10
  // would overflow an int before it could be capped.
  const int added = std::max(value, 1);
  // Counters only grow; one that reaches the largest int stays there.
  const auto total = std::min<std::int64_t>(std::int64_t{current} + added, kIntMax);
  Store(questID, static_cast<int>(total), GetCurrentStep(questID));
}

void QuestDataController::SetProgressValue(std::string_view questID, int value) {
  // This overwrites the counter, so it can also lower it.
  Store(questID, value, GetCurrentStep(questID));
}

void QuestDataController::IncreaseStep(std::string_view questID) {
  const int step = GetCurrentStep(questID);
  // At kMaxStep nothing is stored and no event goes out.
  if (step < kMaxStep) SetStep(questID, step + 1);
}

void QuestDataController::SetStep(std::string_view questID, int value) {
  // The progress is read under the old step before Store binds it to the new one, so it carries
  // over: 12 at step 2 is still 12 at step 3.
  Store(questID, GetCurrentProgressValue(questID), value);
}

void QuestDataController::UpdateStarsOnLevels() {
  const LevelDataController* levels = Tables::LevelData.Get();
  if (!levels) return;
  const int stars = levels->GetTotalStarAtLevelsGot();
  // Without this test each call would save the preferences and emit an event even when the total
  // had not changed.
  if (stars != GetCurrentProgressValue(kStarsOnLevelsQuest.ID())) {
    SetProgressValue(kStarsOnLevelsQuest.ID(), stars);
  }
}

bool QuestDataController::isHaveQuestComplete() {
  // The stars must be stored before the reload, since the comparison below reads the rows' copies
  // of the counters.
  UpdateStarsOnLevels();
  LoadQuestData();
  return std::ranges::any_of(questDataCollection.ListQuestData, [](const QuestData& quest) {
    return quest.CurrentProgressValue >= quest.RequireValue.Value;
  });
}

void QuestDataController::Save(const QuestDataCollection& collection) const {
  // Pass unscaled rows: the loaded collection holds grown values, and LoadQuestData scales
  // whatever it reads.
  SaveAuthoringTable(GetEngine(), "Data/Quests/QuestData.xml",
                     WriteRecordDocument(collection, kRootElement));
}

void QuestDataController::Store(std::string_view questID, int progress, int step) {
  auto& prefs = GetEngine().SecurePrefs();
  // Step and progress are written together, even if only one changed, so that the binding matches
  // the stored step. The event follows the save and carries the values just written.
  prefs.SetInt(StepKey(questID), step);
  prefs.SetIntBoundTo(ProgressKey(questID), progress, ProgressBinding(step));
  prefs.Save();
  GetEngine().Events().Emit("quest_progress", {{"quest", std::string(questID)},
                                               {"value", static_cast<std::int64_t>(progress)},
                                               {"step", static_cast<std::int64_t>(step)}});
}

}  // namespace lanehold
