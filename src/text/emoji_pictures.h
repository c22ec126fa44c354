#pragma once
// Emoji drawn as small pictures rather than from a colour emoji font: the
// browser ships no emoji font, and the desktop looks the same without
// depending on the system's one. The pictures are the glyphs of Noto Color
// Emoji made once into PNG files (tools/emoji_pictures.cpp) and keep that
// font's geometry, so a picture stands where the font's glyph would: kEmPx
// picture pixels to the em, the baseline kBaselinePx below the picture's top
// edge, and the picture's width its advance.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vajeh::text {

class FontSet;

// Straight alpha, bytes R,G,B,A per pixel, rows top to bottom.
struct EmojiPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;

  bool operator==(const EmojiPicture&) const = default;
};

class EmojiPictures {
 public:
  static constexpr float kEmPx = 109;
  static constexpr float kBaselinePx = 101;

  // Replaces an earlier picture of the same code point.
  void Add(char32_t codepoint, EmojiPicture picture);
  const EmojiPicture* Find(char32_t codepoint) const;
  size_t Count() const { return pictures_.size(); }

 private:
  std::map<char32_t, EmojiPicture> pictures_;
};

// PositionedGlyph::fontIndex of an emoji drawn as a picture; its glyphId is
// the emoji's code point.
inline constexpr int kEmojiPictureFace = -1;

// The pictures' folder names each file after its code point in lower-case
// hexadecimal: "274c.png" for U+274C.
std::string EmojiPictureFileName(char32_t codepoint);
// The code point a file name stands for; nothing when it is not such a name.
std::optional<char32_t> EmojiPictureCodepoint(std::string_view fileName);

// The emoji font's own glyph of `codepoint` as a picture, for the tool that
// makes them. Nothing, with `error` set, when the font is missing, lacks the
// glyph or draws it in another geometry than the pictures keep.
std::optional<EmojiPicture> DrawEmojiGlyph(const FontSet& fonts, char32_t codepoint,
                                           std::string& error);

}  // namespace vajeh::text
