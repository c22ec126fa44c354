/*
 * Chooses the content and font folders from where the running program lies, preferring an
 * installed share tree to the source tree.
 */
#include "app/game_files.h"

#include <system_error>

#include "vajeh_build_settings.h"

namespace vajeh {

GameFiles FindGameFiles(const std::filesystem::path& programDir,
                        const std::filesystem::path& sourceDir) {
  if (!programDir.empty()) {
    // A program in /usr/bin looks in /usr/share/vajeh.
    std::filesystem::path share = programDir.parent_path() / "share" / "vajeh";
    std::error_code error;
    // With the error argument, an unreadable path counts as absent instead of throwing.
    if (std::filesystem::is_regular_file(share / "content" / "levels.json", error))
      return {share / "content", share / "fonts"};
  }
  return {sourceDir / "content", sourceDir / "third_party" / "fonts"};
}

std::filesystem::path ProgramDir() {
  std::error_code error;
  // Linux names the running program here, whatever folder it was started from.
  std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
  // An empty path makes FindGameFiles go straight to the source tree.
  if (error) return {};
  return program.parent_path();
}

GameFiles ThisGameFiles() { return FindGameFiles(ProgramDir(), build::kSourceDir); }

}  // namespace vajeh
