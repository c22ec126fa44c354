/*
 * Moves pixels between PNG data and PixelImage through libpng's simplified API. ReadPng and
 * DecodePng differ only in where the header comes from; both pass the opened png_image to
 * FinishRead, which checks the size and decodes. A failure returns an empty image, or false from
 * WritePng, with the reason in `error`, which success leaves untouched.
 */
#include "render/png_file.h"

#include <png.h>

#include "core/png_file.h"

namespace vajeh::render {

namespace {

// Reads the pixels of a PNG whose header `png` holds; frees it.
PixelImage FinishRead(png_image& png, std::string& error) {
  if (auto refused = PngSizeRefused(png.width, png.height)) {
    error = *refused;
    png_image_free(&png);
    return {};
  }
  // Set after the header is read, because that step fills in the file's own format; libpng then
  // converts whatever is stored to 8-bit RGBA.
  png.format = PNG_FORMAT_RGBA;
  PixelImage image(static_cast<int>(png.width), static_cast<int>(png.height));
  // Empty() comes first so libpng never gets an empty buffer. The stride is four bytes a pixel:
  // 400 for a row of 100.
  if (image.Empty() ||
      !png_image_finish_read(&png, nullptr, image.pixels.data(), image.width * 4, nullptr)) {
    error = image.Empty() ? "no pixels" : png.message;
    png_image_free(&png);
    return {};
  }
  return image;
}

}  // namespace

PixelImage ReadPng(const std::filesystem::path& path, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.string().c_str())) {
    error = png.message;
    png_image_free(&png);
    return {};
  }
  return FinishRead(png, error);
}

PixelImage DecodePng(std::string_view bytes, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    error = png.message;
    png_image_free(&png);
    return {};
  }
  return FinishRead(png, error);
}

bool WritePng(const PixelImage& image, const std::filesystem::path& path, std::string& error) {
  if (image.Empty()) {
    error = "no pixels";
    return false;
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&png, path.string().c_str(), 0, image.pixels.data(), image.width * 4,
                               nullptr)) {
    error = png.message;
    return false;
  }
  return true;
}

}  // namespace vajeh::render
