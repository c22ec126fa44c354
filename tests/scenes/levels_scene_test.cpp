// The level select as the pack authors it: every page's dot stands between
// the paging arrows, however many pages the pack fills.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object.h"
#include "support/game_fixture.h"

namespace vajeh {
namespace {

class LevelsSceneTest : public GameTest {};

float Left(const engine::Object& o) {
  auto c = o.WorldCorners();
  return std::min({c[0].x, c[1].x, c[2].x, c[3].x});
}
float Right(const engine::Object& o) {
  auto c = o.WorldCorners();
  return std::max({c[0].x, c[1].x, c[2].x, c[3].x});
}

TEST_F(LevelsSceneTest, EveryPagesDotStandsBetweenTheArrows) {
  game.world().LoadSceneNow("Levels");
  game.RunFor(0.5f);
  engine::Object& dots = Named("dotsParent");
  const int pages = dots.childCount();
  ASSERT_GE(pages, 15);  // the pack's 180 levels, twelve a page
  // The next page lies on the left, as in a Persian book.
  const float from = Right(Named("NextArrow")), to = Left(Named("PrevArrow"));
  for (int p = 0; p < pages; ++p) {
    const engine::Object& dot = dots.child(p);
    EXPECT_GE(Left(dot), from) << "dot " << p;
    EXPECT_LE(Right(dot), to) << "dot " << p;
  }
}

}  // namespace
}  // namespace vajeh
