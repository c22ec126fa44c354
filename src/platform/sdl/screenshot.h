#pragma once
// Pictures of the game without a display: the world drawn by SDL's software
// renderer into memory, for PNG screenshots and for tests that probe pixels.
#include <filesystem>

#include "platform/sdl/renderer.h"
#include "render/pixel_image.h"

namespace engine {
class World;
}

namespace vajeh::sdl {

struct ScreenshotOptions {
  std::filesystem::path path;  // the PNG to write
  int width = 540, height = 960;
  // Frames of 1/60 s run before drawing: `steps`, then `seconds` worth more.
  int steps = 2;
  float seconds = 0;
  RendererOptions renderer;
};

// Draws the world as it is now at width x height pixels. Empty when the
// software renderer cannot be made (the reason goes to the world's log).
PixelImage RenderWorldImage(engine::World& world, int width, int height,
                            const RendererOptions& options);

// Runs the frames asked for, draws and writes the PNG. 0 on success; 1 with
// an error in the world's log when drawing or writing fails.
int RenderScreenshot(engine::World& world, const ScreenshotOptions& options);

}  // namespace vajeh::sdl
