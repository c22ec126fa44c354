#include "platform/sdl/compose_cache_filler.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/sdl/compose_cache.h"

#ifndef VAJEH_HAVE_X11
#define VAJEH_HAVE_X11 0
#endif
#if VAJEH_HAVE_X11
#include <X11/Xlib.h>
#endif

extern char** environ;

namespace vajeh::sdl {

namespace {

// Xlib's own limit, with a minute to spare for the time the start takes.
constexpr std::time_t kTableLifetime = 24 * 60 * 60 - 60;

// The filler Xlib's opening of the input method waits for, if any.
std::atomic<ComposeCacheFiller*> waitingAtInputMethod{nullptr};

// Whether SDL calls Xlib through the dynamic linker (its library needs
// Xlib's), so that the game's own XOpenIM below comes before Xlib's.
bool SdlLinksXlib() {
  bool links = false;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* found) -> int {
        // SDL's own library, not another of its family (SDL2_mixer).
        if (!info->dlpi_name || !std::strstr(info->dlpi_name, "libSDL2-2.0.so")) return 0;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          if (info->dlpi_phdr[i].p_type != PT_DYNAMIC) continue;
          const auto* dynamic =
              reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
          ElfW(Addr) names = 0;
          for (const auto* d = dynamic; d->d_tag != DT_NULL; ++d)
            if (d->d_tag == DT_STRTAB) names = d->d_un.d_ptr;
          // The loader has moved the address to where the library is on
          // most machines, not on all.
          if (names != 0 && names < info->dlpi_addr) names += info->dlpi_addr;
          for (const auto* d = dynamic; names != 0 && d->d_tag != DT_NULL; ++d)
            if (d->d_tag == DT_NEEDED &&
                std::strncmp(reinterpret_cast<const char*>(names + d->d_un.d_val), "libX11.so",
                             9) == 0)
              *static_cast<bool*>(found) = true;
        }
        return 1;
      },
      &links);
  return links;
}

}  // namespace

bool ComposeCacheFresh(const std::filesystem::path& folder, std::time_t now, unsigned user) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    struct stat info {};
    if (lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (info.st_uid == user && info.st_size > 0 && info.st_mtime > now - kTableLifetime)
      return true;
  }
  return false;
}

std::optional<std::filesystem::path> ComposeCacheHelper() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  const std::filesystem::path folder = program.parent_path();
  for (const auto& helper : {folder / "vajeh-compose-cache",
                             folder.parent_path() / "libexec" / "vajeh" / "vajeh-compose-cache"})
    if (access(helper.c_str(), X_OK) == 0) return helper;
  return std::nullopt;
}

ComposeCacheFiller::ComposeCacheFiller(const std::filesystem::path& folder,
                                       std::optional<std::filesystem::path> helper) {
  if (!VAJEH_HAVE_X11 ||
      ComposeCacheFresh(folder, std::time(nullptr), ComposeCacheSetting::EffectiveUser()))
    return;
  if (!helper) helper = ComposeCacheHelper();
  if (!helper) return;
  // Made for the player alone, as Xlib asks of a cache folder.
  std::string filling = (folder / ".filling-XXXXXX").string();
  if (!mkdtemp(filling.data())) return;
  filling_ = filling;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  // The helper's output is the pipe's other end, which it holds until it
  // leaves; it writes nothing there.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  std::string program = helper->string(), into = filling_.string(), cache = folder.string();
  char* argv[] = {program.data(), into.data(), cache.data(), nullptr};
  pid_t started = -1;
  const int failed = posix_spawn(&started, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  if (failed != 0) {
    close(ends[0]);
    return;
  }
  helper_ = started;
  done_ = ends[0];
}

bool ComposeCacheFiller::WaitAtInputMethod() {
  if (!VAJEH_HAVE_X11 || done_ < 0 || !SdlLinksXlib()) return false;
  waitingAtInputMethod = this;
  return true;
}

void ComposeCacheFiller::Wait(std::chrono::milliseconds most) {
  if (done_ < 0) return;
  // Nothing is ever written: the pipe ends when the helper is gone.
  pollfd end{done_, POLLIN, 0};
  int ready;
  while ((ready = poll(&end, 1, static_cast<int>(most.count()))) < 0 && errno == EINTR) {
  }
  if (ready == 0) kill(helper_, SIGKILL);
  close(done_);
  done_ = -1;
}

ComposeCacheFiller::~ComposeCacheFiller() {
  ComposeCacheFiller* self = this;
  waitingAtInputMethod.compare_exchange_strong(self, nullptr);
  Wait();
  if (helper_ > 0) waitpid(helper_, nullptr, 0);
  if (!filling_.empty()) {
    std::error_code error;
    std::filesystem::remove_all(filling_, error);
  }
}

}  // namespace vajeh::sdl

#if VAJEH_HAVE_X11
// The game's own XOpenIM, ahead of Xlib's for SDL (WaitAtInputMethod): the
// table Xlib is about to read is the one the helper is compiling, so it
// waits for the helper first.
extern "C" XIM XOpenIM(Display* display, _XrmHashBucketRec* database, char* name, char* className) {
  if (vajeh::sdl::ComposeCacheFiller* filler = vajeh::sdl::waitingAtInputMethod.exchange(nullptr))
    filler->Wait();
  using Open = XIM (*)(Display*, _XrmHashBucketRec*, char*, char*);
  static const auto xlib = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "XOpenIM"));
  return xlib ? xlib(display, database, name, className) : nullptr;
}
#endif
