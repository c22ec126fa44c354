/*
 * Walks a folder once: the file name decides which entries count, the PNG decoder which of those
 * are kept.
 */
#include "app/emoji_picture_files.h"

#include <system_error>

#include "engine/log.h"
#include "render/png_file.h"

namespace vajeh {

text::EmojiPictures ReadEmojiPictures(const std::filesystem::path& folder, engine::Log& log) {
  text::EmojiPictures pictures;
  std::error_code ec;
  // Given `ec`, a folder that cannot be opened yields the end iterator instead of throwing, so the
  // loop body never runs.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const auto codepoint = text::EmojiPictureCodepoint(entry.path().filename().string());
    // Passed over without a log line; a failed status query also reads as "not a regular file"
    // here.
    if (!codepoint || !entry.is_regular_file(ec)) continue;
    std::string error;
    render::PixelImage image = render::ReadPng(entry.path(), error);
    if (image.Empty()) {
      log.Error("Text: emoji picture " + entry.path().string() + " left out: " + error);
      continue;
    }
    pictures.Add(*codepoint, text::EmojiPicture{.width = image.width,
                                                .height = image.height,
                                                .pixels = std::move(image.pixels)});
  }
  return pictures;
}

}  // namespace vajeh
