#include "render/blended_fill.h"

#include <gtest/gtest.h>

#include <vector>

namespace vajeh::render {
namespace {

// Every byte value in every channel, under colours of several strengths, on
// rows whose length leaves pixels over after the groups of four.
TEST(BlendedFillTest, EveryValueComesOutAsTheSoftwareRenderersFill) {
  for (Rgba colour : {Rgba{40, 30, 20, 180}, Rgba{255, 255, 255, 1}, Rgba{0, 200, 90, 254},
                      Rgba{17, 0, 255, 127}, Rgba{9, 9, 9, 0}}) {
    SCOPED_TRACE(static_cast<int>(colour.a));
    const int count = 259;
    std::vector<uint8_t> row(count * 4);
    for (int x = 0; x < count; ++x) {
      row[x * 4 + 0] = static_cast<uint8_t>(x);
      row[x * 4 + 1] = static_cast<uint8_t>(255 - x);
      row[x * 4 + 2] = static_cast<uint8_t>(x * 7);
      row[x * 4 + 3] = static_cast<uint8_t>(x * 13 + 5);
    }
    std::vector<uint8_t> before = row;
    FillBlendedRow(row.data(), count, colour);
    const unsigned a = colour.a, keep = 255 - a;
    const unsigned add[4] = {colour.r * a / 255, colour.g * a / 255, colour.b * a / 255, a};
    for (size_t i = 0; i < row.size(); ++i)
      ASSERT_EQ(row[i], keep * before[i] / 255 + add[i % 4]) << "byte " << i;
  }
}

}  // namespace
}  // namespace vajeh::render
