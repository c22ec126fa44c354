// Any bytes as a level picture: the reader gives a picture no larger than
// the largest side it takes, with its pixels all there, or nothing with a
// reason; never more memory than such a picture needs.
#include <string>

#include "core/png_file.h"
#include "fuzz_support.h"
#include "render/png_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const vajeh::render::PixelImage image = vajeh::render::DecodePng(FuzzText(data, size), error);
  if (image.Empty()) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  FUZZ_CHECK(image.width <= vajeh::kMaxPngSide && image.height <= vajeh::kMaxPngSide);
  FUZZ_CHECK(image.pixels.size() == static_cast<std::size_t>(image.width) * image.height * 4);
  return 0;
}
