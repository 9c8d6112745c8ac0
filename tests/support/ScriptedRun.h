#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/TestSupport.h"

namespace lanehold::test {

// One line of the event log.
struct LoggedEvent {
  std::string line;
  std::string name;
  double gameTime = 0;
  double realTime = 0;

  // The text of a field ("scene", "button" …), without quotes; empty when absent.
  std::string Field(const std::string& field) const;
  double Number(const std::string& field) const;
};

std::vector<LoggedEvent> ReadEventLog(const std::filesystem::path& file);
std::vector<LoggedEvent> EventsNamed(const std::vector<LoggedEvent>& events,
                                     const std::string& name);

// An event to look for: its name and, when `field` is given, that field's value.
struct EventMatch {
  EventMatch(std::string eventName, std::string fieldName = {}, std::string fieldValue = {})
      : name(std::move(eventName)), field(std::move(fieldName)), value(std::move(fieldValue)) {}

  std::string name;
  std::string field;
  std::string value;

  bool Matches(const LoggedEvent& event) const;
};

// Where the first match at or after `from` stands in the log; nothing when none does.
std::optional<std::size_t> PositionOf(const std::vector<LoggedEvent>& events,
                                      const EventMatch& match, std::size_t from = 0);
// The first event of the name whose field has the value, if any.
std::optional<LoggedEvent> FindEvent(const std::vector<LoggedEvent>& events,
                                     const std::string& name, const std::string& field = {},
                                     const std::string& value = {});
// Whether the log holds these events one after the other (others may come between them).
testing::AssertionResult HappenInOrder(const std::vector<LoggedEvent>& events,
                                       const std::vector<EventMatch>& order);

// The scripted player that wins the campaign's `level` (tests/data/campaign/level_NN.script).
std::filesystem::path CampaignScriptPath(int level);
// Its lines before `until` (so without its quit), each moved `shift` seconds later: a run that
// reaches the battle later, or goes on to the results, plays the level the same way.
std::string CampaignScript(int level, double shift, double until);

// The game's program run with a script and an event log, on a data folder of its own unless
// given one (a later start on the saves of an earlier run).
class ScriptedRun {
 public:
  explicit ScriptedRun(std::filesystem::path dataDirectory = {});

  // Runs the game with the script's text; extra arguments follow.
  ProgramRun Play(const std::string& script, const std::vector<std::string>& extra = {});
  std::vector<LoggedEvent> Events() const { return ReadEventLog(eventLog_); }
  const std::filesystem::path& DataDirectory() const { return dataDirectory_; }

 private:
  ScratchDir scratch_;
  ScratchDir data_;
  std::filesystem::path dataDirectory_;
  std::filesystem::path eventLog_;
};

}  // namespace lanehold::test
