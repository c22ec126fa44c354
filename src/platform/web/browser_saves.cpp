/*
 * Keeps the saves folder in step with IndexedDB: one read fills it at mounting, and later calls
 * write it back when the count of replaced files has moved. At most one write runs at a time.
 */
#include "platform/web/browser_saves.h"

#include <emscripten.h>

#include <cstdint>

#include "engine/atomic_file.h"

namespace vajeh::web {
namespace {

void (*onReady)() = nullptr;
std::uint64_t copiedAt = 0;

// Module.vajehSaves counts the copies finished, for the page and its tests.
EM_JS(void, MountIndexedDb, (const char* folder), {
  var path = UTF8ToString(folder);
  FS.mkdirTree(path);
  FS.mount(IDBFS, {}, path);
  Module.vajehSaves = 0;
  FS.syncfs(
      true, function(err) {
        if (err) console.error("Saves: cannot read the browser's copy: " + err);
        // Called after a failed read too, so the game still starts, without the saves kept
        // earlier.
        _vajeh_saves_ready();
      });
});

EM_JS(void, CopyToIndexedDb, (), {
  if (Module.vajehCopying) {
    // A flag, not a count: three requests during one copy lead to a single further copy, which
    // picks up all their changes.
    Module.vajehCopyAgain = true;
    return;
  }
  Module.vajehCopying = true;
  var done = function(err) {
    if (err) console.error("Saves: cannot write the browser's copy: " + err);
    if (Module.vajehCopyAgain) {
      Module.vajehCopyAgain = false;
      FS.syncfs(false, done);
      return;
    }
    Module.vajehCopying = false;
    Module.vajehSaves++;
  };
  FS.syncfs(false, done);
});

}  // namespace

void MountSaves(const char* folder, void (*ready)()) {
  // Set before mounting, because the read's callback ends in vajeh_saves_ready, which calls it.
  onReady = ready;
  MountIndexedDb(folder);
}

void KeepSaves() {
  std::uint64_t replaced = engine::FilesReplacedSoFar();
  if (replaced == copiedAt) return;
  copiedAt = replaced;
  CopyToIndexedDb();
}

}  // namespace vajeh::web

extern "C" EMSCRIPTEN_KEEPALIVE void vajeh_saves_ready() {
  if (vajeh::web::onReady) vajeh::web::onReady();
}
