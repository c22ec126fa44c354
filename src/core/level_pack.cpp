#include "core/level_pack.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "core/alphabet.h"
#include "core/text.h"
#include "engine/resources.h"

namespace vajeh {
namespace {

using Json = nlohmann::json;

std::string CodePointName(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

// Invisible marks that shape or steer text but are no letter a player could
// tap: the joiners, the direction marks, embeddings and isolates, and the
// byte-order mark.
bool IsInvisibleMark(char32_t c) {
  return c == 0x061C || c == 0x00AD || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
         (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// Control characters (C0, DEL and C1): nothing a letter button can show.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Variation selectors only choose how the character before them is drawn.
bool IsVariationSelector(char32_t c) {
  return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

// Harakat, tanwin, shadda, sukun and the superscript alef: the answer is
// spelled with bare letters, as on the buttons.
bool IsDiacritic(char32_t c) { return (c >= 0x064B && c <= 0x0652) || c == 0x0670; }

// Clue and answer compared as words: a zero-width non-joiner inside the clue
// separates like a space (رنگین‌کمان holds the answer رنگین کمان).
std::u32string AsWords(std::string_view text) {
  std::u32string words = ToCodePoints(text);
  for (char32_t& c : words)
    if (c == 0x200C) c = U' ';
  return words;
}

// The word stands on its own: no letter joins it on either side, so ماهی does
// not hold ماه but ماه‌ها does.
bool HoldsAsWord(const std::u32string& text, const std::u32string& word) {
  for (size_t at = text.find(word); at != std::u32string::npos; at = text.find(word, at + 1)) {
    size_t end = at + word.size();
    if ((at == 0 || !IsLetter(text[at - 1])) && (end == text.size() || !IsLetter(text[end])))
      return true;
  }
  return false;
}

class Checker {
 public:
  explicit Checker(const std::string& fileName) : fileName_(fileName) {}

  void FileFault(const std::string& what) { report_.faults.push_back(fileName_ + ": " + what); }
  void Fault(int level, const std::string& what) { report_.faults.push_back(Prefix(level) + what); }
  void Warning(int level, const std::string& what) {
    report_.warnings.push_back(Prefix(level) + what);
  }

  void CheckLevel(const Json& entry, int number) {
    if (!entry.is_object()) {
      Fault(number, "is not a JSON object");
      return;
    }
    LevelData level;
    level.number = number;
    level.clue = ReadText(entry, "clue", "clue", number);
    level.reason = ReadText(entry, "reason", "explanation (\"reason\")", number);
    ReadLetterButtons(entry, level);
    ReadTitle(entry, level);
    ReadAlsoClose(entry, level);
    ReadDecoys(entry, level);
    if (auto answer = entry.find("answer"); answer == entry.end()) {
      Fault(number, "has no answer");
    } else if (!answer->is_string()) {
      Fault(number, "answer is not text");
    } else if (answer->get_ref<const std::string&>().empty()) {
      Fault(number, "answer is empty");
    } else {
      level.answer = answer->get<std::string>();
      CheckAnswer(level);
      CheckDecoys(level);
      CheckNearAnswers(level);
      if (!level.clue.empty() && HoldsAsWord(AsWords(level.clue), AsWords(level.answer)))
        Warning(number, "clue holds its own answer \"" + level.answer + "\"");
    }
    report_.pack.levels.push_back(std::move(level));
  }

  PackReport Finish() { return std::move(report_); }

 private:
  std::string Prefix(int level) const {
    return fileName_ + ": level " + std::to_string(level) + ": ";
  }

  std::string ReadText(const Json& entry, const char* member, const std::string& shownName,
                       int number) {
    auto it = entry.find(member);
    if (it == entry.end()) {
      Fault(number, "has no " + shownName);
      return {};
    }
    if (!it->is_string()) {
      Fault(number, std::string(member) + " is not text");
      return {};
    }
    std::string text = it->get<std::string>();
    std::u32string codePoints = ToCodePoints(text);
    bool blank = true;
    for (char32_t c : codePoints)
      if (!IsUnicodeWhiteSpace(c) && !IsInvisibleMark(c)) blank = false;
    CheckHamzaAbove(codePoints, shownName, number);
    if (blank) {
      Fault(number, shownName + " is empty");
    } else if (codePoints.size() > kMaxTextLetters) {
      Fault(number, shownName + " has " + std::to_string(codePoints.size()) +
                        " characters; at most " + std::to_string(kMaxTextLetters) +
                        " fit on the screen");
    }
    return text;
  }

  void ReadLetterButtons(const Json& entry, LevelData& level) {
    auto it = entry.find("letterButtons");
    if (it == entry.end()) return;
    bool whole = it->is_number_integer() || it->is_number_unsigned();
    long long value = whole ? it->get<long long>() : 0;
    bool offered = false;
    for (int choice : kLetterButtonChoices) offered = offered || value == choice;
    if (!whole || !offered) {
      Fault(level.number, "letterButtons must be 12, 14 or 16, not " + it->dump());
      return;
    }
    level.letterButtons = static_cast<int>(value);
  }

  void ReadTitle(const Json& entry, LevelData& level) {
    auto it = entry.find("title");
    if (it == entry.end()) return;
    if (!it->is_string()) {
      Fault(level.number, "title is not text");
      return;
    }
    level.title = it->get<std::string>();
    CheckHamzaAbove(ToCodePoints(level.title), "title", level.number);
    if (Normalize(level.title).empty()) Warning(level.number, "title is empty");
  }

  void ReadAlsoClose(const Json& entry, LevelData& level) {
    auto it = entry.find("alsoClose");
    if (it == entry.end()) return;
    if (!it->is_array()) {
      Fault(level.number, "alsoClose is not a list of words");
      return;
    }
    for (const Json& word : *it) {
      if (!word.is_string()) {
        Fault(level.number, "alsoClose holds " + word.dump() + ", which is not text");
        continue;
      }
      level.alsoClose.push_back(word.get<std::string>());
    }
  }

  // The pack writes the ezafe after heh as «ه‌ی» (شاهنامه‌ی); a hamza above
  // (شاهنامهٔ) is the one spelling of it the pack keeps out, so that every
  // text reads alike.
  void CheckHamzaAbove(const std::u32string& text, const std::string& shownName, int number) {
    if (text.find(U'\u0654') != std::u32string::npos)
      Fault(number, shownName + " holds a hamza above (U+0654); write \"ه‌ی\" for the ezafe");
  }

  void ReadDecoys(const Json& entry, LevelData& level) {
    auto it = entry.find("decoys");
    if (it == entry.end()) return;
    if (!it->is_string()) {
      Fault(level.number, "decoys is not text");
      return;
    }
    level.decoys = it->get<std::string>();
  }

  // Decoys are filler the maker chose: the same rules as drawn filler hold
  // (distinct alphabet letters, none of the answer's), and they must leave
  // room for nothing but themselves on the buttons beside the answer.
  void CheckDecoys(const LevelData& level) {
    if (level.decoys.empty()) return;
    std::vector<std::string> answerLetters = SplitLetters(level.answer);
    std::erase(answerLetters, std::string(" "));
    std::vector<std::string> decoys = SplitLetters(level.decoys);
    std::set<std::string> seen;
    for (const std::string& letter : decoys) {
      std::string quoted = "\"" + letter + "\"";
      if (!IsAlphabetLetter(letter))
        Fault(level.number, "decoy " + quoted + " is not one of the 33 alphabet letters");
      else if (!seen.insert(letter).second)
        Fault(level.number, "decoy " + quoted + " is given twice");
      else if (std::find(answerLetters.begin(), answerLetters.end(), letter) != answerLetters.end())
        Fault(level.number, "decoy " + quoted + " is a letter of the answer");
    }
    size_t buttons = static_cast<size_t>(level.letterButtons);
    size_t room = buttons > answerLetters.size() ? buttons - answerLetters.size() : 0;
    if (decoys.size() > room)
      Fault(level.number, std::to_string(decoys.size()) + " decoys but room for " +
                              std::to_string(room) + " beside the answer on " +
                              std::to_string(level.letterButtons) + " letter buttons");
  }

  // The letters a near answer needs that the answer and the decoys do not
  // offer between them, in the near answer's order.
  static std::string MissingLetters(const std::string& word, const LevelData& level) {
    std::map<std::string, int> offered;
    for (const std::string& letter : SplitLetters(level.answer + level.decoys)) ++offered[letter];
    std::string missing;
    for (const std::string& letter : SplitLetters(word))
      if (letter != " " && offered[letter]-- <= 0) missing += letter;
    return missing;
  }

  // The letters of each word, as the answer rows hold them: a near answer
  // can only be spelled when its words have the answer's letter counts.
  static std::vector<size_t> WordLengths(const std::string& text) {
    std::vector<size_t> lengths(1, 0);
    for (char32_t c : ToCodePoints(text)) {
      if (c == U' ')
        lengths.push_back(0);
      else
        ++lengths.back();
    }
    return lengths;
  }

  void CheckNearAnswers(const LevelData& level) {
    for (const std::string& word : level.alsoClose) {
      if (Normalize(word) == Normalize(level.answer))
        Fault(level.number, "alsoClose holds the answer \"" + word + "\" itself");
      else if (WordLengths(word) != WordLengths(level.answer))
        Warning(level.number, "alsoClose word \"" + word +
                                  "\" does not fit the answer's slots, so it can never be spelled");
      else if (std::string missing = MissingLetters(word, level); !missing.empty())
        Fault(level.number, "alsoClose word \"" + word + "\" needs \"" + missing +
                                "\", which neither the answer nor the decoys offer; add them to "
                                "decoys");
    }
  }

  void CheckAnswer(const LevelData& level) {
    const std::string& answer = level.answer;
    int number = level.number;
    if (answer.front() == ' ') Fault(number, "answer begins with a space");
    if (answer.back() == ' ') Fault(number, "answer ends with a space");
    if (answer.find("  ") != std::string::npos) Fault(number, "answer has two spaces in a row");

    std::u32string codePoints = ToCodePoints(answer);
    int letters = 0;
    std::set<char32_t> reported;
    std::set<std::pair<char32_t, char32_t>> markPlaces;
    size_t faultsBefore = report_.faults.size();
    std::string joined;
    std::u32string sorted;
    for (size_t i = 0; i < codePoints.size(); ++i) {
      char32_t c = codePoints[i];
      if (c == U' ') continue;
      ++letters;
      sorted += c;
      joined += FromCodePoints(std::u32string(1, c));
      char32_t before = i == 0 ? U' ' : codePoints[i - 1];
      // A mark is judged with the letter it sits on, so each pairing counts.
      bool fresh = IsCombiningMark(c) && !IsDiacritic(c) ? markPlaces.emplace(before, c).second
                                                         : reported.insert(c).second;
      if (fresh) CheckCharacter(c, before, number);
    }
    // Letters that are fine one by one can still compose into another one
    // (alef followed by a combining madda reads as alef madda): the hints
    // would then have fewer letters than the answer has slots.
    if (report_.faults.size() == faultsBefore)
      if (std::string read = NormalizeChar(joined); read != joined)
        Fault(number, "answer's letters \"" + joined + "\" read as \"" + read +
                          "\" to the hints, which combine some of them");
    if (letters > level.letterButtons)
      Fault(number, "answer has " + std::to_string(letters) + " letters but only " +
                        std::to_string(level.letterButtons) + " letter buttons");

    auto [first, added] = answers_.emplace(answer, number);
    if (!added) {
      Fault(number, "answer \"" + answer + "\" is the same as level " +
                        std::to_string(first->second) + "'s");
      return;
    }
    // The same letters in another order: a player who met one has the other.
    std::sort(sorted.begin(), sorted.end());
    auto [twin, fresh] = anagrams_.emplace(sorted, std::make_pair(number, answer));
    if (fresh) return;
    std::string other =
        "level " + std::to_string(twin->second.first) + "'s \"" + twin->second.second + "\"";
    // With the words as long, too, either level's buttons spell the other's
    // answer into its rows: only the clues keep the two apart.
    if (WordLengths(answer) == WordLengths(twin->second.second))
      Warning(number, "answer \"" + answer + "\" has the same letters and slots as " + other +
                          "; make sure neither clue fits the other answer");
    else
      Warning(number, "answer \"" + answer + "\" has the same letters as " + other);
  }

  // `before` is the code point in front of c in the answer (a space at its start).
  void CheckCharacter(char32_t c, char32_t before, int number) {
    std::string shown = FromCodePoints(std::u32string(1, c));
    std::string quoted = "\"" + shown + "\" (" + CodePointName(c) + ")";
    if (IsControl(c)) {
      Fault(number, "answer holds a control character (" + CodePointName(c) + ")");
    } else if (IsVariationSelector(c)) {
      Fault(number, "answer holds a variation selector (" + CodePointName(c) + ")");
    } else if (c == 0x064A) {
      Fault(number, "answer holds Arabic yeh " + quoted + "; write Persian yeh \"ی\" (U+06CC)");
    } else if (c == 0x0643) {
      Fault(number, "answer holds Arabic kaf " + quoted + "; write Persian kaf \"ک\" (U+06A9)");
    } else if (IsInvisibleMark(c)) {
      Fault(number, "answer holds a zero-width or directional mark (" + CodePointName(c) + ")");
    } else if (IsDiacritic(c)) {
      Fault(number, "answer holds the diacritic " + CodePointName(c) +
                        "; write the bare letters, as the buttons show them");
    } else if (IsCombiningMark(c) &&
               (before == U' ' ||
                LetterCount(NormalizeChar(FromCodePoints(std::u32string{before, c}))) != 1)) {
      // A mark that does not merge with the letter before it would get a
      // button of its own, and a blank one.
      Fault(number, "answer holds a lone combining mark (" + CodePointName(c) + ")");
    } else if (IsCombiningMark(c)) {
      // Composes with the letter before it: the whole-answer check names the pair.
    } else if (std::string read = NormalizeChar(shown); read != shown) {
      if (read.empty())
        Fault(number, "answer holds " + quoted + ", which the hints drop");
      else
        Fault(number, "answer holds " + quoted + ", which the hints read as \"" + read + "\"");
    } else if (!IsAlphabetLetter(shown)) {
      Warning(number, "answer letter " + quoted + " is not one of the 33 alphabet letters");
    }
  }

  std::string fileName_;
  PackReport report_;
  std::map<std::string, int> answers_;
  std::map<std::u32string, std::pair<int, std::string>> anagrams_;  // by sorted letters
};

}  // namespace

PackReport CheckLevelPack(std::string_view jsonText, const std::string& fileName) {
  Checker checker(fileName);
  Json root;
  try {
    root = Json::parse(jsonText.begin(), jsonText.end());
  } catch (const Json::exception& e) {
    checker.FileFault(std::string("is not valid JSON: ") + e.what());
    return checker.Finish();
  }
  auto levels = root.is_object() ? root.find("levels") : root.end();
  if (!root.is_object() || levels == root.end() || !levels->is_array()) {
    checker.FileFault("has no \"levels\" list (expected {\"levels\": [...]})");
    return checker.Finish();
  }
  if (levels->empty()) checker.FileFault("has no levels");
  int number = 0;
  for (const Json& entry : *levels) checker.CheckLevel(entry, ++number);
  return checker.Finish();
}

LevelPack LoadLevelPack(engine::Resources& resources, const std::string& fileName,
                        std::vector<std::string>* warnings) {
  std::optional<std::string> text = resources.LoadText("levels.json");
  if (!text) throw PackError(fileName + ": cannot be read");
  PackReport report = CheckLevelPack(*text, fileName);
  if (warnings) *warnings = report.warnings;
  if (!report.ok()) {
    std::string message;
    for (const auto& line : report.faults) message += (message.empty() ? "" : "\n") + line;
    throw PackError(message);
  }
  return std::move(report.pack);
}

std::string FormatReport(const PackReport& report) {
  std::string text;
  for (const auto& line : report.faults) text += line + "\n";
  for (const auto& line : report.warnings) text += "warning: " + line + "\n";
  return text;
}

}  // namespace vajeh
