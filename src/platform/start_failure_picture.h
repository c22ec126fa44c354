#pragma once
// The picture of the dialog that says why the game could not start, painted
// with the game's own fonts: a heading, the reason below it, and one button.
#include <string>

#include "render/label_painter.h"
#include "render/pixel_image.h"

namespace vajeh {

struct StartFailurePicture {
  render::PixelImage image;
  // The button, in the image's pixels.
  int buttonX = 0, buttonY = 0, buttonWidth = 0, buttonHeight = 0;
  bool OnButton(int x, int y) const {
    return x >= buttonX && x < buttonX + buttonWidth && y >= buttonY && y < buttonY + buttonHeight;
  }
};

inline constexpr const char* kStartFailureHeading = "بازی نمی‌تواند شروع شود.";
inline constexpr const char* kStartFailureButton = "باشه";

// `reason` may hold several lines ("\n"), Persian or not.
StartFailurePicture PaintStartFailure(const std::string& reason, render::LabelPainter& labels);

}  // namespace vajeh
