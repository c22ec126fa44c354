/*
 * Renders a single frame off screen: a surface in memory takes the place of a window's output, a
 * temporary renderer draws into it, and its rows are copied into the returned image.
 */
#include "platform/sdl/screenshot.h"

#include <cstring>

#include "engine/log.h"
#include "engine/world.h"

namespace vajeh::sdl {

render::PixelImage RenderWorldImage(engine::World& world, int width, int height,
                                    const render::RendererOptions& options) {
  if (width <= 0 || height <= 0) {
    world.log().Error("Screenshot: size must be positive");
    return {};
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    world.log().Error(std::string("Screenshot: no surface: ") + SDL_GetError());
    return {};
  }
  RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
  if (!software) {
    world.log().Error(std::string("Screenshot: no software renderer: ") + SDL_GetError());
    return {};
  }
  // These locals are destroyed in reverse order, so the textures go before the SDL renderer that
  // made them, and that goes before the surface it draws into.
  Renderer renderer(software.get(), world.log(), options);
  render::CanvasView view = renderer.View(world);
  renderer.Draw(render::CollectDrawList(world, view), view);
  // SDL may queue drawing calls; presenting runs them, so the surface is complete before it is
  // read.
  SDL_RenderPresent(software.get());
  render::PixelImage image(width, height);
  SDL_LockSurface(surface.get());
  // Row by row, because the surface's pitch may exceed width * 4.
  for (int y = 0; y < height; ++y)
    std::memcpy(
        &image.pixels[static_cast<size_t>(y) * width * 4],
        static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
        static_cast<size_t>(width) * 4);
  SDL_UnlockSurface(surface.get());
  return image;
}

}  // namespace vajeh::sdl
