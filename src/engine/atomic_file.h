#pragma once
// Whole-file reading and crash-safe replacement. After a crash at any moment
// of WriteFileAtomically the target holds either its old or its new bytes,
// never a mix; at worst a stray temporary file is left beside it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes `data` to a temporary file in the target's folder, flushes it to the
// disk (fflush + fsync), renames it over `file` and fsyncs the folder so the
// rename itself is durable. The folder must exist. On failure returns false,
// describes the fault in `*error` when given, leaves `file` as it was and
// removes the temporary file.
//
// Once the rename is done the file holds the new bytes, whatever comes
// after: a folder that then refuses its flush still gives true (the new file
// is what every reader sees now), with the fault in `*warning` when given.
// That folder is flushed again before the next write and by
// FlushFoldersLeftUnflushed.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view data,
                         std::string* error = nullptr, std::string* warning = nullptr);

// Flushes the folders whose flush failed after a replacement; false when one
// still refuses (it stays on the list).
bool FlushFoldersLeftUnflushed();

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

// The kinds of step that change the disk.
enum class FileStep { Create, Write, Flush, Rename, Remove, MakeFolder, FlushFolder };

// Test seam for the crash sweep and for failing disks. Every step that
// changes the disk (creating, writing, flushing or renaming a file, removing
// one, making or flushing a folder) and every read asks the hook first.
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
  // The kind of every step asked for, in order (taken[0] is step 1).
  std::vector<FileStep> taken;
  // When not 0, reads of files named one of `unreadableNames` (the name
  // without its folder) fail with this errno (EACCES: a file of mode 000,
  // EIO: a failing disk).
  int readErrno = 0;
  std::vector<std::string> unreadableNames;
};
// Installs `faults` (nullptr to remove). Not thread-safe; tests only.
void SetAtomicWriteFaultsForTest(AtomicWriteFaults* faults);

// Asks the test hook whether the next disk-changing step may run; false with
// errno set when it is to fail. Callers outside this file (the preference
// store's renames, the data folder's removals) use it the same way.
bool FileStepAllowed(FileStep step);

// create_directories as a counted step: nothing is asked (or made) when the
// folder is already there. False when it is not a folder afterwards.
bool MakeFolderStep(const std::filesystem::path& folder, std::error_code& ec);

}  // namespace engine
