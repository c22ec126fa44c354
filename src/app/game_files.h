#pragma once
// Where the program finds its level pack and fonts. An installed game keeps
// them in share/vajeh beside the folder of its program (/usr/games/vajeh reads
// /usr/share/vajeh), so an unpacked package plays from wherever it was
// unpacked; a program built in the source tree reads the tree's own folders.
#include <filesystem>

namespace vajeh {

struct GameFiles {
  std::filesystem::path content;  // levels.json and its pictures and sounds
  std::filesystem::path fonts;    // Vazirmatn-Regular.ttf and Vazirmatn-Bold.ttf
};

// <programDir>/../share/vajeh/{content,fonts} when that holds a level pack,
// else <sourceDir>/content and <sourceDir>/third_party/fonts.
GameFiles FindGameFiles(const std::filesystem::path& programDir,
                        const std::filesystem::path& sourceDir);

// The folder of the running program file (symbolic links followed); empty
// when the system cannot say.
std::filesystem::path ProgramDir();

// FindGameFiles for this program and the tree it was built from.
GameFiles ThisGameFiles();

}  // namespace vajeh
