#include "render/png_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/png_claiming.h"
#include "support/temp_dir.h"

namespace vajeh::render {
namespace {

void Put(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// A picture larger than 4096 pixels a side is refused on its header, before
// its pixels take memory: a 65-byte file may claim a million by a million
// (4 TB of pixels).
TEST(PngFile, PicturesOverTheLargestSideAreRefusedBeforeTheirPixelsAreRead) {
  TempDir dir;
  std::string error;
  ASSERT_TRUE(WritePng(PixelImage(4097, 1), dir / "wide.png", error)) << error;
  ASSERT_TRUE(WritePng(PixelImage(1, 4097), dir / "tall.png", error)) << error;
  ASSERT_TRUE(WritePng(PixelImage(4096, 2), dir / "largest.png", error)) << error;
  Put(dir / "claims-a-million.png", ::testing::PngClaiming(1'000'000, 1'000'000));
  for (const char* name : {"wide.png", "tall.png", "claims-a-million.png"}) {
    SCOPED_TRACE(name);
    error.clear();
    EXPECT_TRUE(ReadPng(dir / name, error).Empty());
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
  }
  error.clear();
  EXPECT_TRUE(DecodePng(::testing::PngClaiming(1'000'000, 1'000'000), error).Empty());
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
  const PixelImage largest = ReadPng(dir / "largest.png", error);
  EXPECT_EQ(largest.width, 4096);
  EXPECT_EQ(largest.height, 2);
}

}  // namespace
}  // namespace vajeh::render
