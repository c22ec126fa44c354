#include "coins/coin_manager.h"

#include <cstdint>
#include <limits>

#include "engine/atomic_file.h"
#include "engine/data_folder.h"
#include "engine/kept_aside.h"
#include "engine/log.h"
#include "engine/object.h"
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
  SetupUI();
  UpdateUI();
}

void CoinManager::OnDestroy() {
  if (instance_ == this) instance_.reset();
}

void CoinManager::Load() {
  engine::DataFolder& data = world().data();
  const engine::FileRead read = data.Read(kFileName);
  if (read.status == engine::FileRead::Status::Missing) {
    coins_ = kFirstRunCoins;
    return;
  }
  coins_ = 0;
  const std::filesystem::path file = data.PathOf(kFileName);
  if (read.status != engine::FileRead::Status::Ok) {
    // Nothing is known to be wrong with the bytes (a permission, a disk
    // fault, something else standing under the name): it stays as it is.
    world().log().Error("Coin file " + file.string() + " cannot be read (" + read.Reason() +
                        "); the balance reads as 0");
    return;
  }
  const DecodedCoins decoded = DecodeCoinFile(read.bytes, secrets_);
  if (decoded.status == CoinFileStatus::Tampered)
    world().log().Warning("داده دستکاری شده! ریست شد");
  if (decoded.status == CoinFileStatus::Unreadable) KeepUnreadableAside(file, read.bytes);
  coins_ = decoded.status == CoinFileStatus::Ok ? decoded.coins : 0;
}

void CoinManager::KeepUnreadableAside(const std::filesystem::path& file, const std::string& bytes) {
  // The next change of balance replaces the file, so the player's coins would
  // be gone for good: a copy stays beside it. The same bad file seen at a
  // later start is not copied again.
  std::optional<std::filesystem::path> kept = engine::NewestKeptAside(file, kUnreadableKind);
  if (!kept || engine::ReadWholeFile(*kept) != bytes)
    kept = engine::KeepAside(file, kUnreadableKind, &bytes);
  world().log().Error("Coin file " + file.string() +
                      " cannot be read as a coin file; the balance reads as 0; " +
                      (kept ? "a copy is kept as " + kept->string() : "no copy could be kept"));
}

bool CoinManager::Save() {
  const std::string text = EncodeCoinFile(coins_, secrets_);
  if (text.empty()) {
    world().log().Error("Coin file not saved: the coin secrets of this build are not valid");
    return false;
  }
  std::string error;
  if (!world().data().WriteTextAtomically(kFileName, text, &error)) {
    world().log().Error("Coin file not saved: " + error);
    return false;
  }
  return true;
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
  coins_ = Saturate(static_cast<std::int64_t>(coins_) + amount);
  Save();
  // The balance in memory is the player's even when the disk refused it.
  UpdateUI();
}

bool CoinManager::SpendCoins(int amount) {
  if (coins_ < amount) return false;
  coins_ = Saturate(static_cast<std::int64_t>(coins_) - amount);
  Save();
  UpdateUI();
  return true;
}

void CoinManager::SpendHintCoins(int cost) {
  if (SpendCoins(cost)) world().log().Info("راهنمایی خریده شد: " + std::to_string(cost) + " سکه");
}

}  // namespace vajeh
