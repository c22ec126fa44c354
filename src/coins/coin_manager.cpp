#include "coins/coin_manager.h"

#include <cstdint>
#include <limits>

#include "coins/coin_change.h"
#include "core/pref_keys.h"
#include "engine/atomic_file.h"
#include "engine/data_folder.h"
#include "engine/kept_aside.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "engine/world.h"

namespace vajeh {
namespace {

int Saturate(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace

void CoinManager::Awake() {
  if (CoinManager* live = Instance(); live && live != this && &live->world() == &world()) {
    world().Remove(object());
    return;
  }
  // A live wallet of another world is a finished run (tests start many);
  // the newest world's wallet takes over.
  instance_ = this;
  engine::Object& self = object();
  engine::World& w = world();
  if (self.parent() != &w.sceneRoot() && self.parent() != &w.persistentRoot()) {
    // Surviving loads is the wallet's alone, never its scene parent's.
    const engine::Vec2 position = self.WorldPosition();
    self.SetParent(w.sceneRoot());
    self.SetWorldPosition(position);
  }
  w.DontDestroyOnLoad(self);
  filePath_ = w.data().Path().string() + "/" + kFileName;
  Load();
  SettlePendingChange();
  SetupUI();
  UpdateUI();
}

void CoinManager::OnDestroy() {
  if (instance_ == this) instance_.reset();
}

void CoinManager::NoteCannotBeRead(const char* name, const engine::FileRead& read) {
  if (read.status == engine::FileRead::Status::Denied ||
      read.status == engine::FileRead::Status::Failed)
    cannotBeRead_.push_back(name);
}

void CoinManager::Load() {
  engine::DataFolder& data = world().data();
  const engine::FileRead read = data.Read(kFileName);
  lastGoodText_.reset();
  cannotBeRead_.clear();
  NoteCannotBeRead(kFileName, read);
  if (read.status == engine::FileRead::Status::Missing) {
    coins_ = savedCoins_ = kFirstRunCoins;
    return;
  }
  coins_ = 0;
  const std::filesystem::path file = data.PathOf(kFileName);
  std::string trouble;
  if (read.status != engine::FileRead::Status::Ok) {
    // Nothing is known to be wrong with the bytes (a permission, a disk
    // fault, something else standing under the name): it stays as it is.
    trouble = "Coin file " + file.string() + " cannot be read (" + read.Reason() + ")";
  } else {
    const DecodedCoins decoded = DecodeCoinFile(read.bytes, secrets_);
    if (decoded.status == CoinFileStatus::Ok) {
      coins_ = savedCoins_ = decoded.coins;
      lastGoodText_ = read.bytes;
      return;
    }
    if (decoded.status == CoinFileStatus::Tampered) {
      // An edited balance is not a damaged one: the backup, which holds the
      // same edit or an older balance, is no cure for it.
      world().log().Warning("داده دستکاری شده! ریست شد");
      savedCoins_ = 0;
      return;
    }
    trouble = "Coin file " + file.string() + " cannot be read as a coin file; " +
              KeepUnreadableAside(file, read.bytes);
  }
  LoadBackup(trouble);
}

std::string CoinManager::KeepUnreadableAside(const std::filesystem::path& file,
                                             const std::string& bytes) {
  // The next change of balance replaces the file, so the player's coins would
  // be gone for good: a copy stays beside it. The same bad file seen at a
  // later start is not copied again.
  std::optional<std::filesystem::path> kept = engine::NewestKeptAside(file, kUnreadableKind);
  if (!kept || engine::ReadWholeFile(*kept) != bytes)
    kept = engine::KeepAside(file, kUnreadableKind, &bytes);
  return kept ? "a copy is kept as " + kept->string() : "no copy could be kept";
}

void CoinManager::LoadBackup(const std::string& trouble) {
  engine::DataFolder& data = world().data();
  const engine::FileRead backup = data.Read(kBackupName);
  NoteCannotBeRead(kBackupName, backup);
  std::string outcome = "the balance reads as 0";
  if (backup.status == engine::FileRead::Status::Ok) {
    const DecodedCoins decoded = DecodeCoinFile(backup.bytes, secrets_);
    if (decoded.status == CoinFileStatus::Ok) {
      coins_ = decoded.coins;
      lastGoodText_ = backup.bytes;
      outcome = "the balance " + std::to_string(coins_) + " comes from the backup " +
                data.PathOf(kBackupName).string();
    } else {
      outcome += " (the backup cannot be read as a coin file either)";
    }
  } else if (backup.status != engine::FileRead::Status::Missing) {
    outcome += " (the backup cannot be read either: " + backup.Reason() + ")";
  }
  // What a restart would read again while the main file stays as it is.
  savedCoins_ = coins_;
  world().log().TellPlayer(engine::LogLevel::Error, trouble + "; " + outcome);
}

void CoinManager::SettlePendingChange() {
  engine::PreferenceStore& prefs = world().prefs();
  const std::string key(kPendingCoinChange);
  if (!prefs.HasKey(key)) return;
  const std::string text = prefs.GetString(key);
  const std::optional<CoinNote> note = ParseCoinNote(text);
  // The note is the player's to edit: only one this game sealed, or one of
  // an earlier version holding a change the game makes itself, may move the
  // balance.
  std::string refused;
  if (!note)
    refused = "cannot be read";
  else if (note->seal.empty() ? !IsChangeTheGameMakes(note->change)
                              : note->seal != SealText(FormatCoinChange(note->change), secrets_))
    refused = "is not a change this game made";
  const CoinChangeState state =
      refused.empty() ? SettleCoinChange(note->change, coins_) : CoinChangeState::Unrelated;
  if (state == CoinChangeState::NotApplied) {
    // The action was saved but the game ended before its coins were.
    coins_ = note->change.after;
    if (!Save()) return;  // the note stays for the next start
    savedCoins_ = coins_;
    world().log().Warning(
        "The coins of an action cut short are saved: " + std::to_string(note->change.before) +
        " -> " + std::to_string(note->change.after));
  } else if (state == CoinChangeState::Unrelated) {
    if (refused.empty()) refused = "does not fit the balance " + std::to_string(coins_);
    world().log().Warning("PendingCoinChange \"" + text + "\" " + refused + "; dropped");
  }
  prefs.DeleteKey(key);
  prefs.Save();
}

bool CoinManager::KeepFilesThatCannotBeReadAside() {
  engine::DataFolder& data = world().data();
  while (!cannotBeRead_.empty()) {
    const std::filesystem::path file = data.PathOf(cannotBeRead_.back());
    std::error_code ec;
    if (std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found) {
      const std::optional<std::filesystem::path> kept = engine::KeepAside(file, kUnreadableKind);
      if (!kept) {
        if (!toldCannotKeepAside_)
          world().log().TellPlayer(engine::LogLevel::Error,
                                   "Coin file not saved: " + file.string() +
                                       " could not be read and cannot be moved aside, so it is "
                                       "not saved over");
        toldCannotKeepAside_ = true;
        return false;
      }
      world().log().Warning("Coin file " + file.string() + " could not be read; kept as " +
                            kept->string() + " before saving");
    }
    cannotBeRead_.pop_back();
  }
  return true;
}

bool CoinManager::Save() {
  const std::string text = EncodeCoinFile(coins_, secrets_);
  if (text.empty()) {
    world().log().TellPlayer(engine::LogLevel::Error,
                             "Coin file not saved: the coin secrets of this build are not valid");
    return false;
  }
  // Before any step: a file that could not be read is never written over.
  if (!KeepFilesThatCannotBeReadAside()) return false;
  engine::DataFolder& data = world().data();
  std::string error;
  std::string warning;
  // A folder's first coin file comes after its backup, so that no coin file
  // ever stands without one.
  const bool firstBackup = !data.Exists(kBackupName);
  if (firstBackup && !data.WriteTextAtomically(kBackupName, text, &error))
    world().log().Warning("Coin backup not saved: " + error);
  if (!data.WriteTextAtomically(kFileName, text, &error, &warning)) {
    world().log().TellPlayer(engine::LogLevel::Error, "Coin file not saved: " + error);
    return false;
  }
  // Replaced is saved, flushed folder or not: a restart reads the new file,
  // so the wallet must count from it.
  if (!warning.empty()) world().log().Warning("Coin file saved, but " + warning);
  lastGoodText_ = text;
  // The backup follows the file it backs; a failure costs only the backup.
  if (!firstBackup && !data.WriteTextAtomically(kBackupName, text, &error))
    world().log().Warning("Coin backup not saved: " + error);
  return true;
}

void CoinManager::ChangeBalance(int balance) {
  coins_ = balance;
  engine::PreferenceStore& prefs = world().prefs();
  const std::string key(kPendingCoinChange);
  const CoinChange change{savedCoins_, coins_};
  prefs.SetString(key, FormatCoinNote(change, SealText(FormatCoinChange(change), secrets_)));
  // The preferences carry the caller's part of the action and the note; the
  // coin file follows only once they are on disk. When they are not, the
  // note stays in memory and goes with the next save that lands.
  if (prefs.Save() && Save()) {
    savedCoins_ = coins_;
    // A note left on disk would be taken up again by a start that finds
    // the coin file deleted or reset. Killed before this save, the next
    // start finds the change done and drops the note.
    prefs.DeleteKey(key);
    prefs.Save();
  }
}

std::string CoinManager::GenerateHash(int value) const {
  return vajeh::GenerateHash(value, secrets_);
}

std::optional<std::string> CoinManager::Encrypt(const std::string& plainText) const {
  return EncryptCoinText(plainText, secrets_);
}

std::optional<std::string> CoinManager::Decrypt(const std::string& cipherText) const {
  return DecryptCoinText(cipherText, secrets_);
}

void CoinManager::SetupUI() {
  coinText_.reset();
  if (object().childCount() == 0) {
    world().log().Warning("این آبجکت هیچ چایلدی نداره!");
    return;
  }
  engine::Label* label = object().child(0).GetComponent<engine::Label>();
  if (!label || !label->rightToLeft) {
    world().log().Warning(
        "روی اولین چایلد هیچ لیبل راست‌به‌چپی پیدا نشد!");
    return;
  }
  coinText_ = label;
}

void CoinManager::UpdateUI() {
  if (engine::Label* label = coinText_.get()) label->text = std::to_string(coins_);
}

void CoinManager::AddCoins(int amount) {
  ChangeBalance(Saturate(static_cast<std::int64_t>(coins_) + amount));
  // The balance in memory is the player's even when the disk refused it.
  UpdateUI();
}

bool CoinManager::SpendCoins(int amount) {
  if (coins_ < amount) return false;
  ChangeBalance(Saturate(static_cast<std::int64_t>(coins_) - amount));
  UpdateUI();
  return true;
}

void CoinManager::SpendHintCoins(int cost) {
  if (SpendCoins(cost)) world().log().Info("راهنمایی خریده شد: " + std::to_string(cost) + " سکه");
}

}  // namespace vajeh
