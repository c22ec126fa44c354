#include "engine/data_folder_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
  if (FileStepAllowed()) fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) Refuse(dir, std::string("cannot be written: ") + std::strerror(errno));
  ::close(fd);
  ::unlink(probe.c_str());
}

}  // namespace

DataFolderClaim::DataFolderClaim(const std::filesystem::path& dir) {
  if (dir.empty()) throw DataFolderError("data folder not given (an empty path)");
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir)) {
    std::error_code exists;
    if (std::filesystem::exists(dir, exists)) Refuse(dir, "is not a folder");
    Refuse(dir, "cannot be made: " + ec.message());
  }
  const std::filesystem::path lock = dir / kLockName;
  lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ < 0) Refuse(dir, std::string("cannot be locked: ") + std::strerror(errno));
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(lockFd_);
    lockFd_ = -1;
    if (error == EWOULDBLOCK) Refuse(dir, "is in use by another game");
    Refuse(dir, std::string("cannot be locked: ") + std::strerror(error));
  }
  // Under the lock no other game writes here, so every temporary file is a
  // dead run's.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code kind;
    if (!TemporaryFileOwner(name) || !it->is_regular_file(kind)) continue;
    if (FileStepAllowed() && ::unlink(it->path().c_str()) == 0) removed_.push_back(name);
  }
  for (const char* kind : {"corrupt", "unreadable"})
    for (std::string& name : DropSurplusKeptAside(dir, kind)) removed_.push_back(std::move(name));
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
