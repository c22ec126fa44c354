#pragma once
// The built-in art and the labels of a frame painted ahead of drawing it, on
// another thread while the window opens, for the renderer to take instead of
// painting them itself. What it does not take it paints as always, so a
// guess that misses only costs the time it took.
#include <cstdint>
#include <filesystem>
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

struct PaintedArt {
  // Built-in art by CachedArtId, pictures from files by PictureAtSizeId.
  std::unordered_map<std::string, PixelImage> art;
  struct Label {
    const engine::Label* label = nullptr;
    LabelLook look;
    LabelImage image;
  };
  std::vector<Label> labels;
};

// Paints what `list` draws in `view` with built-in art, and its labels with
// `labels` (none when null). Reads the list alone: safe beside a thread that
// leaves the list's world alone.
PaintedArt PaintArtOf(const DrawList& list, const CanvasView& view, LabelPainter* labels);

// Its two halves, which share nothing, so each may run on a thread of its
// own: the built-in art by CachedArtId, and the labels.
std::unordered_map<std::string, PixelImage> PaintBuiltinArtOf(const DrawList& list,
                                                              const CanvasView& view);
// The pictures from files that `list` draws, read and stretched to their
// shown size (by PictureAtSizeId); relative paths start at `contentRoot`.
// Reading is the slow part, so the pictures can be shared out: this reads
// the `share`-th of every `shares` (from 0), each picture once among them.
std::unordered_map<std::string, PixelImage> PaintPicturesOf(
    const DrawList& list, const std::filesystem::path& contentRoot, int share = 0, int shares = 1);
std::vector<PaintedArt::Label> PaintLabelsOf(const DrawList& list, const CanvasView& view,
                                             LabelPainter& labels);

}  // namespace vajeh::render
