#pragma once
// Whole-file reading and crash-safe replacement. After a crash at any moment
// of WriteFileAtomically the target holds either its old or its new bytes,
// never a mix; at worst a stray temporary file is left beside it.

#include <cstdint>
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

// Temporary files are named <file>.tmp-<pid>-<n>; the pid of one, if `name`
// is such a name.
std::optional<long> TemporaryFileOwner(std::string_view name);

// How many files WriteFileAtomically has replaced in this process so far. A
// front end whose files live in memory until it copies them to lasting
// storage (the browser's) copies them whenever this moves.
std::uint64_t FilesReplacedSoFar();

// The file's bytes, or nothing when it is missing, is not a regular file or
// cannot be read whole.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// ReadWholeFile with the reason when there are no bytes.
struct FileRead {
  enum class Status { Ok, Missing, NotRegular, Denied, Failed };
  Status status = Status::Failed;
  std::string bytes;  // when Ok
  int error = 0;      // errno of the failure, when there was one
  // "missing", "not a regular file", "permission denied", or strerror.
  std::string Reason() const;
};
FileRead ReadFileChecked(const std::filesystem::path& file);

// Test seam for the crash sweep and for failing disks. Every step that
// changes the disk (creating, writing, flushing or renaming a file, removing
// one, flushing a folder) and every read asks the hook first.
struct AtomicWriteFaults {
  // Stop after the temporary file is written and flushed, before the rename:
  // return false and leave the temporary file behind, as a crash would.
  bool crashBeforeRename = false;
  // Steps are counted from 1 in `steps`. The step numbered `failAtStep`
  // fails (EIO) and later ones run; from the step numbered `crashAtStep` on,
  // no step reaches the disk, as if the process had died there.
  int failAtStep = 0;
  int crashAtStep = 0;
  int steps = 0;
  // When not 0, reads of files named `unreadableName` (the name without its
  // folder) fail with this errno (EACCES: a file of mode 000).
  int readErrno = 0;
  std::string unreadableName;
};
// Installs `faults` (nullptr to remove). Not thread-safe; tests only.
void SetAtomicWriteFaultsForTest(AtomicWriteFaults* faults);

// Asks the test hook whether the next disk-changing step may run; false with
// errno set when it is to fail. Callers outside this file (the preference
// store's renames, the data folder's removals) use it the same way.
bool FileStepAllowed();

}  // namespace engine
