#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace lanehold::test {

// A fresh folder under the system's temporary directory, removed with the object.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes a file below the folder (creating its parents) and returns its full path.
  std::filesystem::path Write(const std::string& relative, const std::string& content) const;

 private:
  std::filesystem::path path_;
};

// Collects every log line written while it lives (info lines included).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  // Whether some captured line contains the text.
  bool Contains(const std::string& text) const;
  int Count(LogLevel level) const;

 private:
  std::vector<std::string> lines_;
  std::vector<LogLevel> levels_;
  Log::Sink previous_;
};

std::string ReadFile(const std::filesystem::path& path);

}  // namespace lanehold::test
