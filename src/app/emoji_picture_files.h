#pragma once
// The emoji pictures of the game's content (content/emoji), read for the
// text engine.
#include <filesystem>

#include "text/emoji_pictures.h"

namespace engine {
class Log;
}

namespace vajeh {

// Every "<hex>.png" of `folder` as the picture of its code point. No folder
// gives no pictures (emoji then come from the emoji font, where there is
// one); a picture that does not decode is left out with an error in the log.
text::EmojiPictures ReadEmojiPictures(const std::filesystem::path& folder, engine::Log& log);

}  // namespace vajeh
