#include "core/level_pack.h"

#include <nlohmann/json.hpp>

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
    level.clue = ReadText(entry, "clue", number, "has no clue");
    level.reason = ReadText(entry, "reason", number, "has no explanation (\"reason\")");
    ReadLetterButtons(entry, level);
    ReadTitle(entry, level);
    ReadAlsoClose(entry, level);
    if (auto answer = entry.find("answer"); answer == entry.end()) {
      Fault(number, "has no answer");
    } else if (!answer->is_string()) {
      Fault(number, "answer is not text");
    } else if (answer->get_ref<const std::string&>().empty()) {
      Fault(number, "answer is empty");
    } else {
      level.answer = answer->get<std::string>();
      CheckAnswer(level);
      CheckNearAnswers(level);
    }
    report_.pack.levels.push_back(std::move(level));
  }

  PackReport Finish() { return std::move(report_); }

 private:
  std::string Prefix(int level) const {
    return fileName_ + ": level " + std::to_string(level) + ": ";
  }

  std::string ReadText(const Json& entry, const char* member, int number, const char* missing) {
    auto it = entry.find(member);
    if (it == entry.end()) {
      Warning(number, missing);
      return {};
    }
    if (!it->is_string()) {
      Fault(number, std::string(member) + " is not text");
      return {};
    }
    return it->get<std::string>();
  }

  void ReadLetterButtons(const Json& entry, LevelData& level) {
    auto it = entry.find("letterButtons");
    if (it == entry.end()) return;
    bool whole = it->is_number_integer() || it->is_number_unsigned();
    long long value = whole ? it->get<long long>() : 0;
    if (!whole || value < 1 || value > kMaxLetterButtons) {
      Fault(level.number, "letterButtons must be a whole number from 1 to " +
                              std::to_string(kMaxLetterButtons) + ", not " + it->dump());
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
    size_t faultsBefore = report_.faults.size();
    std::string joined;
    for (char32_t c : codePoints) {
      if (c == U' ') continue;
      ++letters;
      joined += FromCodePoints(std::u32string(1, c));
      if (!reported.insert(c).second) continue;
      CheckCharacter(c, number);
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
    if (!added)
      Fault(number, "answer \"" + answer + "\" is the same as level " +
                        std::to_string(first->second) + "'s");
  }

  void CheckCharacter(char32_t c, int number) {
    std::string shown = FromCodePoints(std::u32string(1, c));
    std::string quoted = "\"" + shown + "\" (" + CodePointName(c) + ")";
    if (c == 0x064A) {
      Fault(number, "answer holds Arabic yeh " + quoted + "; write Persian yeh \"ی\" (U+06CC)");
    } else if (c == 0x0643) {
      Fault(number, "answer holds Arabic kaf " + quoted + "; write Persian kaf \"ک\" (U+06A9)");
    } else if (IsInvisibleMark(c)) {
      Fault(number, "answer holds a zero-width or directional mark (" + CodePointName(c) + ")");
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
