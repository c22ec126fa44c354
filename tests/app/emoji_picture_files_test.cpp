/*
 * Fills a temporary folder with good, misnamed and broken files and checks both results of
 * ReadEmojiPictures: the pictures it returns, looked up by character, and the lines it leaves in
 * the log.
 */
#include "app/emoji_picture_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log.h"
#include "render/png_file.h"
#include "support/temp_dir.h"

namespace vajeh {
namespace {

TEST(EmojiPictureFiles, ReadsThePicturesNamedAfterCodePointsAndSaysWhichFailed) {
  TempDir dir;
  render::PixelImage cross(3, 2);
  for (size_t i = 0; i < cross.pixels.size(); i += 4)
    cross.pixels[i] = 200, cross.pixels[i + 3] = 255;
  std::string error;
  ASSERT_TRUE(render::WritePng(cross, dir.path() / "274c.png", error)) << error;
  ASSERT_TRUE(render::WritePng(cross, dir.path() / "cross.png", error))
      << error;  // not a code point
  // The name is a code point, U+2705, so this file is tried and its failure logged. cross.png and
  // LICENSE.md are passed over without a line, as the count of one log line below proves.
  std::ofstream(dir.path() / "2705.png") << "not a picture";
  std::ofstream(dir.path() / "LICENSE.md") << "# Emoji";
  engine::Log log;
  const text::EmojiPictures pictures = ReadEmojiPictures(dir.path(), log);
  EXPECT_EQ(pictures.Count(), 1u);
  const text::EmojiPicture* read = pictures.Find(U'❌');
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->width, 3);
  EXPECT_EQ(read->height, 2);
  EXPECT_EQ(read->pixels, cross.pixels);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("2705.png"), std::string::npos) << log.Lines()[0].text;
}

TEST(EmojiPictureFiles, NoFolderGivesNoPicturesQuietly) {
  engine::Log log;
  EXPECT_EQ(ReadEmojiPictures("/nonexistent/emoji", log).Count(), 0u);
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace vajeh
