/*
 * Writes a small content folder to disk, spoils one part of it at a time and checks what
 * CheckPackPictures reports. Every test starts from a valid pack of two levels, changes files
 * through Put or PutPicture, and calls Check, which fills a new report on each call. A bad folder
 * list, or a missing or unreadable picture, must give a fault; an oblong or heavy picture must
 * give only a warning. Messages begin with the path of the file concerned, which Path rebuilds for
 * the comparison.
 */
#include "screens/pack_pictures_check.h"

#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <vector>

#include "support/temp_dir.h"

namespace vajeh {
namespace {

// A content folder of two levels whose pictures a test then spoils.
class PackPicturesCheck : public ::testing::Test {
 protected:
  // The names cover a padded number with a suffix and a bare number. The 8x8 one-colour pictures
  // are square and small, so the untouched pack gives no warnings.
  void SetUp() override {
    Put("levelFolders.json", R"({"folders":["01-ab","2"]})");
    PutPicture("LevelsData/01-ab/Picture.png", 8, 8);
    PutPicture("LevelsData/2/Picture.png", 8, 8);
  }

  void Put(const std::string& relative, const std::string& text) const {
    // An output stream does not create folders, so the parents must exist first. Binary mode keeps
    // the bytes exact, which matters when PNG data is written back.
    std::filesystem::create_directories((dir / relative).parent_path());
    std::ofstream(dir / relative, std::ios::binary) << text;
  }
  // A real PNG of the size, with noise when `noisy` so it does not compress.
  void PutPicture(const std::string& relative, int width, int height, bool noisy = false) const {
    std::filesystem::create_directories((dir / relative).parent_path());
    // Four bytes per RGBA pixel; the cast comes first so that the product is computed in size_t.
    std::vector<png_byte> pixels(static_cast<size_t>(width) * height * 4, 200);
    uint32_t seed = 1;
    // A linear congruential generator whose 32-bit overflow wraps by design. The top byte is used
    // because the low bits repeat quickly, and the fixed seed gives the same picture on every run.
    if (noisy)
      for (png_byte& b : pixels)
        b = static_cast<png_byte>((seed = seed * 1664525u + 1013904223u) >> 24);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    // ASSERT_TRUE can only be used in a function returning void, and on failure it leaves this
    // helper, not the test that called it.
    ASSERT_TRUE(png_image_write_to_file(&image, (dir / relative).string().c_str(), 0, pixels.data(),
                                        0, nullptr));
  }

  PackReport Check(int levels = 2) const {
    PackReport report;
    CheckPackPictures(dir.path(), levels, report);
    return report;
  }
  std::string Path(const std::string& relative) const {
    return (dir.path() / relative).lexically_normal().string();
  }

  TempDir dir;
};

TEST_F(PackPicturesCheck, AGoodPackHasNothingToSay) {
  PackReport report = Check();
  EXPECT_TRUE(report.faults.empty()) << FormatReport(report);
  EXPECT_TRUE(report.warnings.empty()) << FormatReport(report);
}

TEST_F(PackPicturesCheck, EachBrokenFolderListIsOneFault) {
  struct Case {
    std::string list;   // empty: no file
    std::string fault;  // after the file's name
  };
  // The pictures stay good throughout, so exactly one fault also means that a bad list brings no
  // further faults for its levels. In the last two cases levels 1 and 2 have valid names: a third,
  // unneeded name is still checked.
  const Case cases[] = {
      {"", ": cannot be read"},
      {R"({"folders":["01-ab",)", ": is not {\"folders\": [...]}"},
      {R"(["01-ab","2"])", ": is not {\"folders\": [...]}"},
      {R"({"folders":"01-ab"})", ": is not {\"folders\": [...]}"},
      {R"({"folders":["01-ab",2]})", ": is not {\"folders\": [...]}"},
      {R"({"folders":["01-ab","2","/etc"]})", ": folder name \"/etc\" is absolute"},
      {R"({"folders":["01-ab","2","2-x/../../.."]})",
       ": folder name \"2-x/../../..\" climbs out of LevelsData/"},
  };
  for (const Case& c : cases) {
    // Without this the first case, which writes no file, would find the list from SetUp.
    std::filesystem::remove(dir / "levelFolders.json");
    if (!c.list.empty()) Put("levelFolders.json", c.list);
    PackReport report = Check();
    ASSERT_EQ(report.faults.size(), 1u) << c.list << "\n" << FormatReport(report);
    EXPECT_TRUE(report.faults[0].starts_with(Path("levelFolders.json") + c.fault))
        << c.list << "\n"
        << report.faults[0];
  }
}

TEST_F(PackPicturesCheck, ALevelWithoutAPictureIsAFault) {
  // Level 3 has no folder name at all.
  PackReport report = Check(3);
  ASSERT_EQ(report.faults.size(), 1u) << FormatReport(report);
  EXPECT_EQ(report.faults[0], Path("levelFolders.json") +
                                  ": level 3: no folder name belongs to this level (03-… or 3-…)");

  // Level 2's folder holds no PNG.
  std::filesystem::remove(dir / "LevelsData/2/Picture.png");
  // The folder still exists and is not empty, so the fault is about the missing PNG.
  Put("LevelsData/2/notes.txt", "a picture goes here");
  report = Check();
  ASSERT_EQ(report.faults.size(), 1u) << FormatReport(report);
  EXPECT_EQ(report.faults[0], Path("levelFolders.json") +
                                  ": level 2: no PNG picture in its folders under LevelsData/ (2)");
}

TEST_F(PackPicturesCheck, APictureThatDoesNotDecodeIsAFault) {
  const std::string picture = "LevelsData/2/Picture.png";
  // The good bytes are read before the loop, because each case overwrites this file.
  std::ifstream in(dir / picture, std::ios::binary);
  std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string broken[] = {
      "not a picture at all",
      good.substr(0, good.size() / 2),  // cut short: the header alone would pass
  };
  for (const std::string& bytes : broken) {
    Put(picture, bytes);
    PackReport report = Check();
    ASSERT_EQ(report.faults.size(), 1u) << FormatReport(report);
    EXPECT_TRUE(report.faults[0].starts_with(Path(picture) + ": level 2: is not a readable PNG ("))
        << report.faults[0];
  }
}

TEST_F(PackPicturesCheck, AHeavyOrOblongPictureOnlyWarns) {
  PutPicture("LevelsData/01-ab/Picture.png", 12, 8);
  // 128 * 128 * 4 is 65536 bytes, and noise hardly shrinks, so the file stays above the limit of
  // 40960.
  PutPicture("LevelsData/2/Picture.png", 128, 128, /*noisy=*/true);  // 64 KB of noise
  PackReport report = Check();
  EXPECT_TRUE(report.faults.empty()) << FormatReport(report);
  ASSERT_EQ(report.warnings.size(), 2u) << FormatReport(report);
  EXPECT_EQ(report.warnings[0],
            Path("LevelsData/01-ab/Picture.png") + ": level 1: is 12x8, not square");
  EXPECT_TRUE(report.warnings[1].starts_with(Path("LevelsData/2/Picture.png") + ": level 2: is "))
      << report.warnings[1];
  // Only the end is compared, since the exact size depends on the PNG encoder.
  EXPECT_TRUE(report.warnings[1].ends_with(" bytes, over 40960")) << report.warnings[1];
}

}  // namespace
}  // namespace vajeh
