#pragma once
// Level pictures: the packaged list "levelFolders" (levelFolders.json,
// {"folders":[...]}) names one folder per level under "LevelsData/"; a folder
// belongs to level n by its name (core/folder_name.h). The level's picture is
// the folder's picture named "Picture", else its first picture.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/sprite.h"

namespace engine {
class Log;
class Resources;
struct Picture;
}  // namespace engine

namespace vajeh {

struct LevelList {
  // Folder names, in the order they are searched.
  std::vector<std::string> folders;
};

// The picture a level shows and the folder it came from ("LevelsData/<f>").
struct FoundPicture {
  engine::Sprite sprite;
  std::string folderPath;
  bool named = false;  // the folder's picture named "Picture", not its first one
};

inline constexpr const char* kLevelListResource = "levelFolders";
inline constexpr const char* kLevelPicturesRoot = "LevelsData/";

// The level list as read once when a screen starts. The packaged list cannot
// change while the game runs, so one reading serves every button.
class LevelPictures {
 public:
  // Reads "levelFolders". A missing list is remembered and reported by each
  // call of LoadLevelImageByNumber; a list that is not {"folders":[strings]}
  // is logged as an error here and then serves as a list without folders.
  LevelPictures(const engine::Resources& resources, engine::Log& log);

  bool listFound() const { return list_.has_value(); }
  const std::optional<LevelList>& list() const { return list_; }

  // Puts the picture of level `levelNumber` on `levelImage`: the first folder
  // name in list order that belongs to the level and holds at least one
  // picture wins. Logs "✅ Picture لود شد: LevelsData/<f>/Picture" or
  // "✅ sprite لود شد: <name>" on success; "❌ فایل levelFolders.json پیدا نشد!"
  // when the list is missing; "❌ لول <n> پیدا نشد!" when no folder gives a
  // picture. A belonging name that is absolute or climbs out with ".." is
  // refused with an error naming it and the search goes on. A picture whose
  // header gives more than kMaxPngSide (core/png_file.h) on a side is
  // refused with one error line naming it, before anything reads its pixels.
  // The picture is left unchanged unless one was found and taken.
  void LoadLevelImageByNumber(engine::Picture& levelImage, int levelNumber) const;

  // The search of LoadLevelImageByNumber without its log lines. Belonging
  // names refused for climbing out or being absolute go to `refused`.
  std::optional<FoundPicture> FindPicture(int levelNumber,
                                          std::vector<std::string>* refused = nullptr) const;

  // The list's names that belong to the level, in list order.
  std::vector<std::string> FoldersOfLevel(int levelNumber) const;

 private:
  const engine::Resources& resources_;
  engine::Log& log_;
  std::optional<LevelList> list_;
  // Folder indexes of each level, in list order. A name belongs to at most
  // one level, so the list is split once instead of searched per button.
  std::map<int, std::vector<size_t>> foldersOfLevel_;
};

// The level a folder name belongs to under the four name forms, if any.
std::optional<int> LevelOfFolder(const std::string& folder);

}  // namespace vajeh
