#pragma once
// The label painter the front end draws with: the game's fonts when they
// load, else placeholder bars after one error in the log (the game stays
// playable as a layout, and the log says how to get the fonts).
#include <filesystem>
#include <memory>

#include "render/label_painter.h"
#include "text/font_set.h"

namespace engine {
class Log;
}

namespace vajeh {

// `sourceRoot` holds third_party/fonts (see FontPaths::Default) and the
// emoji pictures in content/emoji.
std::unique_ptr<render::LabelPainter> MakeLabelPainter(const std::filesystem::path& sourceRoot,
                                                       engine::Log& log);
// Emoji with a picture in `emojiPictures` (see ReadEmojiPictures) are drawn
// from it on every front end, so they look the same everywhere and need no
// emoji font; the emoji font draws only those without one.
std::unique_ptr<render::LabelPainter> MakeLabelPainter(const text::FontPaths& fonts,
                                                       const std::filesystem::path& emojiPictures,
                                                       engine::Log& log);

}  // namespace vajeh
