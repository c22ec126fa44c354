/*
 * Turns a preference map into text and back, refusing text that was cut short or altered. The text
 * is a header line, one line per entry (type, key and value parted by tabs) and a trailer with the
 * entry count and a checksum of all before it. Decoding checks the header, the trailer and the
 * checksum before it reads an entry, and returns either the whole map or nothing. Encoder and
 * decoder share the layout, so a change to one needs the same change in the other.
 */
#include "engine/preference_codec.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

// Compared byte for byte when decoding, newline included, so changing it makes text already saved
// unreadable.
constexpr std::string_view kHeader = "vajeh-preferences 1\n";
// DecodePreferences compares the field with a literal "end"; keep the two the same.
constexpr std::string_view kTrailerTag = "end\t";

uint64_t Fnv1a64(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ULL;
  // Unsigned, so bytes above 127 are not sign-extended before the xor. The multiplication wraps at
  // 64 bits by design.
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 1099511628211ULL;
  }
  return hash;
}

std::string Hex16(uint64_t value) {
  // Sixteen digits and the closing null. Zero padding matters, as the decoder accepts only 16
  // digits: 255 becomes 00000000000000ff.
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
  return digits;
}

// Tabs and newlines separate fields and lines, so neither may appear raw in a key or text. The
// backslash is escaped so that Unescape can tell a real one from the start of an escape.
void AppendEscaped(std::string& out, std::string_view text) {
  // Plain runs are copied whole; most keys and texts have nothing to escape.
  size_t runStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char* escaped = nullptr;
    switch (text[i]) {
      case '\\':
        escaped = "\\\\";
        break;
      case '\t':
        escaped = "\\t";
        break;
      case '\n':
        escaped = "\\n";
        break;
      case '\r':
        escaped = "\\r";
        break;
      default:
        continue;
    }
    out.append(text.substr(runStart, i - runStart));
    out.append(escaped);
    runStart = i + 1;
  }
  // The tail after the last escape, or the whole text when there was none.
  out.append(text.substr(runStart));
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // A backslash at the very end has nothing to escape.
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

template <typename Number>
bool ParseWhole(std::string_view text, Number& value, int base = 10) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // All characters must be used: "12x" fails, and so does a number too large for the type.
  return ec == std::errc() && end == text.data() + text.size();
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (;;) {
    size_t tab = line.find('\t', start);
    // At the last field `tab` is npos and substr stops at the end of the line. An empty line gives
    // one empty field.
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// Returns false so that DecodeEntry can report and return in one statement.
bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

bool DecodeEntry(std::string_view line, PreferenceMap& entries, std::string* error) {
  // Splitting comes before unescaping, so an escaped tab inside a key does not split it.
  auto fields = SplitTabs(line);
  if (fields.size() != 3 || (fields[0] != "i" && fields[0] != "s"))
    return Fail(error, "malformed entry line");
  auto key = Unescape(fields[1]);
  if (!key) return Fail(error, "bad escape in a key");
  if (entries.contains(*key)) return Fail(error, "key listed twice");
  if (fields[0] == "i") {
    int number = 0;
    if (!ParseWhole(fields[2], number)) return Fail(error, "bad integer value");
    entries.emplace(std::move(*key), number);
  } else {
    auto text = Unescape(fields[2]);
    if (!text) return Fail(error, "bad escape in a text value");
    entries.emplace(std::move(*key), std::move(*text));
  }
  return true;
}

}  // namespace

std::string EncodePreferences(const PreferenceMap& entries) {
  std::string out(kHeader);
  size_t expected = kHeader.size() + 40;
  for (const auto& [key, value] : entries) {
    const std::string* text = std::get_if<std::string>(&value);
    // 11 is the length of "-2147483648", the longest 32-bit int; 4 covers the type letter, two
    // tabs and the newline.
    expected += key.size() + (text ? text->size() : 11) + 4;
  }
  // The extra eighth leaves room for escapes. It is only a guess at the size, and the string still
  // grows if it falls short.
  out.reserve(expected + expected / 8);
  for (const auto& [key, value] : entries) {
    out += std::holds_alternative<int>(value) ? "i\t" : "s\t";
    AppendEscaped(out, key);
    out += '\t';
    if (const int* number = std::get_if<int>(&value)) {
      out += std::to_string(*number);
    } else {
      AppendEscaped(out, std::get<std::string>(value));
    }
    out += '\n';
  }
  // Taken before the trailer is added, since the decoder sums only what precedes it.
  uint64_t checksum = Fnv1a64(out);
  out += kTrailerTag;
  out += std::to_string(entries.size());
  out += '\t';
  out += Hex16(checksum);
  out += '\n';
  return out;
}

std::optional<PreferenceMap> DecodePreferences(std::string_view text, std::string* error) {
  if (!text.starts_with(kHeader)) {
    Fail(error, "missing header");
    return std::nullopt;
  }
  if (!text.ends_with('\n')) {
    Fail(error, "file is cut off");
    return std::nullopt;
  }
  // The trailer is the last line; everything before it is covered by the sum.
  size_t trailerStart = text.rfind('\n', text.size() - 2) + 1;
  std::string_view body = text.substr(0, trailerStart);
  std::string_view trailer = text.substr(trailerStart, text.size() - 1 - trailerStart);
  auto trailerFields = SplitTabs(trailer);
  size_t count = 0;
  uint64_t checksum = 0;
  // Text with a header alone has no earlier newline: rfind gives npos, adding 1 wraps to 0, and
  // the first test rejects it. That test also keeps the substr past the header within `body`.
  if (trailerStart < kHeader.size() || trailerFields.size() != 3 || trailerFields[0] != "end" ||
      !ParseWhole(trailerFields[1], count) || trailerFields[2].size() != 16 ||
      !ParseWhole(trailerFields[2], checksum, 16)) {
    Fail(error, "missing or malformed trailer (file is cut off)");
    return std::nullopt;
  }
  if (Fnv1a64(body) != checksum) {
    Fail(error, "checksum mismatch");
    return std::nullopt;
  }
  PreferenceMap entries;
  std::string_view rest = body.substr(kHeader.size());
  while (!rest.empty()) {
    // Always found, because `body` ends just after a newline.
    size_t end = rest.find('\n');
    if (!DecodeEntry(rest.substr(0, end), entries, error)) return std::nullopt;
    rest.remove_prefix(end + 1);
  }
  // Repeated keys were refused above, so the map's size equals the number of entry lines.
  if (entries.size() != count) {
    Fail(error, "entry count mismatch");
    return std::nullopt;
  }
  return entries;
}

}  // namespace engine
