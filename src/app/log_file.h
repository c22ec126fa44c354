#pragma once
// The game's log kept in a file in the data folder, so a player's console
// stays quiet and a bug report still has the whole story.

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace engine {
class Log;
}

namespace vajeh {

inline constexpr const char* kLogFileName = "vajeh.log";

// Appends every line the log already holds and each later one to `file`,
// "[level] text" a line, flushed as it comes. A file past kLogFileLimit bytes,
// at the start or while the game runs, is moved aside to `file` + ".1"
// (replacing the one there) and begun anew, so the log never grows without
// end. A file that cannot be opened only costs the file: a warning goes to
// the log and the game goes on.
void KeepLogInFile(engine::Log& log, const std::filesystem::path& file);

inline constexpr std::uintmax_t kLogFileLimit = 1u << 20;

// The lines a window or a page keeps in memory (engine::Log::KeepAtMost):
// one may stay open for hours, and a visit to the level select alone says a
// few hundred.
inline constexpr std::size_t kKeptLogLines = 2000;

}  // namespace vajeh
