#include "engine/preferences.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/atomic_file.h"
#include "engine/kept_aside.h"

namespace engine {

namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, Log* log)
    : file_(std::move(file)), log_(log) {
  Load();
}

std::filesystem::path PreferenceStore::BackupFile() const { return WithSuffix(file_, ".bak"); }
const std::filesystem::path& PreferenceStore::File() const { return file_; }

void PreferenceStore::LogError(const std::string& text) const {
  // A save file the game cannot use is the player's to know of.
  if (log_) log_->TellPlayer(LogLevel::Error, text);
}

void PreferenceStore::LogWarning(const std::string& text) const {
  if (log_) log_->Warning(text);
}

std::optional<PreferenceMap> PreferenceStore::LoadOrSetAside(const std::filesystem::path& path,
                                                             const char* role) {
  FileRead read = ReadFileChecked(path);
  if (read.status == FileRead::Status::Missing) return std::nullopt;
  std::string fault = read.Reason();
  if (read.status == FileRead::Status::Denied || read.status == FileRead::Status::Failed) {
    // Nothing is known to be wrong with the bytes: mending the permission or
    // the disk brings them back, so the file stays where it is.
    LogError(std::string("Preference ") + role + " " + path.string() + " cannot be read (" + fault +
             "); left in place");
    unreadable_.push_back(path);
    return std::nullopt;
  }
  if (read.status == FileRead::Status::Ok) {
    if (auto entries = DecodePreferences(read.bytes, &fault)) return entries;
  }
  std::optional<std::filesystem::path> aside = KeepAside(path, "corrupt");
  std::string keptAs = aside ? "kept as " + aside->string() : "could not be moved aside";
  LogError(std::string("Preference ") + role + " " + path.string() + " is unusable (" + fault +
           "); " + keptAs);
  return std::nullopt;
}

void PreferenceStore::Load() {
  std::error_code ec;
  bool hadMain = std::filesystem::exists(file_, ec);
  if (auto entries = LoadOrSetAside(file_, "file")) {
    entries_ = std::move(*entries);
    mainFileIsGood_ = true;
    return;
  }
  bool hadBackup = std::filesystem::exists(BackupFile(), ec);
  if (auto entries = LoadOrSetAside(BackupFile(), "backup")) {
    entries_ = std::move(*entries);
    if (log_) log_->Warning("Preferences loaded from backup " + BackupFile().string());
    return;
  }
  if (hadMain || hadBackup)
    LogError("Preferences start empty: no usable file or backup for " + file_.string());
}

bool PreferenceStore::HasKey(const std::string& key) const { return entries_.contains(key); }

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  auto found = entries_.find(key);
  if (found == entries_.end()) return defaultValue;
  const int* number = std::get_if<int>(&found->second);
  return number ? *number : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key,
                                       const std::string& defaultValue) const {
  auto found = entries_.find(key);
  if (found == entries_.end()) return defaultValue;
  const std::string* text = std::get_if<std::string>(&found->second);
  return text ? *text : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
  ++writeCount_;
  entries_.insert_or_assign(key, value);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
  ++writeCount_;
  entries_.insert_or_assign(key, value);
}

void PreferenceStore::DeleteKey(const std::string& key) {
  ++writeCount_;
  entries_.erase(key);
}

void PreferenceStore::DeleteAll() {
  ++writeCount_;
  entries_.clear();
}

std::string PreferenceStore::Serialize() const { return EncodePreferences(entries_); }

bool PreferenceStore::KeepUnreadableAside() {
  while (!unreadable_.empty()) {
    const std::filesystem::path& path = unreadable_.back();
    std::error_code ec;
    if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found) {
      std::optional<std::filesystem::path> aside = KeepAside(path, "unreadable");
      if (!aside) {
        if (!toldCannotKeepAside_)
          LogError("Preferences not saved: " + path.string() +
                   " could not be read and cannot be moved aside, so it is not saved over");
        toldCannotKeepAside_ = true;
        return false;
      }
      LogWarning("Preference file " + path.string() + " could not be read; kept as " +
                 aside->string() + " before saving");
    }
    unreadable_.pop_back();
  }
  return true;
}

bool PreferenceStore::Save() {
  // Before any step: a file that could not be read is never written over.
  if (!KeepUnreadableAside()) return false;
  std::error_code ec;
  // A folder removed while the game ran is made again.
  if (!file_.parent_path().empty()) MakeFolderStep(file_.parent_path(), ec);
  // Only a file known to decode may replace the backup; otherwise the backup
  // could be the last good copy. While the main file is renamed away a crash
  // leaves the backup, which Load picks up.
  if (mainFileIsGood_) {
    mainFileIsGood_ = false;
    if (!FileStepAllowed(FileStep::Rename) ||
        std::rename(file_.c_str(), BackupFile().c_str()) != 0) {
      // A main file that is gone (deleted while the game ran) leaves nothing
      // to keep. Otherwise the older backup stays; the atomic write below
      // still keeps the main file whole, so the save goes on.
      if (errno != ENOENT)
        LogWarning("Cannot keep backup of " + file_.string() + ": " + std::strerror(errno));
    }
  }
  std::string error;
  std::string warning;
  if (!WriteFileAtomically(file_, Serialize(), &error, &warning)) {
    LogError("Cannot save preferences: " + error);
    return false;
  }
  // Replaced is saved: the new file is what a restart reads.
  if (!warning.empty()) LogWarning("Preferences saved, but " + warning);
  mainFileIsGood_ = true;
  ++saveCount_;
  return true;
}

int PreferenceStore::SaveCount() const { return saveCount_; }
int PreferenceStore::WriteCount() const { return writeCount_; }

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& entry : entries_) keys.push_back(entry.first);
  return keys;
}

}  // namespace engine
