#pragma once
// The built-in art and the labels of a frame painted ahead of drawing it, on
// another thread while the window opens, for the renderer to take instead of
// painting them itself. What it does not take it paints as always, so a
// guess that misses only costs the time it took.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/canvas_view.h"
#include "render/draw_list.h"
#include "render/label_painter.h"
#include "render/pixel_image.h"

namespace engine {
struct Label;
}

namespace vajeh::render {

// A whole frame drawn ahead by the pixel drawing, which gives the pixels a
// window drawing in software gives (render/pixel_renderer.h): such a window
// shows it as it stands when its first frame has this signature and view.
struct PaintedFrame {
  std::uint64_t signature = 0;
  CanvasView view;
  PixelImage pixels;
  // The pixels' bytes are B, G, R, A rather than R, G, B, A: the order of
  // most windows (X11's), put so ahead that the window need not reorder
  // them while the player waits.
  bool blueFirst = false;
};

// Swaps each pixel's red and blue bytes, turning R, G, B, A into B, G, R, A
// and back.
void SwapRedAndBlue(PixelImage& image);

struct PaintedArt {
  std::unordered_map<std::string, PixelImage> art;  // by CachedArtId, any tint painted in
  struct Label {
    const engine::Label* label = nullptr;
    LabelLook look;
    LabelImage image;
  };
  std::vector<Label> labels;
  std::optional<PaintedFrame> frame;
};

// Paints what `list` draws in `view` with built-in art, and its labels with
// `labels` (none when null). Reads the list alone: safe beside a thread that
// leaves the list's world alone.
PaintedArt PaintArtOf(const DrawList& list, const CanvasView& view, LabelPainter* labels);

// Its two halves, which share nothing, so each may run on a thread of its
// own: the built-in art by CachedArtId, and the labels.
std::unordered_map<std::string, PixelImage> PaintBuiltinArtOf(const DrawList& list,
                                                              const CanvasView& view);
std::vector<PaintedArt::Label> PaintLabelsOf(const DrawList& list, const CanvasView& view,
                                             LabelPainter& labels);

}  // namespace vajeh::render
