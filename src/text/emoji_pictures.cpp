/*
 * Holds emoji pictures by code point, converts between code points and picture file names, and
 * makes a picture from the emoji font's bitmap glyph. DrawEmojiGlyph accepts a glyph only if it
 * already has the shared geometry, so a picture needs no offsets of its own, and then converts its
 * pixels to straight alpha.
 */
#include "text/emoji_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "text/font_face.h"
#include "text/font_set.h"

namespace vajeh::text {

void EmojiPictures::Add(char32_t codepoint, EmojiPicture picture) {
  pictures_[codepoint] = std::move(picture);
}

const EmojiPicture* EmojiPictures::Find(char32_t codepoint) const {
  auto found = pictures_.find(codepoint);
  return found == pictures_.end() ? nullptr : &found->second;
}

std::string EmojiPictureFileName(char32_t codepoint) {
  char name[16];
  std::snprintf(name, sizeof name, "%x.png", static_cast<unsigned>(codepoint));
  return name;
}

std::optional<char32_t> EmojiPictureCodepoint(std::string_view fileName) {
  constexpr std::string_view kExtension = ".png";
  // The `<=` also turns down a bare ".png", which has no digits.
  if (fileName.size() <= kExtension.size() || !fileName.ends_with(kExtension)) return std::nullopt;
  const std::string_view hex = fileName.substr(0, fileName.size() - kExtension.size());
  // Six digits are enough for 10FFFF, and the limit keeps the sum below from overflowing 32 bits.
  if (hex.size() > 6) return std::nullopt;
  uint32_t value = 0;
  for (char c : hex) {
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    // "274c" grows as 2, 39, 628, 10060, which is U+274C.
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  // ASCII is refused, so "39.png" does not stand for the digit 9; so are surrogates and values
  // beyond Unicode's last code point.
  if (value < 0x80 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return static_cast<char32_t>(value);
}

std::optional<EmojiPicture> DrawEmojiGlyph(const FontSet& fonts, char32_t codepoint,
                                           std::string& error) {
  if (fonts.EmojiFace() < 0) {
    error = "no colour emoji font loaded";
    return std::nullopt;
  }
  const FontFace& face = fonts.Face(fonts.EmojiFace());
  FT_Face ft = face.ftFace;
  const FT_UInt glyph = FT_Get_Char_Index(ft, codepoint);
  if (glyph == 0) {
    error = "the emoji font has no glyph for it";
    return std::nullopt;
  }
  // The order matters: the strike must be selected before the glyph is loaded, and the slot's
  // bitmap is read only once loading has succeeded.
  if (!face.color || FT_Select_Size(ft, face.strikeIndex) != 0 ||
      FT_Load_Glyph(ft, glyph, FT_LOAD_COLOR) != 0 ||
      ft->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
    error = "the emoji font does not give a colour bitmap for it";
    return std::nullopt;
  }
  const FT_Bitmap& bitmap = ft->glyph->bitmap;
  // FreeType gives the advance in 64ths of a pixel: 8704 is 136 pixels.
  const float advance = static_cast<float>(ft->glyph->advance.x) / 64.0f;
  if (face.strikePpem != EmojiPictures::kEmPx || ft->glyph->bitmap_left != 0 ||
      ft->glyph->bitmap_top != static_cast<int>(EmojiPictures::kBaselinePx) ||
      std::lround(advance) != static_cast<long>(bitmap.width)) {
    error =
        "the emoji font's glyph is not in the pictures' geometry (109 pixels to the em, the "
        "baseline 101 pixels down, as wide as its advance)";
    return std::nullopt;
  }
  EmojiPicture picture;
  picture.width = static_cast<int>(bitmap.width);
  picture.height = static_cast<int>(bitmap.rows);
  picture.pixels.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) *
                        4);
  for (int y = 0; y < picture.height; ++y) {
    // Rows are stepped by pitch, not by width times 4, since a bitmap row may carry padding.
    const uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < picture.width; ++x) {
      // FreeType's colour bitmaps are premultiplied BGRA; pictures are straight RGBA.
      const uint8_t* bgra = row + static_cast<std::ptrdiff_t>(x) * 4;
      uint8_t* rgba = &picture.pixels[(static_cast<size_t>(y) * static_cast<size_t>(picture.width) +
                                       static_cast<size_t>(x)) *
                                      4];
      const unsigned a = bgra[3];
      // Undoes the premultiplying, rounded to nearest: with alpha 128, a stored 64 gives (64 * 255
      // + 64) / 128 = 128. Alpha 0 would divide by zero and gives 0; the cap keeps a colour above
      // its alpha from wrapping round in the byte.
      auto straight = [a](unsigned c) {
        return static_cast<uint8_t>(a == 0 ? 0 : std::min(255u, (c * 255 + a / 2) / a));
      };
      rgba[0] = straight(bgra[2]), rgba[1] = straight(bgra[1]), rgba[2] = straight(bgra[0]);
      rgba[3] = static_cast<uint8_t>(a);
    }
  }
  return picture;
}

}  // namespace vajeh::text
