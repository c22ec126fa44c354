#include "render/shown_digits.h"

namespace vajeh::render {

std::string WithPersianDigits(std::string_view text) {
  std::string shown;
  shown.reserve(text.size() * 2);
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      // U+06F0 + d in UTF-8: DB B0..DB B9.
      shown += '\xDB';
      shown += static_cast<char>(0xB0 + (c - '0'));
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace vajeh::render
