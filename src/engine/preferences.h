#pragma once
// The persistent key-value store of integers and texts, kept in one file in
// the data folder (format: preference_codec.h).
//
// Crash safety: Save replaces the file atomically and first keeps the last
// good file as file + ".bak", so a crash at any point of a save leaves every
// value of the previous completed save loadable. On construction a main file
// that cannot be read or decoded is renamed to file + ".corrupt-<n>" (never
// overwriting an earlier one), an error naming it is logged and the backup is
// loaded instead; with no usable backup the store starts empty (also logged).
// A missing main file with a good backup (a crash between the two renames of
// a save) loads the backup. No file at all is a first start: empty, silent.
//
// A main file or backup that cannot be read at all (permission denied, a disk
// error) says nothing about its bytes, so it stays where it is until a save
// would replace it: that save first moves it to file + ".unreadable-<n>"
// (logged), and when it cannot be moved the save is refused (logged once),
// so its bytes are never lost to a save.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/preference_codec.h"

namespace engine {

class PreferenceStore {
 public:
  // Loads `file` as described above. `log` may be null; it must outlive the
  // store otherwise.
  PreferenceStore(std::filesystem::path file, Log* log);

  bool HasKey(const std::string& key) const;
  // The integer under `key`; `defaultValue` when absent or a text.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  // The text under `key`; `defaultValue` when absent or an integer.
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  // Set and Delete change memory only; Save makes them durable. A Set
  // replaces a value of either type.
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes every entry to disk (creating the folder if needed). False, with
  // an error logged, when the file could not be replaced; memory keeps the
  // values and the previous file stays loadable.
  bool Save();
  // The file's text for the current entries, exactly as Save writes it.
  std::string Serialize() const;

  // Saves that completed.
  int SaveCount() const;
  // Set and Delete calls so far, whether or not they changed a value.
  int WriteCount() const;
  // Every key, in byte order.
  std::vector<std::string> Keys() const;

  const std::filesystem::path& File() const;
  std::filesystem::path BackupFile() const;

 private:
  void Load();
  // Decodes `path`; on a fault moves it aside and logs. Null when absent or bad.
  std::optional<PreferenceMap> LoadOrSetAside(const std::filesystem::path& path, const char* role);
  // Moves the files that could not be read out of the save's way; false when
  // one is still in the way.
  bool KeepUnreadableAside();
  void LogError(const std::string& text) const;
  void LogWarning(const std::string& text) const;

  std::filesystem::path file_;
  Log* log_;
  PreferenceMap entries_;
  // The main file on disk is known to decode (loaded from it or written by
  // us), so it may become the backup at the next save.
  bool mainFileIsGood_ = false;
  // Files of ours that could not be read at load, still in place.
  std::vector<std::filesystem::path> unreadable_;
  bool toldCannotKeepAside_ = false;
  int saveCount_ = 0;
  int writeCount_ = 0;
};

}  // namespace engine
