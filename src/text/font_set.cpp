/*
 * Loads the game's fonts into one list of faces, each opened in both FreeType and HarfBuzz, and
 * refers to them by index from then on. The constructor loads the two game fonts first and throws
 * without them, then the optional fallbacks, and builds a chain of indices for each weight. Faces
 * are added only there and never removed, which keeps the indices valid for the set's life.
 */
#include "text/font_set.h"

#include <hb-ot.h>

#include <system_error>
#include <vector>

#include "text/font_face.h"

namespace vajeh::text {

bool FontFace::HasChar(uint32_t codepoint) const {
  hb_codepoint_t glyph = 0;
  // Glyph 0 is the font's "missing character" box, so it counts as not having the character.
  return hb_font_get_nominal_glyph(hbFont, codepoint, &glyph) && glyph != 0;
}

FontPaths FontPaths::Default(const std::filesystem::path& sourceRoot) {
  return InFolder(sourceRoot / "third_party/fonts");
}

FontPaths FontPaths::InFolder(const std::filesystem::path& gameFonts) {
  const std::filesystem::path noto = "/usr/share/fonts/truetype/noto";
  return FontPaths{
      .gameRegular = gameFonts / "Vazirmatn-Regular.ttf",
      .gameBold = gameFonts / "Vazirmatn-Bold.ttf",
      .arabicFallback = noto / "NotoSansArabic-Regular.ttf",
      .emoji = noto / "NotoColorEmoji.ttf",
  };
}

namespace {

// Picks the strike nearest above a typical label size so downscaling (which
// looks better than upscaling) is the common case; Noto has one strike anyway.
int PickStrike(FT_Face face) {
  int best = 0;
  for (int i = 1; i < face->num_fixed_sizes; ++i) {
    if (face->available_sizes[i].y_ppem > face->available_sizes[best].y_ppem) best = i;
  }
  return best;
}

}  // namespace

// Owns the library and both handles of each face. FontFace itself frees nothing, so copying one
// copies only the handles.
struct FontSet::Impl {
  FT_Library library = nullptr;
  std::vector<FontFace> faces;
  std::vector<int> regularChain;
  std::vector<int> boldChain;
  int emojiFace = -1;
  EmojiPictures pictures;

  ~Impl() {
    // Faces go before the library, because FT_Done_FreeType destroys the faces still open and
    // their handles would then be released twice.
    for (FontFace& face : faces) {
      hb_font_destroy(face.hbFont);
      FT_Done_Face(face.ftFace);
    }
    if (library) FT_Done_FreeType(library);
  }

  // Returns the new face index, or -1 with `error` set.
  int Load(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    // The error_code form reports a failed lookup as false instead of throwing, so an unreadable
    // fallback path only drops that font.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
      error = "no font file at " + path.string();
      return -1;
    }
    FontFace face;
    face.path = path;
    if (FT_New_Face(library, path.c_str(), 0, &face.ftFace) != 0) {
      error = "FreeType cannot read the font " + path.string();
      return -1;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) {
      // This face is not in `faces` yet, so the destructor would not release it.
      FT_Done_Face(face.ftFace);
      error = "HarfBuzz cannot read the font " + path.string();
      return -1;
    }
    hb_face_t* hbFace = hb_face_create(blob, 0);
    // HarfBuzz counts references: the face keeps the blob and the font keeps the face. Dropping
    // ours here and below leaves hbFont holding them all, so one hb_font_destroy frees everything.
    hb_blob_destroy(blob);
    face.unitsPerEm = static_cast<int>(hb_face_get_upem(hbFace));
    face.hbFont = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    hb_ot_font_set_funcs(face.hbFont);
    // Scalable colour fonts are left out, as only fixed strikes take the strike path.
    face.color = FT_HAS_COLOR(face.ftFace) && !FT_IS_SCALABLE(face.ftFace) &&
                 face.ftFace->num_fixed_sizes > 0;
    if (face.color) {
      face.strikeIndex = PickStrike(face.ftFace);
      // y_ppem is in 64ths of a pixel: 6976 gives 109.
      face.strikePpem =
          static_cast<float>(face.ftFace->available_sizes[face.strikeIndex].y_ppem) / 64.0f;
    }
    faces.push_back(face);
    return static_cast<int>(faces.size()) - 1;
  }
};

FontSet::FontSet(const FontPaths& paths, EmojiPictures pictures) : impl_(std::make_unique<Impl>()) {
  impl_->pictures = std::move(pictures);
  // A throw from here on still runs ~Impl, since impl_ is already built; that frees whatever was
  // loaded, and its null check covers a library that never started.
  if (FT_Init_FreeType(&impl_->library) != 0) throw FontLoadError("FreeType failed to start");
  std::string error;
  const int regular = impl_->Load(paths.gameRegular, error);
  // Bold is not tried after regular fails, so `error` names the font that failed first.
  const int bold = regular < 0 ? -1 : impl_->Load(paths.gameBold, error);
  if (regular < 0 || bold < 0) {
    throw FontLoadError("game font missing: " + error +
                        " (run scripts/setup.sh to fetch Vazirmatn into third_party/fonts)");
  }
  // Fallbacks are optional: without them some characters show as boxes, which
  // is better than not starting.
  const int arabic = impl_->Load(paths.arabicFallback, error);
  impl_->emojiFace = impl_->Load(paths.emoji, error);
  impl_->regularChain = {regular};
  impl_->boldChain = {bold};
  // With all four loaded the regular chain is {0, 2, 3} and the bold one {1, 2, 3}. Without the
  // Arabic font the emoji font gets index 2, so an index does not tell which font it is.
  for (int extra : {arabic, impl_->emojiFace}) {
    if (extra < 0) continue;
    impl_->regularChain.push_back(extra);
    impl_->boldChain.push_back(extra);
  }
}

// Defined here because unique_ptr needs the complete Impl to delete it.
FontSet::~FontSet() = default;

int FontSet::FaceCount() const { return static_cast<int>(impl_->faces.size()); }

const FontFace& FontSet::Face(int index) const {
  // An index of -1, as EmojiFace may give, becomes a huge size_t and makes `at` throw, so callers
  // check it first.
  return impl_->faces.at(static_cast<size_t>(index));
}

std::span<const int> FontSet::Chain(bool bold) const {
  return bold ? impl_->boldChain : impl_->regularChain;
}

int FontSet::EmojiFace() const { return impl_->emojiFace; }

const EmojiPictures& FontSet::Pictures() const { return impl_->pictures; }

}  // namespace vajeh::text
