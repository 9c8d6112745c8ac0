/*
 * Resolves resource paths to files under an ordered list of roots and caches what it loads.
 * LoadText goes through LoadCached, which searches the roots only when the key is not cached and
 * remembers a missing file too, until ClearCache.
 */
#include "platform/data/ResourceStore.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace lanehold {

namespace {

const std::initializer_list<std::string_view> kTextExtensions = {".xml", ".txt"};

}  // namespace

ResourceStore::ResourceStore(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

bool ResourceStore::IsSafePath(std::string_view path) {
  // A backslash separates folders on Windows, and a null character would end the name early in a
  // system call.
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos) {
    return false;
  }
  const std::filesystem::path relative{std::string(path)};
  // Whole parts are compared, so "a..b" is allowed, while "x/../y" is refused even though it would
  // stay inside.
  return std::none_of(relative.begin(), relative.end(),
                      [](const std::filesystem::path& part) { return part == ".."; });
}

std::optional<std::filesystem::path> ResourceStore::Find(
    std::string_view path, std::initializer_list<std::string_view> extensions) const {
  if (!IsSafePath(path)) return std::nullopt;
  for (const auto& root : roots_) {
    // The extensions are the inner loop, so an earlier root's .txt wins over a later root's .xml.
    for (const auto extension : extensions) {
      // The extension is appended, not replaced: "a.b" becomes "a.b.xml".
      auto candidate = root / (std::string(path) + std::string(extension));
      std::error_code error;
      // With the error code a failed check returns false instead of throwing, and the search goes
      // on.
      if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
  }
  return std::nullopt;
}

std::vector<std::string> ResourceStore::List(
    std::string_view folder, std::initializer_list<std::string_view> extensions) const {
  // The set sorts the names and merges repeats: a.xml and a.txt, or a.xml in two roots, give one
  // entry.
  std::set<std::string> names;
  if (!IsSafePath(folder)) return {};
  for (const auto& root : roots_) {
    std::error_code error;
    // A root without this folder sets the error and yields an end iterator, so the loop is
    // skipped.
    for (const auto& entry :
         std::filesystem::directory_iterator(root / std::string(folder), error)) {
      const auto extension = entry.path().extension().string();
      if (!entry.is_regular_file() ||
          std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) {
        continue;
      }
      names.insert(std::string(folder) + "/" + entry.path().stem().string());
    }
  }
  return {names.begin(), names.end()};
}

std::shared_ptr<const std::string> ResourceStore::LoadText(std::string_view path) {
  return LoadCached<std::string>("text", path, kTextExtensions,
                                 [](const std::filesystem::path& file) {
                                   return std::make_shared<const std::string>(ReadWholeFile(file));
                                 });
}

std::optional<ResourceStore::TextFile> ResourceStore::LoadTextFile(std::string_view path) {
  auto file = Find(path, kTextExtensions);
  if (!file) return std::nullopt;
  // The text can be null even though the file was found: a miss cached before the file appeared
  // lasts until ClearCache.
  return TextFile{std::move(*file), LoadText(path)};
}

std::string ReadWholeFile(const std::filesystem::path& file) {
  // Binary mode keeps line endings and other bytes as they are in the file.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace lanehold
