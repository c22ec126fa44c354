#pragma once
// Xlib compiles the keyboard's compose table with two character-set
// conversions opened and closed for every line: some 8 ms, which a day's
// first start waits for before its window opens. The table itself is simple.
// This compiles it the way Xlib's own reader does, node for node, and lays it
// out as Xlib's compose cache, so that Xlib maps it in as though it had
// written it itself. What it cannot be sure of reading the same way (a locale
// that is not UTF-8, an include it cannot follow, a string that is not
// UTF-8, a file that is not a plain file) it leaves to Xlib, which then reads
// the table as it always did.
#include <cstdint>
#include <optional>
#include <string>

namespace vajeh::x11 {

// What only Xlib knows, handed in so that the compiler needs no display
// library: Xlib's names of keys, its characters for them, and what "%L" in
// an include names (the locale's own table).
struct ComposeKeys {
  unsigned long (*keysym)(const char* name) = nullptr;  // 0 for none
  std::uint32_t (*character)(unsigned long keysym) = nullptr;
  std::string localeTable;
};

struct ComposeCacheFile {
  std::string name;   // the file's name in the cache folder
  std::string bytes;  // all of it
};

// The cache file Xlib would write for the compose file `path` in a UTF-8
// locale (`path` is also the name Xlib keeps for it), or nothing where the
// table is left to Xlib.
std::optional<ComposeCacheFile> CompileComposeTable(const std::string& path,
                                                    const ComposeKeys& keys);

// Xlib's name for the cached table of `path` in `encoding`.
std::string ComposeCacheFileName(const std::string& path, const std::string& encoding);

}  // namespace vajeh::x11
