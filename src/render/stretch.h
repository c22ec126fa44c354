#pragma once
// Pictures from files stretched to the size they are shown at, once, so that
// every drawing copies them unscaled.
#include <filesystem>
#include <string>

#include "render/pixel_image.h"

namespace vajeh::render {

// Bilinear, pixel centres matched, the edge pixels held beyond the last
// centre.
PixelImage Stretched(const PixelImage& src, int w, int h);

// Sides past this are drawn from the picture as it is.
inline constexpr int kLargestStretch = 2048;

// `image` stretched to `width` x `height`, or as it is when that is its
// size, a side is 0 or past kLargestStretch.
PixelImage AtSize(PixelImage image, int width, int height);
// The PNG `file` stretched to `width` x `height` (as it is when that is its
// size, a side is 0 or past kLargestStretch); empty, with `error` set, when
// it cannot be read.
PixelImage PictureAtSize(const std::filesystem::path& file, int width, int height,
                         std::string& error);
// The name of that picture among the art painted ahead and kept.
std::string PictureAtSizeId(const std::string& path, int width, int height);

}  // namespace vajeh::render
