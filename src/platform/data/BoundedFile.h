#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace lanehold {

// The bytes of a regular file of at most `maxBytes`. Throws DataError naming the file when it
// cannot be opened or read, is no regular file (a pipe, a device such as /dev/zero, a folder: it
// is opened without waiting for a writer and never read) or holds more. `what` names the file in
// the message ("a script").
std::string ReadBoundedFile(const std::filesystem::path& file, std::size_t maxBytes,
                            std::string_view what);

}  // namespace lanehold
