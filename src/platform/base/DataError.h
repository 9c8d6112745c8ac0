#pragma once

#include <stdexcept>
#include <string>

namespace lanehold {

// Bad input from outside the program (a table, template, scene, script or option).
// The message names the file, the line (0 when unknown) and what was expected; the front ends
// print it once and exit with status 2.
class DataError : public std::runtime_error {
 public:
  DataError(std::string file, int line, const std::string& expected)
      : std::runtime_error(Format(file, line, expected)), file_(std::move(file)), line_(line) {}

  const std::string& File() const { return file_; }
  int Line() const { return line_; }

 private:
  static std::string Format(const std::string& file, int line, const std::string& expected) {
    std::string message = file.empty() ? std::string("<input>") : file;
    if (line > 0) message.append(":").append(std::to_string(line));
    message.append(": ").append(expected);
    return message;
  }

  std::string file_;
  int line_;
};

}  // namespace lanehold
