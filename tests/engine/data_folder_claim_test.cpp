/*
 * Checks how a DataFolderClaim takes a folder: one claim at a time, unusable folders refused with
 * a reason, and left-overs removed on the way in. ClaimFault turns the thrown DataFolderError into
 * an optional text that the tests can compare. The folders are real temporary ones, while a disk
 * that refuses writes is imitated with the fault hook of atomic_file.h.
 */
#include "engine/data_folder_claim.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/atomic_file.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

// The temporary stream closes at the end of the statement, so the file is on disk before the next
// step looks for it.
void Touch(const std::filesystem::path& file) { std::ofstream(file) << "x"; }

const std::vector<std::string> kGameFiles = {"prefs.txt", "prefs.txt.bak", "coins.dat",
                                             "coins.dat.bak"};

// The fault DataFolderClaim(dir) throws, or nothing when it claims the folder.
std::optional<std::string> ClaimFault(const std::filesystem::path& dir) {
  try {
    // Lives only inside the try block: on success the folder is free again before nullopt is
    // returned, so a call leaves no claim behind.
    DataFolderClaim claim(dir, kGameFiles);
  } catch (const DataFolderError& e) {
    return e.what();
  }
  return std::nullopt;
}

TEST(DataFolderClaim, ASecondClaimOnTheFolderIsRefusedUntilTheFirstEnds) {
  TempDir dir;
  {
    // The inner block bounds this claim's life; its end is what lets the last ClaimFault succeed.
    DataFolderClaim first(dir.path(), kGameFiles);
    EXPECT_EQ(ClaimFault(dir.path()),
              "data folder " + dir.path().string() + " is in use by another game");
  }
  EXPECT_EQ(ClaimFault(dir.path()), std::nullopt);
}

TEST(DataFolderClaim, AFolderThatCannotServeIsRefusedWithItsReason) {
  TempDir dir;
  Touch(dir / "file");
  struct Case {
    std::filesystem::path path;
    const char* reason;
  };
  // Each link names the other, so a path through either can never be resolved.
  std::filesystem::create_symlink(dir / "loop-a", dir / "loop-b");
  std::filesystem::create_symlink(dir / "loop-b", dir / "loop-a");
  // Grows by 201 characters a turn, a slash and 200 letters, until the whole path passes 4096
  // while each added name stays short; the 256-letter name in the table is too long as a single
  // name instead.
  std::filesystem::path deep = dir.path();
  while (deep.string().size() <= 4096) deep /= std::string(200, 'd');
  const Case cases[] = {
      {"", "data folder not given (an empty path)"},
      {dir / "file", "is not a folder"},
      {dir / "file" / "below", "cannot be made"},
      {"/proc/vajeh-test", "cannot be made"},
      {dir / "loop-a" / "saves", "symbolic links"},
      {dir / std::string(256, 'n'), "too long"},
      {deep, "too long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    std::optional<std::string> fault = ClaimFault(c.path);
    // Ends the test when the claim succeeded, because *fault below would read an empty optional.
    ASSERT_TRUE(fault.has_value());
    EXPECT_NE(fault->find(c.reason), std::string::npos) << *fault;
  }
  // A read-only folder (root writes anywhere, so the disk refuses here).
  AtomicWriteFaults readOnly;
  readOnly.failAtStep = 1;
  SetAtomicWriteFaultsForTest(&readOnly);
  std::optional<std::string> fault = ClaimFault(dir / "new");
  // Unset before an assertion can leave the test: the hook was given the address of a local, which
  // must not be used after the test returns.
  SetAtomicWriteFaultsForTest(nullptr);
  ASSERT_TRUE(fault.has_value());
  EXPECT_NE(fault->find("cannot be written"), std::string::npos) << *fault;
}

// A lock that is a dangling symbolic link would have the open create the file
// it names, outside the folder.
TEST(DataFolderClaim, ALockThatIsASymbolicLinkIsRefusedAndCreatesNothing) {
  TempDir dir;
  TempDir elsewhere;
  std::filesystem::create_directories(dir / "saves");
  std::filesystem::create_symlink(elsewhere / "made-by-the-game", dir / "saves" / "vajeh.lock");
  std::optional<std::string> fault = ClaimFault(dir / "saves");
  ASSERT_TRUE(fault.has_value());
  EXPECT_NE(fault->find("vajeh.lock is a symbolic link"), std::string::npos) << *fault;
  EXPECT_FALSE(std::filesystem::exists(elsewhere / "made-by-the-game"));
}

// The folder may be one the player named for the saves, holding their own
// files; only the game's own left-overs go.
TEST(DataFolderClaim, LeftOversOfEarlierRunsAreTidied) {
  TempDir dir;
  // Four of these eight go: the temporary files of prefs.txt, of coins.dat, of the lock and of a
  // copy kept aside. The notes and thesis files end much the same way but do not belong to a game
  // file, so they stay.
  for (const char* name : {"prefs.txt.tmp-4242-0", "coins.dat.tmp-1-17", "vajeh.lock.tmp-77-0",
                           "coins.dat.unreadable-9.tmp-5-0", "prefs.txt", "coins.dat",
                           "notes.tmp-x-1", "thesis.docx.tmp-1-2"})
    Touch(dir / name);
  // Of the five copies kept aside for a game file the three with the highest numbers stay, so 1
  // and 2 go for prefs.txt and for coins.dat; photo.jpg is not a game file and keeps all five.
  for (int n = 1; n <= 5; ++n) {
    Touch(dir / ("prefs.txt.corrupt-" + std::to_string(n)));
    Touch(dir / ("coins.dat.unreadable-" + std::to_string(n)));
    Touch(dir / ("photo.jpg.corrupt-" + std::to_string(n)));
  }
  // Counted apart from the copies of prefs.txt: as the only one of the .bak file it stays,
  // although its number is 1.
  Touch(dir / "prefs.txt.bak.corrupt-1");
  DataFolderClaim claim(dir.path(), kGameFiles);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    left.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  const std::vector<std::string> expected = {"coins.dat",
                                             "coins.dat.unreadable-3",
                                             "coins.dat.unreadable-4",
                                             "coins.dat.unreadable-5",
                                             "notes.tmp-x-1",
                                             "photo.jpg.corrupt-1",
                                             "photo.jpg.corrupt-2",
                                             "photo.jpg.corrupt-3",
                                             "photo.jpg.corrupt-4",
                                             "photo.jpg.corrupt-5",
                                             "prefs.txt",
                                             "prefs.txt.bak.corrupt-1",
                                             "prefs.txt.corrupt-3",
                                             "prefs.txt.corrupt-4",
                                             "prefs.txt.corrupt-5",
                                             "thesis.docx.tmp-1-2",
                                             "vajeh.lock"};
  EXPECT_EQ(left, expected);
  // Four temporary files, two copies of prefs.txt and two of coins.dat make eight.
  EXPECT_EQ(claim.removed().size(), 8u);
}

}  // namespace
}  // namespace engine
