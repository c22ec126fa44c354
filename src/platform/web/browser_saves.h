#pragma once
// Saves in the browser: the data folder lives in memory and is copied to the
// page's IndexedDB, so the coins and the unlocked levels survive a reload.
// Files are still replaced atomically in memory; the copy to IndexedDB is
// one transaction, so it holds either the old or the new files.
//
// One tab at a time plays on a browser profile's saves, as one game at a
// time holds a data folder on the desktop: a second tab says so and waits
// (the Web Locks API) until the first one closes, instead of overwriting its
// progress with an older copy.

namespace vajeh::web {

// Makes `folder` the IndexedDB-backed one and fills it from the copy kept by
// an earlier visit, then calls `ready` (the game must not start before).
void MountSaves(const char* folder, void (*ready)());

// Copies the folder to IndexedDB when a file was replaced since the last
// copy. Called before every frame is shown and after every turn, and when
// the page is hidden or left; a copy still running is followed by one more
// when needed.
void KeepSaves();

// True while a copy started for a frame is still on its way (for up to a
// second): that frame waits, so nothing the player sees is ahead of what a
// closed tab keeps.
bool HoldFrameForSaves();

}  // namespace vajeh::web
