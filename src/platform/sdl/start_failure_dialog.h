#pragma once
// Why the game could not start, for a player who started it without a
// terminal to read: a small window drawn with the game's own fonts (X11's
// own message box has no Persian letters and draws them as boxes), with one
// button that closes it. Enter, Space, Escape and the window's close button
// close it too.
#include <string>

namespace vajeh::render {
class LabelPainter;
}

namespace vajeh::sdl {

// `labels`: the game's label painter; without real fonts (null, or the
// placeholder bars) the system's message box says it in English words
// beside the Persian.
void ShowStartFailure(const std::string& message, render::LabelPainter* labels);

}  // namespace vajeh::sdl
