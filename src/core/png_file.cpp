/*
 * Decodes a PNG with libpng's simplified API into a temporary buffer, keeping just its size or an
 * error text.
 */
#include "core/png_file.h"

#include <png.h>

#include <vector>

namespace vajeh {

std::optional<PngSize> DecodePngFile(const std::filesystem::path& file, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.string().c_str())) {
    // Copied out before the image is freed.
    error = image.message;
    png_image_free(&image);
    return std::nullopt;
  }
  // Checked before the buffer is allocated, which caps it at 4096 x 4096 x 4 bytes, or 64 MiB.
  if (image.width > static_cast<png_uint_32>(kMaxPngSide) ||
      image.height > static_cast<png_uint_32>(kMaxPngSide)) {
    error = std::to_string(image.width) + "x" + std::to_string(image.height) + " is too large";
    png_image_free(&image);
    return std::nullopt;
  }
  // Set before PNG_IMAGE_SIZE, which works from the format.
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return std::nullopt;
  }
  return PngSize{static_cast<int>(image.width), static_cast<int>(image.height)};
}

}  // namespace vajeh
