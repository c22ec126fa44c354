// The renderer's own blended fill gives, pixel for pixel, what SDL's
// software renderer draws for the same fill.
#include "platform/sdl/dimming.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/sdl/sdl_handles.h"

namespace {

TEST(DimmingTest, MatchesSdlsBlendedFill) {
  // A fixed seed gives the same pixels on every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (Uint32 format : {Uint32{SDL_PIXELFORMAT_RGB888}, Uint32{SDL_PIXELFORMAT_RGBA32}}) {
    // Alphas 1 and 254 sit next to the two ends, where rounding slips show most easily.
    for (SDL_Color colour : {SDL_Color{0, 0, 0, 1}, SDL_Color{10, 200, 30, 128},
                             SDL_Color{255, 255, 255, 254}, SDL_Color{22, 127, 140, 77}}) {
      SCOPED_TRACE(SDL_GetPixelFormatName(format));
      SCOPED_TRACE(int{colour.a});
      const int w = 64, h = 16;
      vajeh::sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
      ASSERT_TRUE(surface);
      auto* pixels = static_cast<Uint32*>(surface->pixels);
      // Rows without padding let the surface be handled as one flat array of w * h pixels.
      ASSERT_EQ(surface->pitch, w * 4);
      for (int i = 0; i < w * h; ++i) pixels[i] = random();
      // Forces the two extremes, all bits clear and all bits set, which random values would hardly
      // hit.
      pixels[0] = 0, pixels[1] = ~Uint32{0};
      // Copied before SDL draws, because the fill overwrites the surface in place.
      const std::vector<Uint32> before(pixels, pixels + w * h);
      vajeh::sdl::RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
      ASSERT_TRUE(software);
      SDL_SetRenderDrawBlendMode(software.get(), SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(software.get(), colour.r, colour.g, colour.b, colour.a);
      SDL_RenderFillRect(software.get(), nullptr);
      // SDL may batch draw calls; presenting carries them out, so the pixels are final before the
      // comparison.
      SDL_RenderPresent(software.get());

      std::vector<Uint32> ours(before.size());
      vajeh::sdl::Dimming(*surface->format, colour).Apply(before.data(), ours.data(), ours.size());
      for (int i = 0; i < w * h; ++i)
        ASSERT_EQ(ours[static_cast<size_t>(i)], pixels[i]) << "pixel " << i << " was " << before[i];
    }
  }
}

}  // namespace
