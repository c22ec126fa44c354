#pragma once
// What every drawing of the object tree needs to know besides the tree: where
// pictures with relative paths live and who turns labels into images.
#include <filesystem>

namespace vajeh::render {

class LabelPainter;

struct RendererOptions {
  std::filesystem::path contentRoot;  // relative picture paths start here
  LabelPainter* labels = nullptr;     // null: placeholder bars instead of text
  // No bars around the canvas: what covers the whole canvas (backgrounds,
  // dimming) reaches the output's edges and nothing is clipped to the
  // canvas, the layout staying in its middle (a tall phone's screen).
  bool fillOutput = false;
};

}  // namespace vajeh::render
