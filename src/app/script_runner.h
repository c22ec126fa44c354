#pragma once
// Plays a script of player actions and checks against a headless game, one
// command a line ("#" starts a comment):
//   tap-letter <letter>      the first shown letter button with that letter
//   tap-letter #<position>   the letters parent's child at position (from 0)
//   tap-placed <position>    the answer position (from 0, rows first)
//   tap-picker <position>    that answer position in the open letter picker
//   tap-level <n>            the level-select button of level n (from 1)
//   tap <name | a/b/c>       an object by name, or a path whose first part is
//                            a name and the rest direct children; the first
//                            shown object of that name wins
//   finger-down <name | path>   a finger goes down on the object's centre
//                            and stays there
//   finger-down-level <n>    ... on level n's button in the level select
//   finger-move <dx> <dy> [<seconds>]
//                            the finger down moves by dx, dy canvas units
//                            (x to the right, y up) over the seconds
//                            (default 0.2), a step each frame
//   finger-up                the finger lifts, then a frame for the layout
//   drag <name | path> <dx> <dy> [<seconds>]
//   drag-level <n> <dx> <dy> [<seconds>]
//                            finger-down, finger-move and finger-up: a swipe
//   wait <seconds>           run frames for that long (at most a week)
//   frames <n>               run n frames (at most a week's)
//   key <name>               a key: tab, shift-tab, enter, space, escape,
//                            backspace, left, right, up, down
//   set-pref <key> <n>       store a whole number in the preferences and save
//   dump                     print the object tree
//   log                      print the log
//   expect log "<line>"
//   expect scene <name>
//   expect board "<rows>"    the answer rows as the player sees them: each
//                            row's letters, "_" an empty slot, rows joined
//                            by "|" ("سلام|د___")
//   expect page <p>                 the level select's page (from 0)
//   expect unlocked <n> true|false  level n's button opens its level
//   expect label <name | path> "<text>"
//   expect active <name | path> true|false
//   expect focus <name | path>      the keyboard's focused button
//   expect pref <key> <value>   (value "none": the key is absent)
//   expect laid-out <name | path> true|false
//                            every shown child of the object's flex layout
//                            stands where a fresh layout would put it
// A tap presses the object's centre like a finger (what covers it gets the
// press) and then lets the frame after settle the layout. The first failed
// expectation or bad command ends the run, naming the script line.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "app/stepped_game.h"

namespace vajeh {

class ScriptRunner {
 public:
  ScriptRunner(SteppedGame& game, std::ostream& out, std::ostream& err);
  // 0 when every line ran and every expectation held, 1 otherwise. A line
  // longer than kMostLineBytes ends the run (a stream with no line breaks,
  // such as /dev/zero, would otherwise grow in memory without end).
  int Run(std::istream& script, const std::string& scriptName);
  static constexpr size_t kMostLineBytes = 64 * 1024;
  // One command line; empty when it ran and every expectation held, else
  // what went wrong.
  std::string RunLine(const std::string& line);
  // The object a tap command (tap-letter, tap-placed, tap-level, tap) names,
  // without tapping it: for a front end that presses it with a real finger.
  // Null with `error` set when there is none.
  engine::Object* TapTarget(const std::vector<std::string>& words, std::string& error);
  // Empty when a finger on the object's centre would press its button, else
  // why not (no button, hidden, covered), naming the object as `what`.
  std::string WhyNotTappable(engine::Object& object, const std::string& what) const;

 private:
  // Runs one command; an empty result means it succeeded.
  std::string RunCommand(const std::vector<std::string>& words);
  std::string Expect(const std::vector<std::string>& words);
  // The expectations of `expect`, by what they look at: the game as a whole
  // (one argument), the level select's locks, a preference, one object.
  std::string ExpectOfGame(const std::vector<std::string>& words);
  std::string ExpectUnlocked(const std::string& level, const std::string& wanted);
  std::string ExpectPref(const std::string& key, const std::string& wanted);
  std::string ExpectOfObject(const std::vector<std::string>& words);
  std::string TapObject(engine::Object& object, const std::string& what);
  // The targets of tap-letter, tap-placed and tap-picker.
  engine::Object* LevelTapTarget(const std::string& command, const std::string& arg,
                                 std::string& error);
  engine::Object* PickerTarget(int position, std::string& error);
  engine::Object* Find(const std::string& nameOrPath) const;
  // The finger commands; words are the whole command line.
  std::string Finger(const std::vector<std::string>& words);
  std::string FingerDown(const std::vector<std::string>& target);
  std::string FingerMove(const std::vector<std::string>& motion);
  std::string FingerUp();

  SteppedGame& game_;
  bool fingerDown_ = false;
  engine::Vec2 fingerAt_;
  std::ostream& out_;
  std::ostream& err_;
};

// Splits a script line into words; "double quoted" words may hold spaces and
// \" or \\. Sets `error` on an unclosed quote.
std::vector<std::string> SplitScriptLine(const std::string& line, std::string& error);

}  // namespace vajeh
