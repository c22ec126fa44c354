/*
 * Runs PreferenceStore against real files to check its typed values, its counters and, above all,
 * which copy loads after damage or an interrupted save. The usual path is to open a store, set and
 * save values, harm a file or make a disk step fail, and then open another store to see what a
 * restart would read. The stores of a test share the fixture's folder and log, so the log is
 * cleared where only later errors matter.
 */
#include "engine/preferences.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "engine/atomic_file.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder_ / "prefs.txt"; }
  std::filesystem::path Backup() const { return folder_ / "prefs.txt.bak"; }
  // Opening again on the same file stands for a restart: the new store knows only what it reads
  // from disk. It is handed the address of log_, a fixture member that outlives the stores a test
  // makes.
  std::unique_ptr<PreferenceStore> Open() {
    return std::make_unique<PreferenceStore>(File(), &log_);
  }
  // Writes straight to the file, past the store and the atomic writer, so the damage makes no
  // backup of its own.
  void Overwrite(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }
  bool HasError() const {
    for (const auto& line : log_.Lines()) {
      if (line.level == LogLevel::Error) return true;
    }
    return false;
  }
  // Looks at errors only; a warning with the same text does not count.
  bool ErrorMentions(const std::string& text) const {
    for (const auto& line : log_.Lines()) {
      if (line.level == LogLevel::Error && line.text.find(text) != std::string::npos) return true;
    }
    return false;
  }

  TempDir folder_;
  Log log_;
};

TEST_F(PreferencesTest, IntsAndTextsRoundTripThroughTheFile) {
  // Holds the tab and newline that the file format itself uses, a carriage return and a backslash.
  // The ending \\t is a backslash and a letter t, which must not come back as a tab. It serves as
  // key and as value, so both have to be escaped.
  const std::string awkward = "سلام\tدنیا\nline\\two\r\\t";
  {
    auto store = Open();
    store->SetInt("HighestUnlockedLevel", 5);
    // The lowest 32-bit int, -2147483648, written as a difference because 2147483648 by itself
    // does not fit an int.
    store->SetInt("Negative", -2147483647 - 1);
    store->SetString("Letters_3", "سلامبکت");
    store->SetString("Hint_Level_3_RemovedIndexes", "");
    store->SetString(awkward, awkward);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(store->SaveCount(), 1);
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("HighestUnlockedLevel"), 5);
  EXPECT_EQ(store->GetInt("Negative"), -2147483647 - 1);
  EXPECT_EQ(store->GetString("Letters_3"), "سلامبکت");
  EXPECT_TRUE(store->HasKey("Hint_Level_3_RemovedIndexes"));
  // The default "x" tells a stored empty text from an absent key.
  EXPECT_EQ(store->GetString("Hint_Level_3_RemovedIndexes", "x"), "");
  EXPECT_EQ(store->GetString(awkward), awkward);
  EXPECT_EQ(store->Keys().size(), 5u);
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(PreferencesTest, ValuesAreTypedAndAbsentKeysGiveDefaults) {
  auto store = Open();
  store->SetInt("SoundState", 1);
  store->SetString("ResetTime", "2026-03-20T12:00:00");
  // A key holding the other type is treated like an absent one: the default comes back and nothing
  // is converted.
  EXPECT_EQ(store->GetString("SoundState", "none"), "none");
  EXPECT_EQ(store->GetInt("ResetTime", -1), -1);
  EXPECT_EQ(store->GetInt("Missing", 7), 7);
  EXPECT_EQ(store->GetString("Missing", "d"), "d");
  // A key has one value of one type, so setting a text replaces the int.
  store->SetString("SoundState", "on");
  EXPECT_EQ(store->GetInt("SoundState", -1), -1);
  EXPECT_EQ(store->GetString("SoundState"), "on");
}

TEST_F(PreferencesTest, DeletesAndCountersTrackWritesAndSaves) {
  auto store = Open();
  EXPECT_EQ(store->WriteCount(), 0);
  store->SetInt("a", 1);
  store->SetInt("b", 2);
  store->DeleteKey("a");
  // Deleting an absent key counts as a write too: two sets and two deletes make the 4 below.
  store->DeleteKey("never-there");
  EXPECT_EQ(store->WriteCount(), 4);
  EXPECT_EQ(store->Keys(), std::vector<std::string>{"b"});
  ASSERT_TRUE(store->Save());
  store->DeleteAll();
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(store->SaveCount(), 2);
  EXPECT_TRUE(Open()->Keys().empty());
}

TEST_F(PreferencesTest, EmptyDataFolderStartsEmptyWithoutErrors) {
  auto store = Open();
  EXPECT_TRUE(store->Keys().empty());
  EXPECT_TRUE(log_.Lines().empty());
  // Save creates a missing data folder.
  PreferenceStore nested(folder_ / "deep" / "prefs.txt", &log_);
  nested.SetInt("x", 1);
  EXPECT_TRUE(nested.Save());
}

TEST_F(PreferencesTest, SaveInterruptedBeforeRenameLeavesOldValuesLoadable) {
  {
    auto store = Open();
    store->SetInt("HighestUnlockedLevel", 3);
    ASSERT_TRUE(store->Save());
    store->SetInt("HighestUnlockedLevel", 4);
    // Now 4 is in the main file and 3 in the backup. The failing save moves 4 over the backup and
    // stops before 5 gets the main name, so 4 is found under prefs.txt.bak.
    ASSERT_TRUE(store->Save());
    store->SetInt("HighestUnlockedLevel", 5);
    AtomicWriteFaults faults;
    faults.crashBeforeRename = true;
    SetAtomicWriteFaultsForTest(&faults);
    bool saved = store->Save();
    SetAtomicWriteFaultsForTest(nullptr);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(HasError());
  }
  // The crash came after the old file became the backup: the last completed
  // save is what loads.
  log_.Clear();
  // The first store still held 5 when its block ended; destroying it wrote nothing.
  auto store = Open();
  EXPECT_EQ(store->GetInt("HighestUnlockedLevel"), 4);
  EXPECT_FALSE(HasError());
}

TEST_F(PreferencesTest, CorruptMainFileIsKeptAsideAndBackupLoads) {
  {
    auto store = Open();
    store->SetString("Letters_1", "old");
    ASSERT_TRUE(store->Save());
    store->SetString("Letters_1", "new");
    ASSERT_TRUE(store->Save());
  }
  std::string saved = *ReadWholeFile(File());
  std::string damaged = saved;
  // One changed byte leaves the file's length and lines as they were, so the store has to notice
  // altered content, not just a broken layout.
  damaged[damaged.find("new")] = 'N';
  Overwrite(File(), damaged);

  auto store = Open();
  EXPECT_EQ(store->GetString("Letters_1"), "old");
  EXPECT_TRUE(ErrorMentions(File().string()));
  EXPECT_EQ(ReadWholeFile(folder_ / "prefs.txt.corrupt-1"), damaged);

  // A second corruption is kept under a new name, not over the first.
  Overwrite(File(), "garbage");
  // The returned store is dropped at once; opening alone sets the bad file aside.
  Open();
  EXPECT_EQ(ReadWholeFile(folder_ / "prefs.txt.corrupt-1"), damaged);
  EXPECT_EQ(ReadWholeFile(folder_ / "prefs.txt.corrupt-2"), "garbage");
}

TEST_F(PreferencesTest, SaveAfterRecoveryDoesNotReplaceTheGoodBackup) {
  {
    auto store = Open();
    store->SetInt("coins", 1);
    ASSERT_TRUE(store->Save());
    store->SetInt("coins", 2);
    ASSERT_TRUE(store->Save());
  }
  Overwrite(File(), "garbage");
  {
    auto store = Open();
    ASSERT_EQ(store->GetInt("coins"), 1);
    store->SetInt("other", 9);
    // Opening moved the garbage aside, so this save finds no good main file to turn into the
    // backup and must leave the backup with coins 1 alone.
    ASSERT_TRUE(store->Save());
  }
  // Opened on the backup as if it were a main file, with no log, to show that it can still be read
  // by itself.
  EXPECT_EQ(PreferenceStore(Backup(), nullptr).GetInt("coins"), 1);
  auto store = Open();
  EXPECT_EQ(store->GetInt("coins"), 1);
  EXPECT_EQ(store->GetInt("other"), 9);
}

TEST_F(PreferencesTest, MissingMainFileWithGoodBackupLoadsBackup) {
  {
    auto store = Open();
    store->SetInt("StarPanelShown", 1);
    ASSERT_TRUE(store->Save());
  }
  // The state between the two renames of a save: the old file has become the backup and the new
  // one is not yet in place. The store expects this, so it loads without an error.
  std::filesystem::rename(File(), Backup());
  auto store = Open();
  EXPECT_EQ(store->GetInt("StarPanelShown"), 1);
  EXPECT_FALSE(HasError());
}

TEST_F(PreferencesTest, BadMainAndBadBackupStartEmptyWithErrors) {
  // A header and one entry with nothing after them are not accepted as a whole file, and an empty
  // file is bad too, not a store without keys.
  Overwrite(File(), "vajeh-preferences 1\ni\tx\t1\n");
  Overwrite(Backup(), "");
  auto store = Open();
  EXPECT_TRUE(store->Keys().empty());
  EXPECT_TRUE(ErrorMentions(File().string()));
  EXPECT_TRUE(ErrorMentions(Backup().string()));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "prefs.txt.corrupt-1"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "prefs.txt.bak.corrupt-1"));
}

TEST_F(PreferencesTest, MainFileDeletedWhileRunningDoesNotStopSaving) {
  auto store = Open();
  store->SetInt("HighestUnlockedLevel", 2);
  ASSERT_TRUE(store->Save());
  std::filesystem::remove(File());
  // The first round saves with no main file to turn into a backup, the second replaces a file
  // again; both have to succeed.
  for (int level : {3, 4}) {
    store->SetInt("HighestUnlockedLevel", level);
    EXPECT_TRUE(store->Save()) << level;
  }
  EXPECT_FALSE(HasError());
  EXPECT_EQ(Open()->GetInt("HighestUnlockedLevel"), 4);
}

TEST_F(PreferencesTest, AFailedSaveIsAnErrorAndTheNextSaveStillLands) {
  // Each disk step of a save that replaces a good file, failed in turn.
  auto store = Open();
  store->SetInt("n", 0);
  ASSERT_TRUE(store->Save());
  // With no fault set it only records: steps counts the disk steps of one save and taken names
  // them in order, which gives the loop below its range.
  AtomicWriteFaults counting;
  SetAtomicWriteFaultsForTest(&counting);
  store->SetInt("n", 1);
  ASSERT_TRUE(store->Save());
  SetAtomicWriteFaultsForTest(nullptr);
  // Guards the loop, which would pass without trying anything if no steps were counted.
  ASSERT_GE(counting.steps, 5);
  // The value of the last save that landed. In round one 2 is tried and lands, then 3 is saved and
  // becomes saved. In round two 4 is tried; if that save fails, the disk still reads 3, and 5 is
  // saved next.
  int saved = 1;
  for (int step = 1; step <= counting.steps; ++step) {
    SCOPED_TRACE(step);
    log_.Clear();
    AtomicWriteFaults faults;
    faults.failAtStep = step;
    SetAtomicWriteFaultsForTest(&faults);
    store->SetInt("n", saved + 1);
    bool ok = store->Save();
    SetAtomicWriteFaultsForTest(nullptr);
    // Only a failed backup rename, or a folder flush refused after the
    // rename, lets the save itself land: in the second the new file stands
    // and is what a restart reads, so the save is one, with a warning.
    const bool folderFlush = counting.taken[step - 1] == FileStep::FlushFolder;
    // Steps count from 1 but taken is indexed from 0, hence the step - 1 above.
    EXPECT_EQ(ok, step == 1 || folderFlush);
    if (!ok) {
      EXPECT_TRUE(ErrorMentions(File().string()));
    }
    if (folderFlush) {
      EXPECT_FALSE(HasError());
      ASSERT_EQ(log_.Lines().size(), 1u);
      EXPECT_NE(log_.Lines()[0].text.find("cannot flush the folder"), std::string::npos);
    }
    // Read through a fresh store, because the running one holds saved + 1 whether or not the save
    // landed.
    const int onDisk = Open()->GetInt("n");
    EXPECT_EQ(onDisk, ok ? saved + 1 : saved);
    // Two more, not one, so that the reading below can tell this save from the one that was made
    // to fail.
    store->SetInt("n", saved + 2);
    ASSERT_TRUE(store->Save());
    saved += 2;
    EXPECT_EQ(Open()->GetInt("n"), saved);
  }
}

TEST_F(PreferencesTest, AFileThatMayNotBeReadIsReportedAndStaysWhereItIs) {
  auto store = Open();
  store->SetInt("HighestUnlockedLevel", 6);
  ASSERT_TRUE(store->Save());
  store.reset();
  // A file of mode 000 (root reads any file, so the read is failed here).
  AtomicWriteFaults faults;
  // Fails the read of the named file with the error for a refused permission, so the store learns
  // nothing about its content.
  faults.readErrno = EACCES;
  faults.unreadableNames = {"prefs.txt"};
  SetAtomicWriteFaultsForTest(&faults);
  auto refused = Open();
  SetAtomicWriteFaultsForTest(nullptr);
  EXPECT_TRUE(ErrorMentions("permission denied"));
  EXPECT_TRUE(std::filesystem::exists(File()));
  // Unreadable is not corrupt: the content may be whole, so the file is not set aside as a damaged
  // one would be.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "prefs.txt.corrupt-1"));
  // Dropping the store that could not read its file writes nothing, so the 6 is still there for
  // the next one.
  refused.reset();
  // With the permission mended the progress is back.
  EXPECT_EQ(Open()->GetInt("HighestUnlockedLevel"), 6);
}

}  // namespace
}  // namespace engine
