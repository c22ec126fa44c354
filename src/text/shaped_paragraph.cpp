#include "text/shaped_paragraph.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "text/font_face.h"

namespace vajeh::text {

ScaledFonts::ScaledFonts(const FontSet& fonts, float sizePx) : sizePx_(sizePx) {
  const int scale = static_cast<int>(std::lround(sizePx * 64.0f));
  for (int i = 0; i < fonts.FaceCount(); ++i) {
    hb_font_t* font = hb_font_create_sub_font(fonts.Face(i).hbFont);
    hb_font_set_scale(font, scale, scale);
    fonts_.push_back(font);
  }
}

ScaledFonts::~ScaledFonts() {
  for (hb_font_t* font : fonts_) hb_font_destroy(font);
}

namespace {

// Characters that belong to the one before them: marks, joiners, variation
// selectors, emoji modifiers and tags. Splitting a font run there would cut
// a cluster in two (and draw U+FE0F as a box from a font lacking it).
bool ClingsToPrevious(char32_t cp) {
  if (cp == 0x200C || cp == 0x200D) return true;
  if (cp >= 0xFE00 && cp <= 0xFE0F) return true;
  if (cp >= 0xE0100 && cp <= 0xE01EF) return true;
  if (cp >= 0x1F3FB && cp <= 0x1F3FF) return true;
  if (cp >= 0xE0020 && cp <= 0xE007F) return true;
  if (cp == 0x20E3) return true;  // keycap
  const hb_unicode_general_category_t gc =
      hb_unicode_general_category(hb_unicode_funcs_get_default(), cp);
  return gc == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
         gc == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
         gc == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// Emoji that should come in colour even where a text font has a plain form:
// an explicit emoji variation selector, or the pictograph planes.
bool WantsEmoji(std::span<const char32_t> text, size_t i) {
  if (i + 1 < text.size() && text[i + 1] == 0xFE0F) return true;
  return text[i] >= 0x1F000 && text[i] <= 0x1FAFF;
}

// A picture shows one emoji on its own, perhaps with its emoji variation
// selector; what joins into one glyph of a font (skin tones, keycaps, joined
// sequences) and an asked-for text form (U+FE0E) are left to the fonts.
bool StandsAlone(std::span<const char32_t> text, size_t i) {
  size_t next = i + 1;
  if (next < text.size() && text[next] == 0xFE0F) ++next;
  return next >= text.size() || !ClingsToPrevious(text[next]);
}

bool DrawnAsPicture(const FontSet& fonts, std::span<const int> chain,
                    std::span<const char32_t> text, size_t i) {
  const char32_t cp = text[i];
  if (cp < 0x80 || !fonts.Pictures().Find(cp) || !StandsAlone(text, i)) return false;
  if (WantsEmoji(text, i)) return true;
  // Otherwise only where no text font has a glyph of its own.
  for (int face : chain)
    if (face != fonts.EmojiFace() && fonts.Face(face).HasChar(cp)) return false;
  return true;
}

std::vector<int> PickFaces(const FontSet& fonts, std::span<const char32_t> text, bool bold) {
  const std::span<const int> chain = fonts.Chain(bold);
  const int emoji = fonts.EmojiFace();
  std::vector<int> faces(text.size(), chain.front());
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t cp = text[i];
    if (i > 0 && ClingsToPrevious(cp)) {
      faces[i] = faces[i - 1];
      continue;
    }
    if (DrawnAsPicture(fonts, chain, text, i)) {
      faces[i] = kEmojiPictureFace;
      continue;
    }
    if (emoji >= 0 && WantsEmoji(text, i) && fonts.Face(emoji).HasChar(cp)) {
      faces[i] = emoji;
      continue;
    }
    for (int face : chain) {
      if (face == emoji && cp < 0x80) continue;  // keep ASCII out of the emoji font
      if (fonts.Face(face).HasChar(cp)) {
        faces[i] = face;
        break;
      }
    }
  }
  return faces;
}

bool IsRealScript(hb_script_t script) {
  return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN;
}

// Common and inherited characters take the script around them, so "80" or
// "!" does not split a run needlessly.
std::vector<hb_script_t> ResolveScripts(std::span<const char32_t> text) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  std::vector<hb_script_t> scripts(text.size(), HB_SCRIPT_INVALID);
  hb_script_t last = HB_SCRIPT_INVALID;
  for (size_t i = 0; i < text.size(); ++i) {
    const hb_script_t script = hb_unicode_script(unicode, text[i]);
    if (IsRealScript(script)) last = script;
    scripts[i] = IsRealScript(script) ? script : last;
  }
  hb_script_t next = HB_SCRIPT_INVALID;
  for (size_t i = text.size(); i-- > 0;) {
    if (scripts[i] == HB_SCRIPT_INVALID)
      scripts[i] = next;
    else
      next = scripts[i];
  }
  return scripts;
}

// FriBiDi's tables stop at an older Unicode than the emoji font: a newer
// pictograph (the coin, U+1FA99) is unassigned there and so taken for a
// left-to-right letter, which pulls a number beside it into its stretch.
// Every pictograph of these blocks is an other-neutral in Unicode.
bool IsNeutralPictograph(char32_t cp) { return cp >= 0x1F300 && cp <= 0x1FAFF; }

std::vector<int> ResolveLevels(std::span<const char32_t> text, bool rightToLeft) {
  const auto n = static_cast<FriBidiStrIndex>(text.size());
  const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  fribidi_get_bidi_types(chars, n, types.data());
  for (size_t i = 0; i < text.size(); ++i)
    if (IsNeutralPictograph(text[i])) types[i] = FRIBIDI_TYPE_ON;
  fribidi_get_bracket_types(chars, n, types.data(), brackets.data());
  FriBidiParType base = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  std::vector<int> out(text.size(), rightToLeft ? 1 : 0);
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) ==
      0) {
    return out;  // allocation failure inside FriBiDi: fall back to the base direction
  }
  // FriBiDi's levels are small numbers (0 to 126) in a signed char, not bytes.
  // NOLINTNEXTLINE(bugprone-signed-char-misuse)
  for (size_t i = 0; i < text.size(); ++i) out[i] = levels[i];
  return out;
}

void ShapeRun(const ScaledFonts& scaled, std::span<const char32_t> text, hb_script_t script,
              ShapedRun& run) {
  hb_buffer_t* buffer = hb_buffer_create();
  // The whole paragraph goes in as context so letters join across a font change.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()),
                      static_cast<int>(text.size()), static_cast<unsigned>(run.begin),
                      static_cast<int>(run.end - run.begin));
  hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  if (script != HB_SCRIPT_INVALID) hb_buffer_set_script(buffer, script);
  if (script == HB_SCRIPT_ARABIC) hb_buffer_set_language(buffer, hb_language_from_string("fa", -1));
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(scaled.Get(run.face), buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  run.glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    run.glyphs.push_back(RunGlyph{
        .glyphId = infos[i].codepoint,
        .cluster = infos[i].cluster,
        .xAdvance = static_cast<float>(positions[i].x_advance) / 64.0f,
        .xOffset = static_cast<float>(positions[i].x_offset) / 64.0f,
        .yOffset = static_cast<float>(positions[i].y_offset) / 64.0f,
    });
  }
  hb_buffer_destroy(buffer);
}

// Pictures take the place of glyphs: one per emoji, as wide as the picture
// at this size; what clings to an emoji (its variation selector) adds nothing.
void PlacePictures(const FontSet& fonts, float sizePx, std::span<const char32_t> text,
                   ShapedRun& run) {
  const float scale = sizePx / EmojiPictures::kEmPx;
  for (size_t i = run.begin; i < run.end; ++i) {
    const EmojiPicture* picture = fonts.Pictures().Find(text[i]);
    if (!picture || (i > run.begin && ClingsToPrevious(text[i]))) continue;
    run.glyphs.push_back(RunGlyph{.glyphId = static_cast<uint32_t>(text[i]),
                                  .cluster = static_cast<uint32_t>(i),
                                  .xAdvance = static_cast<float>(picture->width) * scale});
  }
  if (run.level % 2) std::reverse(run.glyphs.begin(), run.glyphs.end());
}

}  // namespace

std::vector<char32_t> EmojiIn(const FontSet& fonts, std::span<const char32_t> text) {
  const std::vector<int> faces = PickFaces(fonts, text, false);
  std::vector<char32_t> found;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool emoji = faces[i] == kEmojiPictureFace || faces[i] == fonts.EmojiFace();
    if (!emoji || text[i] < 0x80 || ClingsToPrevious(text[i])) continue;
    if (std::find(found.begin(), found.end(), text[i]) == found.end()) found.push_back(text[i]);
  }
  return found;
}

ShapedParagraph ShapeParagraph(const FontSet& fonts, const ScaledFonts& scaled,
                               std::span<const char32_t> text, bool rightToLeft, bool bold) {
  ShapedParagraph out;
  out.charAdvance.assign(text.size(), 0.0f);
  if (text.empty()) return out;
  const std::vector<int> levels = ResolveLevels(text, rightToLeft);
  const std::vector<int> faces = PickFaces(fonts, text, bold);
  const std::vector<hb_script_t> scripts = ResolveScripts(text);
  size_t begin = 0;
  for (size_t i = 1; i <= text.size(); ++i) {
    const bool same = i < text.size() && levels[i] == levels[begin] && faces[i] == faces[begin] &&
                      scripts[i] == scripts[begin];
    if (same) continue;
    ShapedRun run{
        .begin = begin, .end = i, .level = levels[begin], .face = faces[begin], .glyphs = {}};
    if (run.face == kEmojiPictureFace)
      PlacePictures(fonts, scaled.SizePx(), text, run);
    else
      ShapeRun(scaled, text, scripts[begin], run);
    for (const RunGlyph& glyph : run.glyphs) out.charAdvance[glyph.cluster] += glyph.xAdvance;
    out.runs.push_back(std::move(run));
    begin = i;
  }
  return out;
}

}  // namespace vajeh::text
