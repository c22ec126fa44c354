/*
 * Exercises name lookup in Resources and file access in DataFolder against real files in temporary
 * folders. Put lays out the files a test needs, then the object is built over a folder and asked
 * by relative name. Results are compared as content, absence or the error reported. Both halves
 * try the same kEscapingNames, so the two classes are held to one rule about names that climb out
 * of their folder.
 */
#include "engine/resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/atomic_file.h"
#include "engine/data_folder.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

// An ofstream does not create missing folders, so they are made first. The stream is a temporary
// and closes at the end of its statement, so the bytes are in the file before a test reads them.
void Put(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A look at the leading characters is not enough: "a/../../secret" enters a, returns to the root
// and then climbs above it. The absolute name matters because joining it to a root with path's
// operator/ discards the root.
const char* const kEscapingNames[] = {"../secret", "a/../../secret", "/etc/hostname",
                                      "LevelsData/../../secret"};

TEST(Resources, LoadTextTriesNameThenJsonThenTxt) {
  TempDir root;
  Put(root / "levelFolders.json", R"({"folders":["1"]})");
  Put(root / "notes.txt", "notes");
  Put(root / "both", "plain");
  // With both files present the answer shows the order: the bare name wins over the one with .json
  // added.
  Put(root / "both.json", "json");
  Resources resources(root.path());
  EXPECT_EQ(resources.LoadText("levelFolders"), R"({"folders":["1"]})");
  EXPECT_EQ(resources.LoadText("levelFolders.json"), R"({"folders":["1"]})");
  EXPECT_EQ(resources.LoadText("notes"), "notes");
  EXPECT_EQ(resources.LoadText("both"), "plain");
  EXPECT_FALSE(resources.LoadText("absent").has_value());
  EXPECT_FALSE(resources.LoadText("").has_value());
}

TEST(Resources, NamesLeavingTheRootAreRefused) {
  TempDir outer;
  Put(outer / "secret", "x");
  Put(outer / "secret.png", "x");
  Put(outer / "content" / "LevelsData" / "keep.png", "x");
  Resources resources(outer / "content" / "LevelsData");
  for (const char* name : kEscapingNames) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(resources.LoadText(name).has_value());
    EXPECT_TRUE(resources.LoadPictures(name).empty());
  }
  EXPECT_TRUE(resources.LoadPictures("..").empty());
}

TEST(Resources, PicturesAreThePngsDirectlyInTheFolderInByteOrder) {
  TempDir root;
  // Byte order puts "10" before "2" and "B" (0x42) before "a" (0x61). B.PNG must be listed despite
  // its upper-case extension, while the text file and the picture in sub must not.
  for (const char* name :
       {"b.png", "a.png", "B.PNG", "10.png", "2.png", "notes.txt", "sub/deep.png"}) {
    Put(root / "LevelsData" / "1" / name, "png");
  }
  // A folder can carry a .png name too, and must not be taken for a picture.
  std::filesystem::create_directories(root / "LevelsData" / "1" / "folder.png");
  Resources resources(root.path());
  auto sprites = resources.LoadPictures("LevelsData/1");
  std::vector<std::string> names;
  for (const auto& sprite : sprites) names.push_back(sprite.name);
  EXPECT_EQ(names, (std::vector<std::string>{"10", "2", "B", "a", "b"}));
  EXPECT_EQ(sprites[0].path, (root / "LevelsData" / "1" / "10.png").string());
  EXPECT_TRUE(resources.LoadPictures("LevelsData/missing").empty());
}

TEST(DataFolder, CreatesItselfAndReadsWritesRemovesInside) {
  TempDir parent;
  DataFolder data(parent / "nested" / "data");
  ASSERT_TRUE(std::filesystem::is_directory(data.Path()));
  EXPECT_FALSE(data.Exists("coins.dat"));
  ASSERT_TRUE(data.WriteTextAtomically("coins.dat", "سکه"));
  EXPECT_TRUE(data.Exists("coins.dat"));
  EXPECT_EQ(data.ReadText("coins.dat"), "سکه");
  EXPECT_TRUE(data.Remove("coins.dat"));
  EXPECT_FALSE(data.Exists("coins.dat"));
  // Removing a file that is already gone still succeeds, so false from Remove tells a refused name
  // from a missing file.
  EXPECT_TRUE(data.Remove("coins.dat"));
}

TEST(DataFolder, NamesLeavingTheFolderAreRefused) {
  TempDir parent;
  // The data folder is parent/data, so "../secret" leads to this very file. A write or removal
  // that got through would show in the last check.
  Put(parent / "secret", "keep");
  DataFolder data(parent / "data");
  for (const char* name : kEscapingNames) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_FALSE(data.WriteTextAtomically(name, "overwritten", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(data.ReadText(name).has_value());
    EXPECT_FALSE(data.Exists(name));
    EXPECT_FALSE(data.Remove(name));
  }
  EXPECT_EQ(ReadWholeFile(parent / "secret"), "keep");
}

}  // namespace
}  // namespace engine
