/*
 * Turns a whole text into a 32-bit integer by peeling off white space and one sign, then having
 * std::from_chars read digits that must fill the rest.
 */
#include "core/decimal.h"

#include <charconv>

namespace vajeh {
namespace {

bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimAsciiSpace(std::string_view text) {
  while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text) {
  text = TrimAsciiSpace(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // std::from_chars takes a minus of its own, so without this digit test "--5" would read as 5.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  // Magnitude is read as 64 bits so that "-2147483648" fits before the sign applies.
  int64_t magnitude = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // Too many digits for 64 bits set error; a leftover such as the "a" of "7a" leaves end short of
  // the text.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace vajeh
