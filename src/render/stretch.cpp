#include "render/stretch.h"

#include <cstdint>

#include "render/png_file.h"

namespace vajeh::render {
namespace {

// Bilinear stretch in 16.16 fixed point with 7 bits of blend weight, pixel
// centres matched, the edge pixels held beyond the last centre.
class Stretch {
 public:
  Stretch(int from, int to) : from_(from) {
    step_ = static_cast<int>((static_cast<uint32_t>(from) << 16) / static_cast<uint32_t>(to));
    // The first target pixel's centre in source pixels, rounded as the desktop renderer does.
    int64_t half = (static_cast<int64_t>(step_) * (1 << 15) + 0x8000) >> 16;
    start_ = static_cast<int>(half) - (1 << 15);
  }
  // The two source indices and the weight of the second (0 to 128) for
  // target pixel `i`.
  void At(int i, int& index, int& frac) const {
    int64_t fp = static_cast<int64_t>(start_) + static_cast<int64_t>(step_) * i;
    if (from_ == 1 || fp < 0) {
      index = 0, frac = 0;
    } else if (static_cast<int>(fp >> 16) > from_ - 2) {
      index = from_ - 2, frac = 128;
    } else {
      index = static_cast<int>(fp >> 16);
      frac = static_cast<int>((fp >> 9) & 127);
    }
  }

 private:
  int from_, step_, start_;
};

// The four source pixels around a target pixel, weighted: down the columns
// first, then across, with the sum kept whole until one shift at the end (the
// rounding of the desktop renderer's vector stretch, so both drawings agree to the bit).
void Bilinear(const uint8_t* c00, const uint8_t* c10, const uint8_t* c01, const uint8_t* c11,
              int fx, int fy, uint8_t* out) {
  for (int i = 0; i < 4; ++i) {
    unsigned left = static_cast<unsigned>((128 - fy) * c00[i] + fy * c10[i]);
    unsigned right = static_cast<unsigned>((128 - fy) * c01[i] + fy * c11[i]);
    out[i] = static_cast<uint8_t>(((128 - fx) * left + fx * right) >> 14);
  }
}

}  // namespace

PixelImage Stretched(const PixelImage& src, int w, int h) {
  PixelImage out(w, h);
  Stretch across(src.width, w), down(src.height, h);
  auto px = [&](int x, int y) { return &src.pixels[(static_cast<size_t>(y) * src.width + x) * 4]; };
  for (int y = 0; y < h; ++y) {
    int row = 0, fy = 0;
    down.At(y, row, fy);
    int row1 = src.height > 1 ? row + 1 : row;
    for (int x = 0; x < w; ++x) {
      int col = 0, fx = 0;
      across.At(x, col, fx);
      int col1 = src.width > 1 ? col + 1 : col;
      Bilinear(px(col, row), px(col, row1), px(col1, row), px(col1, row1), fx, fy,
               &out.pixels[(static_cast<size_t>(y) * w + x) * 4]);
    }
  }
  return out;
}

PixelImage AtSize(PixelImage image, int width, int height) {
  if (image.Empty() || width <= 0 || height <= 0 || width > kLargestStretch ||
      height > kLargestStretch || (width == image.width && height == image.height))
    return image;
  return Stretched(image, width, height);
}

PixelImage PictureAtSize(const std::filesystem::path& file, int width, int height,
                         std::string& error) {
  return AtSize(ReadPng(file, error), width, height);
}

std::string PictureAtSizeId(const std::string& path, int width, int height) {
  return "file:" + path + '|' + std::to_string(width) + 'x' + std::to_string(height);
}

}  // namespace vajeh::render
