#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lanehold {

// Finds and caches assets by resource path: a path without extension ("Data/Levels/LevelData")
// looked up in each root in turn, so an overlay folder can replace any shipped file.
class ResourceStore {
 public:
  explicit ResourceStore(std::vector<std::filesystem::path> roots);

  const std::vector<std::filesystem::path>& Roots() const { return roots_; }

  // The first file of the path with one of the extensions (".xml" …), in root order.
  // A path that could leave the roots ("..", absolute) names nothing.
  std::optional<std::filesystem::path> Find(
      std::string_view path, std::initializer_list<std::string_view> extensions) const;
  // All files of a folder with one of the extensions, by resource path, from every root
  // (an earlier root's file hides a later one of the same name), sorted by name.
  std::vector<std::string> List(std::string_view folder,
                                std::initializer_list<std::string_view> extensions) const;

  // A text asset (.xml or .txt), cached; nothing when there is none.
  std::shared_ptr<const std::string> LoadText(std::string_view path);

  // A text asset with the file it was read from, for messages about its content.
  struct TextFile {
    std::filesystem::path file;
    std::shared_ptr<const std::string> text;
  };
  std::optional<TextFile> LoadTextFile(std::string_view path);

  // An asset made by `load` from the file found for the path, cached under (kind, path).
  // `load` may throw for a malformed file; nothing is cached then.
  template <class T>
  std::shared_ptr<const T> LoadCached(
      std::string_view kind, std::string_view path,
      std::initializer_list<std::string_view> extensions,
      const std::function<std::shared_ptr<const T>(const std::filesystem::path&)>& load) {
    const std::string key = std::string(kind) + ":" + std::string(path);
    if (const auto cached = cache_.find(key); cached != cache_.end()) {
      return std::any_cast<std::shared_ptr<const T>>(cached->second);
    }
    const auto file = Find(path, extensions);
    std::shared_ptr<const T> asset = file ? load(*file) : nullptr;
    cache_.emplace(key, asset);
    return asset;
  }

  void ClearCache() { cache_.clear(); }

  // Whether a resource path stays inside the roots.
  static bool IsSafePath(std::string_view path);

 private:
  std::vector<std::filesystem::path> roots_;
  std::map<std::string, std::any, std::less<>> cache_;
};

std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace lanehold
