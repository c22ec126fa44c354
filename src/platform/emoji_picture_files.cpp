/*
 * Builds the set of emoji pictures from a folder, skipping names without a codepoint silently and
 * logging PNGs that give no image.
 */
#include "platform/emoji_picture_files.h"

#include <system_error>

#include "engine/log.h"
#include "render/png_file.h"

namespace vajeh::sdl {

EmojiPictures ReadEmojiPictures(const std::filesystem::path& folder, engine::Log& log) {
  EmojiPictures pictures;
  std::error_code ec;
  // With `ec` given, a folder that cannot be opened gives an end iterator, so the result is an
  // empty set and no exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const auto codepoint = EmojiPictureCodepoint(entry.path().filename().string());
    if (!codepoint || !entry.is_regular_file(ec)) continue;
    std::string error;
    PixelImage image = ReadPng(entry.path(), error);
    if (image.Empty()) {
      log.Error("Text: emoji picture " + entry.path().string() + " left out: " + error);
      continue;
    }
    pictures.Add(*codepoint, EmojiPicture{.width = image.width,
                                          .height = image.height,
                                          .pixels = std::move(image.pixels)});
  }
  return pictures;
}

}  // namespace vajeh::sdl
