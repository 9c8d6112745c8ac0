/*
 * Keeps typed values in a sorted map and moves them between memory and an XML file. Load parses
 * the file into a separate map and takes it over only when the document as a whole could be read.
 * Save goes the other way: the entries are serialised, written and flushed to a temporary file,
 * and then renamed over the real one, so a failure before the rename leaves the old file in place.
 * SetEntryAside and DropTamperedEntry both take out one bad entry after a copy is kept, but the
 * first rewrites the file from memory and the second from what is on disk.
 */
#include "platform/save/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <pugixml.hpp>
#include <type_traits>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/TextParsing.h"

namespace lanehold {

namespace {

namespace fs = std::filesystem;

// Shared by the writer and the reader: a file with another root name counts as damaged as a whole,
// so a changed name would set existing files aside.
constexpr const char* kRootName = "Preferences";
// Keeps a string value that is only spaces, and keeps carriage returns as written.
constexpr unsigned kParseOptions =
    (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;

// What went wrong while reading. Load branches on `wholeFile`: true drops everything read, false
// keeps the good entries and writes them back.
struct Damage {
  int line = 0;
  std::string what;
  bool wholeFile = true;  // false: only some entries are lost, the others were read
};

// ---- Reading ----

int LineAt(const std::string& text, std::ptrdiff_t offset) {
  const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
  // Lines count from 1: an offset just after the second newline gives 1 + 2 = 3.
  return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// Reads back what the writer below wrote: no plus sign, and a float may be "inf" or "nan" (as
// to_chars writes those), which the stricter ParseInt and ParseFloat refuse.
template <class Number>
std::variant<Number, std::errc> ParseNumber(std::string_view text) {
  text = Trim(text);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Tested before `error`, so that text with a tail is malformed even when its digits overflow:
  // "99999999999x" stops at the x and is invalid, while "99999999999" is consumed whole and goes
  // on to be reported as out of range for an int.
  if (text.empty() || end != text.data() + text.size()) return std::errc::invalid_argument;
  if (error != std::errc{}) return error;
  return number;
}

// The entry's value, or what is wrong with its text.
template <class Number>
std::variant<Preferences::Value, std::string> NumberEntry(std::string_view text) {
  // Both outcomes are variants: a parsed number becomes a Value of exactly type `Number`, and an
  // error code becomes the words that ReadEntry puts after "holds".
  const auto parsed = ParseNumber<Number>(text);
  if (const auto* number = std::get_if<Number>(&parsed)) return Preferences::Value(*number);
  constexpr bool whole = std::is_same_v<Number, int>;
  if (std::get<std::errc>(parsed) == std::errc::result_out_of_range) {
    return std::string(whole ? "a whole number out of range (" : "a number out of range (") +
           (whole ? "from -2147483648 to 2147483647)" : "at most about 3.4e38 either way)");
  }
  return std::string(whole ? "no whole number" : "no number");
}

// Expects a type that IsEntryType accepted, since whatever is not "Int" or "Float" is taken as a
// string. String text is kept untrimmed, unlike numbers.
std::variant<Preferences::Value, std::string> ParseValue(std::string_view type,
                                                         std::string_view text) {
  if (type == "Int") return NumberEntry<int>(text);
  if (type == "Float") return NumberEntry<float>(text);
  return Preferences::Value(std::string(text));
}

// These names must match the ones EntryText writes; a type added to Value needs both, and a branch
// in ParseValue.
bool IsEntryType(std::string_view type) {
  return type == "Int" || type == "Float" || type == "String";
}

// Text nodes have no name, so they are described by kind instead of as an empty tag.
std::string Described(const pugi::xml_node& node) {
  return node.type() == pugi::node_element ? "<" + std::string(node.name()) + ">" : "text";
}

// Stores one entry, or returns the problem and leaves `entries` untouched.
std::optional<std::string> ReadEntry(const pugi::xml_node& node, Preferences::Entries& entries) {
  const std::string type = node.name();
  if (node.type() != pugi::node_element || !IsEntryType(type)) {
    return "expected an <Int>, <Float> or <String> entry, found " + Described(node);
  }
  const auto key = node.attribute("key");
  if (!key) return "<" + type + "> entry without a key attribute";
  // An element without text gives empty text here: an empty <String> is a valid empty value, an
  // empty <Int> or <Float> is a problem.
  auto value = ParseValue(type, node.child_value());
  if (const auto* problem = std::get_if<std::string>(&value)) {
    return "<" + type + " key=\"" + key.value() + "\"> holds " + *problem + ": \"" +
           node.child_value() + "\"";
  }
  // When a key occurs twice in the file, the later readable entry wins, whatever its type.
  entries.insert_or_assign(key.value(), std::get<Preferences::Value>(std::move(value)));
  return std::nullopt;
}

// Reads every entry that reads well; the damage reported is the first one found, with the
// count of the others.
std::optional<Damage> ReadEntries(const std::string& text, const pugi::xml_node& root,
                                  Preferences::Entries& entries) {
  std::optional<Damage> first;
  int others = 0;
  for (const auto& node : root.children()) {
    auto problem = ReadEntry(node, entries);
    if (!problem) continue;
    if (first) {
      ++others;
    } else {
      // The final false marks the damage as partial, so the entries around the bad one survive.
      first = Damage{LineAt(text, node.offset_debug()), std::move(*problem), false};
    }
  }
  if (first && others > 0) {
    // With three bad entries, `others` is 2 and the first problem ends in "(and 2 more bad
    // entries)".
    first->what += " (and " + std::to_string(others) + " more bad " +
                   (others == 1 ? "entry" : "entries") + ")";
  }
  return first;
}

// Returns nothing when all is well. Text that does not parse, or has the wrong root, is damage to
// the whole file and adds no entries; damage from ReadEntries is partial, and `entries` then holds
// the rest.
std::optional<Damage> ReadDocument(const std::string& text, Preferences::Entries& entries) {
  pugi::xml_document document;
  const auto parsed =
      document.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
  if (!parsed) {
    return Damage{LineAt(text, parsed.offset),
                  std::string("not readable XML: ") + parsed.description(), true};
  }
  const auto root = document.document_element();
  if (std::string_view(root.name()) != kRootName) {
    return Damage{LineAt(text, root.offset_debug()), "expected the root element <Preferences>",
                  true};
  }
  return ReadEntries(text, root, entries);
}

// Finds a name that does not overwrite an earlier damaged copy: for "p.xml" it tries
// "p.xml.damaged", then "p.xml.damaged.1", "p.xml.damaged.2" and so on.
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
  // The visitor is compiled once for each type in Value; the last branch is the float.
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

// Collects the output in memory, so that the file is written by WriteAll, with its error checks,
// and not by pugixml.
class StringWriter : public pugi::xml_writer {
 public:
  void write(const void* data, size_t size) override {
    // Appends because pugixml may hand over a document in several chunks.
    text.append(static_cast<const char*>(data), size);
  }
  std::string text;
};

// The map iterates in key order, so equal entries give equal text whatever order they were set in.
std::string Serialise(const Preferences::Entries& entries) {
  pugi::xml_document document;
  auto root = document.append_child(kRootName);
  for (const auto& [key, value] : entries) AppendEntry(root, key, value);
  StringWriter writer;
  document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
  // A member of a local object is not moved implicitly on return, so without the move the text
  // would be copied.
  return std::move(writer.text);
}

// Must be called straight after the failed call, before another system call can change errno.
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
    // The member becomes -1 before the result is looked at, so the destructor does not close the
    // same number again, even when this close failed. The destructor drops the result of its
    // close, so a writer that needs to know calls Close itself.
    const int result = ::close(std::exchange(descriptor_, -1));
    return result == 0 ? std::error_code{} : LastSystemError();
  }

 private:
  int descriptor_;
};

// A single write may take only part of the bytes: if 4096 of 10000 are taken, the loop goes on
// with the remaining 5904. An interrupted call is repeated with the same bytes.
std::error_code WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return LastSystemError();
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

// The file's bytes; nothing, with the reason in `problem`, when they cannot be read. Only a
// regular file is opened: a folder of that name cannot be read and a pipe would wait for ever.
std::optional<std::string> ReadRegularFile(const fs::path& path, fs::file_type type,
                                           std::string& problem) {
  if (type != fs::file_type::regular) {
    problem = type == fs::file_type::directory ? "it is a folder, not a file"
                                               : "it is not a regular file";
    return std::nullopt;
  }
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  std::string content;
  char buffer[4096];
  while (file.IsOpen()) {
    const auto count = ::read(file.Get(), buffer, sizeof buffer);
    // End of file is the only successful way out; an empty file gives an empty string, not a
    // failure.
    if (count == 0) return content;
    if (count > 0) {
      content.append(buffer, static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      break;
    }
  }
  // Reached when the open failed, which skips the loop, or when a read failed; errno still comes
  // from that call.
  problem = "it cannot be read (" + LastSystemError().message() + ")";
  return std::nullopt;
}

// Writes the bytes and waits until the disk has them.
std::error_code WriteDurably(const fs::path& path, std::string_view bytes) {
  // O_TRUNC empties a leftover file of the same name, so no old tail can follow shorter new
  // content.
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!file.IsOpen()) return LastSystemError();
  if (auto error = WriteAll(file.Get(), bytes)) return error;
  // The flush has to succeed before the caller renames the file; otherwise a power cut could leave
  // the new name on incomplete content.
  if (::fsync(file.Get()) != 0) return LastSystemError();
  return file.Close();
}

// A bare file name such as "p.xml" has an empty parent path, which cannot be opened, so the
// current folder stands in for it.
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
  // Cleared first, so that each early return below leaves an empty store and not the values of an
  // earlier load.
  entries_.clear();
  DiscardUnfinishedSave();
  std::error_code error;
  const auto type = fs::status(file_, error).type();
  if (type == fs::file_type::not_found) return;
  std::string problem;
  const auto text = ReadRegularFile(file_, type, problem);
  if (!text) {
    SetDamagedFileAside(0, problem, false);
    return;
  }
  // Read into a local map, so that the members change only once the document is known to be
  // usable.
  Entries loaded;
  const auto damage = ReadDocument(*text, loaded);
  if (damage && damage->wholeFile) {
    SetDamagedFileAside(damage->line, damage->what, false);
    return;
  }
  entries_ = std::move(loaded);
  // The entries kept go back to disk at once, so that they outlive a run that never saves.
  if (damage && SetDamagedFileAside(damage->line, damage->what, true)) Save();
}

bool Preferences::Save() {
  // Returns without logging, since a stopped store is a chosen state and not a failed write.
  if (savingStopped_) return false;
  std::error_code folderError;
  // The result of create_directories is also false when the folder already exists, so only the
  // error code tells a failure.
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), folderError);
  if (folderError) return AbandonSave("cannot create its folder", folderError);
  // The real file is not touched here; its content changes only with the rename in
  // CommitTemporary.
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
  // Synced only after the rename, as it is the changed folder entry that has to reach the disk. A
  // failed sync is not reported, because the new file is already in place.
  if (!error) SyncFolder(FolderOf(file_));
  return error;
}

// The name is made by appending to the full path, which keeps the file in the same folder; a
// rename cannot cross file systems.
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
  // Converted explicitly, because a string_view does not turn into a std::string, and so into a
  // Value, by itself.
  Set(key, std::string(value));
}

// True for an entry of any type, so a Get of another type can still return its fallback.
bool Preferences::HasKey(std::string_view key) const {
  return entries_.contains(key);
}

bool Preferences::HoldsInt(std::string_view key) const {
  return Find<int>(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
  // The map finds a string_view without building a string, but erasing by key would need one, so
  // the entry is erased through its iterator.
  const auto found = entries_.find(key);
  if (found != entries_.end()) entries_.erase(found);
}

void Preferences::DeleteAll() {
  entries_.clear();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = entries_.find(key);
  // A missing key and a value of another type both give null, which is why the getters treat them
  // alike: an int 3 read with GetFloat returns the fallback. The pointer is into the map and holds
  // until that entry is changed or erased.
  return found == entries_.end() ? nullptr : std::get_if<T>(&found->second);
}

void Preferences::Set(std::string_view key, Value value) {
  // Replaces the type along with the value: setting a string over an int leaves a string.
  entries_.insert_or_assign(std::string(key), std::move(value));
}

// A save that stopped before its rename leaves the temporary file; the real file is still whole.
void Preferences::DiscardUnfinishedSave() const {
  std::error_code error;
  // False both when there was no such file and when it could not be removed; neither is logged.
  if (!fs::remove(TemporaryFile(), error)) return;
  Log::Warning("discarded an unfinished save of preferences: " + TemporaryFile().string());
}

bool Preferences::SetDamagedFileAside(int line, const std::string& problem, bool othersKept) {
  const auto aside = FreeDamagedName(file_);
  std::error_code error;
  fs::rename(file_, aside, error);
  // Remembered so that KeepCopyAside does not keep a second copy later in the same run.
  if (!error) keptAside_ = aside;
  std::string message = file_.string() + (line > 0 ? ":" + std::to_string(line) : "");
  message += ": damaged preferences file, " + problem + "; ";
  message +=
      error ? "it could not be set aside (" + error.message() + ")" : "kept as " + aside.string();
  Log::Error(message +
             (othersKept ? "; the entries that read well are kept" : "; starting from defaults"));
  return !error;
}

std::string Preferences::KeepCopyAside() {
  // After the first change the file no longer is as the player left it, so later calls point to
  // the copy already kept.
  if (!keptAside_.empty()) return "the file as it was is kept as " + keptAside_.string();
  std::error_code error;
  if (!fs::exists(file_, error)) return "the file was not saved yet";
  const auto aside = FreeDamagedName(file_);
  // Copied and not renamed, because DropTamperedEntry still has to read the file under its own
  // name.
  fs::copy_file(file_, aside, error);
  if (error) return "the file could not be kept aside (" + error.message() + ")";
  keptAside_ = aside;
  return "the file as it was is kept as " + aside.string();
}

void Preferences::SetEntryAside(std::string_view key, std::string_view problem) {
  // Nothing happens for a key that is not stored, so a reader whose own fallback lies outside its
  // range causes no report and no save.
  if (!HasKey(key)) return;
  // The copy has to come before Save, which replaces the file it is made from.
  const std::string kept = KeepCopyAside();
  DeleteKey(key);
  Log::Error(file_.string() + ": bad entry \"" + std::string(key) + "\", " + std::string(problem) +
             "; " + kept + "; the entry reads as its default, the others are kept");
  Save();
}

std::string Preferences::DropTamperedEntry(std::string_view key) {
  DeleteKey(key);
  const std::string kept = KeepCopyAside();
  const std::string byHand = "; take the entry \"" + std::string(key) + "\" out of " +
                             file_.string() + " by hand to play on without it";
  std::error_code error;
  if (fs::status(file_, error).type() != fs::file_type::regular) return kept;
  std::string problem;
  const auto text = ReadRegularFile(file_, fs::file_type::regular, problem);
  Entries onDisk;
  // Partial damage also ends the attempt: writing back only the entries that were read would lose
  // the bad ones from the file, so the player is told to edit it by hand.
  if (!text || ReadDocument(*text, onDisk)) return kept + byHand;
  const auto entry = onDisk.find(key);
  if (entry == onDisk.end()) return kept;
  onDisk.erase(entry);
  // Written from the entries on disk and without Save, so it works after StopSaving and carries
  // over no other value from memory.
  error = WriteDurably(TemporaryFile(), Serialise(onDisk));
  if (!error) error = CommitTemporary();
  if (error) {
    AbandonSave("cannot take the entry out", error);
    return kept + byHand;
  }
  return kept + ", and the entry is taken out of " + file_.string() +
         ": start the game again to play on without it";
}

bool Preferences::AbandonSave(const std::string& step, std::error_code error) const {
  // The temporary file may not exist yet, as when the folder could not be created, so the result
  // of the removal does not matter.
  std::error_code ignored;
  fs::remove(TemporaryFile(), ignored);
  Log::Error("cannot save preferences to " + file_.string() + ": " + step + " (" + error.message() +
             ")");
  return false;
}

}  // namespace lanehold
