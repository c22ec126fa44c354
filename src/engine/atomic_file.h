#pragma once
// Whole-file reading and crash-safe replacement. After a crash at any moment
// of WriteFileAtomically the target holds either its old or its new bytes,
// never a mix; at worst a stray temporary file is left beside it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes `data` to a temporary file in the target's folder, flushes it to the
// disk (fflush + fsync), renames it over `file` and fsyncs the folder so the
// rename itself is durable. The folder must exist. On failure returns false,
// describes the fault in `*error` when given, leaves `file` as it was and
// removes the temporary file.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view data,
                         std::string* error = nullptr);

// The file's bytes, or nothing when it is missing, is not a regular file or
// cannot be read whole.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Test seam: simulated crashes inside WriteFileAtomically.
struct AtomicWriteFaults {
  // Stop after the temporary file is written and flushed, before the rename:
  // return false and leave the temporary file behind, as a crash would.
  bool crashBeforeRename = false;
};
// Installs `faults` (nullptr to remove). Not thread-safe; tests only.
void SetAtomicWriteFaultsForTest(AtomicWriteFaults* faults);

}  // namespace engine
