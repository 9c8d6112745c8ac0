#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/QuestProgress.h"
#include "platform/data/XmlRecord.h"

namespace lanehold {

// Owns the quests: long-running counters of the player's deeds that pay stars and gems each
// time a counter reaches its quest's requirement. Claiming a reward raises the quest's step,
// and every step raises the next requirement and reward by the quest's percentages. Counters
// are never reset. The rows come from a table; counters and steps live in the protected
// preferences, so the table can be read again at any time without losing progress.
class QuestDataController : public QuestProgress {
 public:
  // What the quest panel can show; the loader refuses a table beyond it. Values are the
  // table's, before the 1.5 and the growth per step.
  struct Limits {
    // Quests have two-digit ids, each one once.
    static constexpr int quests = 99;
    // At least one deed, so no quest is complete before anything happened; seven digits in
    // the panel's progress label.
    static constexpr int requireValue = 1000000;
    // Every claim raises the next requirement, so one run of deeds cannot pay twice; at most
    // it doubles.
    static constexpr float requirePercentMin = 1;
    static constexpr float percentPerStep = 100;
    // A reward at step 0 of at most a thousand gems and a thousand stars (before the 1.5).
    static constexpr int reward = 1000;
  };

  // Two decimal digits: the quest's icon and preference keys are named by it.
  struct QuestIDRule {
    bool Allows(const std::string& id) const;
    std::string Expected() const;
  };

  struct RequireValue {
    int Value = 0;  // the counter to reach at step 0, before the 1.5
    float PercentIncreasePerStep = 0;

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      m.Field("Value", self.Value, {1, Limits::requireValue}, kRequired);
      m.Field("PercentIncreasePerStep", self.PercentIncreasePerStep,
              {Limits::requirePercentMin, Limits::percentPerStep}, kRequired);
    }
  };

  struct Reward {
    int Star = 0;
    int Gem = 0;
    float PercentIncreasePerStep = 0;  // for both

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      m.Field("Star", self.Star, {0, Limits::reward}, kRequired);
      m.Field("Gem", self.Gem, {0, Limits::reward}, kRequired);
      m.Field("PercentIncreasePerStep", self.PercentIncreasePerStep, {0.0f, Limits::percentPerStep},
              kRequired);
    }
  };

  struct QuestData {
    std::string QuestID;
    std::string QuestName;
    QuestDataController::RequireValue RequireValue;  // scaled to the step when loaded
    QuestDataController::Reward Reward;              // scaled to the step when loaded
    int CurrentProgressValue = 0;                    // from the store when loaded
    int CurrentStep = 0;                             // from the store when loaded

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      m.Field("QuestID", self.QuestID, QuestIDRule{}, kRequired);
      m.Field("QuestName", self.QuestName);
      // Without a requirement a quest would be complete for ever and pay on every claim.
      m.Field("RequireValue", self.RequireValue, kRequired);
      m.Field("Reward", self.Reward, kRequired);
      m.Field("CurrentProgressValue", self.CurrentProgressValue);
      m.Field("CurrentStep", self.CurrentStep);
    }
  };

  struct QuestDataCollection {
    std::vector<QuestData> ListQuestData;  // file order is display order

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      // The ids name the stored counters: a second row would pay twice for the same deeds.
      m.List("Quests", "Quest", self.ListQuestData, {1, Limits::quests},
             UniqueBy("QuestID", &QuestData::QuestID));
    }
  };

  // The table as last loaded, scaled to the stored steps, with the stored counters.
  QuestDataCollection questDataCollection;

  // The quest table in the hub's slot; nullptr when the slot is empty or holds another
  // reporter. For the current call only: the slot is what lasts.
  static QuestDataController* Registered();

  // Reads the table again and scales every row to its stored step. Throws DataError when the
  // table is missing, malformed, beyond the Limits, lacks a required field or names a quest
  // twice.
  void LoadQuestData();
  // The first row with exactly this id; nullptr when there is none.
  const QuestData* GetQuestDataByID(std::string_view id) const;
  // The stored counter and step (0 when absent). The counter is stored bound to the step, so
  // that a step taken out of the file reads as a changed counter, not as a fresh quest.
  int GetCurrentProgressValue(std::string_view questID) const;
  int GetCurrentStep(std::string_view questID) const;

  void IncreaseProgressValue(std::string_view questID, int value,
                             bool isAllowLargerThanRequireValue) override;
  void SetProgressValue(std::string_view questID, int value);
  // The claim: the quest moves to its next step.
  void IncreaseStep(std::string_view questID);
  void SetStep(std::string_view questID, int value);
  // Reads the table again; true when some quest's counter has reached its requirement.
  bool isHaveQuestComplete();
  // Brings the stars-on-levels counter to the stars the level table holds now (stars won since
  // the start count at once); nothing without a level table or when it already stands there.
  void UpdateStarsOnLevels();

  // Authoring: writes a table to "Resources/Data/Quests/QuestData.xml" in the data folder.
  void Save(const QuestDataCollection& collection) const;

  static std::string ProgressKey(std::string_view questID) {
    return "CurrentProgressValueQuest_" + std::string(questID);
  }
  static std::string StepKey(std::string_view questID) {
    return "CurrentStepQuest_" + std::string(questID);
  }
  // Steps a quest can reach: far beyond any claim a table's growth leaves payable, and few
  // enough to scale a row quickly.
  static constexpr int kMaxStep = 10000;
  // What a counter is bound to: its quest's step once one was claimed. A quest never claimed
  // keeps its counter unbound, as saves held it before.
  static std::string ProgressBinding(int step);
  static constexpr const char* kResourcePath = "Data/Quests/QuestData";
  // The quest whose counter is the stars earned on levels, set when the table starts.
  static inline const QuestFeed kStarsOnLevelsQuest{"06"};

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Stores the quest's counter and step, saves at once and logs them.
  void Store(std::string_view questID, int progress, int step);
};

}  // namespace lanehold
