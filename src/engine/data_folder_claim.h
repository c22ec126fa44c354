#pragma once
// Taking the data folder for one run of the game. Two games on one folder
// would overwrite each other's saves, and a folder that cannot be written
// would lose every save without a word, so the start stops instead:
//   - the path is empty, is not a folder (or cannot be made one), or a file
//     cannot be created in it: DataFolderError naming the folder and why;
//   - another game holds the folder's lock: DataFolderError saying so.
// The lock is an advisory flock on <folder>/vajeh.lock held for the claim's
// life; the kernel lets it go when the process dies however it dies. Tools
// that only read the folder take no claim.
//
// Once the folder is ours it is tidied, of the game's own files only (the
// folder may be one the player named, holding files of their own):
// temporary files of earlier runs (<file>.tmp-<pid>-<n>, left by a kill in
// the middle of a save, for <file> one of the files the game keeps there,
// their copies kept aside, or the lock) are removed, and of the copies kept
// aside (<file>.corrupt-<n>, <file>.unreadable-<n>) only the three newest of
// each file stay. The check that a file can be made comes after, so a probe
// a killed start left is gone first.
//
// A path the system cannot follow (a folder on the way that cannot be read,
// a loop of symbolic links, a name or path too long) is refused with its
// reason like any other folder that cannot serve, and so is a lock that is
// a symbolic link: opening it would create a file wherever it points.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class DataFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// Another game holds the folder: the one a player meets by starting twice.
class DataFolderInUse : public DataFolderError {
 public:
  using DataFolderError::DataFolderError;
};

class DataFolderClaim {
 public:
  static constexpr const char* kLockName = "vajeh.lock";

  // Checks, locks and tidies `dir` (created when missing); throws
  // DataFolderError. `ownFiles`: the names of the files the game keeps in
  // the folder, the only ones whose left-overs are tidied.
  DataFolderClaim(const std::filesystem::path& dir, std::vector<std::string> ownFiles);
  ~DataFolderClaim();
  DataFolderClaim(const DataFolderClaim&) = delete;
  DataFolderClaim& operator=(const DataFolderClaim&) = delete;

  // The names the tidying removed.
  const std::vector<std::string>& removed() const { return removed_; }

 private:
  int lockFd_ = -1;
  std::vector<std::string> removed_;
};

}  // namespace engine
