#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lanehold {

class Clock;

// The optional JSON-lines log of what happened in a run (`--event-log`), for tests and tools:
// one object a line, {"t": game time, "rt": real time, "frame": n, "event": name, ...fields}.
// Event names and their fields never change meaning once used.
//
// A line that cannot be written (a full disk, a device that refuses it) ends the log: the
// failure is kept, once, for the front end to report, and later events are dropped.
class EventLog {
 public:
  using Value = std::variant<std::int64_t, double, bool, std::string>;
  using Fields = std::vector<std::pair<std::string, Value>>;

  explicit EventLog(const Clock& clock) : clock_(clock) {}

  // Starts writing to the file (replacing it); returns false when it cannot be opened.
  bool Open(const std::filesystem::path& file);
  bool IsOpen() const { return out_.is_open(); }
  // The message naming the file and what went wrong, once a write failed; empty before.
  const std::string& Failure() const { return failure_; }

  void Emit(std::string_view event, const Fields& fields = {});

  static std::string Escape(std::string_view text);

 private:
  void Fail(int error);

  const Clock& clock_;
  std::filesystem::path file_;
  std::ofstream out_;
  std::string failure_;
};

}  // namespace lanehold
