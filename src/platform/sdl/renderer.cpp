#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "render/art_palette.h"
#include "render/frame_plan.h"

namespace vajeh::sdl {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, engine::Log& log, render::RendererOptions options)
    : renderer_(renderer),
      log_(log),
      options_(std::move(options)),
      textures_(renderer, log, options_.contentRoot) {}

render::CanvasView Renderer::View(const engine::World& world) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return render::CanvasView::Fit(world.canvasSize(), w, h);
}

void Renderer::Draw(const render::DrawList& list, const render::CanvasView& view) {
  textures_.BeginFrame();
  const render::ArtPalette& colours = list.look.palette();
  palette_ = &colours;
  bool opaqueCover = false;
  if (!list.items.empty() && render::CoversCanvas(list.items.front(), view)) {
    SDL_Texture* cover = PictureTexture(list.items.front(), view);
    opaqueCover = cover && textures_.IsOpaque(cover);
  }
  render::FramePlan plan = render::PlanFrame(view, opaqueCover);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (plan.clear) {
    SDL_SetRenderDrawColor(renderer_, colours.background.r, colours.background.g,
                           colours.background.b, 255);
    SDL_RenderClear(renderer_);
  }
  SDL_SetRenderDrawColor(renderer_, colours.backgroundDeep.r, colours.backgroundDeep.g,
                         colours.backgroundDeep.b, 255);
  for (const render::PixelRect& bar : plan.bars)
    if (bar.w > 0 && bar.h > 0) {
      SDL_Rect rect{bar.x, bar.y, bar.w, bar.h};
      SDL_RenderFillRect(renderer_, &rect);
    }
  // Nothing is drawn on the bars.
  SDL_Rect clip{plan.clip.x, plan.clip.y, plan.clip.w, plan.clip.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  for (const render::DrawItem& item : list.items) {
    if (item.picture) DrawPicture(item, view);
    if (item.label) DrawLabel(item, view);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  DropDeadLabels();
}

SDL_Texture* Renderer::PictureTexture(const render::DrawItem& item,
                                      const render::CanvasView& view) {
  const engine::Picture& picture = *item.picture;
  const std::string& path = picture.sprite.path;
  if (!render::IsBuiltinArt(path))
    return textures_.File(path, static_cast<int>(std::lround(item.width)),
                          static_cast<int>(std::lround(item.height)));
  render::ArtSize size{static_cast<int>(std::lround(item.width)),
                       static_cast<int>(std::lround(item.height)), view.scale,
                       picture.cornerRadius * view.scale};
  return textures_.Art(path, size, *palette_, render::BakedTint(item, view));
}

void Renderer::DrawPicture(const render::DrawItem& item, const render::CanvasView& view) {
  if (std::optional<render::FlatFill> flat = render::FlatFillOf(item, *palette_)) {
    // A tinted stretched copy costs a software renderer several milliseconds
    // a screen; a blended rectangle fill is a few times cheaper.
    if (flat->colour.a == 0) return;
    SDL_SetRenderDrawBlendMode(renderer_,
                               flat->colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, flat->colour.r, flat->colour.g, flat->colour.b,
                           flat->colour.a);
    SDL_Rect rect{flat->rect.x, flat->rect.y, flat->rect.w, flat->rect.h};
    SDL_RenderFillRect(renderer_, &rect);
    return;
  }
  SDL_Texture* texture = PictureTexture(item, view);
  if (!texture) return;
  if (render::BakedTint(item, view))
    SDL_SetTextureColorMod(texture, 255, 255, 255);
  else
    SDL_SetTextureColorMod(texture, Channel(item.color.r), Channel(item.color.g),
                           Channel(item.color.b));
  SDL_SetTextureAlphaMod(texture, Channel(item.color.a));
  bool opaque = textures_.IsOpaque(texture) && item.color.a >= 1;
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  CopyInto(texture, item, 0, 0, item.width, item.height);
}

void Renderer::DrawLabel(const render::DrawItem& item, const render::CanvasView& view) {
  const engine::Label& label = *item.label;
  render::LabelLook look = render::LookOf(label, item.text, item.fontSize, item.color, view.scale,
                                          item.width, item.height);
  auto found = labels_.find(&label);
  if (found != labels_.end() && (found->second.alive.expired() || !(found->second.look == look))) {
    labels_.erase(found);
    found = labels_.end();
  }
  if (found == labels_.end()) {
    render::LabelPainter& painter = options_.labels ? *options_.labels : placeholder_;
    LabelEntry entry;
    entry.alive = label.LifetimeToken();
    entry.look = look;
    entry.meta = painter.Paint(look);
    ++labelPaints_;
    entry.texture = TextureFromImage(renderer_, entry.meta.image);
    entry.meta.image = render::PixelImage();  // the texture holds the pixels now
    found = labels_.emplace(&label, std::move(entry)).first;
  }
  LabelEntry& entry = found->second;
  if (!entry.texture) return;
  // A fading label keeps its painted text and fades as a whole.
  SDL_SetTextureAlphaMod(entry.texture.get(), Channel(item.opacity));
  int w = 0, h = 0;
  SDL_QueryTexture(entry.texture.get(), nullptr, nullptr, &w, &h);
  float blockX = label.align == engine::TextAlign::Left ? 0
                 : label.align == engine::TextAlign::Right
                     ? item.width - entry.meta.layoutWidth
                     : (item.width - entry.meta.layoutWidth) / 2;
  float blockY = (item.height - entry.meta.layoutHeight) / 2;
  CopyInto(entry.texture.get(), item, std::round(blockX - entry.meta.originX),
           std::round(blockY - entry.meta.originY), static_cast<float>(w), static_cast<float>(h));
}

void Renderer::CopyInto(SDL_Texture* texture, const render::DrawItem& item, float x, float y,
                        float w, float h) {
  engine::Vec2 origin = item.corners[0];
  engine::Vec2 across = (item.corners[1] - item.corners[0]) * (1 / item.width);
  engine::Vec2 down = (item.corners[3] - item.corners[0]) * (1 / item.height);
  engine::Vec2 centre = origin + across * (x + w / 2) + down * (y + h / 2);
  SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
  if (std::fabs(item.angle) < 0.01f && !item.mirrored) {
    // Whole pixels: art made at its shown size is then copied, not resampled.
    SDL_Rect whole{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                   static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
    SDL_RenderCopy(renderer_, texture, nullptr, &whole);
  } else {
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, item.angle, nullptr,
                      item.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
  }
}

void Renderer::DropDeadLabels() {
  std::erase_if(labels_, [](const auto& entry) { return entry.second.alive.expired(); });
}

}  // namespace vajeh::sdl
