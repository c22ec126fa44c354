/*
 * Checks the tables CompileComposeTable builds against the cache files Xlib itself writes from the
 * same compose source, and checks that input it cannot be sure of yields no table. The fixture
 * sets a UTF-8 locale and fetches the key functions. Its comparison compiles in this process, has
 * a forked child run Xlib for the reference, blanks the bytes Xlib leaves undefined, then compares
 * name, size and contents. Without Xlib's header the whole body is compiled out.
 */
#include "platform/x11/compose_table.h"

#include <gtest/gtest.h>

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/x11/xlib_compose.h"
#include "support/temp_dir.h"

namespace vajeh::x11 {
namespace {

namespace fs = std::filesystem;

// Set in the fixture and again in the forked child, so both sides read a compose file under the
// same locale.
constexpr const char* kLocale = "C.UTF-8";

// Gives an empty string for a file that cannot be opened, which ExpectAsXlibWritesIt reports as a
// missing table.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Xlib's own cache file for `compose`, as a player writes it (Xlib keeps
// none for root): a child of the test that becomes "nobody" when the test
// runs as root opens Xlib's input method in a fresh process.
std::string XlibCacheOf(const fs::path& compose, const TempDir& scratch) {
  // A folder for this call alone, so that the file found in it at the end is the one this child
  // wrote.
  const fs::path folder = scratch / ("xlib-" + std::to_string(std::rand()));
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_all);
  // Null when the test is not root, and also when there is no such user; the child then keeps the
  // identity it has.
  const passwd* nobody = geteuid() == 0 ? getpwnam("nobody") : nullptr;
  // The scratch folder is handed over as well as the new one inside it: the child has to pass
  // through the parent to reach its cache folder.
  if (nobody && (chown(scratch.path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0 ||
                 chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0))
    return "";
  // Forking keeps the changed user, environment and locale out of the test process.
  const pid_t child = fork();
  if (child == 0) {
    // The order matters: once setuid has given up root, the process may no longer change its
    // groups.
    if (nobody &&
        (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0))
      _exit(1);
    setenv("XCOMPOSEFILE", compose.c_str(), 1);
    setenv("XCOMPOSECACHE", folder.c_str(), 1);
    std::setlocale(LC_CTYPE, kLocale);
    // Selects Xlib's built-in input method, the one that reads compose files, whatever XMODIFIERS
    // says.
    XSetLocaleModifiers("@im=none");
    // Opening the input method is what makes Xlib write its cache. _exit skips the exit handlers
    // and buffered output the child inherited from the test runner. Status 1 means the user could
    // not be changed, 2 that no input method opened.
    _exit(XOpenIM(nullptr, nullptr, nullptr, nullptr) ? 0 : 2);
  }
  int status = 0;
  // Waiting for the child's end also guarantees that its file is complete before it is read. A
  // failed fork, a crash and a nonzero status all end in the empty string.
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return "";
  for (const auto& entry : fs::directory_iterator(folder)) return ReadAll(entry.path());
  return "";
}

// The bytes Xlib leaves as they happen to be in its memory: the first node,
// which nothing uses, and the padding of every node.
std::string WrittenPart(std::string table) {
  // Also keeps the two header reads below, at bytes 8 and 32, inside the string.
  if (table.size() < 48) return table;
  std::int32_t tree = 0, nodes = 0;
  std::memcpy(&tree, &table[8], 4);
  std::memcpy(&nodes, &table[32], 4);
  // A node takes 48 bytes and its padding is bytes 36 to 39. For node 2 the padding therefore
  // starts at tree + 2 * 48 + 36 = tree + 132.
  constexpr std::size_t kNode = 48, kPadding = 36;
  for (std::int32_t i = 0; i < nodes; ++i) {
    const std::size_t at = static_cast<std::size_t>(tree) + static_cast<std::size_t>(i) * kNode;
    // A node count larger than the data ends the loop here instead of writing past the string.
    if (at + kNode > table.size()) break;
    if (i == 0)
      std::memset(&table[at], 0, kNode);
    else
      std::memset(&table[at + kPadding], 0, 4);
  }
  return table;
}

class ComposeTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string because a later setlocale call may overwrite the text it returned. It
    // is stored before the first possible skip, since TearDown runs after a skipped SetUp too.
    previous_ = std::setlocale(LC_CTYPE, nullptr);
    if (!std::setlocale(LC_CTYPE, kLocale)) GTEST_SKIP() << kLocale << " is not installed";
    keys_ = XlibComposeKeys();
    if (!keys_.keysym) GTEST_SKIP() << "built without Xlib";
  }
  void TearDown() override { std::setlocale(LC_CTYPE, previous_.c_str()); }

  // A failed ASSERT leaves just this helper, so a caller looping over several files goes on to the
  // next one.
  void ExpectAsXlibWritesIt(const fs::path& compose) {
    SCOPED_TRACE(compose.string());
    const auto ours = CompileComposeTable(compose.string(), keys_);
    ASSERT_TRUE(ours.has_value());
    const std::string xlib = XlibCacheOf(compose, scratch_);
    ASSERT_FALSE(xlib.empty()) << "Xlib wrote no table";
    EXPECT_EQ(ours->name, ComposeCacheFileName(compose.string(), "UTF-8"));
    // Has to hold before the comparison below, which reads our bytes for as long as Xlib's last.
    ASSERT_EQ(ours->bytes.size(), xlib.size());
    // Only Xlib's side is blanked, so our table must itself hold zeros in the unused node and the
    // padding.
    const std::string expected = WrittenPart(xlib);
    const auto differs = std::mismatch(expected.begin(), expected.end(), ours->bytes.begin());
    EXPECT_EQ(differs.first, expected.end())
        << "first difference at byte " << (differs.first - expected.begin());
  }

  std::string previous_;
  ComposeKeys keys_;
  TempDir scratch_;
};

// Every UTF-8 locale's table the system has, Persian's among them, comes
// out byte for byte as Xlib's.
TEST_F(ComposeTableTest, EveryLocalesTableIsWrittenAsXlibWritesIt) {
  int tables = 0;
  for (const auto& entry : fs::directory_iterator("/usr/share/X11/locale")) {
    const fs::path compose = entry.path() / "Compose";
    // A folder such as fa_IR.UTF-8 has the extension ".UTF-8"; folders for other encodings, or
    // without a Compose file, are passed over.
    if (entry.path().extension() != ".UTF-8" || !fs::exists(compose)) continue;
    ExpectAsXlibWritesIt(compose);
    ++tables;
  }
  if (tables == 0) GTEST_SKIP() << "no compose tables installed";
}

// The corners of Xlib's reading: the locale's table taken in and then
// changed, modifiers, continued lines, escapes, a key alone for its
// character, and lines Xlib passes over part way through.
TEST_F(ComposeTableTest, ALineIsReadAsXlibReadsIt) {
  const fs::path compose = scratch_ / "Compose";
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // it is compiled. The last piece is given its length, 25, because a plain literal would stop at
  // the zero byte inside it; it also leaves the file without a final newline.
  std::ofstream(compose, std::ios::binary)
      << "# a player's own table\n"
         "include \"%L\"\n"
         "<Multi_key> <apostrophe> <e> : \"E!\" Eacute\n"
         "<Multi_key> <e> <e> : \"ee\"\n"
         "<dead_acute> <a> <x> : \"below a result\"\n"
         "<Multi_key> : \"at the top\"\n"
         "None <A> <B> : \"none\"\n"
         "! Ctrl <C> <D> : \"bang\"\n"
         "~Shift Alt <E> : \"tilde\"\n"
         "Shift ~Ctrl Meta Caps Lock <F> <G> : \"many\"\n"
         "<H> <I> : EuroSign\n"
         "<H> <J> : \"\\x41\\101\\7\\n\\t\\r\\\\\\\"\\q\"\n"
         "<H> <K> : \"\\0after\"\n"
         "<H> <L> : \"joined \\\nline\"\n"
         "<H> <M> \\\n <N> : \"across lines\"\n"
         "<H> <nosuchkey> : \"no such key\"\n"
         "<H> <O> : \"no such result key\" nosuchkey\n"
         "<H> <P> : \"unended\n"
         "<H> <Q> : \"\\xZ\"\n"
         "<H> <R> \"no colon\"\n"
         "Bogus <S> : \"no such modifier\"\n"
         "<1> <2> <3> <4> <5> <6> <7> <8> <9> <0> : \"ten keys\"\n"
         "<1> <2> <3> : \"three\" extra words\n"
         "include \"/nonexistent/Compose\"\n"
         "<T> include \"/nonexistent/%H\" <V> : \"after an include\"\n"
         "<U> <V> : \"first\" # said\n"
         "<U> <V> : \"second\"\n"
         "<W>:\"tight\"\t\n"
         "<U2022> <0x41> : \"by number\"\n"
         "<\xc3\xa9> : \"not a name\"\n"
         "<H> <X> : nosuchkeysym\n"
         "<H> <Y> : \"\xd8\xa2\" Eacute\n"
         "<H> <Z> : \"\"\n"
         "<H> <z> : \"ends without a line's end\"\n"
      << std::string("<H> <W> : \"a raw \0 in it\"", 25);
  ExpectAsXlibWritesIt(compose);
}

// What it cannot be sure of reading as Xlib does is left to Xlib.
TEST_F(ComposeTableTest, WhatItIsUnsureOfIsLeftToXlib) {
  struct Case {
    const char* what;
    std::string text;
  };
  for (const Case& c : {
           Case{"not UTF-8", "<a> <b> : \"\xff\"\n"},
           Case{"the locale folder", "include \"%S/en_US.UTF-8/Compose\"\n"},
           Case{"a lone %", "include \"abc%\"\n"},
           Case{"a folder included", "include \"/tmp\"\n"},
           Case{"longer than Xlib's buffer", "<a> <b> : \"" + std::string(300, 'x') + "\"\n"},
       }) {
    SCOPED_TRACE(c.what);
    const fs::path compose = scratch_ / "Compose";
    // Each case replaces the text of the one before in the same file.
    std::ofstream(compose, std::ios::binary | std::ios::trunc) << c.text;
    EXPECT_FALSE(CompileComposeTable(compose.string(), keys_).has_value());
  }
  // A missing file and a folder are refused by an empty result too, not by an exception.
  EXPECT_FALSE(CompileComposeTable("/nonexistent/Compose", keys_).has_value());
  EXPECT_FALSE(CompileComposeTable("/usr/share", keys_).has_value());
}

}  // namespace
}  // namespace vajeh::x11
#endif
