/*
 * Checks a cache that keeps values made from a text and its style, using a maker that counts its
 * calls. A repeated key must not call the maker again, a full cache drops the entry unused for
 * longest, and a lookup with Find counts as a use.
 */
#include "text/shaped_text_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vajeh::text {
namespace {

struct CountingMaker {
  int made = 0;
  // The cache gets this through std::ref, so the count grows in the test's own object and not in a
  // copy.
  std::string operator()(std::string_view text, const TextStyle& style) {
    ++made;
    return std::string(text) + "@" + std::to_string(static_cast<int>(style.sizePx));
  }
};

TEST(ShapedTextCacheTest, MakesOnceAndRemakesWhenTextOrStyleChanges) {
  ShapedTextCache<std::string> cache(8);
  CountingMaker maker;
  TextStyle style;
  EXPECT_EQ(cache.GetOrMake("سکه", style, std::ref(maker)), "سکه@16");
  EXPECT_EQ(cache.GetOrMake("سکه", style, std::ref(maker)), "سکه@16");
  EXPECT_EQ(maker.made, 1);

  TextStyle bigger = style;
  bigger.sizePx = 20;
  TextStyle red = style;
  red.g = 0;
  TextStyle narrower = style;
  narrower.wrapWidthPx = 100;
  for (const TextStyle& changed : {bigger, red, narrower})
    cache.GetOrMake("سکه", changed, std::ref(maker));
  cache.GetOrMake("سکه ها", style, std::ref(maker));
  // One from the first call, three changed styles and one changed text; capacity 8 leaves room for
  // all five.
  EXPECT_EQ(maker.made, 5);
  EXPECT_EQ(cache.Size(), 5u);
}

TEST(ShapedTextCacheTest, EvictsTheLeastRecentlyUsed) {
  ShapedTextCache<std::string> cache(2);
  CountingMaker maker;
  const TextStyle style;
  cache.GetOrMake("a", style, std::ref(maker));
  cache.GetOrMake("b", style, std::ref(maker));
  ASSERT_NE(cache.Find("a", style), nullptr);  // "a" is now the most recent
  cache.GetOrMake("c", style, std::ref(maker));
  EXPECT_EQ(cache.Size(), 2u);
  EXPECT_EQ(cache.Find("b", style), nullptr);
  EXPECT_NE(cache.Find("a", style), nullptr);
  EXPECT_NE(cache.Find("c", style), nullptr);
  cache.Clear();
  EXPECT_EQ(cache.Size(), 0u);
  EXPECT_EQ(cache.Find("a", style), nullptr);
}

TEST(ShapedTextCacheTest, ZeroCapacityStillReturnsTheValueJustMade) {
  ShapedTextCache<std::string> cache(0);
  CountingMaker maker;
  EXPECT_EQ(cache.GetOrMake("x", TextStyle{}, std::ref(maker)), "x@16");
  // The newest entry stays even at capacity 0.
  EXPECT_EQ(cache.Size(), 1u);
}

}  // namespace
}  // namespace vajeh::text
