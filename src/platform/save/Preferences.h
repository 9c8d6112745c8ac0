#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

namespace lanehold {

// The player's persistent key-value store of ints, floats and strings, kept in one small XML
// file. Nothing reaches the disk until Save(), which replaces the file atomically: a crash or a
// power cut during a save leaves the previous file as it was.
//
// A value is read back only as the type it was set with; any other Get returns the fallback.
class Preferences {
 public:
  // How entries are held in memory (and handed between the file reader and writer).
  using Value = std::variant<int, float, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  explicit Preferences(std::filesystem::path file);
  virtual ~Preferences() = default;
  Preferences(const Preferences&) = default;
  Preferences(Preferences&&) = default;
  Preferences& operator=(const Preferences&) = default;
  Preferences& operator=(Preferences&&) = default;

  // Replaces the values in memory with the file's. A missing file gives an empty store. A damaged
  // one is reported (its first fault, with the line) and renamed aside to "<name>.damaged"; when
  // only some entries are bad (a value that is no number, or out of range) the others are kept
  // and saved again at once, otherwise the store starts empty.
  void Load();
  // Writes every value; on failure logs an error naming the file, returns false and keeps the
  // values in memory.
  bool Save();
  // From now on Save() leaves the file as it is and returns false: the values in memory are not
  // to be trusted (tampering was found), and the player's file must not be overwritten with them.
  void StopSaving() { savingStopped_ = true; }
  bool SavingStopped() const { return savingStopped_; }

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // A bad entry found by its reader (a value outside its range): reported once, naming the file
  // and the key, and taken out so that the reader's default stands; the others are kept and saved
  // again at once. The file as it was is kept aside first (once a run) as "<name>.damaged".
  void SetEntryAside(std::string_view key, std::string_view problem);
  // An entry changed outside the game: taken out of the file itself (the values in memory are not
  // to be trusted, and saving may have stopped), after the file as it was is kept aside. Returns
  // what became of the file, for the report: where it was kept and what the player can do.
  std::string DropTamperedEntry(std::string_view key);

  bool HasKey(std::string_view key) const;
  // Whether the key's entry holds an int.
  bool HoldsInt(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  const std::filesystem::path& File() const { return file_; }
  // Where Save() writes before the file is replaced; a leftover one is an unfinished save.
  std::filesystem::path TemporaryFile() const;

 protected:
  // The last step of Save(): moves the finished, flushed temporary file over File().
  // Tests override it to stand for a crash or a refused rename at that moment.
  virtual std::error_code CommitTemporary();

 private:
  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);

  void DiscardUnfinishedSave() const;
  // Renames the file aside and reports it; false when the rename failed.
  bool SetDamagedFileAside(int line, const std::string& problem, bool othersKept);
  // Copies the file aside before a first change of a bad entry in this run; says where it is.
  std::string KeepCopyAside();
  // Removes the temporary file, reports the failed step and returns false.
  bool AbandonSave(const std::string& step, std::error_code error) const;

  std::filesystem::path file_;
  Entries entries_;
  bool savingStopped_ = false;
  // Where this run kept the file as it was before its bad entries were taken out; empty before.
  std::filesystem::path keptAside_;
};

}  // namespace lanehold
