#pragma once
// What every mode of the program shares: the game's options from the command
// line, opening the game on its first scene, and playing a script file.
#include <memory>
#include <string>

#include "app/game_host.h"
#include "app/options.h"
#include "app/stepped_game.h"

namespace vajeh {

// The XDG data folder (~/.local/share/vajeh unless XDG_DATA_HOME says
// otherwise), the one place every mode keeps its saves.
std::filesystem::path DefaultDataDir();

GameOptions GameOptionsFrom(const AppOptions& options);
// The level pack's folder: --content-dir, or the one installed beside the
// program.
std::filesystem::path ContentDirFrom(const AppOptions& options);

// What the start-failure dialog says first when the game is open already.
inline constexpr const char* kAlreadyOpenLine =
    "واژه همین حالا در پنجره‌ی دیگری باز است.";

// The game with its first scene loaded (the Menu unless --scene names
// another); null, after saying why on standard error (and in `failure` when
// given), when the pack is broken or the data folder cannot serve (exit code
// 1) or the scene unknown (2).
std::unique_ptr<SteppedGame> OpenGame(const AppOptions& options, int& exitCode,
                                      std::string* failure = nullptr);

// Plays --script (a file, or "-" for standard input) against the game:
// 0 when every expectation held.
int PlayScript(SteppedGame& game, const std::string& script);

}  // namespace vajeh
