/*
 * Draws one frame's list of items through SDL: it clears the output, fills the bars, then paints
 * the items in list order inside the clip. A picture goes out as a plain rectangle fill where it
 * amounts to one, else as a texture from the texture store; a label is painted to an image,
 * cropped and kept as a texture under its look. Both textures end in Copy, which places them. Art
 * and labels painted ahead come in through Offer and last until the end of the next Draw.
 */
#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>

#include "core/palette.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "render/frame_plan.h"
#include "render/ink_crop.h"

namespace vajeh::sdl {
namespace {

// Clamped first, since a value past 1 would wrap in the cast; 0.5 gives 127.5, rounded to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Rect ToSdl(const render::PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

// The texture store takes its folder from the member, as the parameter has been moved from by
// then; options_ must therefore stay declared before textures_.
Renderer::Renderer(SDL_Renderer* renderer, engine::Log& log, render::RendererOptions options)
    : renderer_(renderer),
      options_(std::move(options)),
      textures_(renderer, log, options_.contentRoot) {}

render::CanvasView Renderer::View(const engine::World& world) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return render::CanvasView::Fit(world.canvasSize(), w, h);
}

void Renderer::Draw(const render::DrawList& list, const render::CanvasView& view) {
  textures_.BeginFrame();
  const ArtPalette& colours = list.look.palette();
  // DrawPicture reads the colours through this pointer, so it is set before the first item is
  // drawn.
  palette_ = &colours;
  const render::FramePlan plan = render::PlanFrame(view, options_.fillOutput);
  // A clip still in force would cut off the bars, which are filled before this frame's own clip is
  // set.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, colours.background.r, colours.background.g,
                         colours.background.b, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawColor(renderer_, colours.backgroundDeep.r, colours.backgroundDeep.g,
                         colours.backgroundDeep.b, 255);
  for (const render::PixelRect& bar : plan.bars)
    if (bar.w > 0 && bar.h > 0) {
      const SDL_Rect rect = ToSdl(bar);
      SDL_RenderFillRect(renderer_, &rect);
    }
  // Nothing is drawn on the bars.
  const SDL_Rect clip = ToSdl(plan.clip);
  SDL_RenderSetClipRect(renderer_, &clip);
  for (const render::DrawItem& item : list.items) {
    if (item.picture) {
      const std::optional<render::DrawItem> grown =
          options_.fillOutput ? render::ToOutputEdges(item, view) : std::nullopt;
      DrawPicture(grown ? *grown : item, view);
    }
    // After the picture, so an item's text lies over its own art.
    if (item.label) DrawLabel(item, view);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Offers nobody claimed in this frame go now; labels painted ahead for an older state do not
  // pile up.
  offeredLabels_.clear();
  textures_.DropOffered();
  labels_.DropDead();
}

void Renderer::Offer(render::PaintedArt painted) {
  textures_.Offer(std::move(painted.art));
  offeredLabels_ = std::move(painted.labels);
}

void Renderer::DrawPicture(const render::DrawItem& item, const render::CanvasView& view) {
  if (std::optional<render::FlatFill> flat = render::FlatFillOf(item, *palette_)) {
    const render::Rgba c = flat->colour;
    if (c.a == 0) return;
    // Full alpha needs no blending, so the fill simply overwrites what lies below.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_Rect rect = ToSdl(flat->rect);
    SDL_RenderFillRect(renderer_, &rect);
    return;
  }
  const engine::Picture& picture = *item.picture;
  const std::string& path = picture.sprite.path;
  SDL_Texture* texture = nullptr;
  // Rounded just as Copy rounds: an item 99.6 wide asks for art 100 wide and is drawn 100 wide,
  // pixel for pixel.
  const int w = static_cast<int>(std::lround(item.width)),
            h = static_cast<int>(std::lround(item.height));
  if (render::IsBuiltinArt(path))
    texture = textures_.Art(path, {w, h, view.scale, picture.cornerRadius * view.scale}, *palette_);
  else
    texture = textures_.File(path, w, h);
  if (!texture) return;
  // Tint and alpha stay on an SDL texture between draws, so they are set each time, or the
  // previous item's would carry over.
  SDL_SetTextureColorMod(texture, Channel(item.color.r), Channel(item.color.g),
                         Channel(item.color.b));
  SDL_SetTextureAlphaMod(texture, Channel(item.color.a));
  // Opaque art over what lies below is copied, not blended.
  const bool opaque = textures_.IsOpaque(texture) && item.color.a >= 1;
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  Copy(texture, item, 0, 0, item.width, item.height);
}

void Renderer::DrawLabel(const render::DrawItem& item, const render::CanvasView& view) {
  const engine::Label& label = *item.label;
  render::LabelLook look = render::LookOf(label, item.text, item.fontSize, item.color, view.scale,
                                          item.width, item.height);
  auto paint = [&] {
    // An offered image counts only for the same label object with an equal look; it is moved out,
    // so it serves once.
    auto offered = std::find_if(offeredLabels_.begin(), offeredLabels_.end(),
                                [&](const auto& o) { return o.label == &label && o.look == look; });
    if (offered != offeredLabels_.end()) return std::move(offered->image);
    render::LabelPainter& painter = options_.labels ? *options_.labels : placeholder_;
    return painter.Paint(look);
  };
  auto keep = [this](render::LabelImage& painted) {
    render::CropToInk(painted);
    TexturePtr texture = TextureFromImage(renderer_, painted.image);
    painted.image = render::PixelImage();  // the texture holds the pixels now
    return texture;
  };
  auto& entry = labels_.Find(label, look, paint, keep);
  SDL_Texture* texture = entry.kept.get();
  if (!texture) return;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  // Cropping made the texture smaller than the item, so its corner is worked out from the
  // alignment and what was painted.
  engine::Vec2 corner =
      render::PaintedBlockCorner(label.align, entry.painted, item.width, item.height);
  // A fading label keeps its painted text and fades as a whole.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, Channel(item.opacity));
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  Copy(texture, item, corner.x, corner.y, static_cast<float>(w), static_cast<float>(h));
}

// Takes x, y, w and h in the item's own unturned frame, in output pixels from its first corner.
// The block's centre is carried along the item's edges, so a label stays in place on a turned
// item. With the first corner at (100, 50) and no turn, a 60 by 20 block at (70, 30) has its
// centre at (200, 90) and is drawn from (170, 80).
void Renderer::Copy(SDL_Texture* texture, const render::DrawItem& item, float x, float y, float w,
                    float h) {
  engine::Vec2 origin = item.corners[0];
  engine::Vec2 across = (item.corners[1] - item.corners[0]) * (1 / item.width);
  engine::Vec2 down = (item.corners[3] - item.corners[0]) * (1 / item.height);
  engine::Vec2 centre = origin + across * (x + w / 2) + down * (y + h / 2);
  SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
  if (std::fabs(item.angle) < 0.01f && !item.mirrored) {
    // Whole pixels: art made at its shown size is then copied, not resampled.
    SDL_Rect rect{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                  static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
    SDL_RenderCopy(renderer_, texture, nullptr, &rect);
    return;
  }
  // SDL turns about the middle of dst when given no centre, which is why dst was built around the
  // block's centre. Mirrored items come here even unturned, since a plain copy cannot flip.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, item.angle, nullptr,
                    item.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}  // namespace vajeh::sdl
