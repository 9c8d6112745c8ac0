#include "platform/save/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <pugixml.hpp>
#include <type_traits>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/TextParsing.h"

namespace lanehold {

namespace {

namespace fs = std::filesystem;

constexpr const char* kRootName = "Preferences";
// Keeps a string value that is only spaces, and keeps carriage returns as written.
constexpr unsigned kParseOptions =
    (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;

struct Damage {
  int line = 0;
  std::string what;
};

// ---- Reading ----

int LineAt(const std::string& text, std::ptrdiff_t offset) {
  const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
  return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// Reads back what the writer below wrote: no plus sign, and a float may be "inf" or "nan" (as
// to_chars writes those), which the stricter ParseInt and ParseFloat refuse.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::optional<Preferences::Value> ParseValue(std::string_view type, std::string_view text) {
  if (type == "Int") return ParseNumber<int>(text);
  if (type == "Float") return ParseNumber<float>(text);
  return Preferences::Value(std::string(text));
}

bool IsEntryType(std::string_view type) {
  return type == "Int" || type == "Float" || type == "String";
}

std::string Described(const pugi::xml_node& node) {
  return node.type() == pugi::node_element ? "<" + std::string(node.name()) + ">" : "text";
}

std::optional<std::string> ReadEntry(const pugi::xml_node& node, Preferences::Entries& entries) {
  const std::string type = node.name();
  if (node.type() != pugi::node_element || !IsEntryType(type)) {
    return "expected an <Int>, <Float> or <String> entry, found " + Described(node);
  }
  const auto key = node.attribute("key");
  if (!key) return "<" + type + "> entry without a key attribute";
  auto value = ParseValue(type, node.child_value());
  if (!value) {
    return "<" + type + " key=\"" + key.value() + "\"> does not hold " +
           (type == "Int" ? "a whole number" : "a number") + ": \"" + node.child_value() + "\"";
  }
  entries.insert_or_assign(key.value(), std::move(*value));
  return std::nullopt;
}

std::optional<Damage> ReadDocument(const std::string& text, Preferences::Entries& entries) {
  pugi::xml_document document;
  const auto parsed =
      document.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
  if (!parsed) {
    return Damage{LineAt(text, parsed.offset),
                  std::string("not readable XML: ") + parsed.description()};
  }
  const auto root = document.document_element();
  if (std::string_view(root.name()) != kRootName) {
    return Damage{LineAt(text, root.offset_debug()), "expected the root element <Preferences>"};
  }
  for (const auto& node : root.children()) {
    if (auto problem = ReadEntry(node, entries))
      return Damage{LineAt(text, node.offset_debug()), *problem};
  }
  return std::nullopt;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.is_open() || in.bad()) return std::nullopt;
  return content;
}

fs::path FreeDamagedName(const fs::path& file) {
  const auto base = file.string() + ".damaged";
  std::error_code ignored;
  if (!fs::exists(base, ignored)) return base;
  for (int suffix = 1;; ++suffix) {
    fs::path candidate = base + "." + std::to_string(suffix);
    if (!fs::exists(candidate, ignored)) return candidate;
  }
}

// ---- Writing ----

// The element an entry is written as, and its text.
std::pair<const char*, std::string> EntryText(const Preferences::Value& value) {
  return std::visit(
      [](const auto& held) -> std::pair<const char*, std::string> {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::string>) {
          return {"String", held};
        } else if constexpr (std::is_same_v<Held, int>) {
          return {"Int", std::to_string(held)};
        } else {
          return {"Float", FormatFloat(held)};
        }
      },
      value);
}

void AppendEntry(pugi::xml_node& root, const std::string& key, const Preferences::Value& value) {
  const auto [type, text] = EntryText(value);
  auto node = root.append_child(type);
  node.append_attribute("key") = key.c_str();
  node.text() = text.c_str();
}

class StringWriter : public pugi::xml_writer {
 public:
  void write(const void* data, size_t size) override {
    text.append(static_cast<const char*>(data), size);
  }
  std::string text;
};

std::string Serialise(const Preferences::Entries& entries) {
  pugi::xml_document document;
  auto root = document.append_child(kRootName);
  for (const auto& [key, value] : entries) AppendEntry(root, key, value);
  StringWriter writer;
  document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
  return std::move(writer.text);
}

std::error_code LastSystemError() {
  return {errno, std::system_category()};
}

// Owns an open file descriptor.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~FileDescriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }
  int Get() const { return descriptor_; }
  std::error_code Close() {
    const int result = ::close(std::exchange(descriptor_, -1));
    return result == 0 ? std::error_code{} : LastSystemError();
  }

 private:
  int descriptor_;
};

std::error_code WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return LastSystemError();
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

// Writes the bytes and waits until the disk has them.
std::error_code WriteDurably(const fs::path& path, std::string_view bytes) {
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!file.IsOpen()) return LastSystemError();
  if (auto error = WriteAll(file.Get(), bytes)) return error;
  if (::fsync(file.Get()) != 0) return LastSystemError();
  return file.Close();
}

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Makes a rename inside the folder durable. Some file systems refuse; the rename still holds.
void SyncFolder(const fs::path& folder) {
  const FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.IsOpen()) ::fsync(directory.Get());
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {}

void Preferences::Load() {
  entries_.clear();
  DiscardUnfinishedSave();
  std::error_code error;
  if (fs::status(file_, error).type() == fs::file_type::not_found) return;
  const auto text = ReadWholeFile(file_);
  if (!text) {
    SetDamagedFileAside(0, "cannot be read");
    return;
  }
  Entries loaded;
  if (const auto damage = ReadDocument(*text, loaded)) {
    SetDamagedFileAside(damage->line, damage->what);
    return;
  }
  entries_ = std::move(loaded);
}

bool Preferences::Save() {
  std::error_code folderError;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), folderError);
  if (folderError) return AbandonSave("cannot create its folder", folderError);
  if (const auto writeError = WriteDurably(TemporaryFile(), Serialise(entries_))) {
    return AbandonSave("cannot write " + TemporaryFile().string(), writeError);
  }
  if (const auto renameError = CommitTemporary()) {
    return AbandonSave("cannot put the new file in its place", renameError);
  }
  return true;
}

std::error_code Preferences::CommitTemporary() {
  std::error_code error;
  fs::rename(TemporaryFile(), file_, error);
  if (!error) SyncFolder(FolderOf(file_));
  return error;
}

std::filesystem::path Preferences::TemporaryFile() const {
  return file_.string() + ".tmp";
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
  Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) const {
  return entries_.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = entries_.find(key);
  if (found != entries_.end()) entries_.erase(found);
}

void Preferences::DeleteAll() {
  entries_.clear();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : std::get_if<T>(&found->second);
}

void Preferences::Set(std::string_view key, Value value) {
  entries_.insert_or_assign(std::string(key), std::move(value));
}

// A save that stopped before its rename leaves the temporary file; the real file is still whole.
void Preferences::DiscardUnfinishedSave() const {
  std::error_code error;
  if (!fs::remove(TemporaryFile(), error)) return;
  Log::Warning("discarded an unfinished save of preferences: " + TemporaryFile().string());
}

void Preferences::SetDamagedFileAside(int line, const std::string& problem) const {
  const auto aside = FreeDamagedName(file_);
  std::error_code error;
  fs::rename(file_, aside, error);
  std::string message = file_.string() + (line > 0 ? ":" + std::to_string(line) : "");
  message += ": damaged preferences file, " + problem + "; ";
  message +=
      error ? "it could not be set aside (" + error.message() + ")" : "kept as " + aside.string();
  Log::Error(message + "; starting from defaults");
}

bool Preferences::AbandonSave(const std::string& step, std::error_code error) const {
  std::error_code ignored;
  fs::remove(TemporaryFile(), ignored);
  Log::Error("cannot save preferences to " + file_.string() + ": " + step + " (" + error.message() +
             ")");
  return false;
}

}  // namespace lanehold
