#pragma once
// The coin wallet: the player's balance for the whole run of the app, shown on
// the label of the wallet object's first child and saved to "coins.dat" in
// the data folder after every change (format: coins/save_data.h).
//
// Start-up (Awake): a wallet that finds another live wallet in its world
// removes its own object (children and label with it) and does nothing else.
// The first one becomes Instance(), moves its object to the layer that
// survives scene loads (out of any scene parent, so only the wallet survives),
// reads the balance (Load), finds its label (SetupUI) and shows the balance.
//
// Load never writes: no file gives 500 (whatever the backup holds, so a
// deleted coin file is a fresh start); a file whose hash does not match its
// balance gives 0 with the warning "داده دستکاری شده! ریست شد". A file that
// cannot be decrypted or parsed is kept as coins.dat.unreadable-<n> (once per
// bad file, the three newest kept), because the next change of balance
// replaces it; one that cannot be read at all (permission, a disk error, not
// a regular file) is left alone. For both the balance comes from the backup
// coins.dat.bak when that decodes, 0 otherwise, with one error line. A coin
// file or backup that could not be read (permission, disk error) is moved to
// coins.dat[.bak].unreadable-<n> by the next save before it writes anything;
// when it cannot be moved the save is refused, so its bytes are never lost.
//
// The first save of a folder writes the backup before the file itself: a
// kill between the two then leaves no coin file without its backup.
//
// A change of balance is one step with the preference writes of the action it
// belongs to: the preferences are saved first with a note of the change, then
// coins.dat and its backup are replaced atomically; a start settles a note
// left by a killed game (coin_change.h). A crash at any point leaves the
// action wholly done or not at all.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "coins/save_data.h"
#include "engine/atomic_file.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace vajeh {

class CoinManager : public engine::Cloneable<CoinManager, engine::Behaviour> {
 public:
  static constexpr int kFirstRunCoins = 500;
  static constexpr const char* kFileName = "coins.dat";
  // A copy of the last good coin file, read when coins.dat cannot be.
  static constexpr const char* kBackupName = "coins.dat.bak";
  // Copies of a coin file that could not be read: coins.dat.unreadable-<n>.
  static constexpr const char* kUnreadableKind = "unreadable";

  CoinManager() : secrets_(CoinSecrets::FromBuildSettings()) {}

  // The live wallet, or null before one has started and after it is gone.
  // A wallet of a world that has ended reads as absent.
  static CoinManager* Instance() { return instance_.get(); }

  void Awake() override;
  void OnDestroy() override;

  int GetCoins() const { return coins_; }
  // Balance += amount (saturating at the 32-bit limits), then save and show.
  void AddCoins(int amount);
  // When the balance covers `amount`: take it, save, show, true. Otherwise
  // false and nothing changes.
  bool SpendCoins(int amount);
  bool CanAffordHint(int cost) const { return coins_ >= cost; }
  // SpendCoins, and on success the info line "راهنمایی خریده شد: {cost} سکه".
  void SpendHintCoins(int cost);

  // Internal steps, public for the wallet's own tests.
  void Load();
  // Finishes or drops a change of balance a killed game left half saved.
  void SettlePendingChange();
  // Writes the file for the current balance; false (with an error line that
  // never carries the secrets) when it could not be written.
  bool Save();
  std::string GenerateHash(int value) const;
  std::optional<std::string> Encrypt(const std::string& plainText) const;
  std::optional<std::string> Decrypt(const std::string& cipherText) const;
  void SetupUI();
  void UpdateUI();

  // Full path of the coin file: the data folder followed by "/coins.dat".
  const std::string& filePath() const { return filePath_; }
  engine::Label* coinText() const { return coinText_.get(); }

 private:
  // Keeps an undecodable coin file beside itself; what became of it.
  std::string KeepUnreadableAside(const std::filesystem::path& file, const std::string& bytes);
  // The balance from the backup after `trouble` with the main file; logs
  // one error.
  void LoadBackup(const std::string& trouble);
  // The new balance, saved after the preferences with a note of the change
  // (coin_change.h).
  void ChangeBalance(int balance);
  // Moves the files Load could not read out of the save's way; false when
  // one is still in the way.
  bool KeepFilesThatCannotBeReadAside();
  // Notes a file of `name` whose read failed for reasons of the disk or
  // permission (not of its bytes).
  void NoteCannotBeRead(const char* name, const engine::FileRead& read);

  static inline engine::Ref<CoinManager> instance_;

  CoinSecrets secrets_;
  int coins_ = 0;
  // What a start would read from the disk now: the balance of the last
  // completed save, or of the load.
  int savedCoins_ = 0;
  // The last coin file known to decode, which the backup may copy.
  std::optional<std::string> lastGoodText_;
  // Coin files Load could not read, still in place: kFileName, kBackupName.
  std::vector<std::string> cannotBeRead_;
  bool toldCannotKeepAside_ = false;
  std::string filePath_;
  engine::Ref<engine::Label> coinText_;
};

}  // namespace vajeh
