/*
 * Drives the coin wallet through starts, changes and restarts, and compares the balance, label,
 * log and file bytes after each step. Most scenarios prepare the data folder or the preferences,
 * restart, start a wallet and look at what it made of them. Files and saved preferences outlive a
 * restart, while the wallet and the log lines do not, so log counts below are per run. Inputs are
 * built with the same encoding functions and build secrets the wallet uses, which lets a case
 * break exactly one thing. Failed reads and writes come from a fault record that is set globally
 * and has to be cleared again.
 */
#include "coins/coin_manager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <functional>
#include <string>

#include "coins/coin_change.h"
#include "coins/coin_wallet_view.h"
#include "coins/save_data.h"
#include "core/json_record.h"
#include "core/pref_keys.h"
#include "engine/atomic_file.h"
#include "support/service_world.h"

namespace vajeh {
namespace {

// Logged when a file decrypts but its hash does not fit its coins; a file that cannot be read at
// all logs an error with its path instead.
constexpr const char* kTamperWarning = "داده دستکاری شده! ریست شد";

// References returned by StartWallet hold only until the next Restart, after which Instance() is
// null until another wallet is started.
class CoinWalletTest : public testing::ServiceWorldTest {
 protected:
  // Starts a wallet the way a scene does: built, then woken.
  CoinManager& StartWallet() {
    CreateCoinWallet(world());
    CoinManager* wallet = CoinManager::Instance();
    // ASSERT_NE does not compile in a function that returns a value, so the failure is recorded
    // with EXPECT_NE.
    EXPECT_NE(wallet, nullptr);
    return *wallet;
  }
  // A wallet may have no label; the placeholder then makes the comparison fail with a readable
  // text instead of following a null pointer.
  std::string Label(const CoinManager& wallet) {
    return wallet.coinText() ? wallet.coinText()->text : "<no label>";
  }
  std::optional<std::string> CoinFile() { return data().ReadText(CoinManager::kFileName); }
  // A failed ASSERT leaves only this helper; the calling test goes on.
  void WriteCoinFile(const std::string& text) {
    ASSERT_TRUE(data().WriteTextAtomically(CoinManager::kFileName, text));
  }
};

TEST_F(CoinWalletTest, FirstStartHas500AndWritesNothing) {
  CoinManager& wallet = StartWallet();
  EXPECT_EQ(wallet.GetCoins(), 500);
  EXPECT_EQ(Label(wallet), "500");
  // Frames run before the check so that a save put off past the start would be caught too: the
  // opening 500 must not create a file.
  Frames(3);
  EXPECT_FALSE(data().Exists(CoinManager::kFileName));
  EXPECT_TRUE(log().Lines().empty());
  EXPECT_EQ(wallet.filePath(), data().Path().string() + "/coins.dat");
}

TEST_F(CoinWalletTest, EarnedCoinsReadBackInTheNextRun) {
  StartWallet().AddCoins(10);
  EXPECT_EQ(Label(*CoinManager::Instance()), "510");
  // No frame runs between AddCoins and this read, so the save has to happen inside the call. The
  // comparison works because the same balance and secrets give the same text.
  EXPECT_EQ(CoinFile(), EncodeCoinFile(510, CoinSecrets::FromBuildSettings()));
  Restart();
  EXPECT_EQ(CoinManager::Instance(), nullptr) << "a wallet of an ended run must not leak";
  CoinManager& wallet = StartWallet();
  EXPECT_EQ(wallet.GetCoins(), 510);
  EXPECT_EQ(Label(wallet), "510");
}

TEST_F(CoinWalletTest, DeletedFileGivesTheFirstRunBalanceAgain) {
  StartWallet().AddCoins(10);
  Restart();
  // Without the file the start counts as a first run, so the saved 510 is forgotten and 500 is
  // given, not the zero of an unreadable file.
  ASSERT_TRUE(data().Remove(CoinManager::kFileName));
  EXPECT_EQ(StartWallet().GetCoins(), 500);
}

TEST_F(CoinWalletTest, TamperedFileGivesZeroWithWarningAndIsMendedByTheNextChange) {
  const CoinSecrets secrets = CoinSecrets::FromBuildSettings();
  const std::string hash500 = GenerateHash(500, secrets);
  std::string otherHash = hash500;
  // Turning 'A' into 'B' and anything else into 'A' gives a different character whatever the hash
  // begins with.
  otherHash[0] = otherHash[0] == 'A' ? 'B' : 'A';
  struct Case {
    const char* what;
    std::string record;
  };
  // Both records are encrypted with the right secrets, so reading gets as far as the hash check
  // and fails only there: once for the hash, once for the coins.
  const Case cases[] = {
      {"hash changed", WriteCoinRecord(500, otherHash)},
      {"coins changed, hash kept", WriteCoinRecord(99999, hash500)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    WriteCoinFile(*EncryptCoinText(c.record, secrets));
    const std::string before = *CoinFile();
    CoinManager& wallet = StartWallet();
    // In the second pass a balance of 20 was properly saved before, and the tampered record must
    // still give zero.
    EXPECT_EQ(wallet.GetCoins(), 0);
    EXPECT_EQ(Label(wallet), "0");
    EXPECT_EQ(log().Count(kTamperWarning), 1);
    EXPECT_EQ(CoinFile(), before) << "loading must not rewrite the file";
    // Earning starts from the zero just given, so 0 + 20 is saved with a fitting hash and the next
    // start reads 20.
    wallet.AddCoins(20);
    Restart();
    EXPECT_EQ(StartWallet().GetCoins(), 20);
  }
}

TEST_F(CoinWalletTest, UnreadableFileGivesZeroAndACopyIsKeptAsideOnce) {
  const CoinSecrets otherKey{"another-key-for-tests", "vajeh-iv-16bytes", "vjh-salt9"};
  struct Case {
    const char* what;
    std::string text;
  };
  // The cases fail at different points of reading: no text, text that does not decode, text made
  // with another key, and text that decrypts properly but is no record.
  const Case cases[] = {
      {"empty", ""},
      {"not Base64", "this is not base64!"},
      {"wrong key", EncodeCoinFile(500, otherKey)},
      {"not JSON", *EncryptCoinText("coins=500", CoinSecrets::FromBuildSettings())},
  };
  const std::string path = data().Path().string() + "/coins.dat";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    // The case before left a saved balance of 10 and a copy numbered 1. Either could change this
    // case's balance or the number of its copy, so the folder is emptied.
    for (const auto& entry : std::filesystem::directory_iterator(data().Path()))
      std::filesystem::remove(entry.path());
    WriteCoinFile(c.text);
    // The second start meets the same bytes with their copy already present: it has to report the
    // error again but add no second copy.
    for (int start = 0; start < 2; ++start) {
      Restart();
      CoinManager& wallet = StartWallet();
      EXPECT_EQ(wallet.GetCoins(), 0);
      ASSERT_EQ(log().Lines().size(), 1u);
      EXPECT_EQ(log().Lines()[0].level, engine::LogLevel::Error);
      EXPECT_NE(log().Lines()[0].text.find(path), std::string::npos) << log().Lines()[0].text;
      EXPECT_EQ(CoinFile(), c.text) << "loading must not rewrite the file";
      EXPECT_EQ(data().ReadText("coins.dat.unreadable-1"), c.text);
      EXPECT_FALSE(data().Exists("coins.dat.unreadable-2")) << "the same file is kept once";
    }
    // This save replaces the bad file with 0 + 10, after which the copy is the only place where
    // the old bytes remain.
    CoinManager::Instance()->AddCoins(10);
    Restart();
    EXPECT_EQ(StartWallet().GetCoins(), 10);
    EXPECT_EQ(data().ReadText("coins.dat.unreadable-1"), c.text);
  }
}

TEST_F(CoinWalletTest, AnotherBadFileNeverReplacesAnEarlierCopy) {
  // Each text differs, since a repeated one would not be copied again. Numbers keep counting from
  // 1 to 5 and are not reused or shifted when older copies go, so "third" is still under 3 at the
  // end.
  for (const std::string bad : {"first bad", "second bad", "third", "fourth", "fifth"}) {
    Restart();
    WriteCoinFile(bad);
    StartWallet();
  }
  // The three newest stay; older ones go so a file that keeps going bad
  // cannot fill the disk.
  EXPECT_FALSE(data().Exists("coins.dat.unreadable-1"));
  EXPECT_FALSE(data().Exists("coins.dat.unreadable-2"));
  EXPECT_EQ(data().ReadText("coins.dat.unreadable-3"), "third");
  EXPECT_EQ(data().ReadText("coins.dat.unreadable-4"), "fourth");
  EXPECT_EQ(data().ReadText("coins.dat.unreadable-5"), "fifth");
}

TEST_F(CoinWalletTest, FileThatCannotBeReadIsReportedAndLeftInPlace) {
  WriteCoinFile(EncodeCoinFile(700, CoinSecrets::FromBuildSettings()));
  Restart();
  // A file of mode 000 (root reads any file, so the read is failed here).
  engine::AtomicWriteFaults faults;
  // The error code has to come out in the log as the words "permission denied", which the check
  // below looks for.
  faults.readErrno = EACCES;
  faults.unreadableNames = {"coins.dat"};
  // The record is a local variable, so the pointer is reset before it goes out of scope, and
  // straight after the start so that the later reads are real ones.
  engine::SetAtomicWriteFaultsForTest(&faults);
  CoinManager& wallet = StartWallet();
  engine::SetAtomicWriteFaultsForTest(nullptr);
  EXPECT_EQ(wallet.GetCoins(), 0);
  ASSERT_EQ(log().Lines().size(), 1u);
  EXPECT_EQ(log().Lines()[0].level, engine::LogLevel::Error);
  EXPECT_NE(log().Lines()[0].text.find("permission denied"), std::string::npos);
  // No bytes were read, so there is nothing to put in a copy.
  EXPECT_FALSE(data().Exists("coins.dat.unreadable-1"));
  Restart();
  // The zero was for that run only: nothing wrote over the file, and its 700 come back as soon as
  // it can be read.
  EXPECT_EQ(StartWallet().GetCoins(), 700);
}

TEST_F(CoinWalletTest, DamagedFileGivesTheBalanceOfItsBackup) {
  const std::filesystem::path file = data().Path() / CoinManager::kFileName;
  struct Case {
    const char* what;
    std::function<void()> damage;
    bool keptAside;  // bytes to keep: a copy stays beside the file
  };
  // Changes the coin file alone, through the plain file functions, so the backup made by the
  // wallet's own save keeps its good contents.
  auto rewrite = [&](auto change) {
    std::string text = *data().ReadText(CoinManager::kFileName);
    change(text);
    ASSERT_TRUE(data().WriteTextAtomically(CoinManager::kFileName, text));
  };
  // The byte-order mark leaves the coin text itself whole, yet the file still counts as damaged
  // and the backup is used.
  const Case cases[] = {
      {"truncated", [&] { rewrite([](std::string& t) { t.resize(t.size() / 2); }); }, true},
      {"one byte changed",
       [&] { rewrite([](std::string& t) { t[10] = t[10] == 'A' ? 'B' : 'A'; }); }, true},
      {"empty", [&] { rewrite([](std::string& t) { t.clear(); }); }, true},
      {"byte-order mark", [&] { rewrite([](std::string& t) { t.insert(0, "\xEF\xBB\xBF"); }); },
       true},
      {"a FIFO",
       [&] {
         // mkfifo fails when the name is already taken, so the regular file has to go first.
         std::filesystem::remove(file);
         // An ordinary open of a FIFO that has no writer waits without end, so the start has to
         // get past it without waiting. It holds no bytes to keep, hence the false below.
         ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    for (const auto& entry : std::filesystem::directory_iterator(data().Path()))
      std::filesystem::remove(entry.path());
    // A save by the wallet itself is needed, as it also leaves the backup. One change is enough
    // for the backup to hold 520, so it carries the current balance and not the one before.
    StartWallet().AddCoins(20);
    Restart();
    c.damage();
    CoinManager& wallet = StartWallet();
    EXPECT_EQ(wallet.GetCoins(), 520);
    EXPECT_EQ(Label(wallet), "520");
    ASSERT_EQ(log().Lines().size(), 1u);
    EXPECT_EQ(log().Lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log().Lines()[0].text.find(file.string()), std::string::npos);
    EXPECT_NE(log().Lines()[0].text.find("backup"), std::string::npos);
    EXPECT_EQ(data().Exists("coins.dat.unreadable-1"), c.keptAside);
    // The next change mends the file itself.
    wallet.AddCoins(10);
    Restart();
    EXPECT_EQ(StartWallet().GetCoins(), 530);
    // The empty log shows that 530 came from the mended file: a balance taken from the backup
    // would have logged an error.
    EXPECT_TRUE(log().Lines().empty());
  }
}

TEST_F(CoinWalletTest, TamperedFileIsNotTakenFromTheBackup) {
  StartWallet().AddCoins(20);
  const CoinSecrets secrets = CoinSecrets::FromBuildSettings();
  // The coins are raised to 99999 while the hash stays that of 520. The record decrypts and
  // parses, so it is tampered rather than damaged, and the backup holding 520 must not be used to
  // make up for it.
  WriteCoinFile(*EncryptCoinText(WriteCoinRecord(99999, GenerateHash(520, secrets)), secrets));
  Restart();
  EXPECT_EQ(StartWallet().GetCoins(), 0);
  EXPECT_EQ(log().Count(kTamperWarning), 1);
}

TEST_F(CoinWalletTest, ANoteOfAChangeThatFitsNoBalanceIsDroppedForGood) {
  // A note whose balances the coin file does not read (it was deleted or
  // replaced since, or the note is damaged) must never pay again later.
  for (const char* note : {"700,710", "garbage", "5,"}) {
    SCOPED_TRACE(note);
    Restart();
    // The wallet stands at 500 here, so "700,710" starts from a balance it does not have, and the
    // other two are not a pair of numbers at all.
    game().prefs.SetString(std::string(kPendingCoinChange), note);
    ASSERT_TRUE(game().prefs.Save());
    Restart();
    EXPECT_EQ(StartWallet().GetCoins(), 500);
    EXPECT_EQ(log().Lines().size(), 1u);
    // Looking only after another restart shows that the removal itself was saved, not just made in
    // the memory of the run that dropped the note.
    Restart();
    EXPECT_FALSE(game().prefs.HasKey(std::string(kPendingCoinChange)));
  }
}

// The preference file is plain text with a public checksum: a note written
// by hand must not make coins that the coin file's seal would refuse.
TEST_F(CoinWalletTest, OnlyANoteTheGameMadeMovesTheBalance) {
  const CoinSecrets secrets = CoinSecrets::FromBuildSettings();
  // Only the salt differs from the real secrets, so a seal made with these is refused on account
  // of the salt alone.
  const CoinSecrets otherSalt{secrets.keyText, secrets.ivText, "not-salt!"};
  // Builds a note as "before,after," followed by the seal, which is computed over "before,after".
  auto sealed = [](int before, int after, const CoinSecrets& with) {
    return FormatCoinNote({before, after}, SealText(FormatCoinChange({before, after}), with));
  };
  struct Case {
    int file;  // the coin file's balance
    std::string note;
    int balance;  // after the start
  };
  // substr(0, 8) keeps "500,510," and puts "0" where the seal was. The replace turns the 400 of a
  // sealed note into 500 so that it fits the file, but the seal still covers "400,99999". Unsealed
  // notes pass for changes of +10, +20 and -80, while 500 to 99999 is refused without a valid seal
  // and accepted with one.
  const Case cases[] = {
      // Hand-made: dropped, the coin file's balance stands.
      {500, "500,99999", 500},
      {450, "450,2147483647", 450},
      {450, "450,-1000", 450},
      {500, "500,99999,", 500},
      {500, "500,99999," + SealText("500,99999", otherSalt), 500},
      {500, sealed(500, 510, secrets).substr(0, 8) + "0", 500},
      {500, sealed(400, 99999, secrets).replace(0, 3, "500"), 500},
      // Notes of earlier versions (no seal) of the game's own changes.
      {500, "500,510", 510},
      {500, "500,520", 520},
      {500, "500,420", 420},
      // Sealed by the game: any change, two saves' worth included.
      {500, sealed(500, 530, secrets), 530},
      {500, sealed(500, 99999, secrets), 99999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    Restart();
    WriteCoinFile(EncodeCoinFile(c.file, secrets));
    game().prefs.SetString(std::string(kPendingCoinChange), c.note);
    ASSERT_TRUE(game().prefs.Save());
    Restart();
    EXPECT_EQ(StartWallet().GetCoins(), c.balance);
    ASSERT_EQ(log().Lines().size(), 1u);
    EXPECT_EQ(log().Lines()[0].level, engine::LogLevel::Warning);
    // Every accepted note in the table changes the balance, so an unchanged one marks the notes
    // that have to be reported as dropped.
    if (c.balance == c.file) {
      EXPECT_NE(log().Lines()[0].text.find("; dropped"), std::string::npos);
    }
    Restart();
    EXPECT_FALSE(game().prefs.HasKey(std::string(kPendingCoinChange)));
    // An accepted note must pay once: "500,510" gives 510 here again, which means the new balance
    // reached the coin file before the note was gone.
    EXPECT_EQ(StartWallet().GetCoins(), c.balance);
  }
}

TEST_F(CoinWalletTest, SpendingTheWholeBalanceLeavesZeroAndOverspendingChangesNothing) {
  CoinManager& wallet = StartWallet();
  // 501 and 500 lie on either side of the limit: one coin more than the balance is refused,
  // exactly the balance is allowed.
  EXPECT_FALSE(wallet.SpendCoins(501));
  // A refused purchase must not save; as no file exists yet, any save would show here.
  EXPECT_FALSE(data().Exists(CoinManager::kFileName));
  EXPECT_TRUE(wallet.SpendCoins(500));
  EXPECT_EQ(wallet.GetCoins(), 0);
  EXPECT_EQ(Label(wallet), "0");
  const std::string saved = *CoinFile();
  EXPECT_FALSE(wallet.SpendCoins(1));
  EXPECT_EQ(wallet.GetCoins(), 0);
  EXPECT_EQ(CoinFile(), saved);
  EXPECT_TRUE(log().Lines().empty());
}

TEST_F(CoinWalletTest, HintPurchaseLogsOnlyWhenPaid) {
  CoinManager& wallet = StartWallet();
  EXPECT_TRUE(wallet.CanAffordHint(500));
  EXPECT_FALSE(wallet.CanAffordHint(501));
  // Nothing is returned to the caller here, so a refusal shows only in the unchanged balance, the
  // empty log and the missing file.
  wallet.SpendHintCoins(501);
  EXPECT_EQ(wallet.GetCoins(), 500);
  EXPECT_TRUE(log().Lines().empty());
  EXPECT_FALSE(data().Exists(CoinManager::kFileName));
  wallet.SpendHintCoins(80);
  EXPECT_EQ(wallet.GetCoins(), 420);
  ASSERT_EQ(log().Lines().size(), 1u);
  EXPECT_EQ(log().Lines()[0].level, engine::LogLevel::Info);
  // The number is the price paid, 80, not the 420 left.
  EXPECT_EQ(log().Lines()[0].text, "راهنمایی خریده شد: 80 سکه");
}

TEST_F(CoinWalletTest, SameBalanceSavedTwiceGivesIdenticalBytes) {
  CoinManager& wallet = StartWallet();
  // The balance goes 507, 510, 507. Equal bytes at both ends mean that nothing random or
  // time-dependent enters the file, which the byte comparisons in other tests rely on.
  wallet.AddCoins(7);
  const std::string first = *CoinFile();
  wallet.AddCoins(3);
  ASSERT_TRUE(wallet.SpendCoins(3));
  EXPECT_EQ(CoinFile(), first);
}

TEST_F(CoinWalletTest, EarningNeverWrapsPastTheLimit) {
  CoinManager& wallet = StartWallet();
  // 500 + INT_MAX does not fit an int and signed overflow is undefined, so the sum has to be
  // capped before it is made. The cap must also survive saving and reading.
  wallet.AddCoins(INT_MAX);
  EXPECT_EQ(wallet.GetCoins(), INT_MAX);
  Restart();
  EXPECT_EQ(StartWallet().GetCoins(), INT_MAX);
}

TEST_F(CoinWalletTest, CrashWhileSavingLeavesTheOldBalance) {
  StartWallet().AddCoins(10);
  engine::AtomicWriteFaults faults;
  // The save stops before its rename, the step that would put the new contents in place, so the
  // file with 510 stays as it was.
  faults.crashBeforeRename = true;
  engine::SetAtomicWriteFaultsForTest(&faults);
  CoinManager::Instance()->AddCoins(25);
  engine::SetAtomicWriteFaultsForTest(nullptr);
  // The failed save costs nothing within the run: balance and label move on to 535, and only the
  // next start falls back to 510.
  EXPECT_EQ(CoinManager::Instance()->GetCoins(), 535);
  EXPECT_EQ(Label(*CoinManager::Instance()), "535");
  EXPECT_EQ(log().Lines().size(), 1u);
  Restart();
  EXPECT_EQ(StartWallet().GetCoins(), 510);
}

TEST_F(CoinWalletTest, SecondWalletInALaterSceneRemovesItselfAndTheFirstSurvives) {
  world().RegisterScene("Menu", [](engine::World& w) { CreateCoinWallet(w); });
  world().RegisterScene("Levels", [](engine::World& w) {
    engine::Object& hud = w.Create("Hud");
    CreateCoinWallet(w, &hud);
  });
  world().LoadSceneNow("Menu");
  CoinManager* first = CoinManager::Instance();
  ASSERT_NE(first, nullptr);
  first->AddCoins(10);
  world().LoadSceneNow("Levels");
  // A frame passes before counting so that a removal put off until the frame's end is done by
  // then.
  Frame();
  EXPECT_EQ(CoinManager::Instance(), first);
  ASSERT_EQ(world().FindComponents<CoinManager>().size(), 1u);
  EXPECT_EQ(first->GetCoins(), 510);
  EXPECT_EQ(Label(*first), "510");
  // Under the persistent root the wallet is not part of any scene, so loading "Levels" does not
  // take it along.
  EXPECT_EQ(first->object().parent(), &world().persistentRoot());
  engine::Object* hud = world().sceneRoot().FindChild("Hud");
  ASSERT_NE(hud, nullptr);
  // The second wallet has to remove its whole object; removing just the component would leave an
  // empty child under Hud.
  EXPECT_EQ(hud->childCount(), 0);
  EXPECT_TRUE(log().Lines().empty());
}

TEST_F(CoinWalletTest, WalletNestedInASceneLeavesItsParentBehind) {
  world().RegisterScene("Menu", [](engine::World& w) {
    engine::Object& hud = w.Create("Hud");
    CreateCoinWallet(w, &hud);
  });
  world().RegisterScene("Levels", [](engine::World&) {});
  world().LoadSceneNow("Menu");
  CoinManager* wallet = CoinManager::Instance();
  ASSERT_NE(wallet, nullptr);
  // Taken in world coordinates, because the wallet no longer hangs under the Hud it was created in
  // and a position relative to a parent would not compare.
  const engine::Vec2 shownAt = wallet->object().WorldCenter();
  world().LoadSceneNow("Levels");
  ASSERT_EQ(CoinManager::Instance(), wallet);
  EXPECT_EQ(wallet->object().parent(), &world().persistentRoot());
  EXPECT_EQ(world().sceneRoot().childCount(), 0);
  EXPECT_FLOAT_EQ(wallet->object().WorldCenter().x, shownAt.x);
  EXPECT_FLOAT_EQ(wallet->object().WorldCenter().y, shownAt.y);
}

TEST_F(CoinWalletTest, MissingLabelIsWarnedAndTheBalanceStillWorks) {
  struct Case {
    const char* what;
    void (*build)(engine::World&, engine::Object&);
  };
  const Case cases[] = {
      {"no child", [](engine::World&, engine::Object&) {}},
      {"first child without label",
       [](engine::World& w, engine::Object& o) {
         engine::Object& icon = w.Create("Icon", &o);
         engine::Object& text = w.Create("Text", &icon);  // below the first child: not searched
         text.AddComponent<engine::Label>();
       }},
      {"left-to-right label",
       [](engine::World& w, engine::Object& o) {
         w.Create("Text", &o).AddComponent<engine::Label>().rightToLeft = false;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    engine::Object& o = world().Create("Wallet");
    // The children are made before the component is added, because the label and the warning are
    // checked right after AddComponent, with no frame in between.
    c.build(world(), o);
    CoinManager& wallet = o.AddComponent<CoinManager>();
    EXPECT_EQ(wallet.coinText(), nullptr);
    ASSERT_EQ(log().Lines().size(), 1u);
    EXPECT_EQ(log().Lines()[0].level, engine::LogLevel::Warning);
    if (o.childCount() == 0) {
      EXPECT_EQ(log().Lines()[0].text, "این آبجکت هیچ چایلدی نداره!");
    }
    // The coin file lasts from case to case, so the starting balance differs: 500, then 505, then
    // 510.
    const int before = wallet.GetCoins();
    wallet.AddCoins(5);
    EXPECT_EQ(wallet.GetCoins(), before + 5);
  }
}

TEST_F(CoinWalletTest, EncryptAndDecryptAreInverseAndFailOnOtherText) {
  CoinManager& wallet = StartWallet();
  const std::string record = "{\"coins\":9,\"hash\":\"" + wallet.GenerateHash(9) + "\"}";
  const auto cipher = wallet.Encrypt(record);
  ASSERT_TRUE(cipher);
  EXPECT_EQ(wallet.Decrypt(*cipher), record);
  // Text that Encrypt did not make has to give no value at all, rather than some garbage to be
  // parsed.
  EXPECT_EQ(wallet.Decrypt("AAAA"), std::nullopt);
  EXPECT_EQ(wallet.GenerateHash(9), GenerateHash(9, CoinSecrets::FromBuildSettings()));
}

TEST_F(CoinWalletTest, SecretsNeverReachTheLog) {
  const CoinSecrets secrets = CoinSecrets::FromBuildSettings();
  // The hash "x" cannot fit, so the start logs the tamper warning; the failed save further down
  // adds its own message. Both are then searched.
  WriteCoinFile(*EncryptCoinText(WriteCoinRecord(3, "x"), secrets));
  CoinManager& wallet = StartWallet();
  engine::AtomicWriteFaults faults;
  faults.crashBeforeRename = true;
  engine::SetAtomicWriteFaultsForTest(&faults);
  wallet.AddCoins(1);
  engine::SetAtomicWriteFaultsForTest(nullptr);
  // With an empty log the loop below would check nothing and still pass.
  ASSERT_FALSE(log().Lines().empty());
  for (const engine::LogLine& line : log().Lines()) {
    EXPECT_EQ(line.text.find(secrets.keyText), std::string::npos);
    EXPECT_EQ(line.text.find(secrets.ivText), std::string::npos);
    EXPECT_EQ(line.text.find(secrets.salt), std::string::npos);
  }
}

}  // namespace
}  // namespace vajeh
