#include "screens/level_list.h"

#include <charconv>

#include "core/folder_name.h"
#include "core/json_record.h"
#include "engine/log.h"
#include "engine/relative_path.h"
#include "engine/resources.h"
#include "engine/ui.h"

namespace vajeh {

std::optional<int> LevelOfFolder(const std::string& folder) {
  // Every form starts with the level's digits, ended by a hyphen or by the name.
  const size_t hyphen = folder.find('-');
  const std::string_view digits = std::string_view(folder).substr(0, hyphen);
  if (digits.empty()) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  int level = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // "007" reads as 7 but is neither "07" nor "7".
  if (!FolderBelongsToLevel(folder, level)) return std::nullopt;
  return level;
}

LevelPictures::LevelPictures(const engine::Resources& resources, engine::Log& log)
    : resources_(resources), log_(log) {
  std::optional<std::string> text = resources_.LoadText(kLevelListResource);
  if (!text) return;
  list_.emplace();
  if (auto folders = ReadFolderList(*text)) {
    list_->folders = std::move(*folders);
  } else {
    log_.Error("❌ فایل levelFolders.json خراب است: باید {\"folders\": [...]} باشد");
  }
  for (size_t i = 0; i < list_->folders.size(); ++i)
    if (auto level = LevelOfFolder(list_->folders[i])) foldersOfLevel_[*level].push_back(i);
}

void LevelPictures::LoadLevelImageByNumber(engine::Picture& levelImage, int levelNumber) const {
  if (!list_) {
    log_.Error("❌ فایل levelFolders.json پیدا نشد!");
    return;
  }
  if (auto found = foldersOfLevel_.find(levelNumber); found != foldersOfLevel_.end()) {
    for (size_t index : found->second) {
      const std::string& folder = list_->folders[index];
      if (!engine::ConfinedRelativePath(folder)) {
        log_.Error("❌ نام پوشه نامعتبر در levelFolders.json رد شد: " + folder);
        continue;
      }
      const std::string path = kLevelPicturesRoot + folder;
      std::vector<engine::Sprite> pictures = resources_.LoadPictures(path);
      if (pictures.empty()) continue;
      for (const engine::Sprite& picture : pictures) {
        if (picture.name == "Picture") {
          levelImage.sprite = picture;
          log_.Info("✅ Picture لود شد: " + path + "/Picture");
          return;
        }
      }
      levelImage.sprite = pictures.front();
      log_.Info("✅ sprite لود شد: " + pictures.front().name);
      return;
    }
  }
  log_.Error("❌ لول " + std::to_string(levelNumber) + " پیدا نشد!");
}

}  // namespace vajeh
