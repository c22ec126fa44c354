#pragma once
// A painted label is laid out in a box as tall as the font's line and as
// wide as its advance, so a letter button's label is mostly clear pixels.
// A software renderer blends every pixel it copies, clear or not; copying
// only the inked part spares it most of a small label's work.
#include "render/frame_plan.h"
#include "render/label_painter.h"
#include "render/pixel_image.h"

namespace vajeh::render {

// The smallest rectangle holding every pixel with some alpha, grown by
// `margin` clear pixels on each side and kept inside the image (a turned,
// filtered copy then reads the same clear edge it would read uncropped);
// empty (w, h 0) when nothing is inked.
PixelRect InkBounds(const PixelImage& image, int margin);

// Cuts `painted` down to its ink (with a clear pixel around it) and moves its
// origin by as much, so that it lands on the same pixels as before. A label
// with no ink is left with an empty image.
void CropToInk(LabelImage& painted);

}  // namespace vajeh::render
