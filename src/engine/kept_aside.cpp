/*
 * Finds, makes and prunes numbered copies of a file using only the names in its folder. No index
 * is kept: each operation scans the folder afresh and sorts the matches by number, so the last is
 * the newest. Making a copy takes the number after the highest, then prunes the oldest.
 */
#include "engine/kept_aside.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <vector>

#include "engine/atomic_file.h"

namespace engine {

namespace {

struct Copy {
  long number;
  std::filesystem::path path;
};

// Every copy of `kind` of `file`, oldest first.
std::vector<Copy> CopiesOf(const std::filesystem::path& file, std::string_view kind) {
  std::vector<Copy> copies;
  const std::string prefix = file.filename().string() + "." + std::string(kind) + "-";
  std::error_code ec;
  // A bare file name has an empty parent path, which cannot be iterated, so the current folder
  // stands in.
  std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
    long number = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    auto [stop, error] = std::from_chars(first, last, number);
    // The whole rest of the name must be a positive number: "-12" counts, while "-12.tmp", "-0"
    // and a number too big for long are passed over.
    if (error != std::errc() || stop != last || number <= 0) continue;
    copies.push_back({number, it->path()});
  }
  std::sort(copies.begin(), copies.end(),
            [](const Copy& a, const Copy& b) { return a.number < b.number; });
  return copies;
}

std::vector<std::string> DropOldCopies(const std::filesystem::path& file, std::string_view kind) {
  std::vector<std::string> dropped;
  std::vector<Copy> copies = CopiesOf(file, kind);
  // Adding on the left avoids unsigned wrap-around with fewer than three copies. With five,
  // indices 0 and 1 go.
  for (size_t i = 0; i + kKeptAsideCopies < copies.size(); ++i) {
    if (!FileStepAllowed(FileStep::Remove)) break;
    if (std::remove(copies[i].path.c_str()) == 0)
      dropped.push_back(copies[i].path.filename().string());
  }
  return dropped;
}

}  // namespace

std::optional<std::filesystem::path> NewestKeptAside(const std::filesystem::path& file,
                                                     std::string_view kind) {
  std::vector<Copy> copies = CopiesOf(file, kind);
  if (copies.empty()) return std::nullopt;
  return copies.back().path;
}

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                               std::string_view kind, const std::string* bytes) {
  std::vector<Copy> copies = CopiesOf(file, kind);
  // Counts on from the highest number, not the count: after 4, 5 and 6 comes 7.
  long next = copies.empty() ? 1 : copies.back().number + 1;
  std::filesystem::path aside = file;
  aside += "." + std::string(kind) + "-" + std::to_string(next);
  if (bytes != nullptr) {
    if (!WriteFileAtomically(aside, *bytes)) return std::nullopt;
  } else {
    // Never over an existing name: a copy made by hand stays.
    std::error_code ec;
    if (std::filesystem::exists(aside, ec) || ec) return std::nullopt;
    if (!FileStepAllowed(FileStep::Rename) || std::rename(file.c_str(), aside.c_str()) != 0)
      return std::nullopt;
  }
  // Pruned only once the new copy exists, so a failed attempt costs no older one.
  DropOldCopies(file, kind);
  return aside;
}

std::vector<std::string> DropSurplusKeptAside(const std::filesystem::path& file,
                                              std::string_view kind) {
  return DropOldCopies(file, kind);
}

}  // namespace engine
