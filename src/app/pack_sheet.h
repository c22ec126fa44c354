#pragma once
// The maker's contact sheet of a level pack: every level's start screen and
// its win panel, drawn headless the way --screenshot draws, laid out a page
// of the level select to a PNG, plus an index of all start screens.

#include <filesystem>
#include <ostream>
#include <vector>

namespace vajeh {

struct SheetOptions {
  std::filesystem::path contentDir;  // levels.json, its pictures and sounds
  std::filesystem::path outDir;      // created when missing
  std::filesystem::path fontsDir;    // Vazirmatn; placeholder bars without it
  std::vector<int> pages;            // pages of twelve, from 1; empty: all
};

// Writes page-NN.png for each page asked for (its twelve levels in rows of
// four, right to left as the game reads, each as start screen beside win
// panel) and, when every page is made, index.png (one row of small start
// screens a page). Each level is played in a fresh data folder with its
// answer tapped in. 0 on success; 1 with a message on `err` when the pack
// has a fault, a level cannot be won or a file cannot be written; 2 for a
// page outside the pack.
int MakePackSheet(const SheetOptions& options, std::ostream& out, std::ostream& err);

}  // namespace vajeh
