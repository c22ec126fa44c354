/*
 * Replaces a file by writing a temporary one beside it, flushing that to disk and renaming it over
 * the target, so a reader finds either the old bytes or the new ones. The folder is flushed
 * afterwards to make the rename durable; a folder that refuses is remembered and tried again
 * before the next write or through FlushFoldersLeftUnflushed. Steps that change the disk first ask
 * FileStepAllowed, where a test can make one fail or act out a crash. Reading is separate and
 * sorts its failures by kind.
 */
#include "engine/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

namespace engine {

namespace {

// Borrowed, not owned: the object must outlive its use here, until the pointer is replaced or set
// back to null.
AtomicWriteFaults* activeFaults = nullptr;
// Counts renames that succeeded, including those whose folder flush then failed.
std::atomic<std::uint64_t> filesReplaced{0};

// TempPathFor writes this mark and TemporaryFileOwner searches for it, so a change to the name's
// layout has to be made in both.
constexpr std::string_view kTempMark = ".tmp-";

void SetError(std::string* error, const std::string& what, const std::filesystem::path& file,
              int code) {
  if (error == nullptr) return;
  *error = what + " " + file.string();
  if (code != 0) *error += ": " + std::string(std::strerror(code));
}

// Unique within the process and, through the pid, across processes writing
// the same folder.
std::filesystem::path TempPathFor(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  // The first temporary file for "save.json" in process 4120 is "save.json.tmp-4120-0".
  std::string name = file.filename().string() + std::string(kTempMark) +
                     std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
  // It goes in the target's own folder because a rename cannot cross file systems.
  return file.parent_path() / name;
}

bool FsyncFolder(const std::filesystem::path& folder) {
  if (!FileStepAllowed(FileStep::FlushFolder)) return false;
  // A bare file name has an empty parent path, which stands for the current folder.
  std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  // Closing may overwrite errno, and callers still report or test the value the flush left.
  const int saved = errno;
  ::close(fd);
  errno = saved;
  return ok;
}

// Folders holding a replaced file whose rename may not have reached the disk.
std::mutex unflushedLock;
std::set<std::filesystem::path> unflushedFolders;

void NoteFolderFlush(const std::filesystem::path& folder, bool flushed) {
  std::lock_guard<std::mutex> hold(unflushedLock);
  if (flushed)
    unflushedFolders.erase(folder);
  else
    unflushedFolders.insert(folder);
}

void RemoveTemp(const std::filesystem::path& temp) {
  int saved = errno;
  if (FileStepAllowed(FileStep::Remove)) ::unlink(temp.c_str());
  errno = saved;
}

}  // namespace

bool FileStepAllowed(FileStep kind) {
  AtomicWriteFaults* faults = activeFaults;
  if (faults == nullptr) return true;
  // Steps count from 1. From crashAtStep on, each step is refused, cleanup included, as if the
  // process had died; failAtStep refuses that one step only. A plain write takes Create, Write,
  // Flush, Rename and FlushFolder as steps 1 to 5, so failAtStep 4 refuses the rename and the
  // removal of the temporary file, now step 5, still runs.
  faults->taken.push_back(kind);
  int step = ++faults->steps;
  if (faults->crashAtStep > 0 && step >= faults->crashAtStep) {
    errno = EIO;
    return false;
  }
  if (step == faults->failAtStep) {
    errno = EIO;
    return false;
  }
  return true;
}

bool MakeFolderStep(const std::filesystem::path& folder, std::error_code& ec) {
  ec.clear();
  // An existing folder takes no step. An empty path gives false with ec left clear, so callers
  // must look at the result and not at ec alone.
  if (folder.empty() || std::filesystem::is_directory(folder, ec)) return !folder.empty();
  if (!FileStepAllowed(FileStep::MakeFolder)) {
    ec = std::error_code(errno, std::generic_category());
    return false;
  }
  // The call's own result is false when the folder already exists, for instance because another
  // process has just made it, so the check at the end decides instead.
  std::filesystem::create_directories(folder, ec);
  if (ec) return false;
  return std::filesystem::is_directory(folder, ec);
}

std::uint64_t FilesReplacedSoFar() { return filesReplaced.load(); }

bool FlushFoldersLeftUnflushed() {
  std::set<std::filesystem::path> folders;
  {
    std::lock_guard<std::mutex> hold(unflushedLock);
    // Working on a copy keeps the lock free during slow flushes and lets NoteFolderFlush take it
    // again below; the mutex is not recursive.
    folders = unflushedFolders;
  }
  bool all = true;
  for (const std::filesystem::path& folder : folders) {
    bool flushed = FsyncFolder(folder);
    // A folder that is gone has nothing left to flush.
    if (!flushed && (errno == ENOENT || errno == ENOTDIR)) flushed = true;
    NoteFolderFlush(folder, flushed);
    all = all && flushed;
  }
  return all;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view data,
                         std::string* error, std::string* warning) {
  if (file.filename().empty()) {
    SetError(error, "no file name in", file, 0);
    return false;
  }
  // An earlier rename whose folder refused its flush is settled first.
  bool owed = false;
  {
    std::lock_guard<std::mutex> hold(unflushedLock);
    owed = !unflushedFolders.empty();
  }
  // The result is ignored: a folder that still refuses stays on the list and does not hold up this
  // write.
  if (owed) FlushFoldersLeftUnflushed();
  std::filesystem::path temp = TempPathFor(file);
  if (!FileStepAllowed(FileStep::Create)) {
    SetError(error, "cannot create", temp, errno);
    return false;
  }
  // O_EXCL makes the call fail when the name already exists, rather than write into that file.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, "cannot create", temp, errno);
    return false;
  }
  // For failures while the descriptor is open. The message is built first, since closing and
  // unlinking could change errno.
  auto fail = [&](const char* what) {
    SetError(error, what, temp, errno);
    ::close(fd);
    RemoveTemp(temp);
    return false;
  };
  if (!FileStepAllowed(FileStep::Write)) return fail("cannot write");
  for (size_t done = 0; done < data.size();) {
    // A write may take only part of the data: if the first call takes 4 of 10 bytes, the next
    // starts at byte 4 with 6 to go. An interrupted call is repeated.
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail("cannot write");
    done += static_cast<size_t>(n);
  }
  // This must come before the rename; otherwise a power cut could leave the final name on a file
  // whose bytes never reached the disk.
  if (!FileStepAllowed(FileStep::Flush) || ::fsync(fd) != 0) return fail("cannot flush");
  // Closing can still report a write error. This branch does not use fail, which would close the
  // descriptor a second time.
  if (::close(fd) != 0) {
    SetError(error, "cannot write", temp, errno);
    RemoveTemp(temp);
    return false;
  }
  // The temporary file stays behind, as a real crash at this point would leave it.
  if (activeFaults != nullptr && activeFaults->crashBeforeRename) {
    SetError(error, "simulated crash before renaming", temp, 0);
    return false;
  }
  if (!FileStepAllowed(FileStep::Rename) || std::rename(temp.c_str(), file.c_str()) != 0) {
    SetError(error, "cannot rename over", file, errno);
    RemoveTemp(temp);
    return false;
  }
  filesReplaced.fetch_add(1);
  const bool flushed = FsyncFolder(file.parent_path());
  // The new bytes are in place and every reader sees them; only the rename's
  // durability across a power cut is in doubt, and the next flush of the
  // folder settles that.
  if (!flushed)
    SetError(warning, "cannot flush the folder after replacing (flushed again later)", file, errno);
  NoteFolderFlush(file.parent_path(), flushed);
  return true;
}

std::optional<long> TemporaryFileOwner(std::string_view name) {
  // The last mark counts, so a target whose own name contains the mark is still read correctly.
  // "save.json.tmp-4120-7" gives 4120, while a name with nothing before the mark or no digits
  // after the dash gives nullopt.
  size_t mark = name.rfind(kTempMark);
  if (mark == std::string_view::npos || mark == 0) return std::nullopt;
  std::string_view rest = name.substr(mark + kTempMark.size());
  size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return std::nullopt;
  long pid = 0;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
  // The number must run right up to the dash: "12x-3" stops at the x and is rejected, as is a pid
  // too large for long.
  if (ec != std::errc() || end != rest.data() + dash || pid <= 0) return std::nullopt;
  for (char c : rest.substr(dash + 1))
    if (c < '0' || c > '9') return std::nullopt;
  return pid;
}

std::string FileRead::Reason() const {
  switch (status) {
    case Status::Ok:
      return "read";
    case Status::Missing:
      return "missing";
    case Status::NotRegular:
      return "not a regular file";
    case Status::Denied:
      return "permission denied";
    case Status::Failed:
      break;
  }
  return error != 0 ? std::string(std::strerror(error)) : "cannot be read";
}

FileRead ReadFileChecked(const std::filesystem::path& file) {
  FileRead result;
  if (activeFaults != nullptr && activeFaults->readErrno != 0 &&
      std::find(activeFaults->unreadableNames.begin(), activeFaults->unreadableNames.end(),
                file.filename().string()) != activeFaults->unreadableNames.end()) {
    result.error = activeFaults->readErrno;
    result.status = result.error == EACCES || result.error == EPERM ? FileRead::Status::Denied
                                                                    : FileRead::Status::Failed;
    return result;
  }
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) {
    result.error = errno;
    result.status = errno == ENOENT || errno == ENOTDIR ? FileRead::Status::Missing
                    : errno == EACCES                   ? FileRead::Status::Denied
                                                        : FileRead::Status::Failed;
    return result;
  }
  // A FIFO or a device would block or never end.
  if (!S_ISREG(info.st_mode)) {
    result.status = FileRead::Status::NotRegular;
    return result;
  }
  // The name may have become a FIFO since the check above, and without O_NONBLOCK opening one for
  // reading would wait for a writer.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    result.error = errno;
    result.status =
        errno == EACCES || errno == EPERM ? FileRead::Status::Denied : FileRead::Status::Failed;
    return result;
  }
  // Checked again on the open file: the name may have changed in between.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    result.status = FileRead::Status::NotRegular;
    return result;
  }
  std::string bytes;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The bytes read so far are dropped, so a partial file is not handed out as its content.
      result.error = errno;
      ::close(fd);
      return result;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  result.status = FileRead::Status::Ok;
  result.bytes = std::move(bytes);
  return result;
}

// Folds each kind of failure into nullopt; an empty file still gives an empty string.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  FileRead read = ReadFileChecked(file);
  if (read.status != FileRead::Status::Ok) return std::nullopt;
  return std::move(read.bytes);
}

void SetAtomicWriteFaultsForTest(AtomicWriteFaults* faults) { activeFaults = faults; }

}  // namespace engine
