#pragma once

#include <array>
#include <string_view>

namespace lanehold {

class Engine;

// The rules of the two free rewards of gems and stars: a timed reward that comes back 15 minutes
// after it was taken, and a share reward once per local calendar day. Each amount is rolled on
// its first request, scaled by the highest level completed, and kept in the plain preferences
// until the reward is taken, so it stays the same between viewings and across restarts. Dates
// follow the application's date-and-time clock, which tests can move.
//
// A damaged stored value is reported once per read and counts as absent: a date as "available",
// an amount as not rolled yet (a new one is rolled and stored). An amount the type could not
// have rolled is a damaged one. The moment the timed reward comes back is stored in UTC, so that
// a change of time zone does not move it.
class FreeRewardController {
 public:
  // Gems at index 0, stars at index 1.
  using Reward = std::array<int, 2>;
  enum RewardType { Timed = 0, Share = 1 };

  static constexpr float increaseGemPercentPerLevel = 5;
  static constexpr float increaseStarPercentPerLevel = 7;
  static constexpr int minuteGetRandomReward = 15;
  static constexpr std::array<int, 2> randomRewardGem{1, 2};
  static constexpr std::array<int, 2> randomRewardStar{40, 60};
  static constexpr std::array<int, 2> facebookRewardGem{4, 6};
  static constexpr std::array<int, 2> facebookRewardStar{100, 150};

  static constexpr std::string_view kDateTimeGetRewardKey = "DateTimeGetReward";
  static constexpr std::string_view kDateTimeGetShareKey = "DateTimeGetShareFacebookReward";
  static constexpr std::string_view kCurrentRandomRewardKey = "CurrentRandomReward";
  static constexpr std::string_view kCurrentShareRewardKey = "CurrentShareFacebookReward";

  // Whole seconds until the timed reward is available again; 0 when it is.
  static int TimeRemainingFreeReward(Engine& engine);
  // The share reward was taken today.
  static bool IsSharedFacebook(Engine& engine);
  // The timed reward is available, or the share reward was not taken today.
  static bool IsCanGetFreeReward(Engine& engine);
  // The pending amount of a reward type, rolled and stored on the first request. An unknown
  // type is worth nothing.
  static Reward GetReward(Engine& engine, int type);
  // Records the timed reward as taken: available again in 15 minutes, with a new amount.
  static void SetDateTimeGetReward(Engine& engine);
  // Records the share reward as taken today, with a new amount for another day.
  static void SetDatTimeGetShareFacebookReward(Engine& engine);
};

}  // namespace lanehold
