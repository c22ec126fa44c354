// Makes the game's emoji pictures (content/emoji) from Noto Color Emoji: every
// emoji the game's sources and content use, as the text engine finds them, one
// PNG per code point. With --check it only compares: a missing, changed or
// unused picture fails with what to run.
// Usage: emoji-pictures [--check] PICTURES_DIR SOURCE...
//   SOURCE: a file, or a folder whose .cpp, .h and .json files are read.
// Exits 77 (a skip for the test that runs it) when the emoji font is missing.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "render/png_file.h"
#include "text/emoji_pictures.h"
#include "text/font_set.h"
#include "text/shaped_paragraph.h"
#include "text/utf8_text.h"

#ifndef VAJEH_SOURCE_DIR
#define VAJEH_SOURCE_DIR "."
#endif

namespace fs = std::filesystem;
using namespace vajeh::text;
using vajeh::render::PixelImage;
using vajeh::render::ReadPng;
using vajeh::render::WritePng;

namespace {

constexpr int kSkip = 77;

bool IsSourceFile(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".cpp" || ext == ".h" || ext == ".json";
}

std::vector<fs::path> SourceFiles(const std::vector<fs::path>& roots) {
  std::vector<fs::path> files;
  for (const fs::path& root : roots) {
    if (fs::is_directory(root)) {
      for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && IsSourceFile(entry.path())) files.push_back(entry.path());
    } else {
      files.push_back(root);
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string Hex(char32_t cp) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(cp));
  return text;
}

// Every emoji the files under `roots` hold; false when one cannot be read.
bool FindEmoji(const FontSet& fonts, const std::vector<fs::path>& roots,
               std::set<char32_t>& wanted) {
  for (const fs::path& file : SourceFiles(roots)) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "emoji-pictures: cannot read %s\n", file.c_str());
      return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (char32_t cp : EmojiIn(fonts, DecodeUtf8(text).codepoints)) wanted.insert(cp);
  }
  return true;
}

// Writes the picture of `cp` into `pictures`, or (checking) compares it with
// the one there. False, said on stderr, when they differ or it cannot be made.
bool MakeOrCheck(const FontSet& fonts, char32_t cp, const fs::path& pictures, bool check) {
  std::string error;
  const auto drawn = DrawEmojiGlyph(fonts, cp, error);
  if (!drawn) {
    std::fprintf(stderr, "emoji-pictures: %s: %s\n", Hex(cp).c_str(), error.c_str());
    return false;
  }
  const fs::path file = pictures / EmojiPictureFileName(cp);
  PixelImage image;
  image.width = drawn->width, image.height = drawn->height, image.pixels = drawn->pixels;
  if (!check) {
    if (WritePng(image, file, error)) return true;
    std::fprintf(stderr, "emoji-pictures: %s\n", error.c_str());
    return false;
  }
  const PixelImage kept = ReadPng(file, error);
  if (kept.Empty()) {
    std::fprintf(stderr, "emoji-pictures: %s has no picture %s\n", Hex(cp).c_str(), file.c_str());
    return false;
  }
  if (kept.width != image.width || kept.height != image.height || kept.pixels != image.pixels) {
    std::fprintf(stderr, "emoji-pictures: %s differs from the font's glyph\n", file.c_str());
    return false;
  }
  return true;
}

// A picture no text uses any more goes (or, when checking, is named). The
// number of such pictures named.
int LeftOver(const fs::path& pictures, const std::set<char32_t>& wanted, bool check) {
  int named = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(pictures, ec)) {
    const auto cp = EmojiPictureCodepoint(entry.path().filename().string());
    if (!cp || wanted.count(*cp)) continue;
    if (check) {
      std::fprintf(stderr, "emoji-pictures: %s is used by no text\n", entry.path().c_str());
      ++named;
    } else {
      fs::remove(entry.path(), ec);
    }
  }
  return named;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool check = !args.empty() && args.front() == "--check";
  if (check) args.erase(args.begin());
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: emoji-pictures [--check] PICTURES_DIR SOURCE...\n");
    return 2;
  }
  const fs::path pictures = args.front();
  const std::vector<fs::path> roots(args.begin() + 1, args.end());

  // The game's fonts decide, as in the game, which characters are emoji.
  const char* root = std::getenv("VAJEH_SOURCE_DIR");
  std::unique_ptr<FontSet> fonts;
  try {
    fonts = std::make_unique<FontSet>(FontPaths::Default(root ? root : VAJEH_SOURCE_DIR));
  } catch (const FontLoadError& e) {
    std::fprintf(stderr, "emoji-pictures: %s\n", e.what());
    return kSkip;
  }
  if (fonts->EmojiFace() < 0) {
    std::fprintf(stderr,
                 "emoji-pictures: Noto Color Emoji is not installed "
                 "(Debian's fonts-noto-color-emoji)\n");
    return kSkip;
  }

  std::set<char32_t> wanted;
  if (!FindEmoji(*fonts, roots, wanted)) return 2;
  std::error_code ec;
  if (!check) fs::create_directories(pictures, ec);
  int problems = 0;
  for (char32_t cp : wanted)
    if (!MakeOrCheck(*fonts, cp, pictures, check)) ++problems;
  problems += LeftOver(pictures, wanted, check);
  if (problems) {
    if (check)
      std::fprintf(stderr,
                   "emoji-pictures: run scripts/make_emoji_pictures.sh to make them again\n");
    return 1;
  }
  if (!check) std::printf("emoji-pictures: %zu pictures in %s\n", wanted.size(), pictures.c_str());
  return 0;
}
