#pragma once
// The coin panel and the advertisement loading indicator as the scenes add
// them, on the 1080x1920 canvas.
#include "engine/object.h"
#include "engine/world.h"

namespace vajeh {

// The coin panel under `parent` (the scene root when null), hidden: the
// shared panel (overlay, card "Panel", title "سکه رایگان", close cross that
// hides the panel) with a BuyCoin on its root, and on the card the
// free-coin button tagged "FreeCoinButton" (its picture, a click bound to
// BuyCoin::FreeCoins, and the hidden child "Timer" whose child "Text" carries
// the right-to-left countdown label).
// Opening it is SetActive(true) on the returned object.
engine::Object& CreateCoinPanel(engine::World& world, engine::Object* parent = nullptr);

// The object tagged "LoadingAD" whose first child, hidden, is the spinner the
// ad flow shows while it waits for an advertisement.
engine::Object& CreateLoadingIndicator(engine::World& world, engine::Object* parent = nullptr);

}  // namespace vajeh
