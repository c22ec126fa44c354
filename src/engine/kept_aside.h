#pragma once
// Copies of damaged save files kept beside them for whoever wants to look or
// mend by hand: <file>.<kind>-<n>, n rising with each new copy. Only the
// three newest of a kind are kept, so a file that keeps going bad cannot
// fill the disk.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr int kKeptAsideCopies = 3;

// Moves `file` aside (rename) as the next copy of `kind`, or, when `bytes`
// is given, writes those bytes as that copy and leaves `file` in place. The
// copy's path, or nothing when it could not be made.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                               std::string_view kind,
                                               const std::string* bytes = nullptr);

// The newest copy of `kind` of `file`, if there is one.
std::optional<std::filesystem::path> NewestKeptAside(const std::filesystem::path& file,
                                                     std::string_view kind);

// Of the copies of `kind` of `file`, removes all but the three newest; the
// names removed.
std::vector<std::string> DropSurplusKeptAside(const std::filesystem::path& file,
                                              std::string_view kind);

}  // namespace engine
