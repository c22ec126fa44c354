/*
 * Loads the fonts and the emoji pictures into one font set and wraps it in a painter that owns it.
 * The overload taking a source root just works out the paths and passes them on, so both share one
 * fallback.
 */
#include "app/label_fonts.h"

#include "app/emoji_picture_files.h"
#include "app/shaped_label_painter.h"
#include "engine/log.h"

namespace vajeh {
namespace {

// The painter and the fonts it draws with, kept together.
class OwningShapedPainter : public render::LabelPainter {
 public:
  explicit OwningShapedPainter(std::unique_ptr<text::FontSet> fonts)
      : fonts_(std::move(fonts)), painter_(*fonts_) {}
  render::LabelImage Paint(const render::LabelLook& look) override { return painter_.Paint(look); }

 private:
  // painter_ is constructed from *fonts_, so this member has to stay declared first: members are
  // built in declaration order and destroyed in reverse.
  std::unique_ptr<text::FontSet> fonts_;
  ShapedLabelPainter painter_;
};

}  // namespace

std::unique_ptr<render::LabelPainter> MakeLabelPainter(const std::filesystem::path& sourceRoot,
                                                       engine::Log& log) {
  return MakeLabelPainter(text::FontPaths::Default(sourceRoot), sourceRoot / "content/emoji", log);
}

std::unique_ptr<render::LabelPainter> MakeLabelPainter(const text::FontPaths& fonts,
                                                       const std::filesystem::path& emojiPictures,
                                                       engine::Log& log) {
  // FontLoadError alone leads to the placeholders; another exception goes on to the caller.
  try {
    return std::make_unique<OwningShapedPainter>(
        std::make_unique<text::FontSet>(fonts, ReadEmojiPictures(emojiPictures, log)));
  } catch (const text::FontLoadError& e) {
    log.TellPlayer(engine::LogLevel::Error, std::string("Text: ") + e.what());
    return std::make_unique<render::PlaceholderLabelPainter>();
  }
}

}  // namespace vajeh
