/*
 * Plays a text script against a stepped game: each line is split into words and the first word
 * picks the command. Commands answer with a string, empty for success and otherwise the reason for
 * failure; Run prints that reason with the script's name and line number and stops there. Taps,
 * keys and finger commands put input into the world and step it through the frames that handle it,
 * so one command has had its frames before the next begins. Expectations compare the state of the
 * world, the log or the preferences with the words given. The finger's state lasts from one
 * command to the next.
 */
#include "app/script_runner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "core/text.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/ui.h"
#include "hints/letter_select.h"
#include "layout/flex_layout.h"
#include "puzzle/board.h"
#include "puzzle/level.h"
#include "screens/levels.h"

namespace vajeh {
namespace {

// A week of game time: more than any window or countdown of the game.
constexpr int kLongestWaitSeconds = 7 * 24 * 60 * 60;
// 604,800 seconds at sixty frames each make 36,288,000, which fits an int with room to spare.
constexpr int kMostFrames = kLongestWaitSeconds * 60;

// Starts with one empty part, so the result has at least one and Find can use parts[0] unchecked.
// "a/b" gives a and b; "a/" gives a and an empty name.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts(1);
  for (char c : path) {
    if (c == '/')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

// An object with no label reads as empty text, the same as a label that shows nothing.
std::string LabelText(const engine::Object& object) {
  auto* label = object.GetComponentInChildren<engine::Label>(true);
  return label ? label->text : std::string();
}

// strtod, as the browser build's C++ library has no from_chars for doubles;
// the program never changes the C locale, so "." is the decimal point.
bool ParseNumber(const std::string& text, double& value) {
  // strtod by itself would also accept leading spaces, a sign, "inf" and "nan"; asking for a digit
  // or a point first keeps them out.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.'))
    return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  // The whole text has to be used up, so "2s" fails, and so does a lone ".", where strtod reads
  // nothing. "1e999" overflows to infinity and is refused by the last test.
  return end == text.c_str() + text.size() && std::isfinite(value);
}

// A number that may be negative (a drag to the left or down).
bool ParseSigned(const std::string& text, double& value) {
  // The rest goes through ParseNumber, which takes no sign of its own, so "--5" and a lone "-" are
  // refused.
  if (!text.empty() && text[0] == '-') {
    if (!ParseNumber(text.substr(1), value)) return false;
    value = -value;
    return true;
  }
  return ParseNumber(text, value);
}

// A drag longer than this is no swipe.
constexpr double kLongestDragSeconds = 60;
constexpr float kDefaultDragSeconds = 0.2f;

// Reads a whole number from 0 up. from_chars accepts a minus sign, hence the test for value >= 0,
// and reports a number too big for an int through ec. On false, value may have been changed
// already ("3x" leaves 3), so callers use it only after true.
bool ParseIndex(const std::string& text, int& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value >= 0 && !text.empty();
}

}  // namespace

// Splits at spaces, tabs and carriage returns, the last so that files with Windows line ends work.
// A quote opens a quoted word only where a word begins: tap "a b" gives the words tap and a b,
// while a"b keeps its quote as a plain character. The error is set but not cleared here, so pass
// in an empty one; an empty list alone cannot tell a bad line from a blank one.
std::vector<std::string> SplitScriptLine(const std::string& line, std::string& error) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size()) c = line[i++];
        word += c;
      }
      if (!closed) {
        error = "unclosed quote";
        return {};
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        word += line[i++];
    }
    // A pair of quotes with nothing between them still counts as a word, which lets a script
    // expect an empty label.
    words.push_back(std::move(word));
  }
  return words;
}

// The game and both streams are kept by reference and must outlive the runner. What dump and log
// print goes to out, and the failures Run reports go to err.
ScriptRunner::ScriptRunner(SteppedGame& game, std::ostream& out, std::ostream& err)
    : game_(game), out_(out), err_(err) {}

namespace {

// std::getline that reads at most `most` bytes of a line; false at the end
// of the stream, and `tooLong` when the line went past `most`.
bool ReadLine(std::istream& in, std::string& line, size_t most, bool& tooLong) {
  line.clear();
  tooLong = false;
  std::streambuf* buffer = in.rdbuf();
  for (;;) {
    // Kept as an int until it has been compared with eof: narrowed to a char first, the byte 0xFF
    // could pass for the end of the stream.
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      // A last line without a newline still counts; the call after it finds nothing and returns
      // false.
      return !line.empty();
    }
    if (c == '\n') return true;
    // Tested after the newline, so a line of exactly `most` bytes is accepted. Once a line is too
    // long its remaining bytes stay unread in the stream, so the caller has to stop rather than
    // ask for the next line.
    if (line.size() == most) {
      tooLong = true;
      return true;
    }
    line.push_back(static_cast<char>(c));
  }
}

}  // namespace

int ScriptRunner::Run(std::istream& script, const std::string& scriptName) {
  std::string line;
  int number = 0;
  bool tooLong = false;
  while (ReadLine(script, line, kMostLineBytes, tooLong)) {
    // Counted before blank lines and comments are skipped, so the number in a message matches the
    // line in the script.
    ++number;
    if (tooLong) {
      err_ << scriptName << ":" << number << ": a line longer than " << kMostLineBytes
           << " bytes\n";
      return 1;
    }
    size_t first = line.find_first_not_of(" \t\r");
    // A # starts a comment only as the first thing on a line; further along it is part of a word,
    // as in tap-letter #2.
    if (first == std::string::npos || line[first] == '#') continue;
    std::string error;
    std::vector<std::string> words = SplitScriptLine(line, error);
    // RunCommand reads words[0] unchecked. The line has something other than a blank by now, and
    // SplitScriptLine skips the same three blanks, so without an error there is at least one word.
    if (error.empty()) error = RunCommand(words);
    if (!error.empty()) {
      err_ << scriptName << ":" << number << ": " << error << "\n  " << line << "\n";
      return 1;
    }
  }
  return 0;
}

engine::Object* ScriptRunner::Find(const std::string& nameOrPath) const {
  std::vector<std::string> parts = SplitPath(nameOrPath);
  engine::Object* at = nullptr;
  // The first round accepts shown objects only and the second takes hidden ones too, so a shown
  // object wins over a hidden namesake even when that one is under an earlier root. Within a round
  // the first match stays.
  for (bool shownOnly : {true, false})
    for (engine::Object* root : game_.world().Roots())
      if (!at) at = root->FindDescendant(parts[0], shownOnly);
  // The later parts are followed from that one match. If it lacks the child named, the result is
  // null, even when another object with the same first name has such a child.
  for (size_t i = 1; at && i < parts.size(); ++i) at = at->FindChild(parts[i]);
  return at;
}

// Gives the reason a tap on the object would miss, or an empty string. It asks the world which
// button lies at the object's center and compares that with the button the object belongs to, so a
// script cannot press what a player could not reach.
std::string ScriptRunner::WhyNotTappable(engine::Object& object, const std::string& what) const {
  engine::Vec2 center = object.WorldCenter();
  engine::Button* wanted = nullptr;
  // Climbs to the nearest button, starting with the object itself, so a script may name the label
  // or picture inside a button.
  for (engine::Object* o = &object; o && !wanted; o = o->parent())
    wanted = o->GetComponent<engine::Button>();
  if (!wanted) return what + " has no button";
  if (game_.world().ButtonAt(center) != wanted)
    return what + " cannot be tapped: it is hidden or covered at (" + std::to_string(center.x) +
           ", " + std::to_string(center.y) + ")";
  return {};
}

std::string ScriptRunner::TapObject(engine::Object& object, const std::string& what) {
  // With a reason not to tap, the game is neither pressed nor stepped and stays as it was.
  if (std::string why = WhyNotTappable(object, what); !why.empty()) return why;
  game_.Tap(object);
  game_.Step();  // the layout follows one frame after a change
  return {};
}

// Turns the argument of a tap on the level scene into an object. For tap-placed and tap-picker it
// is an answer position counted from 0; for tap-letter it is the letter itself, or # and a
// position in the letter pool. Whether the object can be reached is left to TapObject.
engine::Object* ScriptRunner::LevelTapTarget(const std::string& command, const std::string& arg,
                                             std::string& error) {
  auto fail = [&](std::string why) -> engine::Object* {
    error = std::move(why);
    return nullptr;
  };
  Level* level = game_.world().FindComponent<Level>();
  if (!level || !level->GetLettersParent() || !level->GetAnswerParent())
    return fail("no level in this scene");
  const Board board = Board::Read(*level);
  int position = 0;
  if (command == "tap-placed" || command == "tap-picker") {
    if (!ParseIndex(arg, position)) return fail("not an answer position: " + arg);
    // Handed over before the bounds test below, as the picker has its own count of positions.
    if (command == "tap-picker") return PickerTarget(position, error);
    if (position >= static_cast<int>(board.cells.size()))
      return fail("answer position " + arg + " is past the last slot");
    const Board::Cell& cell = board.cells[static_cast<size_t>(position)];
    if (!cell.placed) return fail("answer position " + arg + " holds no placed letter");
    return cell.object;
  }
  // #0 is the first button of the pool. A lone "#" is too short for this form and is looked for as
  // a letter.
  if (arg.size() > 1 && arg[0] == '#') {
    if (!ParseIndex(arg.substr(1), position) || position >= static_cast<int>(board.pool.size()))
      return fail("no letter button at position " + arg.substr(1));
    return board.pool[static_cast<size_t>(position)].object;
  }
  // Both sides are normalized before they are compared. Of several shown buttons with the same
  // letter the first in the pool is taken; the # form reaches the others.
  std::string wanted = NormalizeChar(arg);
  for (const Board::Tile& tile : board.pool)
    if (tile.object->activeInHierarchy() && tile.object->GetComponent<engine::Button>() &&
        NormalizeChar(LabelText(*tile.object)) == wanted)
      return tile.object;
  return fail("no shown letter button with " + arg);
}

engine::Object* ScriptRunner::PickerTarget(int position, std::string& error) {
  LetterSelect* picker = game_.world().FindComponent<LetterSelect>();
  // A picker can be in the scene without being open, so it also has to be shown and to have made
  // its copy of the answer.
  if (!picker || !picker->object().activeInHierarchy() || !picker->spawnedAnswer) {
    error = "the letter picker is not open";
    return nullptr;
  }
  // Picture i of the picker's copy is answer position i.
  std::vector<engine::Picture*> pictures;
  picker->spawnedAnswer->GetComponentsInChildren(pictures, true);
  if (position >= static_cast<int>(pictures.size())) {
    error = "the letter picker has no answer position " + std::to_string(position);
    return nullptr;
  }
  return &pictures[static_cast<size_t>(position)]->object();
}

// Finds what a tap command is aimed at without pressing it. RunCommand taps the result, and
// FingerDown uses it to put a finger on a level button. On null the error says why.
engine::Object* ScriptRunner::TapTarget(const std::vector<std::string>& words, std::string& error) {
  auto fail = [&](std::string why) -> engine::Object* {
    error = std::move(why);
    return nullptr;
  };
  if (words.empty()) return fail("no command");
  const std::string& command = words[0];
  if (command == "tap-letter" || command == "tap-placed" || command == "tap-picker") {
    if (words.size() != 2) return fail(command + " takes 1 argument(s)");
    return LevelTapTarget(command, words[1], error);
  }
  if (command == "tap-level") {
    if (words.size() != 2) return fail(command + " takes 1 argument(s)");
    Levels* levels = game_.world().FindComponent<Levels>();
    if (!levels) return fail("no level select in this scene");
    int number = 0;
    // Level buttons are counted from 1 and the list from 0, so "3" means levels[2]. ParseIndex
    // lets 0 through, which would reach index -1 without the test for number < 1.
    if (!ParseIndex(words[1], number) || number < 1 ||
        number > static_cast<int>(levels->levels.size()))
      return fail("no level button " + words[1]);
    engine::Object* button = levels->levels[static_cast<size_t>(number - 1)].get();
    if (!button) return fail("level button " + words[1] + " is gone");
    return button;
  }
  if (command == "tap") {
    if (words.size() != 2) return fail(command + " takes 1 argument(s)");
    engine::Object* target = Find(words[1]);
    if (!target) return fail("no object " + words[1]);
    return target;
  }
  return fail("not a tap: " + command);
}

// Runs one line and returns the failure instead of printing it. Unlike in Run, a blank line is an
// error here, and a line starting with # is looked up as a command.
std::string ScriptRunner::RunLine(const std::string& line) {
  std::string error;
  std::vector<std::string> words = SplitScriptLine(line, error);
  if (!error.empty()) return error;
  if (words.empty()) return "an empty line";
  return RunCommand(words);
}

std::string ScriptRunner::RunCommand(const std::vector<std::string>& words) {
  const std::string& command = words[0];
  size_t args = words.size() - 1;
  if (command == "tap-letter" || command == "tap-placed" || command == "tap-picker" ||
      command == "tap-level" || command == "tap") {
    std::string error;
    engine::Object* target = TapTarget(words, error);
    if (!target) return error;
    // words[1] can be read here, since TapTarget returns an object only after checking that there
    // are exactly two words.
    const std::string what = command == "tap-letter"   ? "letter button " + words[1]
                             : command == "tap-placed" ? "answer position " + words[1]
                             : command == "tap-picker" ? "picker position " + words[1]
                             : command == "tap-level"  ? "level button " + words[1]
                                                       : words[1];
    return TapObject(*target, what);
  }
  // rfind at position 0 tests for a leading "finger-". A name such as finger-left therefore
  // reaches Finger as well, which turns it down as unknown.
  if (command.rfind("finger-", 0) == 0 || command == "drag" || command == "drag-level")
    return Finger(words);
  if (command == "wait") {
    double seconds = 0;
    // "inf", "nan" and huge numbers parse as numbers but are no time to run.
    if (args != 1 || !ParseNumber(words[1], seconds) || !std::isfinite(seconds) ||
        seconds > kLongestWaitSeconds)
      return "wait takes a number of seconds from 0 to " + std::to_string(kLongestWaitSeconds);
    game_.RunFor(static_cast<float>(seconds));
    return {};
  }
  if (command == "frames") {
    int frames = 0;
    // The bound keeps a mistyped count from holding the script up for hours; ParseIndex has
    // already refused negative numbers.
    if (args != 1 || !ParseIndex(words[1], frames) || frames > kMostFrames)
      return "frames takes a whole number from 0 to " + std::to_string(kMostFrames);
    for (int i = 0; i < frames; ++i) game_.Step();
    return {};
  }
  if (command == "key") {
    static const std::pair<const char*, engine::Key> kKeys[] = {
        {"tab", engine::Key::Tab},       {"shift-tab", engine::Key::BackTab},
        {"enter", engine::Key::Enter},   {"space", engine::Key::Space},
        {"escape", engine::Key::Escape}, {"backspace", engine::Key::Backspace},
        {"left", engine::Key::Left},     {"right", engine::Key::Right},
        {"up", engine::Key::Up},         {"down", engine::Key::Down}};
    if (args != 1) return "key takes one key name";
    for (const auto& [name, key] : kKeys) {
      if (words[1] != name) continue;
      game_.world().QueueKey(key);
      // The key's frame, then one for the layout to settle, as after a tap.
      game_.Step();
      game_.Step();
      return {};
    }
    return "no key " + words[1];
  }
  if (command == "set-pref") {
    int value = 0;
    if (args != 2 || !ParseIndex(words[2], value)) return "set-pref takes a key and a whole number";
    // Stored as a whole number and saved at once, so text cannot be set this way, nor a negative
    // number.
    game_.prefs().SetInt(words[1], value);
    game_.prefs().Save();
    return {};
  }
  if (command == "dump") {
    out_ << game_.Dump();
    return {};
  }
  if (command == "log") {
    for (const auto& line : game_.log().Lines())
      out_ << "[" << engine::LogLevelName(line.level) << "] " << line.text << "\n";
    return {};
  }
  if (command == "expect") return Expect(words);
  return "unknown command " + command;
}

// Checks the number of arguments and passes on to the three finger steps. A drag is those steps in
// a row: drag Board -120 0 0.5 puts the finger on Board, moves it 120 units left over half a
// second and lifts it.
std::string ScriptRunner::Finger(const std::vector<std::string>& words) {
  const std::string& command = words[0];
  const std::vector<std::string> rest(words.begin() + 1, words.end());
  if (command == "finger-down" || command == "finger-down-level") {
    if (rest.size() != 1) return command + " takes 1 argument(s)";
    return FingerDown(words);
  }
  if (command == "finger-move") return FingerMove(rest);
  if (command == "finger-up") {
    if (!rest.empty()) return "finger-up takes no argument";
    return FingerUp();
  }
  if (command == "drag" || command == "drag-level") {
    if (rest.size() < 3 || rest.size() > 4)
      return command + " takes a target, dx, dy and perhaps seconds";
    const std::string down = command == "drag" ? "finger-down" : "finger-down-level";
    if (std::string error = FingerDown({down, rest[0]}); !error.empty()) return error;
    if (std::string error = FingerMove({rest.begin() + 1, rest.end()}); !error.empty()) {
      // Lifted even though the move failed, or fingerDown_ would stay set and the next finger-down
      // would be refused. The result is dropped because the move's error is the one to report.
      FingerUp();
      return error;
    }
    return FingerUp();
  }
  return "unknown command " + command;
}

// Asks less than a tap does: the target has to be shown, but needs no button and may be covered.
std::string ScriptRunner::FingerDown(const std::vector<std::string>& words) {
  if (fingerDown_) return "a finger is down already (finger-up first)";
  std::string error;
  engine::Object* target =
      words[0] == "finger-down-level" ? TapTarget({"tap-level", words[1]}, error) : Find(words[1]);
  // Find leaves the error empty while TapTarget fills it, so an empty one means the name was not
  // found.
  if (!target) return error.empty() ? "no object " + words[1] : error;
  if (!target->activeInHierarchy()) return words[1] + " is hidden";
  // Moves start from this point and the release happens at the last one reached, wherever the
  // target itself goes in the meantime.
  fingerAt_ = target->WorldCenter();
  fingerDown_ = true;
  game_.world().QueuePointerDown(fingerAt_);
  game_.Step();
  return {};
}

std::string ScriptRunner::FingerMove(const std::vector<std::string>& motion) {
  if (!fingerDown_) return "no finger is down (finger-down first)";
  double dx = 0, dy = 0, seconds = kDefaultDragSeconds;
  if (motion.size() < 2 || motion.size() > 3 || !ParseSigned(motion[0], dx) ||
      !ParseSigned(motion[1], dy) || (motion.size() == 3 && !ParseNumber(motion[2], seconds)) ||
      seconds > kLongestDragSeconds)
    return "finger-move takes dx, dy (canvas units) and perhaps seconds up to " +
           std::to_string(static_cast<int>(kLongestDragSeconds));
  // With sixty frames a second the default 0.2 seconds makes 12 steps. A time of 0 still gets one
  // step, so the whole distance is covered in a single frame and the division below is never by
  // zero.
  const int steps = std::max(1, static_cast<int>(std::lround(seconds / SteppedGame::kFrame)));
  const engine::Vec2 from = fingerAt_;
  for (int i = 1; i <= steps; ++i) {
    const float done = static_cast<float>(i) / steps;
    // Worked out from the starting point each time rather than added to the last one, so rounding
    // errors do not pile up and the final step, where done is 1, covers the full distance. A dx of
    // -120 in 12 steps goes to -10, -20 and so on down to -120.
    fingerAt_ = {from.x + static_cast<float>(dx) * done, from.y + static_cast<float>(dy) * done};
    game_.world().QueuePointerMove(fingerAt_);
    game_.Step();
  }
  return {};
}

// Releases where the last move ended, or where the finger came down if there was none.
std::string ScriptRunner::FingerUp() {
  if (!fingerDown_) return "no finger is down (finger-down first)";
  fingerDown_ = false;
  game_.world().QueuePointerUp(fingerAt_);
  game_.Step();
  game_.Step();  // the layout follows one frame after a change
  return {};
}

std::string ScriptRunner::Expect(const std::vector<std::string>& words) {
  if (words.size() < 3) return "expect what?";
  const std::string& kind = words[1];
  // These kinds check their own number of words, most of them before they compare; the kinds below
  // all need exactly two arguments, as in expect active Menu true.
  if (kind == "log" || kind == "focus" || kind == "scene" || kind == "page" || kind == "board")
    return ExpectOfGame(words);
  if (words.size() != 4) return "expect " + kind + " takes two arguments";
  if (kind == "unlocked") return ExpectUnlocked(words[2], words[3]);
  if (kind == "pref") return ExpectPref(words[2], words[3]);
  return ExpectOfObject(words);
}

std::string ScriptRunner::ExpectOfGame(const std::vector<std::string>& words) {
  const std::string& kind = words[1];
  if (kind == "log") {
    if (words.size() != 3) return "expect log takes one quoted line";
    return game_.log().Contains(words[2]) ? std::string()
                                          : "the log has no line \"" + words[2] + "\"";
  }
  if (kind == "focus") {
    if (words.size() != 3) return "expect focus takes one name or path";
    engine::Button* focused = game_.world().focus().focused();
    engine::Object* wanted = Find(words[2]);
    // Compares the objects and not their names, so a namesake of the focused one does not pass. A
    // name that is not found gives null, which matches no focus, not even when nothing has it.
    if (focused && &focused->object() == wanted) return {};
    return "the focus is on " + (focused ? focused->object().name : std::string("nothing")) +
           ", not " + words[2];
  }
  if (kind == "scene") {
    if (words.size() != 3) return "expect scene takes one scene name";
    const std::string& active = game_.world().activeSceneName();
    return active == words[2] ? std::string() : "the scene is " + active + ", not " + words[2];
  }
  if (kind == "board") {
    Level* level = game_.world().FindComponent<Level>();
    if (!level) return "no level in this scene";
    if (words.size() != 3) return "expect board takes one quoted line of rows";
    std::string rows = Board::Read(*level).RowsText();
    return rows == words[2] ? std::string()
                            : "the board reads \"" + rows + "\", not \"" + words[2] + "\"";
  }
  if (kind == "page") {
    Levels* levels = game_.world().FindComponent<Levels>();
    if (!levels) return "no level select in this scene";
    int page = 0;
    if (words.size() != 3 || !ParseIndex(words[2], page))
      return "expect page takes a page number (from 0)";
    // Pages are counted from 0 here, though level buttons are counted from 1.
    return levels->currentPage == page
               ? std::string()
               : "the level select shows page " + std::to_string(levels->currentPage) + ", not " +
                     words[2];
  }
  return "unknown expectation " + kind;
}

std::string ScriptRunner::ExpectUnlocked(const std::string& level, const std::string& wanted) {
  Levels* levels = game_.world().FindComponent<Levels>();
  if (!levels) return "no level select in this scene";
  int number = 0;
  if (!ParseIndex(level, number) || number < 1 || number > static_cast<int>(levels->levels.size()))
    return "no level button " + level;
  if (wanted != "true" && wanted != "false") return "expect unlocked takes true or false";
  engine::Object* button = levels->levels[static_cast<size_t>(number - 1)].get();
  auto* tap = button ? button->GetComponent<engine::Button>() : nullptr;
  // Read from the button's behavior: a level counts as unlocked when a tap on it would call
  // something. A button object that is gone, or has no Button on it, counts as locked.
  bool unlocked = tap && tap->listenerCount() > 0;
  return unlocked == (wanted == "true")
             ? std::string()
             : "level " + level + " is " + (unlocked ? "unlocked" : "locked");
}

std::string ScriptRunner::ExpectPref(const std::string& key, const std::string& wanted) {
  engine::PreferenceStore& prefs = game_.prefs();
  // Stands for a key that is not there, so expect pref KEY none checks that nothing was stored.
  std::string actual = "none";
  if (prefs.HasKey(key)) {
    // A fallback that real text is unlikely to equal: getting it back for a key that exists is
    // taken to mean the value is no text, and it is read as a number. The comparison is between
    // texts, so a stored 5 does not match "05".
    const std::string notText = "\x01";
    actual = prefs.GetString(key, notText);
    if (actual == notText) actual = std::to_string(prefs.GetInt(key));
  }
  return actual == wanted ? std::string() : "pref " + key + " is " + actual + ", not " + wanted;
}

std::string ScriptRunner::ExpectOfObject(const std::vector<std::string>& words) {
  const std::string& kind = words[1];
  engine::Object* target = Find(words[2]);
  // A missing object fails even when the script expects active to be false: hidden is not the same
  // as absent. Find does return hidden objects, so that expectation can hold.
  if (!target) return "no object " + words[2];
  if (kind == "label") {
    std::string actual = LabelText(*target);
    return actual == words[3] ? std::string()
                              : words[2] + " shows \"" + actual + "\", not \"" + words[3] + "\"";
  }
  if (kind == "active") {
    if (words[3] != "true" && words[3] != "false") return "expect active takes true or false";
    // Looks at the whole chain of parents, so an object that is on under a hidden parent counts as
    // hidden.
    bool shown = target->activeInHierarchy();
    return shown == (words[3] == "true")
               ? std::string()
               : words[2] + " is " + (shown ? "shown" : "hidden") + ", not " + words[3];
  }
  if (kind == "laid-out") {
    if (words[3] != "true" && words[3] != "false") return "expect laid-out takes true or false";
    // The layout has to be on the named object itself; one on a parent or child is not looked for.
    auto* layout = target->GetComponent<FlexLayout>();
    if (!layout) return words[2] + " has no flex layout";
    bool laidOut = layout->IsLaidOut();
    return laidOut == (words[3] == "true")
               ? std::string()
               : words[2] + (laidOut ? " is laid out" : " has children out of their places");
  }
  return "unknown expectation " + kind;
}

}  // namespace vajeh
