/*
 * Checks how a level finds its picture: the folder names in levelFolders.json are tried in list
 * order until one both belongs to the level and holds a usable picture. The tests write a list and
 * some folders, ask for a picture, and then compare the sprite and the log lines. When nothing
 * suitable turns up, the sprite set beforehand has to stay as it was. The last tests go through
 * the level-select screen instead, where locked levels must not ask for a picture at all.
 */
#include <gtest/gtest.h>

#include "core/folder_name.h"
#include "engine/atomic_file.h"
#include "render/pixel_image.h"
#include "render/png_file.h"
#include "screen_fixture.h"
#include "screens/level_list.h"
#include "screens/levels.h"
#include "support/png_claiming.h"

namespace vajeh {
namespace {

// Every picture starts out with this sprite, so a result equal to it means that nothing was
// loaded.
const engine::Sprite kTemplateSprite{"lock", "ui:lock"};

class LevelPicturesTest : public testing::ScreenTest {
 protected:
  // The picture level `level` gets from the content folder as it stands.
  engine::Sprite PictureOf(int level) {
    engine::Picture image;
    image.sprite = kTemplateSprite;
    // A new LevelPictures for each call, so a test can change the content folder between calls
    // without an earlier list being kept in the object.
    LevelPictures(resources, log).LoadLevelImageByNumber(image, level);
    return image.sprite;
  }
  std::string PathOf(const std::string& relative) const { return ContentPath(relative).string(); }
};

// The folders are written to the list in this order, and the chosen one has to be among them.
struct FormCase {
  int level;
  std::vector<std::string> folders;  // each gets a Picture.png
  std::string chosen;
};

class FolderForms : public LevelPicturesTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FolderForms, FirstBelongingNameInListOrderWins) {
  const FormCase& c = GetParam();
  PutFolderList(c.folders);
  // Every folder gets a picture, near misses too, so a wrong match shows up as a wrong path
  // instead of being passed over for lack of a file.
  for (const std::string& folder : c.folders) PutPng("LevelsData/" + folder + "/Picture.png");
  EXPECT_EQ(PictureOf(c.level).path, PathOf("LevelsData/" + c.chosen + "/Picture.png"));
  EXPECT_TRUE(log.Contains("✅ Picture لود شد: LevelsData/" + c.chosen + "/Picture"));
}

// A name belongs if it is the number, bare or padded to two digits, alone or followed by a hyphen
// and more. For level 7 that allows 7, 07, 7-b and 07-a but not 007, 7x, 70 or 17-a. From 10 on
// the padding changes nothing, which is why some tries coincide.
INSTANTIATE_TEST_SUITE_P(
    Levels, FolderForms,
    ::testing::Values(FormCase{7, {"17-a", "70", "7-b"}, "7-b"},  // try 3 after two near misses
                      FormCase{7, {"007", "7x", "07"}, "07"},     // try 2
                      FormCase{1, {"1-x", "01-y"}, "1-x"},        // list order beats the form order
                      FormCase{12, {"112", "12-a"}, "12-a"},      // tries 1 and 3 coincide
                      FormCase{12, {"120", "12"}, "12"},          // tries 2 and 4 coincide
                      FormCase{123, {"23", "123-long-name"}, "123-long-name"}));

TEST_F(LevelPicturesTest, AnEmptyMatchingFolderIsSkippedForALaterOne) {
  // Both names belong to level 5 and the first would win by order, but it holds only a text file,
  // so the search has to go on.
  PutFolderList({"05-empty", "5-full"});
  std::filesystem::create_directories(ContentPath("LevelsData/05-empty"));
  PutText("LevelsData/05-empty/notes.txt", "not a picture");
  PutPng("LevelsData/5-full/Picture.png");
  EXPECT_EQ(PictureOf(5).path, PathOf("LevelsData/5-full/Picture.png"));
}

TEST_F(LevelPicturesTest, AFolderWithoutPictureNamedPictureGivesItsFirstPicture) {
  PutFolderList({"08-sokut"});
  PutPng("LevelsData/08-sokut/moon.png");
  // Written second yet expected first, so the order of writing does not decide; the ending in
  // capitals still counts as a picture.
  PutPng("LevelsData/08-sokut/cloud.PNG");
  EXPECT_EQ(PictureOf(8).name, "cloud");
  EXPECT_TRUE(log.Contains("✅ sprite لود شد: cloud"));
}

TEST_F(LevelPicturesTest, NoPictureForTheLevelIsLoggedAndTheTemplateStays) {
  // 19-x and 90 only contain the digit 9, while 09-empty belongs to level 9 but has no picture, so
  // the search runs out.
  PutFolderList({"19-x", "90", "09-empty"});
  PutPng("LevelsData/19-x/Picture.png");
  std::filesystem::create_directories(ContentPath("LevelsData/09-empty"));
  EXPECT_EQ(PictureOf(9), kTemplateSprite);
  EXPECT_TRUE(log.Contains("❌ لول 9 پیدا نشد!"));
}

TEST_F(LevelPicturesTest, ANameClimbingOutOfThePictureFolderIsRefusedAndTheSearchGoesOn) {
  // The first name starts with 04- and so has the form of a level 4 folder. It must be turned down
  // for its path, with one log line, and 4 must still get its turn.
  PutFolderList({"04-../../secret", "4"});
  PutPng("secret/Picture.png");
  PutPng("LevelsData/4/Picture.png");
  EXPECT_EQ(PictureOf(4).path, PathOf("LevelsData/4/Picture.png"));
  EXPECT_EQ(LinesStartingWith("❌ نام پوشه نامعتبر").size(), 1u);
  EXPECT_TRUE(LinesStartingWith("❌ نام پوشه نامعتبر")[0].ends_with("04-../../secret"));
}

// A level picture too large to draw keeps the locked picture, with one error
// line, whether the file is really that large or only says so.
TEST_F(LevelPicturesTest, APictureTooLargeToDrawIsRefusedWithOneErrorLine) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string error;
  PutText("wide.png", "");
  // Only 4097 by 2, or 8194 pixels in all, so it is the width that gets this picture refused and
  // not its area.
  ASSERT_TRUE(render::WritePng(render::PixelImage(4097, 2), ContentPath("wide.png"), error));
  const Case cases[] = {
      {"4097 pixels wide", *engine::ReadWholeFile(ContentPath("wide.png"))},
      {"a header claiming 1000000 x 1000000", ::testing::PngClaiming(1'000'000, 1'000'000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with an empty log, so the single line expected below is the error alone,
    // with no second line saying that level 3 was not found.
    log.Clear();
    PutFolderList({"03-big"});
    PutText("LevelsData/03-big/Picture.png", c.bytes);
    EXPECT_EQ(PictureOf(3), kTemplateSprite);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find(PathOf("LevelsData/03-big/Picture.png")), std::string::npos)
        << log.Lines()[0].text;
  }
}

TEST_F(LevelPicturesTest, AListThatIsNotAFolderListIsReportedAndGivesNoPicture) {
  // Valid JSON, but the folders are a string instead of a list. The folder 01 exists with its
  // picture, so only the list can be what stops level 1 from getting it.
  PutText("levelFolders.json", R"({"folders":"01"})");
  PutPng("LevelsData/01/Picture.png");
  EXPECT_EQ(PictureOf(1), kTemplateSprite);
  EXPECT_EQ(LinesStartingWith("❌ فایل levelFolders.json خراب است").size(), 1u);
  EXPECT_TRUE(log.Contains("❌ لول 1 پیدا نشد!"));
}

TEST_F(LevelPicturesTest, LevelOfFolderAgreesWithTheFourNameForms) {
  const std::vector<std::string> names{"7",  "07",   "007", "7-",  "07-a",       "7-b",
                                       "70", "17-a", "",    "-7",  "7a",         "x7",
                                       "12", "120",  "12-", "100", "100-1",      "99999999999",
                                       "0",  "00",   "01",  "1-x", "2147483647", "07-../../secret"};
  for (const std::string& name : names) {
    std::optional<int> level = LevelOfFolder(name);
    // Two separate readings of a name are held against each other. An empty optional equals no
    // number, so a name without a level, such as x7, has to belong to none of the 130 levels, and
    // 100-1 to level 100 alone.
    for (int n = 1; n <= 130; ++n)
      EXPECT_EQ(level == n, FolderBelongsToLevel(name, n)) << "name " << name << " level " << n;
  }
  // The largest 32-bit int lies far outside the loop above, so it is checked by itself; it must
  // still be read whole with a hyphen after it.
  EXPECT_EQ(LevelOfFolder("2147483647-x"), 2147483647);
}

// Through the level-select screen: unlocked buttons get pictures, and a
// missing list is reported once for each of them.
class LevelSelectPictures : public LevelPicturesTest {
 protected:
  void OpenWithHighest(int highest, int levelCount) {
    // Stored before the scene loads, so that the screen finds it when it starts.
    prefs.SetInt("HighestUnlockedLevel", highest);
    RegisterGame(levelCount, [this](engine::World& w, const std::string& name) {
      if (name != "Levels") return;
      engine::Object& levelsParent = w.Create("levelsParent");
      // Just one button and one dot are made here, whatever the level count; the Levels component
      // has to supply the others.
      engine::Object& button = w.Create("LevelButton", &levelsParent);
      button.AddComponent<engine::Picture>().sprite = kTemplateSprite;
      button.AddComponent<engine::Button>();
      engine::Object& dotsParent = w.Create("dotsParent");
      w.Create("Dot", &dotsParent).AddComponent<engine::Picture>();
      auto& levels = w.Create("Levels").AddComponent<Levels>();
      levels.levelsParent = &levelsParent;
      levels.dotsParent = &dotsParent;
      controller = &levels;
    });
    world.LoadSceneNow("Levels");
    Frame();
  }
  engine::Sprite ButtonSprite(int level) const {
    // Levels count from 1 and the list from 0, so level 1 is at index 0. The controller is set
    // while the scene is built, so OpenWithHighest has to come first.
    return controller->levels[static_cast<size_t>(level - 1)]
        ->GetComponent<engine::Picture>()
        ->sprite;
  }
  engine::Ref<Levels> controller;
};

TEST_F(LevelSelectPictures, UnlockedButtonsShowTheirPictureLockedOnesTheTemplate) {
  PutFolderList({"01-ab", "02-mah", "3-sib"});
  // Level 3 gets a picture too, so its button keeps the template because it is locked and not
  // because the file is missing.
  for (const char* folder : {"01-ab", "02-mah", "3-sib"})
    PutPng(std::string("LevelsData/") + folder + "/Picture.png");
  OpenWithHighest(2, 3);
  EXPECT_EQ(ButtonSprite(1).path, PathOf("LevelsData/01-ab/Picture.png"));
  EXPECT_EQ(ButtonSprite(2).path, PathOf("LevelsData/02-mah/Picture.png"));
  EXPECT_EQ(ButtonSprite(3), kTemplateSprite);
  // Two lines for three folders: the locked level's picture is not even loaded.
  EXPECT_EQ(LinesStartingWith("✅ Picture لود شد: ").size(), 2u);
}

TEST_F(LevelSelectPictures, AMissingListIsReportedOnceForEachUnlockedButton) {
  OpenWithHighest(3, 5);
  // Three of the five levels are unlocked, which gives three lines; the two locked buttons add
  // none.
  EXPECT_EQ(LogCount("❌ فایل levelFolders.json پیدا نشد!"), 3);
  EXPECT_EQ(ButtonSprite(1), kTemplateSprite);
}

}  // namespace
}  // namespace vajeh
