#include "support/TestSupport.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace lanehold::test {

ScratchDir::ScratchDir() {
  std::random_device device;
  const auto name = "lanehold-test-" + std::to_string(device()) + std::to_string(device());
  path_ = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchDir::Write(const std::string& relative, const std::string& content) const {
  const auto full = path_ / relative;
  std::filesystem::create_directories(full.parent_path());
  std::ofstream(full, std::ios::binary) << content;
  return full;
}

LogCapture::LogCapture() {
  Log::SetVerbose(true);
  previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
    lines_.emplace_back(message);
    levels_.push_back(level);
  });
}

LogCapture::~LogCapture() {
  Log::SetSink(previous_);
  Log::SetVerbose(false);
}

bool LogCapture::Contains(const std::string& text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(std::count(levels_.begin(), levels_.end(), level));
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace lanehold::test
