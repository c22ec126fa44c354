#include "engine/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

AtomicWriteFaults* activeFaults = nullptr;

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
  std::string name = file.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                     std::to_string(counter.fetch_add(1));
  return file.parent_path() / name;
}

bool FsyncFolder(const std::filesystem::path& folder) {
  std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view data,
                         std::string* error) {
  if (file.filename().empty()) {
    SetError(error, "no file name in", file, 0);
    return false;
  }
  std::filesystem::path temp = TempPathFor(file);
  std::FILE* out = std::fopen(temp.c_str(), "wbx");
  if (out == nullptr) {
    SetError(error, "cannot create", temp, errno);
    return false;
  }
  bool written = std::fwrite(data.data(), 1, data.size(), out) == data.size();
  written = std::fflush(out) == 0 && written;
  written = written && ::fsync(::fileno(out)) == 0;
  int writeErrno = errno;
  bool closed = std::fclose(out) == 0;
  if (!written || !closed) {
    SetError(error, "cannot write", temp, written ? errno : writeErrno);
    std::remove(temp.c_str());
    return false;
  }
  if (activeFaults != nullptr && activeFaults->crashBeforeRename) {
    SetError(error, "simulated crash before renaming", temp, 0);
    return false;
  }
  if (std::rename(temp.c_str(), file.c_str()) != 0) {
    SetError(error, "cannot rename over", file, errno);
    std::remove(temp.c_str());
    return false;
  }
  if (!FsyncFolder(file.parent_path())) {
    // The new bytes are in place; only their durability across a power cut
    // is in doubt, which the caller cannot mend. Report it all the same.
    SetError(error, "cannot flush folder of", file, errno);
    return false;
  }
  return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

void SetAtomicWriteFaultsForTest(AtomicWriteFaults* faults) { activeFaults = faults; }

}  // namespace engine
