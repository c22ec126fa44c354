#include "platform/x11/compose_table.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace vajeh::x11 {

namespace {

// Xlib's cache, version 4: a header, the tree, then the characters of every
// result three ways (wide, the locale's own bytes, UTF-8). Each list begins
// with an entry no node uses.
constexpr std::int32_t kCacheMagic = 'X' | 'i' << 8 | 'm' << 16 | 'C' << 24;
constexpr std::int32_t kCacheVersion = 4;
constexpr std::size_t kHeaderFields = 12;

// One key of a sequence, laid out as Xlib's own tree node (DefTree).
struct Node {
  std::int32_t next = 0;        // the next key that may come at this point
  std::int32_t succession = 0;  // the first key that may follow this one
  std::uint32_t modifierMask = 0;
  std::uint32_t modifier = 0;
  unsigned long keysym = 0;
  std::int32_t mb = 0, wc = 0, utf8 = 0;  // the result, where one ends here
#if ULONG_MAX > 0xFFFFFFFFu
  std::int32_t padding = 0;  // where the compiler would leave a gap: written as zeros
#endif
  unsigned long ks = 0;
};
static_assert(sizeof(Node) == (sizeof(unsigned long) == 8 ? 48 : 36),
              "a node is laid out with no gap, as written");

constexpr std::uint32_t kShift = 1, kLock = 2, kControl = 4, kMod1 = 8;
constexpr std::uint32_t kAllModifiers = kShift | kLock | kControl | kMod1;
constexpr int kLongestSequence = 10;
// Xlib converts a result into buffers of these sizes; a longer one it cuts.
constexpr std::size_t kWideBuffer = 128, kUtf8Buffer = 256;

enum Token {
  kEndOfFile,
  kEndOfLine,
  kColon,
  kLess,
  kGreater,
  kExclam,
  kTilde,
  kString,
  kKey,
  kError
};

// The characters of a key's or a modifier's name, as a table: the names are
// most of what is read.
constexpr auto kNameCharacters = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[static_cast<std::size_t>(c)] = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                                         (c >= 'a' && c <= 'z') || c == '_' || c == '-';
  return table;
}();

bool IsNameCharacter(int c) {
  return c >= 0 && c < 256 && kNameCharacters[static_cast<std::size_t>(c)];
}

// Appends the characters of `bytes` to `out`; false unless they are strict
// UTF-8.
bool DecodeUtf8(const std::string& bytes, std::vector<std::uint32_t>& out) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    const int length = lead >= 0xC2 && lead < 0xE0   ? 2
                       : lead >= 0xE0 && lead < 0xF0 ? 3
                       : lead >= 0xF0 && lead < 0xF5 ? 4
                                                     : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > bytes.size()) return false;
    std::uint32_t c = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      c = c << 6 | (next & 0x3F);
    }
    constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return false;
    out.push_back(c);
    i += static_cast<std::size_t>(length);
  }
  return true;
}

std::optional<std::string> EncodeUtf8(std::uint32_t c) {
  if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return std::nullopt;
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// A compose file read as Xlib reads it, a character at a time: a backslash
// before a line's end joins the next line on.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::string_view Rest() const { return text_.substr(at_); }
  void Skip(std::size_t count) { at_ += count; }

  int Next(int& putBack) {
    if (putBack != 0) {
      const int c = putBack;
      putBack = 0;
      return c;
    }
    int c = Get();
    if (c == '\\') {
      const int after = Get();
      if (after == '\n') {
        c = Get();
      } else {
        if (after != EOF) --at_;
        c = '\\';
      }
    }
    return c;
  }

  Token NextToken(std::string& token, int& putBack) {
    if (putBack == 0)
      while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    int c;
    while ((c = Next(putBack)) == ' ' || c == '\t') {
    }
    switch (c) {
      case EOF:
        return kEndOfFile;
      case '\n':
        return kEndOfLine;
      case '<':
        return kLess;
      case '>':
        return kGreater;
      case ':':
        return kColon;
      case '!':
        return kExclam;
      case '~':
        return kTilde;
      case '"':
        return ReadString(token, putBack);
      case '#':
        return SkipComment(putBack);
      default:
        if (!IsNameCharacter(c)) return kError;
        token.assign(1, static_cast<char>(c));
        return ReadName(token, putBack);
    }
  }

 private:
  int Get() { return at_ < text_.size() ? static_cast<unsigned char>(text_[at_++]) : EOF; }

  // Most of a table is comments and names, so both are taken a line or a
  // name at a time; only a backslash before a line's end needs the reading
  // a character at a time.
  Token SkipComment(int& putBack) {
    const char* from = text_.data() + at_;
    const auto* end = static_cast<const char*>(std::memchr(from, '\n', text_.size() - at_));
    if (end && (end == from || end[-1] != '\\')) {
      at_ = static_cast<std::size_t>(end - text_.data()) + 1;
      return kEndOfLine;
    }
    int c;
    while ((c = Next(putBack)) != '\n' && c != EOF) {
    }
    return c == '\n' ? kEndOfLine : kEndOfFile;
  }

  Token ReadName(std::string& token, int& putBack) {
    std::size_t end = at_;
    while (end < text_.size() && kNameCharacters[static_cast<unsigned char>(text_[end])]) ++end;
    if (end == text_.size() || text_[end] != '\\') {
      token.append(text_.data() + at_, end - at_);
      at_ = end;
      // Xlib reads the character after the name and puts it back.
      putBack = Get();
      return kKey;
    }
    int c = Next(putBack);
    while (IsNameCharacter(c)) {
      token += static_cast<char>(c);
      c = Next(putBack);
    }
    putBack = c;
    return kKey;
  }

  Token ReadString(std::string& token, int& putBack) {
    token.clear();
    int c;
    for (;;) {
      if (putBack == 0) {
        std::size_t plain = at_;
        while (plain < text_.size() && text_[plain] != '"' && text_[plain] != '\\' &&
               text_[plain] != '\n')
          ++plain;
        token.append(text_.data() + at_, plain - at_);
        at_ = plain;
      }
      if ((c = Next(putBack)) == '"') break;
      if (c == '\n' || c == EOF) {
        putBack = c;
        return kError;
      }
      if (c != '\\') {
        token += static_cast<char>(c);
        continue;
      }
      c = Next(putBack);
      switch (c) {
        case 'n':
          token += '\n';
          break;
        case 'r':
          token += '\r';
          break;
        case 't':
          token += '\t';
          break;
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7': {
          int value = c - '0';
          c = Next(putBack);
          for (int digits = 0; digits < 2 && c >= '0' && c <= '7'; ++digits) {
            value = value << 3 | (c - '0');
            c = Next(putBack);
          }
          putBack = c;
          token += static_cast<char>(value);
          break;
        }
        case 'x':
        case 'X': {
          int value = 0, digits = 0;
          for (; digits < 2; ++digits) {
            c = Next(putBack);
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                               : -1;
            if (digit < 0) {
              putBack = c;
              break;
            }
            value = value << 4 | digit;
          }
          if (digits == 0) return kError;
          token += static_cast<char>(value);
          break;
        }
        case EOF:
          putBack = c;
          return kError;
        default:
          token += static_cast<char>(c);
          break;  // \\ and \" among them
      }
    }
    return kString;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

std::uint32_t ModifierNamed(const std::string& name) {
  static const struct {
    const char* name;
    std::uint32_t mask;
  } kNames[] = {{"Ctrl", kControl}, {"Lock", kLock}, {"Caps", kLock},
                {"Shift", kShift},  {"Alt", kMod1},  {"Meta", kMod1}};
  for (const auto& entry : kNames)
    if (name == entry.name) return entry.mask;
  return 0;
}

enum class Opened { kYes, kMissing, kUnsure };

// A compose file mapped in whole. Xlib reads anything it can open, but sizes
// its buffer by the file's size; anything but a plain file is left to it.
class MappedFile {
 public:
  explicit MappedFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      opened_ = Opened::kMissing;
      return;
    }
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size < INT_MAX) {
      const auto size = static_cast<std::size_t>(info.st_size);
      if (size == 0) {
        opened_ = Opened::kYes;
      } else if (void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
                 mapped != MAP_FAILED) {
        text_ = std::string_view(static_cast<const char*>(mapped), size);
        opened_ = Opened::kYes;
      }
    }
    close(fd);
  }
  ~MappedFile() {
    if (!text_.empty()) munmap(const_cast<char*>(text_.data()), text_.size());
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  Opened opened() const { return opened_; }
  std::string_view text() const { return text_; }

 private:
  Opened opened_ = Opened::kUnsure;
  std::string_view text_;
};

class Compiler {
 public:
  explicit Compiler(const ComposeKeys& keys)
      : keys_(keys), nodes_(1), mb_(1, '\0'), wc_(1, 0), utf8_(1, '\0') {}

  // False when the file is one to leave to Xlib.
  bool Compile(const std::string& path) {
    const MappedFile file(path);
    if (file.opened() != Opened::kYes) return false;
    // About one node for every 64 bytes of the system's tables.
    nodes_.reserve(file.text().size() / 64 + 16);
    wc_.reserve(file.text().size() / 64 + 16);
    ReadFile(file.text(), 0);
    return !unsure_;
  }

  std::string CacheFile(const std::string& name, const std::string& encoding) const {
    const std::size_t header =
        (kHeaderFields * 4 + name.size() + encoding.size() + 2 + 3) & ~std::size_t{3};
    const std::size_t tree = header;
    const std::size_t wc = tree + sizeof(Node) * nodes_.size();
    const std::size_t mb = wc + 4 * wc_.size();
    const std::size_t utf8 = mb + mb_.size();
    const std::size_t size = utf8 + utf8_.size();
    std::string out(size, '\0');
    auto put = [&out](std::size_t at, auto value) { std::memcpy(&out[at], &value, sizeof value); };
    const std::int32_t fields[kHeaderFields] = {kCacheMagic,
                                                kCacheVersion,
                                                static_cast<std::int32_t>(tree),
                                                static_cast<std::int32_t>(mb),
                                                static_cast<std::int32_t>(wc),
                                                static_cast<std::int32_t>(utf8),
                                                static_cast<std::int32_t>(size),
                                                top_,
                                                static_cast<std::int32_t>(nodes_.size()),
                                                static_cast<std::int32_t>(mb_.size()),
                                                static_cast<std::int32_t>(wc_.size()),
                                                static_cast<std::int32_t>(utf8_.size())};
    for (std::size_t i = 0; i < kHeaderFields; ++i) put(i * 4, fields[i]);
    std::memcpy(&out[kHeaderFields * 4], name.c_str(), name.size() + 1);
    std::memcpy(&out[kHeaderFields * 4 + name.size() + 1], encoding.c_str(), encoding.size() + 1);
    // Field by field, so that a node's padding is written as zeros.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      const Node& n = nodes_[i];
      const std::size_t at = tree + i * sizeof(Node);
      put(at + offsetof(Node, next), n.next);
      put(at + offsetof(Node, succession), n.succession);
      put(at + offsetof(Node, modifierMask), n.modifierMask);
      put(at + offsetof(Node, modifier), n.modifier);
      put(at + offsetof(Node, keysym), n.keysym);
      put(at + offsetof(Node, mb), n.mb);
      put(at + offsetof(Node, wc), n.wc);
      put(at + offsetof(Node, utf8), n.utf8);
      put(at + offsetof(Node, ks), n.ks);
    }
    for (std::size_t i = 0; i < wc_.size(); ++i) put(wc + 4 * i, wc_[i]);
    std::memcpy(&out[mb], mb_.data(), mb_.size());
    std::memcpy(&out[utf8], utf8_.data(), utf8_.size());
    return out;
  }

 private:
  struct Event {
    std::uint32_t modifierMask, modifier;
    unsigned long keysym;
  };
  // Which node, if any, a key leads to from `parent` (0: the first key of a
  // sequence). Xlib looks along the list of siblings; a key is in that list
  // at most once, so a table finds the same node, sooner. (Its own: the
  // standard map costs a quarter more instructions for the whole table.)
  class Children {
   public:
    Children() : slots_(1024) {}

    std::int32_t* Find(std::int32_t parent, const Event& event) {
      const Slot key = KeyOf(parent, event);
      std::size_t i = Hash(key) & (slots_.size() - 1);
      while (slots_[i].node != 0) {
        if (slots_[i].parentAndModifiers == key.parentAndModifiers &&
            slots_[i].keysym == key.keysym)
          return &slots_[i].node;
        i = (i + 1) & (slots_.size() - 1);
      }
      return nullptr;
    }

    void Add(std::int32_t parent, const Event& event, std::int32_t node) {
      if (2 * (used_ + 1) > slots_.size()) Grow();
      Slot slot = KeyOf(parent, event);
      slot.node = node;
      Place(slot);
      ++used_;
    }

   private:
    struct Slot {
      std::uint64_t parentAndModifiers = 0;
      unsigned long keysym = 0;
      std::int32_t node = 0;  // 0: an empty slot
    };
    static Slot KeyOf(std::int32_t parent, const Event& event) {
      Slot slot;
      slot.parentAndModifiers = static_cast<std::uint64_t>(static_cast<std::uint32_t>(parent))
                                    << 32 |
                                event.modifier << 4 | event.modifierMask;
      slot.keysym = event.keysym;
      return slot;
    }
    static std::size_t Hash(const Slot& slot) {
      std::uint64_t h = (slot.parentAndModifiers ^ slot.keysym) * 0x9E3779B97F4A7C15ull;
      return static_cast<std::size_t>(h >> 32 ^ h);
    }
    void Place(const Slot& slot) {
      std::size_t i = Hash(slot) & (slots_.size() - 1);
      while (slots_[i].node != 0) i = (i + 1) & (slots_.size() - 1);
      slots_[i] = slot;
    }
    void Grow() {
      std::vector<Slot> old(slots_.size() * 2);
      old.swap(slots_);
      for (const Slot& slot : old)
        if (slot.node != 0) Place(slot);
    }
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
  };

  void ReadFile(std::string_view text, int depth) {
    Reader reader(text);
    std::string token;
    while (!unsure_ && (PlainLine(reader) || ReadLine(reader, token, depth))) {
    }
  }

  // Most lines are keys in brackets, a colon, a string and perhaps a key,
  // with no backslash: such a line is read here without Xlib's reading a
  // character at a time, to the same end. False, having read nothing, for
  // any other (a blank line or a comment among them).
  bool PlainLine(Reader& reader) {
    const std::string_view rest = reader.Rest();
    const std::size_t newline = rest.find('\n');
    const std::string_view line = rest.substr(0, newline);
    if (line.find('\\') != std::string_view::npos) return false;
    const std::size_t lineEnd = newline == std::string_view::npos ? rest.size() : newline + 1;
    std::size_t at = 0;
    auto blanks = [&] {
      while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    };
    // A name at `at`, 0-terminated for Xlib in `name_`.
    auto name = [&]() -> bool {
      const std::size_t from = at;
      while (at < line.size() && kNameCharacters[static_cast<unsigned char>(line[at])]) ++at;
      if (at == from) return false;
      name_.assign(line.substr(from, at - from));
      return true;
    };
    Event events[kLongestSequence];
    int count = 0;
    bool known = true;  // every key's name is one Xlib knows
    blanks();
    while (at < line.size() && line[at] == '<') {
      ++at;
      if (!name() || at == line.size() || line[at] != '>') return false;
      ++at;
      if (count == kLongestSequence - 1) return false;
      const unsigned long keysym = Keysym(name_);
      known = known && keysym != 0;
      events[count++] = {0, 0, keysym};
      blanks();
    }
    if (count == 0 || at == line.size() || line[at] != ':') return false;
    ++at;
    blanks();
    if (at == line.size() || line[at] != '"') return false;
    const std::size_t close = line.find('"', at + 1);
    if (close == std::string_view::npos) return false;
    const std::string_view string = line.substr(at + 1, close - at - 1);
    if (string.find('\0') != std::string_view::npos) return false;
    at = close + 1;
    blanks();
    unsigned long resultKeysym = 0;
    bool hasKey = false;
    if (at < line.size() && line[at] != '#') {
      if (!name()) return false;
      hasKey = true;
      resultKeysym = Keysym(name_);
      blanks();
    }
    if (at < line.size() && line[at] != '#') return false;
    // Read to the same end as Xlib: its line ends here, whatever it takes.
    reader.Skip(lineEnd);
    if (!known) return true;
    std::string& result = result_;
    result.assign(string);
    mb_.append(result).push_back('\0');
    if (hasKey && resultKeysym == 0) return true;
    // The line is read either way; a result to leave to Xlib marks the
    // whole table so.
    Take(events, count, result, resultKeysym);
    return true;
  }

  // One production, as Xlib reads it; false at the end of the file.
  bool ReadLine(Reader& reader, std::string& token, int depth) {
    int putBack = 0;  // Xlib keeps the character it put back for one line only
    Token t;
    do t = reader.NextToken(token, putBack);
    while (t == kEndOfLine);
    if (t == kEndOfFile) return false;

    Event events[kLongestSequence];
    int count = 0;
    auto skipLine = [&] {
      while (t != kEndOfLine && t != kEndOfFile) t = reader.NextToken(token, putBack);
      return true;
    };
    do {
      Event event{0, 0, 0};
      if (t == kKey && token == "include") {
        t = reader.NextToken(token, putBack);
        if ((t != kKey && t != kString) || ++depth > 100) return skipLine();
        std::string path;
        if (!IncludedPath(token, path)) return skipLine();
        const MappedFile included(path);
        if (included.opened() == Opened::kUnsure) unsure_ = true;
        if (included.opened() != Opened::kYes) return skipLine();
        ReadFile(included.text(), depth);
        // Xlib goes on after the name, not at the next line.
        return true;
      }
      if (t == kKey && token == "None") {
        event.modifierMask = kAllModifiers;
        t = reader.NextToken(token, putBack);
      } else {
        bool exclam = false;
        if (t == kExclam) {
          exclam = true;
          t = reader.NextToken(token, putBack);
        }
        while (t == kTilde || t == kKey) {
          const bool tilde = t == kTilde;
          if (tilde && (t = reader.NextToken(token, putBack)) != kKey) return skipLine();
          const std::uint32_t mask = ModifierNamed(token);
          if (!mask) return skipLine();
          event.modifierMask |= mask;
          event.modifier = tilde ? event.modifier & ~mask : event.modifier | mask;
          t = reader.NextToken(token, putBack);
        }
        if (exclam) event.modifierMask = kAllModifiers;
      }
      if (t != kLess) return skipLine();
      if ((t = reader.NextToken(token, putBack)) != kKey) return skipLine();
      if ((t = reader.NextToken(token, putBack)) != kGreater) return skipLine();
      event.keysym = Keysym(token);
      if (event.keysym == 0) return skipLine();
      events[count++] = event;
      if (count >= kLongestSequence) return skipLine();
      t = reader.NextToken(token, putBack);
    } while (t != kColon);

    t = reader.NextToken(token, putBack);
    std::string& result = result_;
    unsigned long resultKeysym = 0;
    if (t == kString) {
      result.assign(token, 0, token.find('\0'));
      mb_.append(result).push_back('\0');
      t = reader.NextToken(token, putBack);
      if (t == kKey) {
        if ((resultKeysym = Keysym(token)) == 0) return skipLine();
        t = reader.NextToken(token, putBack);
      }
      if (t != kEndOfLine && t != kEndOfFile) return skipLine();
    } else if (t == kKey) {
      if ((resultKeysym = Keysym(token)) == 0) return skipLine();
      t = reader.NextToken(token, putBack);
      if (t != kEndOfLine && t != kEndOfFile) return skipLine();
      // A key alone stands for its character.
      auto character = EncodeUtf8(keys_.character(resultKeysym));
      if (!character) return Unsure();
      result = *character;
      mb_.append(result).push_back('\0');
    } else {
      return skipLine();
    }
    return Take(events, count, result, resultKeysym);
  }

  // A production Xlib takes, its result's bytes already kept (the last in
  // mb_); false where the result is one to leave to Xlib.
  bool Take(const Event* events, int count, const std::string& result, unsigned long resultKeysym) {
    const std::int32_t mbAt = static_cast<std::int32_t>(mb_.size() - result.size() - 1);

    // In a UTF-8 locale the wide characters are the code points and the
    // UTF-8 is the bytes themselves, as long as Xlib's buffers hold them.
    const auto wcAt = static_cast<std::int32_t>(wc_.size());
    if (!DecodeUtf8(result, wc_) ||
        wc_.size() - static_cast<std::size_t>(wcAt) >= kWideBuffer - 1 ||
        result.size() >= kUtf8Buffer - 1)
      return Unsure();
    wc_.push_back(0);
    const auto utf8At = static_cast<std::int32_t>(utf8_.size());
    utf8_.append(result).push_back('\0');

    std::int32_t parent = 0;  // 0: the first key of a sequence
    std::int32_t at = 0;
    for (int i = 0; i < count; ++i) {
      if (const std::int32_t* found = children_.Find(parent, events[i])) {
        at = *found;
      } else {
        // A new key goes ahead of those already known at that point.
        std::int32_t& first =
            parent == 0 ? top_ : nodes_[static_cast<std::size_t>(parent)].succession;
        Node node;
        node.keysym = events[i].keysym;
        node.modifier = events[i].modifier;
        node.modifierMask = events[i].modifierMask;
        node.next = first;
        at = static_cast<std::int32_t>(nodes_.size());
        first = at;
        nodes_.push_back(node);
        children_.Add(parent, events[i], at);
      }
      parent = at;
    }
    Node& last = nodes_[static_cast<std::size_t>(at)];
    last.mb = mbAt;
    last.wc = wcAt;
    last.utf8 = utf8At;
    last.ks = resultKeysym;
    return true;
  }

  unsigned long Keysym(const std::string& name) { return keys_.keysym(name.c_str()); }

  bool Unsure() {
    unsure_ = true;
    return false;
  }

  // An include's name with Xlib's "%H" (home) and "%L" (the locale's table)
  // filled in; "%S" (the locale folder) is left to Xlib.
  bool IncludedPath(const std::string& name, std::string& path) {
    for (std::size_t i = 0; i < name.size(); ++i) {
      if (name[i] != '%') {
        path += name[i];
        continue;
      }
      if (++i == name.size()) return Unsure();
      switch (name[i]) {
        case '%':
          path += '%';
          break;
        case 'H':
          if (const char* home = std::getenv("HOME")) path += home;
          break;
        case 'L':
          path += keys_.localeTable;
          break;
        case 'S':
          return Unsure();
        default:
          break;  // Xlib drops what it does not know
      }
    }
    if (path.size() > PATH_MAX) return Unsure();
    return true;
  }

  const ComposeKeys& keys_;
  std::vector<Node> nodes_;
  std::string mb_;
  std::vector<std::uint32_t> wc_;
  std::string utf8_;
  std::string result_;  // the line's result, kept to spare an allocation a line
  std::string name_;    // a key's name, likewise
  std::int32_t top_ = 0;
  Children children_;
  bool unsure_ = false;
};

}  // namespace

std::string ComposeCacheFileName(const std::string& path, const std::string& encoding) {
  auto hash = [](const std::string& text) {
    unsigned int h = 0;
    for (unsigned char c : text) h = h * 13 + c;
    return h % 1234096939u;
  };
  const std::uint16_t probe = 1;
  const bool little = *reinterpret_cast<const unsigned char*>(&probe) == 1;
  char name[64];
  std::snprintf(name, sizeof name, "%c%d_%03x_%08x_%08x", little ? 'l' : 'b', kCacheVersion,
                static_cast<unsigned>(sizeof(Node)), hash(path), hash(encoding));
  return name;
}

std::optional<ComposeCacheFile> CompileComposeTable(const std::string& path,
                                                    const ComposeKeys& keys) {
  if (!keys.keysym || !keys.character) return std::nullopt;
  Compiler compiler(keys);
  if (!compiler.Compile(path)) return std::nullopt;
  return ComposeCacheFile{ComposeCacheFileName(path, "UTF-8"), compiler.CacheFile(path, "UTF-8")};
}

}  // namespace vajeh::x11
