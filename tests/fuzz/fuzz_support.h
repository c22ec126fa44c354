#pragma once
// Shared by the fuzz harnesses: each defines LLVMFuzzerTestOneInput, which
// libFuzzer calls in the fuzz build and replay_main.cpp calls over the seed
// corpus in the ordinary one. A harness fails by crashing (a sanitizer
// report, or FUZZ_CHECK) so that libFuzzer keeps the input.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

inline std::string_view FuzzText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The input cut at its first NUL into two parts (the second empty when there
// is none), for harnesses that need two files.
inline std::pair<std::string_view, std::string_view> FuzzTwoParts(std::string_view text) {
  const std::size_t cut = text.find('\0');
  if (cut == std::string_view::npos) return {text, {}};
  return {text.substr(0, cut), text.substr(cut + 1)};
}

// A scratch folder of this process for harnesses that need files: in memory
// (/dev/shm) where there is one, since every save flushes to disk.
inline std::filesystem::path FuzzScratchFolder(const std::string& name) {
  std::error_code ec;
  const std::filesystem::path shm = "/dev/shm";
  const std::filesystem::path base =
      std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
  // Removed when the process ends normally.
  static struct Scratch {
    std::filesystem::path path;
    ~Scratch() {
      std::error_code ignored;
      if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
  } scratch{base / ("vajeh-fuzz-" + name + "-" + std::to_string(::getpid()))};
  return scratch.path;
}
