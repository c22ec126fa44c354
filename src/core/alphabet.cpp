/*
 * Splits the alphabet into letters once, on first use, and tests membership by comparing whole
 * UTF-8 letters one after another.
 */
#include "core/alphabet.h"

#include <algorithm>

#include "core/text.h"

namespace vajeh {

const std::vector<std::string>& AlphabetLetters() {
  static const std::vector<std::string> letters = SplitLetters(kPersianAlphabet);
  return letters;
}

bool IsAlphabetLetter(std::string_view letter) {
  const auto& letters = AlphabetLetters();
  return std::find(letters.begin(), letters.end(), letter) != letters.end();
}

}  // namespace vajeh
