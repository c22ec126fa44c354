#include "platform/x11/compose_cache_fill.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <langinfo.h>
#include <stdlib.h>
#include <unistd.h>

#include <clocale>
#include <cstring>
#include <system_error>

#include "platform/x11/compose_table.h"
#include "platform/x11/xlib_compose.h"

namespace vajeh::x11 {

namespace {

bool WriteWhole(const std::filesystem::path& file, const std::string& bytes) {
  // Only the player may write it, as Xlib asks.
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t written = 0;
  ssize_t n = 0;
  while (written < bytes.size() &&
         (n = write(fd, bytes.data() + written, bytes.size() - written)) > 0)
    written += static_cast<std::size_t>(n);
  const bool whole = close(fd) == 0 && written == bytes.size();
  if (!whole) unlink(file.c_str());
  return whole;
}

bool CompileInto(const std::filesystem::path& filling) {
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) return false;
  const ComposeKeys keys = XlibComposeKeys();
  const auto compose = XlibComposeFile(keys);
  if (!compose) return false;
  const auto table = CompileComposeTable(*compose, keys);
  return table && WriteWhole(filling / table->name, table->bytes);
}

// Xlib's own input method, whatever input server the desktop names: it is
// the one that reads the table. It asks the display nothing, so none is
// opened.
bool XlibInto(const std::filesystem::path& filling) {
  XSetLocaleModifiers("@im=none");
  return setenv("XCOMPOSECACHE", filling.c_str(), 1) == 0 &&
         XOpenIM(nullptr, nullptr, nullptr, nullptr) != nullptr;
}

}  // namespace

bool FillComposeCache(const std::filesystem::path& filling, const std::filesystem::path& folder) {
  // Xlib picks the table by the character set of the player's locale.
  std::setlocale(LC_CTYPE, "");
  if (!CompileInto(filling) && !XlibInto(filling)) return false;
  std::error_code error;
  bool moved = false;
  for (const auto& entry : std::filesystem::directory_iterator(filling, error)) {
    std::filesystem::rename(entry.path(), folder / entry.path().filename(), error);
    moved = moved || !error;
  }
  return moved;
}

}  // namespace vajeh::x11
