/*
 * Finds and shows the picture of a level from a packaged list of folder names. The constructor
 * reads the list once and sorts its entries by level through LevelOfFolder. A request then goes
 * from LoadLevelImageByNumber to FindPicture, which tries the names FoldersOfLevel gives in turn.
 * Only LoadLevelImageByNumber touches the image and reports the outcome of a search.
 */
#include "screens/level_list.h"

#include <charconv>

#include "core/folder_name.h"
#include "core/json_record.h"
#include "core/png_file.h"
#include "engine/log.h"
#include "engine/relative_path.h"
#include "engine/resources.h"
#include "engine/ui.h"

namespace vajeh {

std::optional<int> LevelOfFolder(const std::string& folder) {
  // Every form starts with the level's digits, ended by a hyphen or by the name.
  const size_t hyphen = folder.find('-');
  // With no hyphen, find gives npos and substr takes the whole name. A name such as "-5" leaves
  // nothing before the hyphen and has no level.
  const std::string_view digits = std::string_view(folder).substr(0, hyphen);
  if (digits.empty()) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  int level = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
  // Digits too large for an int, such as "99999999999", give an error from from_chars, so the name
  // belongs to no level instead of to a wrong one.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // "007" reads as 7 but is neither "07" nor "7".
  if (!FolderBelongsToLevel(folder, level)) return std::nullopt;
  return level;
}

LevelPictures::LevelPictures(const engine::Resources& resources, engine::Log& log)
    : resources_(resources), log_(log) {
  std::optional<std::string> text = resources_.LoadText(kLevelListResource);
  if (!text) return;
  // An engaged but empty list, even when the parse below fails, keeps a broken file apart from a
  // missing one: later requests then report the level as not found, not the file.
  list_.emplace();
  if (auto folders = ReadFolderList(*text)) {
    list_->folders = std::move(*folders);
  } else {
    log_.Error("❌ فایل levelFolders.json خراب است: باید {\"folders\": [...]} باشد");
  }
  // Indexes are pushed in rising order, so each level keeps the list's order, which decides the
  // folder that wins. Names without a level are skipped.
  for (size_t i = 0; i < list_->folders.size(); ++i)
    if (auto level = LevelOfFolder(list_->folders[i])) foldersOfLevel_[*level].push_back(i);
}

std::vector<std::string> LevelPictures::FoldersOfLevel(int levelNumber) const {
  std::vector<std::string> names;
  // Without a list the map is empty too, so list_ is never dereferenced while unset.
  if (auto found = foldersOfLevel_.find(levelNumber); found != foldersOfLevel_.end())
    for (size_t index : found->second) names.push_back(list_->folders[index]);
  return names;
}

std::optional<FoundPicture> LevelPictures::FindPicture(int levelNumber,
                                                       std::vector<std::string>* refused) const {
  for (const std::string& folder : FoldersOfLevel(levelNumber)) {
    if (!engine::ConfinedRelativePath(folder)) {
      if (refused) refused->push_back(folder);
      continue;
    }
    const std::string path = kLevelPicturesRoot + folder;
    std::vector<engine::Sprite> pictures = resources_.LoadPictures(path);
    if (pictures.empty()) continue;
    // The whole folder is searched for the exact name before falling back: with "a" and "Picture"
    // the second is taken, with "a" and "b" the first.
    for (const engine::Sprite& picture : pictures)
      if (picture.name == "Picture") return FoundPicture{picture, path, true};
    return FoundPicture{pictures.front(), path, false};
  }
  return std::nullopt;
}

void LevelPictures::LoadLevelImageByNumber(engine::Picture& levelImage, int levelNumber) const {
  if (!list_) {
    log_.Error("❌ فایل levelFolders.json پیدا نشد!");
    return;
  }
  std::vector<std::string> refused;
  std::optional<FoundPicture> found = FindPicture(levelNumber, &refused);
  // Refusals are logged even when a later folder supplied the picture, so a bad name in the list
  // does not go unnoticed.
  for (const std::string& folder : refused)
    log_.Error("❌ نام پوشه نامعتبر در levelFolders.json رد شد: " + folder);
  if (!found) {
    log_.Error("❌ لول " + std::to_string(levelNumber) + " پیدا نشد!");
    return;
  }
  // A picture too large to draw would take the memory of the whole machine
  // (a small file may claim any size): the button keeps its locked picture.
  std::string unread;
  if (std::optional<PngSize> size = ReadPngSize(found->sprite.path, unread))
    if (PngSizeRefused(size->width, size->height)) {
      log_.Error("❌ تصویر " + found->sprite.path + " با " + std::to_string(size->width) + "×" +
                 std::to_string(size->height) +
                 " پیکسل بزرگ‌تر از اندازه‌ی مجاز (" +
                 std::to_string(kMaxPngSide) + " پیکسل در هر ضلع) است؛ لود نشد");
      return;
    }
  levelImage.sprite = found->sprite;
  if (found->named)
    log_.Info("✅ Picture لود شد: " + found->folderPath + "/Picture");
  else
    log_.Info("✅ sprite لود شد: " + found->sprite.name);
}

}  // namespace vajeh
