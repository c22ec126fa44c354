/*
 * Chooses what draws the labels: a painter over the loaded fonts and emoji pictures or, on a
 * FontLoadError, a placeholder, so that a font failure still leaves the caller with a painter.
 */
#include "platform/label_fonts.h"

#include "engine/log.h"
#include "platform/emoji_picture_files.h"
#include "platform/shaped_label_painter.h"

namespace vajeh::sdl {
namespace {

// The painter and the fonts it draws with, kept together.
class OwningShapedPainter : public LabelPainter {
 public:
  // The painter is bound to `*fonts_`, not to the parameter, which is empty after the move.
  explicit OwningShapedPainter(std::unique_ptr<FontSet> fonts)
      : fonts_(std::move(fonts)), painter_(*fonts_) {}
  LabelImage Paint(const LabelLook& look) override { return painter_.Paint(look); }

 private:
  // Declared before `painter_`, so the fonts exist when it is built and are destroyed after it.
  std::unique_ptr<FontSet> fonts_;
  ShapedLabelPainter painter_;
};

}  // namespace

std::unique_ptr<LabelPainter> MakeLabelPainter(const std::filesystem::path& sourceRoot,
                                               engine::Log& log) {
  return MakeLabelPainter(FontPaths::Default(sourceRoot), sourceRoot / "content/emoji", log);
}

std::unique_ptr<LabelPainter> MakeLabelPainter(const FontPaths& fonts,
                                               const std::filesystem::path& emojiPictures,
                                               engine::Log& log) {
  try {
    return std::make_unique<OwningShapedPainter>(
        std::make_unique<FontSet>(fonts, ReadEmojiPictures(emojiPictures, log)));
  } catch (const FontLoadError& e) {
    log.Error(std::string("Text: ") + e.what());
    return std::make_unique<PlaceholderLabelPainter>();
  }
}

}  // namespace vajeh::sdl
