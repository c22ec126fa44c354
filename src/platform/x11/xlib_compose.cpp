#include "platform/x11/xlib_compose.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include <X11/Xlib.h>

// Xlib's own, exported by libX11 though kept out of its public headers: its
// character for a key, and its search of the locale folders for a locale's
// file, which is how it finds the compose table.
extern "C" {
struct _XLCd;
_XLCd* _XlcCurrentLC(void);
char* _XlcFileName(_XLCd* locale, const char* category);
unsigned int KeySymToUcs4(KeySym keysym);
}

namespace vajeh::x11 {

namespace {

// Empty when there is none.
std::string LocaleTable() {
  std::string table;
  if (_XLCd* locale = _XlcCurrentLC())
    if (char* name = _XlcFileName(locale, "Compose")) {
      table = name;
      XFree(name);
    }
  return table;
}

}  // namespace

ComposeKeys XlibComposeKeys() {
  ComposeKeys keys;
  keys.keysym = [](const char* name) -> unsigned long { return XStringToKeysym(name); };
  keys.character = [](unsigned long keysym) -> std::uint32_t { return KeySymToUcs4(keysym); };
  keys.localeTable = LocaleTable();
  return keys;
}

std::optional<std::string> XlibComposeFile(const ComposeKeys& keys) {
  if (const char* named = std::getenv("XCOMPOSEFILE")) return std::string(named);
  if (const char* home = std::getenv("HOME")) {
    std::string own = std::string(home) + "/.XCompose";
    // Xlib takes it when it opens.
    const int fd = open(own.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      close(fd);
      return own;
    }
  }
  if (keys.localeTable.empty()) return std::nullopt;
  return keys.localeTable;
}

}  // namespace vajeh::x11
