#pragma once
// The phone's Back button in the page: the browser's history. The page keeps
// one entry of its own on top of the history; Back takes it off and the game
// does what Escape does (closes the panel on top, or goes back a screen),
// then puts the entry back. With nothing left to close or go back from (the
// menu), Back leaves the page as it would any other.
#include <functional>

namespace vajeh::web {

// `back` closes or goes back one step and says whether there was one. It
// runs between the page's frames.
void FollowBackButton(std::function<bool()> back);

}  // namespace vajeh::web
