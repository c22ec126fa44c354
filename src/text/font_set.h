#pragma once
// The fonts the game draws text with, loaded once and shared by layout and
// rasterisation. Public on purpose without FreeType or HarfBuzz headers: the
// renderer includes this, the font objects live behind FontFace.

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "text/emoji_pictures.h"

namespace vajeh::text {

// Where each font of the fallback chain lives. An empty path or a missing
// file for a fallback font only drops that font; the game font must exist.
struct FontPaths {
  std::filesystem::path gameRegular;
  std::filesystem::path gameBold;
  std::filesystem::path arabicFallback;
  std::filesystem::path emoji;

  // Vazirmatn in `gameFonts`, the Noto fonts from the system font folder.
  static FontPaths InFolder(const std::filesystem::path& gameFonts);
  // InFolder(<sourceRoot>/third_party/fonts).
  static FontPaths Default(const std::filesystem::path& sourceRoot);
};

// The game font could not be loaded; what() names the path and how to get it.
class FontLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FontFace;  // FreeType face + HarfBuzz font; see font_face.h

// Face indices are stable for the life of the set; a TextLayout's glyphs
// name their face by index.
class FontSet {
 public:
  // Throws FontLoadError if the regular or bold game font cannot be loaded.
  // Emoji with a picture are drawn from it rather than from any font.
  explicit FontSet(const FontPaths& paths, EmojiPictures pictures = {});
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  int FaceCount() const;
  const FontFace& Face(int index) const;

  // Faces to try, in order, for a character: the game font of the weight,
  // then the Arabic fallback, then the emoji font (those that loaded).
  std::span<const int> Chain(bool bold) const;

  // The face index of the colour emoji font, or -1 if it did not load.
  int EmojiFace() const;

  const EmojiPictures& Pictures() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vajeh::text
