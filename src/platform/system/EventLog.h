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
class EventLog {
 public:
  using Value = std::variant<std::int64_t, double, bool, std::string>;
  using Fields = std::vector<std::pair<std::string, Value>>;

  explicit EventLog(const Clock& clock) : clock_(clock) {}

  // Starts writing to the file (replacing it); returns false when it cannot be opened.
  bool Open(const std::filesystem::path& file);
  bool IsOpen() const { return out_.is_open(); }

  void Emit(std::string_view event, const Fields& fields = {});

  static std::string Escape(std::string_view text);

 private:
  const Clock& clock_;
  std::ofstream out_;
};

}  // namespace lanehold
