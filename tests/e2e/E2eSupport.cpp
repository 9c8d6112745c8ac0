#include "e2e/E2eSupport.h"

#include <fstream>

#include "platform/base/TextParsing.h"

namespace lanehold::test {

namespace {

// The raw value after `"field": ` in a JSON line: a quoted text or a bare number.
std::string RawField(const std::string& line, const std::string& field) {
  const std::string key = "\"" + field + "\": ";
  const auto at = line.find(key);
  if (at == std::string::npos) return {};
  const auto start = at + key.size();
  if (line[start] == '"') return line.substr(start + 1, line.find('"', start + 1) - start - 1);
  return line.substr(start, line.find_first_of(",}", start) - start);
}

}  // namespace

std::string LoggedEvent::Field(const std::string& field) const {
  return RawField(line, field);
}

double LoggedEvent::Number(const std::string& field) const {
  return ParseDouble(RawField(line, field)).value_or(0);
}

std::vector<LoggedEvent> ReadEventLog(const std::filesystem::path& file) {
  std::vector<LoggedEvent> events;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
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

std::optional<LoggedEvent> FindEvent(const std::vector<LoggedEvent>& events,
                                     const std::string& name, const std::string& field,
                                     const std::string& value) {
  for (const auto& event : events) {
    if (event.name == name && (field.empty() || event.Field(field) == value)) return event;
  }
  return std::nullopt;
}

WindowRun::WindowRun(const std::string& name) : WindowRun(name, {}) {}

WindowRun::WindowRun(const std::string& name, std::filesystem::path dataDirectory)
    : name_(name),
      dataDirectory_(dataDirectory.empty() ? data_.Path() : std::move(dataDirectory)),
      eventLog_(scratch_.Path() / "events.jsonl") {
  std::filesystem::create_directories(LANEHOLD_SCREENSHOT_DIR);
}

ProgramRun WindowRun::Play(const std::string& script, std::vector<std::string> extra) {
  const auto scriptFile = scratch_.Write("run.script", script);
  std::vector<std::string> arguments{
      "--script",   scriptFile.string(),     "--event-log", eventLog_.string(),
      "--data-dir", dataDirectory_.string(), "--no-vsync"};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return RunGame(arguments);
}

std::filesystem::path WindowRun::Shot(const std::string& file) const {
  return std::filesystem::path(LANEHOLD_SCREENSHOT_DIR) / (name_ + "_" + file);
}

RgbaImage WindowRun::Image(const std::string& file) const {
  return ReadImageFile(Shot(file)).value_or(RgbaImage{});
}

bool IsOrange(const RgbaImage::Pixel& p) {
  return p[0] > 200 && p[1] > 100 && p[1] < 190 && p[2] < 130;
}
bool IsDarkRed(const RgbaImage::Pixel& p) {
  return p[0] > 80 && p[0] < 200 && p[1] < 70 && p[2] < 60;
}
bool IsYellowish(const RgbaImage::Pixel& p) {
  return p[0] > 200 && p[1] > 190 && p[2] < 170;
}

int CountPixels(const RgbaImage& image, int x, int y, int width, int height,
                bool (*test)(const RgbaImage::Pixel&)) {
  int count = 0;
  for (int row = y; row < y + height && row < image.height; ++row) {
    for (int column = x; column < x + width && column < image.width; ++column) {
      if (test(image.At(column, row))) ++count;
    }
  }
  return count;
}

}  // namespace lanehold::test
