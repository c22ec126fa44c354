#include "engine/atomic_file.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace engine {
namespace {

// Counts the folder's entries, which shows whether a temporary file was left next to the target.
int FilesIn(const std::filesystem::path& folder) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

TEST(AtomicFile, ReplacesContentAndLeavesNoTemporaryFile) {
  TempDir folder;
  auto file = folder / "coins.dat";
  // The length 5 keeps the NUL, so the file has to hold raw bytes: a, NUL, b, newline and 0xFF.
  std::string binary("a\0b\n\xff", 5);
  ASSERT_TRUE(WriteFileAtomically(file, "old"));
  ASSERT_TRUE(WriteFileAtomically(file, binary));
  EXPECT_EQ(ReadWholeFile(file), binary);
  ASSERT_TRUE(WriteFileAtomically(file, ""));
  EXPECT_EQ(ReadWholeFile(file), "");
  EXPECT_EQ(FilesIn(folder.path()), 1);
}

TEST(AtomicFile, CrashBeforeRenameKeepsOldContentAndLeavesTemporaryFile) {
  TempDir folder;
  auto file = folder / "prefs.txt";
  ASSERT_TRUE(WriteFileAtomically(file, "old"));
  AtomicWriteFaults faults;
  faults.crashBeforeRename = true;
  SetAtomicWriteFaultsForTest(&faults);
  std::string error;
  bool written = WriteFileAtomically(file, "new", &error);
  // The hook was given the address of a local, so it is cleared before any check can leave the
  // test.
  SetAtomicWriteFaultsForTest(nullptr);
  EXPECT_FALSE(written);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadWholeFile(file), "old");
  // The old file and the temporary one that was never renamed.
  EXPECT_EQ(FilesIn(folder.path()), 2);
  // The stray temporary file does not block the next write.
  EXPECT_TRUE(WriteFileAtomically(file, "newer"));
  EXPECT_EQ(ReadWholeFile(file), "newer");
}

TEST(AtomicFile, FailureInMissingFolderIsReported) {
  TempDir folder;
  auto file = folder / "missing" / "x.txt";
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(file, "data", &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(file));
}

// The browser copies its saves to lasting storage when this count moves: a
// file really replaced must move it, a write that left the old file must not.
TEST(AtomicFile, ReplacedCountMovesOnlyWhenAFileWasReplaced) {
  TempDir folder;
  auto file = folder / "prefs.txt";
  // Only differences are compared, since earlier writes in the same process may have moved the
  // count.
  std::uint64_t before = FilesReplacedSoFar();
  ASSERT_TRUE(WriteFileAtomically(file, "one"));
  EXPECT_EQ(FilesReplacedSoFar(), before + 1);

  AtomicWriteFaults faults;
  faults.crashBeforeRename = true;
  SetAtomicWriteFaultsForTest(&faults);
  EXPECT_FALSE(WriteFileAtomically(file, "two"));
  SetAtomicWriteFaultsForTest(nullptr);
  EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "x.txt", "three"));
  // Of the three writes one replaced a file, so the count has moved by one.
  EXPECT_EQ(FilesReplacedSoFar(), before + 1);
}

// The rename has happened: the new file is what every reader sees, so the
// write is one, and the folder's flush is owed until a later one lands.
TEST(AtomicFile, AFolderThatRefusesItsFlushAfterTheRenameIsFlushedLater) {
  TempDir folder;
  auto file = folder / "coins.dat";
  AtomicWriteFaults counting;
  SetAtomicWriteFaultsForTest(&counting);
  ASSERT_TRUE(WriteFileAtomically(file, "one"));
  SetAtomicWriteFaultsForTest(nullptr);
  ASSERT_EQ(counting.taken.back(), FileStep::FlushFolder);

  AtomicWriteFaults refused;
  refused.failAtStep = counting.steps;
  refused.crashAtStep = counting.steps + 1;  // and the retry refused as well
  SetAtomicWriteFaultsForTest(&refused);
  std::string error, warning;
  EXPECT_TRUE(WriteFileAtomically(file, "two", &error, &warning));
  EXPECT_FALSE(FlushFoldersLeftUnflushed());
  SetAtomicWriteFaultsForTest(nullptr);
  EXPECT_EQ(ReadWholeFile(file), "two");
  EXPECT_TRUE(error.empty()) << error;
  EXPECT_NE(warning.find("cannot flush the folder"), std::string::npos) << warning;

  // The next write first flushes the folder that is owed its flush.
  AtomicWriteFaults next;
  SetAtomicWriteFaultsForTest(&next);
  ASSERT_TRUE(WriteFileAtomically(folder / "prefs.txt", "three"));
  SetAtomicWriteFaultsForTest(nullptr);
  EXPECT_EQ(next.taken.front(), FileStep::FlushFolder);
  EXPECT_TRUE(FlushFoldersLeftUnflushed());
}

TEST(AtomicFile, ReadWholeFileGivesNothingForMissingFileOrFolder) {
  TempDir folder;
  EXPECT_FALSE(ReadWholeFile(folder / "absent").has_value());
  EXPECT_FALSE(ReadWholeFile(folder.path()).has_value());
}

}  // namespace
}  // namespace engine
