#include "app/pack_sheet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "render/png_file.h"
#include "support/temp_dir.h"

namespace {

vajeh::SheetOptions ShippedPack(const TempDir& out, std::vector<int> pages) {
  return {VAJEH_SOURCE_DIR "/content", out.path(), VAJEH_SOURCE_DIR "/third_party/fonts",
          std::move(pages)};
}

TEST(PackSheet, APageShowsItsTwelveLevelsPlayedToTheirWin) {
  TempDir out;
  std::ostringstream written, err;
  ASSERT_EQ(vajeh::MakePackSheet(ShippedPack(out, {1}), written, err), 0) << err.str();
  EXPECT_EQ(written.str(), (out / "page-01.png").string() + "\n");
  std::string error;
  vajeh::render::PixelImage page = vajeh::render::ReadPng(out / "page-01.png", error);
  ASSERT_FALSE(page.Empty()) << error;
  // Three rows of four levels, each two screens at a third of 540x960.
  EXPECT_EQ(page.width, 2 * 28 + 4 * (2 * 180 + 8) + 3 * 28);
  EXPECT_EQ(page.height, 2 * 28 + 3 * 320 + 2 * 28);
  // The top right level is level 1 at its start: its screen is not the backdrop.
  EXPECT_NE(page.At(page.width - 28 - 90, 28 + 160), vajeh::render::Rgba::Hex(0x3A332C));
  // Only the whole pack gets an index.
  EXPECT_FALSE(std::filesystem::exists(out / "index.png"));
}

// A maker runs the tool from the source tree with `content` as the folder:
// the win panels keep their pictures as with the full path.
TEST(PackSheet, ARelativeContentFolderDrawsTheSameSheet) {
  TempDir full, relative;
  std::ostringstream written, err;
  ASSERT_EQ(vajeh::MakePackSheet(ShippedPack(full, {1}), written, err), 0) << err.str();
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(VAJEH_SOURCE_DIR);
  vajeh::SheetOptions options = ShippedPack(relative, {1});
  options.contentDir = "content";
  const int result = vajeh::MakePackSheet(options, written, err);
  std::filesystem::current_path(before);
  ASSERT_EQ(result, 0) << err.str();
  std::string error;
  const auto a = vajeh::render::ReadPng(full / "page-01.png", error);
  const auto b = vajeh::render::ReadPng(relative / "page-01.png", error);
  ASSERT_FALSE(a.Empty() || b.Empty()) << error;
  EXPECT_TRUE(a.pixels == b.pixels) << "the sheets differ (the win panels' pictures?)";
}

TEST(PackSheet, APageOutsideThePackIsRefused) {
  TempDir out;
  std::ostringstream written, err;
  EXPECT_EQ(vajeh::MakePackSheet(ShippedPack(out, {16}), written, err), 2);
  EXPECT_EQ(err.str(), "vajeh-pack: the pack has pages 1 to 15, not 16\n");
}

TEST(PackSheet, APackWithAFaultMakesNoSheet) {
  TempDir content, out;
  std::ofstream(content / "levels.json")
      << R"({"levels":[{"clue":"چیست؟","answer":"","reason":"چون."}]})";
  std::ostringstream written, err;
  vajeh::SheetOptions options{content.path(), out.path(), {}, {}};
  EXPECT_EQ(vajeh::MakePackSheet(options, written, err), 1);
  EXPECT_NE(err.str().find("level 1:"), std::string::npos) << err.str();
  EXPECT_TRUE(written.str().empty());
}

}  // namespace
