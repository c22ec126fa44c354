#pragma once
// The level pack: content/levels.json read into level records, and the check
// that keeps a broken or unwinnable level from shipping.
//
// levels.json is {"levels":[{"clue","answer","reason","letterButtons"}, ...]};
// a level's number is its position in the list, counting from 1. Two members
// are optional: "title", the name the win panel shows in place of the answer
// (written as a reader expects it, zero-width non-joiner and all), and
// "alsoClose", a list of near answers that earn a "nearly" toast.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Resources;
}

namespace vajeh {

struct LevelData {
  std::string clue;
  std::string answer;
  std::string reason;
  int letterButtons = 12;
  int number = 0;                      // 1 for the first level
  std::string title;                   // empty: the win panel shows the answer
  std::vector<std::string> alsoClose;  // near answers, as the player would spell them
  // The first filler letters of the pool, in this order: distinct alphabet
  // letters none of which is the answer's; empty: every filler is drawn.
  std::string decoys;
};

struct LevelPack {
  std::vector<LevelData> levels;
};

// The outcome of checking a pack. Each fault and each warning is one line
// "<file>: level <n>: <what is wrong>" (without the level part when the fault
// is the file's as a whole). `pack` holds the levels as read; it is only fit
// to play when there are no faults.
struct PackReport {
  std::vector<std::string> faults;
  std::vector<std::string> warnings;
  LevelPack pack;
  bool ok() const { return faults.empty(); }
};

// The letter-button counts the level screen has rows for.
inline constexpr int kLetterButtonChoices[] = {12, 14, 16};

// The longest clue or explanation, in characters: longer ones no longer fit
// the level screen or the win panel.
inline constexpr size_t kMaxTextLetters = 500;

// Checks the text of a levels.json. Faults: text that is not JSON or not of
// the pack's shape; a level with no answer or an empty one; more answer
// letters than letter buttons; a leading, trailing or doubled space; Arabic
// yeh or kaf, a zero-width or directional mark, a control character, a
// variation selector, a diacritic, a combining mark that joins no letter, or
// any other character the hints' letter normalisation changes or drops,
// alone or with its neighbours; a letterButtons other than 12, 14 or 16; two
// levels with one answer; a missing or empty clue or explanation, or one
// longer than kMaxTextLetters. Warnings: answer letters outside the 33-letter
// alphabet, a clue that holds its own answer as a word, two answers of the
// same letters in another order.
// A "title" that is not text, an "alsoClose" that is not a list of texts, a
// near answer that is the answer itself or needs a letter that neither the
// answer nor the decoys offer (it would show only by a lucky draw), a title,
// clue or explanation with a hamza above (U+0654; the pack writes «ه‌ی»), and
// "decoys" that is not text, holds a letter outside the alphabet, one twice,
// one of the answer's or more letters than the buttons left over are faults;
// an empty title, a near answer whose words do not fit the answer's slots (so
// the player can never spell it) and two answers of the same letters and word
// lengths (each level's letters spell the other's answer) are warnings.
PackReport CheckLevelPack(std::string_view jsonText, const std::string& fileName);

// Thrown when the pack cannot be played; what() is every fault, one a line.
class PackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads "levels.json" from the packaged resources and checks it. Warnings go
// to `warnings` when given; a fault throws PackError. `fileName` is the name
// the messages use for the file.
LevelPack LoadLevelPack(engine::Resources& resources, const std::string& fileName = "levels.json",
                        std::vector<std::string>* warnings = nullptr);

// Every message of a report, faults first, one a line.
std::string FormatReport(const PackReport& report);

}  // namespace vajeh
