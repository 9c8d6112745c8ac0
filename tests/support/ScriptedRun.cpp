/*
 * Runs the game's program on a text script and turns the event log it writes into records that
 * tests can search. The log is read by plain text search, one event a line. Both the single lookup
 * and the order check rest on the same position search, which asks the matcher about each event in
 * turn. Campaign scripts can be moved in time before they are played.
 */
#include "support/ScriptedRun.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "platform/base/TextParsing.h"

namespace lanehold::test {

namespace {

// The raw value after `"field": ` in a JSON line: a quoted text or a bare number.
std::string RawField(const std::string& line, const std::string& field) {
  // The opening quote is part of the key, so a search for "t" does not stop inside "rt". In {"t":
  // 61.5, "event": "ad"}, t gives 61.5 and event gives ad.
  const std::string key = "\"" + field + "\": ";
  const auto at = line.find(key);
  if (at == std::string::npos) return {};
  const auto start = at + key.size();
  if (line[start] == '"') return line.substr(start + 1, line.find('"', start + 1) - start - 1);
  return line.substr(start, line.find_first_of(",}", start) - start);
}

std::string Describe(const EventMatch& match) {
  return match.field.empty() ? match.name : match.name + " " + match.field + "=" + match.value;
}

}  // namespace

std::string LoggedEvent::Field(const std::string& field) const {
  return RawField(line, field);
}

// An absent field and one that is not a number both give 0, so the result alone cannot tell them
// from a logged zero.
double LoggedEvent::Number(const std::string& field) const {
  return ParseDouble(RawField(line, field)).value_or(0);
}

std::vector<LoggedEvent> ReadEventLog(const std::filesystem::path& file) {
  std::vector<LoggedEvent> events;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    // The times start at 0 because Number reads them from the event's own line, which must be
    // stored first. A file that cannot be opened gives an empty list.
    LoggedEvent event{line, RawField(line, "event"), 0, 0};
    event.gameTime = event.Number("t");
    event.realTime = event.Number("rt");
    events.push_back(std::move(event));
  }
  return events;
}

std::vector<LoggedEvent> EventsNamed(const std::vector<LoggedEvent>& events,
                                     const std::string& name) {
  std::vector<LoggedEvent> named;
  for (const auto& event : events) {
    if (event.name == name) named.push_back(event);
  }
  return named;
}

bool EventMatch::Matches(const LoggedEvent& event) const {
  // Without a field, the name alone decides and the value is ignored.
  return event.name == name && (field.empty() || event.Field(field) == value);
}

std::optional<std::size_t> PositionOf(const std::vector<LoggedEvent>& events,
                                      const EventMatch& match, std::size_t from) {
  for (std::size_t i = from; i < events.size(); ++i) {
    if (match.Matches(events[i])) return i;
  }
  return std::nullopt;
}

std::optional<LoggedEvent> FindEvent(const std::vector<LoggedEvent>& events,
                                     const std::string& name, const std::string& field,
                                     const std::string& value) {
  const auto at = PositionOf(events, {name, field, value});
  return at ? std::optional<LoggedEvent>(events[*at]) : std::nullopt;
}

testing::AssertionResult HappenInOrder(const std::vector<LoggedEvent>& events,
                                       const std::vector<EventMatch>& order) {
  std::size_t next = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const auto at = PositionOf(events, order[i], next);
    if (!at) {
      auto failure = testing::AssertionFailure() << "no " << Describe(order[i]);
      if (i > 0) failure << " after " << Describe(order[i - 1]);
      failure << " in the event log:";
      for (const auto& event : events) failure << "\n" << event.line;
      return failure;
    }
    // The search goes on after the match, so one logged event cannot serve two entries. A match at
    // position 4 makes the next search start at 5. Taking the earliest match leaves the most log
    // for the entries still to come.
    next = *at + 1;
  }
  return testing::AssertionSuccess();
}

// Both paths are built from the scratch folders, so those members must stay declared before the
// paths.
ScriptedRun::ScriptedRun(std::filesystem::path dataDirectory)
    : dataDirectory_(dataDirectory.empty() ? data_.Path() : std::move(dataDirectory)),
      eventLog_(scratch_.Path() / "events.jsonl") {}

ProgramRun ScriptedRun::Play(const std::string& script, const std::vector<std::string>& extra) {
  const auto scriptFile = scratch_.Write("run.script", script);
  std::vector<std::string> arguments{"--script",    scriptFile.string(),
                                     "--event-log", eventLog_.string(),
                                     "--data-dir",  dataDirectory_.string()};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return RunGame(arguments);
}

std::filesystem::path CampaignScriptPath(int level) {
  // Pads to two digits: level 7 gives 07 and level 12 gives 12.
  const std::string number = (level < 10 ? "0" : "") + std::to_string(level);
  return std::filesystem::path(LANEHOLD_TEST_DATA_DIR) / "campaign" /
         ("level_" + number + ".script");
}

std::string CampaignScript(int level, double shift, double until) {
  std::istringstream lines(ReadFile(CampaignScriptPath(level)));
  std::string script;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("at ")) continue;
    const auto timeEnd = line.find(' ', 3);
    const auto time = ParseDouble(line.substr(3, timeEnd - 3));
    // The limit is compared with the time before the shift, and a line exactly at the limit is
    // dropped. With a shift of 10, "at 12.5" becomes "at 22.500000" and the rest of the line is
    // kept.
    if (!time || *time >= until) continue;
    script += "at " + std::to_string(*time + shift) + line.substr(timeEnd) + "\n";
  }
  return script;
}

}  // namespace lanehold::test
