/*
 * Turns UTF-8 into code points and back with utf8proc, and builds the two normal forms used to
 * compare text. Decoding goes through DecodeCodePoint and encoding through AppendUtf8, and each
 * puts U+FFFD in place of what it cannot handle, so later steps see well-formed text. Both normal
 * forms take the same route: repair the bytes, map them, strip joiner and direction marks, trim.
 * NormalizeChar also folds two Arabic letters into their Persian forms before trimming.
 */
#include "core/text.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace vajeh {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kRightToLeftMark = 0x200F;
constexpr char32_t kLeftToRightMark = 0x200E;
constexpr char32_t kArabicYeh = 0x064A;
constexpr char32_t kPersianYeh = 0x06CC;
constexpr char32_t kArabicKaf = 0x0643;
constexpr char32_t kKeheh = 0x06A9;

}  // namespace

// The result is at least 1, even past the end, so a loop that advances by it must finish. For the
// bytes D8 41 the lone lead byte gives U+FFFD and 1, and the next call reads 'A'.
size_t DecodeCodePoint(std::string_view text, size_t pos, char32_t& out) {
  utf8proc_int32_t cp = 0;
  if (pos >= text.size()) {  // nothing there to read
    out = kReplacement;
    return 1;
  }
  auto used = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + pos),
                               static_cast<utf8proc_ssize_t>(text.size() - pos), &cp);
  if (used <= 0 || cp < 0) {
    out = kReplacement;
    return 1;
  }
  out = static_cast<char32_t>(cp);
  return static_cast<size_t>(used);
}

namespace {

void AppendUtf8(std::string& out, char32_t c) {
  // utf8proc_encode_char does not refuse surrogates itself; without this check U+D800 would be
  // written as malformed UTF-8.
  if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(c))) c = kReplacement;
  utf8proc_uint8_t buffer[4];
  auto n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(c), buffer);
  out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(n));
}

// utf8proc_map allocates its result with malloc, so it has to be released with free, not delete.
struct FreeDeleter {
  void operator()(utf8proc_uint8_t* p) const { std::free(p); }
};

// utf8proc refuses malformed input, so the text is made well-formed first.
std::u32string NormalizedCodePoints(std::string_view text, utf8proc_option_t form) {
  std::string clean = FromCodePoints(ToCodePoints(text));
  utf8proc_uint8_t* raw = nullptr;
  auto length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(clean.data()),
                             static_cast<utf8proc_ssize_t>(clean.size()), &raw,
                             static_cast<utf8proc_option_t>(UTF8PROC_STABLE | form));
  // Takes ownership before the error check, so each return path releases the buffer.
  std::unique_ptr<utf8proc_uint8_t, FreeDeleter> owned(raw);
  if (length < 0 || raw == nullptr) return ToCodePoints(clean);  // only on out-of-memory
  return ToCodePoints(
      std::string_view(reinterpret_cast<const char*>(raw), static_cast<size_t>(length)));
}

void RemoveAll(std::u32string& text, char32_t c) { std::erase(text, c); }

void ReplaceAll(std::u32string& text, char32_t from, char32_t to) {
  for (auto& c : text) {
    if (c == from) c = to;
  }
}

std::string TrimmedUtf8(const std::u32string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsUnicodeWhiteSpace(text[begin])) ++begin;
  while (end > begin && IsUnicodeWhiteSpace(text[end - 1])) --end;
  return FromCodePoints(std::u32string_view(text).substr(begin, end - begin));
}

void RemoveDirectionAndJoinerMarks(std::u32string& text) {
  RemoveAll(text, kZeroWidthNonJoiner);
  RemoveAll(text, kRightToLeftMark);
  RemoveAll(text, kLeftToRightMark);
}

}  // namespace

bool IsUnicodeWhiteSpace(char32_t c) {
  return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string Normalize(std::string_view text) {
  if (text.empty()) return {};
  // Decomposing makes two spellings of a letter equal: U+0622 becomes U+0627 U+0653, the same as
  // when typed as two code points.
  std::u32string letters = NormalizedCodePoints(
      text, static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT));
  // Marks go before trimming, because a mark at either end would shield the white space behind it.
  RemoveDirectionAndJoinerMarks(letters);
  return TrimmedUtf8(letters);
}

std::string NormalizeChar(std::string_view input) {
  if (input.empty()) return {};
  std::u32string letters = NormalizedCodePoints(
      input, static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_COMPAT));
  RemoveDirectionAndJoinerMarks(letters);
  // Folding follows composition so that it also catches presentation forms: U+FEF1 first becomes
  // U+064A, then U+06CC. Yeh with a hamza above has already been composed to U+0626 and stays as
  // it is.
  ReplaceAll(letters, kArabicYeh, kPersianYeh);
  ReplaceAll(letters, kArabicKaf, kKeheh);
  return TrimmedUtf8(letters);
}

std::u32string ToCodePoints(std::string_view utf8) {
  std::u32string result;
  // Each code point uses up at least one byte, so the byte count is room enough.
  result.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) {
    char32_t c = 0;
    pos += DecodeCodePoint(utf8, pos, c);
    result.push_back(c);
  }
  return result;
}

std::string FromCodePoints(std::u32string_view codePoints) {
  std::string result;
  // Letters of the Arabic block take two bytes each; wider characters only make the string grow.
  result.reserve(codePoints.size() * 2);
  for (char32_t c : codePoints) AppendUtf8(result, c);
  return result;
}

std::vector<std::string> SplitLetters(std::string_view utf8) {
  std::vector<std::string> letters;
  // A combining mark gets an entry of its own: beh followed by a fatha gives two.
  for (char32_t c : ToCodePoints(utf8)) {
    std::string letter;
    AppendUtf8(letter, c);
    letters.push_back(std::move(letter));
  }
  return letters;
}

// Shares the decoder with ToCodePoints, so malformed bytes count alike, but builds no string.
size_t LetterCount(std::string_view utf8) {
  size_t count = 0;
  for (size_t pos = 0; pos < utf8.size(); ++count) {
    char32_t c = 0;
    pos += DecodeCodePoint(utf8, pos, c);
  }
  return count;
}

bool IsCombiningMark(char32_t c) {
  if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(c))) return false;
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
      return true;
    default:
      return false;
  }
}

bool IsLetter(char32_t c) {
  if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(c))) return false;
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
      return true;
    // Combining marks, digits and the zero-width non-joiner end up here.
    default:
      return false;
  }
}

}  // namespace vajeh
