#include "platform/sdl/window_size.h"

#include <gtest/gtest.h>

namespace vajeh::sdl {
namespace {

TEST(WindowSizeTest, TheWindowFitsTheScreenItOpensOn) {
  const WindowSize phone{540, 960}, smallest{180, 320};
  struct Case {
    WindowSize usable, expected;
  };
  for (const Case& c : {
           Case{{1920, 1080}, {540, 960}},  // room to spare: as asked
           Case{{1280, 1024}, {540, 960}},
           Case{{1366, 768}, {405, 720}},  // a laptop: shrunk, still 9:16
           Case{{1280, 720}, {378, 672}}, Case{{800, 400}, {198, 352}},
           Case{{320, 240}, {180, 320}},  // never below the smallest window
           Case{{0, 0}, {540, 960}},      // no display known
       }) {
    EXPECT_EQ(FitWindowToDisplay(phone, c.usable, smallest), c.expected)
        << c.usable.width << "x" << c.usable.height;
  }
}

}  // namespace
}  // namespace vajeh::sdl
