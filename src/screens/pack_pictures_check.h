#pragma once
// The maker's check of the level pictures: every level of the pack finds a
// picture the way the level-select screen searches for it, and that picture
// is one the screen can show.

#include <cstdint>
#include <filesystem>

#include "core/level_pack.h"

namespace vajeh {

// Pictures above this size slow the level-select screen, which loads every
// unlocked one at once.
inline constexpr std::uintmax_t kMaxPictureBytes = 40 * 1024;

// Adds to `report` what is wrong with the pictures of `levelCount` levels in
// the content folder. Faults: levelFolders.json missing or not
// {"folders": [names]}; a folder name that is absolute or climbs out; a
// level with no folder name or no picture in its folders; a picture that is
// not a PNG that decodes. Warnings: a picture over kMaxPictureBytes or not
// square. Messages name the files as joined to `contentDir`.
void CheckPackPictures(const std::filesystem::path& contentDir, int levelCount, PackReport& report);

}  // namespace vajeh
