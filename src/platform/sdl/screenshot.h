#pragma once
// The world drawn by SDL's software renderer into memory: what the desktop
// window shows, for comparing with the headless front end's drawing.

#include "platform/sdl/renderer.h"
#include "render/pixel_image.h"

namespace engine {
class World;
}

namespace vajeh::sdl {

// Draws the world as it is now at width x height pixels. Empty when the
// software renderer cannot be made (the reason goes to the world's log).
render::PixelImage RenderWorldImage(engine::World& world, int width, int height,
                                    const render::RendererOptions& options);

}  // namespace vajeh::sdl
