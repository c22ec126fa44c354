#include "core/png_file.h"

#include <png.h>

#include <vector>

namespace vajeh {

std::optional<std::string> PngSizeRefused(unsigned width, unsigned height) {
  if (width <= static_cast<unsigned>(kMaxPngSide) && height <= static_cast<unsigned>(kMaxPngSide))
    return std::nullopt;
  return std::to_string(width) + "x" + std::to_string(height) + " is too large (at most " +
         std::to_string(kMaxPngSide) + " pixels a side)";
}

namespace {

// Reads the header of `file` into `image`; false, with libpng's reason and
// `image` freed, when there is no PNG header.
bool BeginRead(const std::filesystem::path& file, png_image& image, std::string& error) {
  image = png_image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, file.string().c_str())) return true;
  error = image.message;
  png_image_free(&image);
  return false;
}

}  // namespace

std::optional<PngSize> ReadPngSize(const std::filesystem::path& file, std::string& error) {
  png_image image;
  if (!BeginRead(file, image, error)) return std::nullopt;
  png_image_free(&image);
  // libpng refuses sides over its own limit (a million pixels) as it reads
  // the header, so both fit an int.
  return PngSize{static_cast<int>(image.width), static_cast<int>(image.height)};
}

std::optional<PngSize> DecodePngFile(const std::filesystem::path& file, std::string& error) {
  png_image image;
  if (!BeginRead(file, image, error)) return std::nullopt;
  if (auto refused = PngSizeRefused(image.width, image.height)) {
    error = *refused;
    png_image_free(&image);
    return std::nullopt;
  }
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
