#include "platform/sdl/compose_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace vajeh::sdl {

namespace {
constexpr const char* kSetting = "XCOMPOSECACHE";
}

std::optional<std::filesystem::path> ComposeCacheFolder() {
  // The XDG rule: a relative cache home is to be ignored.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
    return std::filesystem::path(xdg) / "vajeh" / "compose";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".cache" / "vajeh" / "compose";
  return std::nullopt;
}

unsigned ComposeCacheSetting::EffectiveUser() { return static_cast<unsigned>(geteuid()); }

ComposeCacheSetting::ComposeCacheSetting(const std::filesystem::path& folder, unsigned user) {
  if (user == 0 || std::getenv(kSetting) || folder.empty()) return;
  // Xlib would read what follows a '=' in the setting as a file name.
  if (folder.native().find('=') != std::string::npos) return;
  std::error_code error;
  std::filesystem::create_directories(folder.parent_path(), error);
  if (error) return;
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
  active_ = setenv(kSetting, folder.c_str(), 0) == 0;
}

ComposeCacheSetting::~ComposeCacheSetting() {
  if (active_) unsetenv(kSetting);
}

}  // namespace vajeh::sdl
