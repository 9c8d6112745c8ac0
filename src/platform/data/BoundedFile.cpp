#include "platform/data/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/base/DataError.h"

namespace lanehold {

namespace {

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

std::string SystemReason() {
  return std::error_code(errno, std::system_category()).message();
}

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& expected,
                         const std::string& found) {
  throw DataError(file.string(), 0, expected + found);
}

// Closes the descriptor when it goes.
struct Descriptor {
  int value;
  ~Descriptor() {
    if (value >= 0) ::close(value);
  }
};

}  // namespace

std::string ReadBoundedFile(const std::filesystem::path& file, std::size_t maxBytes,
                            std::string_view what) {
  const std::string expected = "expected " + std::string(what) + " as a regular file of at most " +
                               std::to_string(maxBytes) + " bytes, found ";
  const auto fail = [&](const std::string& found) { Refuse(file, expected, found); };
  // Non-blocking, so that a pipe without a writer is refused instead of waited for.
  const Descriptor descriptor{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (descriptor.value < 0) fail("one that cannot be opened (" + SystemReason() + ")");
  struct stat status {};
  if (::fstat(descriptor.value, &status) != 0)
    fail("one that cannot be read (" + SystemReason() + ")");
  if (!S_ISREG(status.st_mode)) fail(KindOf(status.st_mode));
  if (static_cast<std::size_t>(status.st_size) > maxBytes) {
    fail(std::to_string(status.st_size) + " bytes");
  }
  // The size told may be 0 for a file that has bytes (/proc), or the file may grow: read one
  // byte past the bound to know.
  std::string content;
  char buffer[4096];
  while (content.size() <= maxBytes) {
    const auto count = ::read(descriptor.value, buffer, sizeof buffer);
    if (count == 0) return content;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) fail("one that cannot be read (" + SystemReason() + ")");
    content.append(buffer, static_cast<std::size_t>(count));
  }
  Refuse(file, expected, "more than that");
}

}  // namespace lanehold
