#pragma once
// The 33 letters of the Persian alphabet the letter pool draws filler from,
// in this order (the order matters: filler draws index into it).

#include <string>
#include <string_view>
#include <vector>

namespace vajeh {

inline constexpr std::string_view kPersianAlphabet = "اآبپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی";

// The alphabet's letters, one UTF-8 string per letter, in order (33 entries).
const std::vector<std::string>& AlphabetLetters();

bool IsAlphabetLetter(std::string_view letter);

}  // namespace vajeh
