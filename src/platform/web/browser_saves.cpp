#include "platform/web/browser_saves.h"

#include <emscripten.h>

#include <cstdint>

#include "engine/atomic_file.h"

namespace vajeh::web {
namespace {

void (*onReady)() = nullptr;
std::uint64_t copiedAt = 0;

// The longest a frame waits for the saves: a browser whose IndexedDB hangs
// still shows the game.
constexpr double kLongestHoldMs = 1000;

// Module.vajehSaves counts the copies finished, for the page and its tests.
// The saves are read only once this tab holds the profile's lock; a tab
// that has to wait says why (Module.vajehSay, the page's message line).
EM_JS(void, MountIndexedDb, (const char* folder), {
  var path = UTF8ToString(folder);
  FS.mkdirTree(path);
  FS.mount(IDBFS, {}, path);
  Module.vajehSaves = 0;
  var read = function() {
    FS.syncfs(
        true, function(err) {
          if (err) console.error("Saves: cannot read the browser's copy: " + err);
          _vajeh_saves_ready();
        });
  };
  var keep = function() { _vajeh_keep_saves(); };
  window.addEventListener("pagehide", keep);
  document.addEventListener("visibilitychange", keep);
  var say = Module.vajehSay || function(text) {
    if (text) console.warn(text);
  };
  if (!navigator.locks || !navigator.locks.request) {
    console.warn("Saves: this browser cannot tell the game's tabs apart; play in one tab only");
    read();
    return;
  }
  // Held until the tab closes: the callback's promise never settles.
  var hold = function() { return new Promise(function(){}); };
  navigator.locks.request(
      "vajeh-saves", {ifAvailable : true}, function(lock) {
        if (lock) {
          read();
          return hold();
        }
        Module.vajehWaitingForTab = true;
        say("واژه در زبانه‌ی دیگری باز است. این زبانه صبر می‌کند تا آن زبانه بسته شود، " +
            "تا پیشرفت شما در آن از دست نرود.");
        navigator.locks.request(
            "vajeh-saves", function() {
              Module.vajehWaitingForTab = false;
              say("");
              read();
              return hold();
            });
      });
});

EM_JS(void, CopyToIndexedDb, (), {
  if (Module.vajehCopying) {
    Module.vajehCopyAgain = true;
    return;
  }
  Module.vajehCopying = true;
  Module.vajehCopyBegan = performance.now();
  var done = function(err) {
    if (err) console.error("Saves: cannot write the browser's copy: " + err);
    if (Module.vajehCopyAgain) {
      Module.vajehCopyAgain = false;
      FS.syncfs(false, done);
      return;
    }
    Module.vajehCopying = false;
    Module.vajehSaves++;
    if (Module.vajehWake) Module.vajehWake();
  };
  FS.syncfs(false, done);
});

EM_JS(bool, CopyHoldsFrame, (double longestMs),
      { return !!Module.vajehCopying && performance.now() - Module.vajehCopyBegan < longestMs; });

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

bool HoldFrameForSaves() { return CopyHoldsFrame(kLongestHoldMs); }

}  // namespace vajeh::web

extern "C" EMSCRIPTEN_KEEPALIVE void vajeh_saves_ready() {
  if (vajeh::web::onReady) vajeh::web::onReady();
}

extern "C" EMSCRIPTEN_KEEPALIVE void vajeh_keep_saves() {
  if (vajeh::web::onReady) vajeh::web::KeepSaves();
}
