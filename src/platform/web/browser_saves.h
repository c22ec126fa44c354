#pragma once
// Saves in the browser: the data folder lives in memory and is copied to the
// page's IndexedDB, so the coins and the unlocked levels survive a reload.
// Files are still replaced atomically in memory; the copy to IndexedDB is
// one transaction, so it holds either the old or the new files.

namespace vajeh::web {

// Makes `folder` the IndexedDB-backed one and fills it from the copy kept by
// an earlier visit, then calls `ready` (the game must not start before).
void MountSaves(const char* folder, void (*ready)());

// Copies the folder to IndexedDB when a file was replaced since the last
// copy. Called after every frame; a copy still running is followed by one
// more when needed.
void KeepSaves();

}  // namespace vajeh::web
