/*
 * Checks the pack's pictures in two passes: first the names in the folder list, then level by
 * level through the same LevelPictures lookup the game uses. An unreadable or malformed list ends
 * the check, as nothing after it could be judged. A fault in one level just moves on to the next,
 * so a single run reports the problems of the whole pack.
 */
#include "screens/pack_pictures_check.h"

#include <system_error>

#include "core/folder_name.h"
#include "core/json_record.h"
#include "core/png_file.h"
#include "engine/log.h"
#include "engine/relative_path.h"
#include "engine/resources.h"
#include "screens/level_list.h"

namespace vajeh {

void CheckPackPictures(const std::filesystem::path& contentDir, int levelCount,
                       PackReport& report) {
  const std::string listName = (contentDir / "levelFolders.json").lexically_normal().string();
  auto fault = [&](const std::string& file, int level, const std::string& what) {
    // Level 0 stands for the list as a whole and leaves out the "level n" part of the message.
    report.faults.push_back(file + ": " +
                            (level > 0 ? "level " + std::to_string(level) + ": " : "") + what);
  };
  auto warn = [&](const std::string& file, int level, const std::string& what) {
    report.warnings.push_back(file + ": level " + std::to_string(level) + ": " + what);
  };

  engine::Resources resources(contentDir);
  std::optional<std::string> listText = resources.LoadText(kLevelListResource);
  if (!listText) {
    fault(listName, 0, "cannot be read");
    return;
  }
  std::optional<std::vector<std::string>> folders = ReadFolderList(*listText);
  if (!folders) {
    fault(listName, 0, "is not {\"folders\": [...]} with a folder name in each entry");
    return;
  }
  for (const std::string& folder : *folders) {
    // Names are checked whether or not they belong to a level. An absolute name gets its own
    // message and is not tested further, so a name adds at most one fault here.
    if (std::filesystem::path(folder).is_absolute())
      fault(listName, 0, "folder name \"" + folder + "\" is absolute");
    else if (!engine::ConfinedRelativePath(folder))
      fault(listName, 0, "folder name \"" + folder + "\" climbs out of LevelsData/");
  }

  // LevelPictures needs a log, but the findings belong in the report, so it gets a separate one
  // that is not read. It also loads the list a second time by itself.
  engine::Log quiet;
  LevelPictures pictures(resources, quiet);
  for (int level = 1; level <= levelCount; ++level) {
    std::vector<std::string> names = pictures.FoldersOfLevel(level);
    if (names.empty()) {
      fault(listName, level,
            "no folder name belongs to this level (" + PadD2(level) + "-… or " +
                std::to_string(level) + "-…)");
      continue;
    }
    // No refused list is passed because those names were already reported above. A level with no
    // other names still gets the fault below.
    std::optional<FoundPicture> found = pictures.FindPicture(level);
    if (!found) {
      std::string tried;
      for (const std::string& name : names) tried += (tried.empty() ? "" : ", ") + name;
      fault(listName, level, "no PNG picture in its folders under LevelsData/ (" + tried + ")");
      continue;
    }
    const std::filesystem::path file(found->sprite.path);
    const std::string shown = file.lexically_normal().string();
    std::string error;
    // Finding a picture does not show that its data is sound, so the file is decoded here, which
    // also gives the size for the square check.
    std::optional<PngSize> size = DecodePngFile(file, error);
    if (!size) {
      fault(shown, level, "is not a readable PNG (" + error + ")");
      continue;
    }
    std::error_code ec;
    std::uintmax_t bytes = std::filesystem::file_size(file, ec);
    // The error code form does not throw; if the size cannot be read, this warning is skipped.
    // Exactly 40960 bytes still passes.
    if (!ec && bytes > kMaxPictureBytes)
      warn(shown, level,
           "is " + std::to_string(bytes) + " bytes, over " + std::to_string(kMaxPictureBytes));
    if (size->width != size->height)
      warn(shown, level,
           "is " + std::to_string(size->width) + "x" + std::to_string(size->height) +
               ", not square");
  }
}

}  // namespace vajeh
