#include "engine/data_folder_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

#include "engine/atomic_file.h"
#include "engine/kept_aside.h"

namespace engine {
namespace {

[[noreturn]] void Refuse(const std::filesystem::path& dir, const std::string& why) {
  throw DataFolderError("data folder " + dir.string() + " " + why);
}

void CheckWritable(const std::filesystem::path& dir) {
  // Permission bits alone do not tell (root, read-only mounts, full
  // folders): a file is made and removed.
  // Named as a temporary file, so that one left by a kill goes with the
  // tidying of the next start.
  const std::filesystem::path probe =
      dir / (std::string(DataFolderClaim::kLockName) + ".tmp-" + std::to_string(::getpid()) + "-0");
  int fd = -1;
  if (FileStepAllowed(FileStep::Create))
    fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) Refuse(dir, std::string("cannot be written: ") + std::strerror(errno));
  ::close(fd);
  if (FileStepAllowed(FileStep::Remove)) ::unlink(probe.c_str());
}

// Whether `name` is a file the game writes in its folder: one of `ownFiles`,
// or a copy of one kept aside.
bool IsOwnFile(const std::string& name, const std::vector<std::string>& ownFiles) {
  for (const std::string& own : ownFiles) {
    if (name == own) return true;
    for (std::string_view kind : {".corrupt-", ".unreadable-"}) {
      const std::string prefix = own + std::string(kind);
      if (name.size() > prefix.size() && name.starts_with(prefix) &&
          name.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
        return true;
    }
  }
  return false;
}

// A temporary file one of our saves (or the writable check) left.
bool IsOwnTemporary(const std::string& name, const std::vector<std::string>& ownFiles) {
  if (!TemporaryFileOwner(name)) return false;
  const std::string target = name.substr(0, name.rfind(".tmp-"));
  return target == DataFolderClaim::kLockName || IsOwnFile(target, ownFiles);
}

}  // namespace

DataFolderClaim::DataFolderClaim(const std::filesystem::path& dir,
                                 std::vector<std::string> ownFiles) {
  if (dir.empty()) throw DataFolderError("data folder not given (an empty path)");
  // Every question to the file system takes an error code: a path that
  // cannot be followed is a folder that cannot serve, said in one line.
  std::error_code made;
  std::filesystem::create_directories(dir, made);
  std::error_code looked;
  const std::filesystem::file_status status = std::filesystem::status(dir, looked);
  if (!std::filesystem::is_directory(status)) {
    if (!looked && std::filesystem::exists(status)) Refuse(dir, "is not a folder");
    const std::error_code& why = made ? made : looked;
    Refuse(dir, "cannot be made: " + (why ? why.message() : std::string("no folder after all")));
  }
  const std::filesystem::path lock = dir / kLockName;
  // Never through a symbolic link: a dangling one would have the open
  // create its target, wherever that is.
  lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (lockFd_ < 0) {
    if (errno == ELOOP)
      Refuse(dir, std::string("cannot be locked: ") + kLockName + " is a symbolic link");
    Refuse(dir, std::string("cannot be locked: ") + std::strerror(errno));
  }
  struct stat lockInfo {};
  if (::fstat(lockFd_, &lockInfo) != 0 || !S_ISREG(lockInfo.st_mode)) {
    ::close(lockFd_);
    lockFd_ = -1;
    Refuse(dir, std::string("cannot be locked: ") + kLockName + " is not a regular file");
  }
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(lockFd_);
    lockFd_ = -1;
    if (error == EWOULDBLOCK)
      throw DataFolderInUse("data folder " + dir.string() + " is in use by another game");
    Refuse(dir, std::string("cannot be locked: ") + std::strerror(error));
  }
  // Under the lock no other game writes here, so every temporary file of
  // ours is a dead run's.
  std::error_code listed;
  for (std::filesystem::directory_iterator it(dir, listed), end; !listed && it != end;
       it.increment(listed)) {
    const std::string name = it->path().filename().string();
    std::error_code kind;
    if (!IsOwnTemporary(name, ownFiles) || !it->is_regular_file(kind)) continue;
    if (FileStepAllowed(FileStep::Remove) && ::unlink(it->path().c_str()) == 0)
      removed_.push_back(name);
  }
  for (const std::string& own : ownFiles)
    for (const char* kind : {"corrupt", "unreadable"})
      for (std::string& name : DropSurplusKeptAside(dir / own, kind))
        removed_.push_back(std::move(name));
  // After the tidying, which takes away a probe a killed start left.
  try {
    CheckWritable(dir);
  } catch (const DataFolderError&) {
    ::close(lockFd_);
    throw;
  }
}

DataFolderClaim::~DataFolderClaim() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

}  // namespace engine
