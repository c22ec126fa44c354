/*
 * Draws a draw list through an SDL renderer. Draw first turns the items into plain commands that
 * can be compared between frames, skips those an opaque cover hides, and on a software renderer
 * reuses a kept copy of the lower part of the picture while its commands stay the same. Offer
 * hands over art, labels and perhaps a whole frame painted ahead; a frame is tried at the next
 * Draw, and the others last until a frame has been drawn from commands. The kept lists and bases
 * must describe what was really drawn, or a later frame would reuse wrong pixels.
 */
#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "core/palette.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "platform/sdl/dimming.h"
#include "render/frame_plan.h"
#include "render/ink_crop.h"
#include "render/opaque_inside.h"

namespace vajeh::sdl {
namespace {

// Rows of the frame painted ahead copied at a time (see ShowPaintedFrame).
constexpr int kFrameBandRows = 64;

// A renderer that cannot be queried counts as not software, which turns off the kept backdrop and
// frames painted ahead.
bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Clamped before the cast, since a value past 255 would not fit a Uint8. 0.5 gives 127.5, rounded
// to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

// textures_ is built from options_ and software_, so both must be declared before it in the class:
// members are initialised in declaration order, not in the order written here.
Renderer::Renderer(SDL_Renderer* renderer, engine::Log& log, render::RendererOptions options)
    : renderer_(renderer),
      options_(std::move(options)),
      software_(IsSoftware(renderer)),
      textures_(renderer, log, options_.contentRoot, TextureStore::kArtBudgetBytes, software_) {}

// The serial is compared beside the texture's address because a new texture can be given the
// address of a freed one. A field left out here would let a changed frame pass for the kept one.
bool Renderer::Command::operator==(const Command& o) const {
  auto same = [](const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
  };
  return kind == o.kind && texture == o.texture && serial == o.serial && colour.r == o.colour.r &&
         colour.g == o.colour.g && colour.b == o.colour.b && colour.a == o.colour.a &&
         blend == o.blend && same(rect, o.rect) && same(source, o.source) &&
         turned.x == o.turned.x && turned.y == o.turned.y && turned.w == o.turned.w &&
         turned.h == o.turned.h && angle == o.angle && flip == o.flip;
}

// Looks at bounds only: a translucent fill covers too, so callers that need opacity also check the
// blend. A turned copy never counts, as its place is in `turned`, not in `rect`.
bool Renderer::Command::Covers(const SDL_Rect& area) const {
  return kind != Kind::CopyTurned && rect.x <= area.x && rect.y <= area.y &&
         rect.x + rect.w >= area.x + area.w && rect.y + rect.h >= area.y + area.h;
}

// Compares what lies under the commands: output size, bars, clip, clearing and both colours. The
// backdrop is read back with the bars in it, so a change in any of these makes it useless.
bool Renderer::Base::operator==(const Base& o) const {
  auto same = [](const render::PixelRect& a, const render::PixelRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
  };
  for (size_t i = 0; i < plan.bars.size(); ++i)
    if (!same(plan.bars[i], o.plan.bars[i])) return false;
  return width == o.width && height == o.height && plan.clear == o.plan.clear &&
         same(plan.clip, o.plan.clip) && background == o.background && deep == o.deep;
}

render::CanvasView Renderer::View(const engine::World& world) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return render::CanvasView::Fit(world.canvasSize(), w, h);
}

// A frame painted ahead ends the work early. Otherwise the bottom of the frame is copied from the
// backdrop, or drawn and then kept, or just drawn; `from` marks the first command still to run
// after that.
void Renderer::Draw(const render::DrawList& list, const render::CanvasView& view) {
  shownFrame_.reset();
  shownPixels_ = render::PixelImage();
  if (ShowPaintedFrame(list, view)) return;
  textures_.BeginFrame();
  const ArtPalette& colours = list.look.palette();
  // PictureTexture and AddPicture read palette_, so it must be set before the first item is looked
  // at.
  palette_ = &colours;
  bool opaqueCover = false;
  // The first item's texture is fetched ahead of its command because PlanFrame must know whether
  // an opaque picture covers the canvas before the base is drawn.
  if (!list.items.empty() && render::CoversCanvas(list.items.front(), view)) {
    SDL_Texture* cover = PictureTexture(list.items.front(), view);
    opaqueCover = cover && textures_.IsOpaque(cover);
  }
  Base base{view.outputWidth, view.outputHeight, render::PlanFrame(view, opaqueCover),
            colours.background, colours.backgroundDeep};
  // Since the swap that ends Draw, this holds an older frame's commands; clearing it reuses their
  // memory.
  commands_.clear();
  for (const render::DrawItem& item : list.items) {
    if (item.picture) AddPicture(item, view);
    if (item.label) AddLabel(item, view);
  }

  // What an opaque picture or fill over the whole canvas hides is not drawn.
  const int shown = FirstShown(base);
  // The kept backdrop serves when it holds exactly this frame's commands up
  // to `end`; the last frame's, when its commands began the same way.
  auto kept = [&](int end) {
    // The size must match exactly. A backdrop kept for five commands has all five blended in, so
    // it serves end = 4 but not end = 3, although the first four commands agree.
    return end >= 0 && backdrop_ && backdropBase_ == base &&
           backdropCommands_.size() == static_cast<size_t>(end) + 1 &&
           SamePrefix(backdropCommands_, end);
  };
  auto steady = [&](int end) {
    return end >= 0 && lastBase_ == base && SamePrefix(lastCommands_, end);
  };
  // With a background at 0, sprites at 1 to 3 and a curtain at 4, end is 4. While the curtain's
  // alpha changes, nothing up to 4 is kept or steady, so end drops to 3: the backdrop then holds 0
  // to 3 and the curtain is the first command left to run. An end of -1 stays as it is.
  int end = BackdropEnd(base, shown);
  // Under a cover that changes every frame (a curtain fading in), what lies
  // below it may stay the same.
  if (end - 1 > shown && !kept(end) && !steady(end)) --end;
  size_t from = static_cast<size_t>(shown);
  if (kept(end)) {
    ++keptFrames_;
    from = static_cast<size_t>(end) + 1;
    // The backdrop holds the bars as well, so it is copied without the canvas clip.
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (from < commands_.size() && ShowDimmedBackdrop(commands_[from], base)) {
      ++from;  // a fading curtain, worked out over the backdrop in one pass
    } else {
      // The backdrop as kept: the bars and every pixel of the canvas, unblended.
      SDL_RenderCopy(renderer_, backdrop_.get(), nullptr, nullptr);
    }
  } else {
    DrawBase(base);
    if (steady(end)) {
      // The same backdrop a second frame running: kept from now on.
      for (int i = shown; i <= end; ++i) Run(commands_[static_cast<size_t>(i)]);
      // These commands are on the output whether or not keeping them works, so the last loop
      // starts after them either way. The read-back has to come before that loop, or later
      // commands would end up in the backdrop.
      from = static_cast<size_t>(end) + 1;
      if (KeepBackdrop(base))
        backdropCommands_.assign(commands_.begin(), commands_.begin() + end + 1);
    }
  }
  // Needed again here because the path through the kept backdrop took the clip off.
  SDL_Rect clip{base.plan.clip.x, base.plan.clip.y, base.plan.clip.w, base.plan.clip.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  for (size_t i = from; i < commands_.size(); ++i) Run(commands_[i]);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The next frame's steady test compares against these two, so they are set together, once the
  // frame is drawn.
  lastBase_ = base;
  std::swap(lastCommands_, commands_);
  offeredLabels_.clear();
  textures_.DropOffered();
  labels_.DropDead();
}

// A second offer before a draw replaces the labels and the frame of the first, even when it brings
// no frame itself.
void Renderer::Offer(render::PaintedArt painted) {
  textures_.Offer(std::move(painted.art));
  offeredLabels_ = std::move(painted.labels);
  offeredFrame_ = std::move(painted.frame);
}

// Takes the frame out of the offer before checking it, so it gets one chance: a frame for another
// signature or view is dropped, not held for later. False sends Draw on to draw the list in full.
bool Renderer::ShowPaintedFrame(const render::DrawList& list, const render::CanvasView& view) {
  if (!offeredFrame_) return false;
  render::PaintedFrame frame = std::move(*offeredFrame_);
  offeredFrame_.reset();
  if (!software_ || frame.signature != list.signature || !(frame.view == view)) return false;
  const render::PixelImage& pixels = frame.pixels;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (frame.blueFirst && TextureFormatsFor(renderer_).opaque == SDL_PIXELFORMAT_RGB888) {
    // Already in the window's order: copied as it is, a band of rows at a
    // time through one small texture. SDL clears every texture it makes,
    // and a whole screen's is two megabytes touched for the first time at
    // the start; SDL draws what was queued from the band before it is
    // filled again.
    const int rows = std::min(kFrameBandRows, pixels.height);
    shownFrame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC,
                                        pixels.width, rows));
    if (!shownFrame_) return false;
    SDL_SetTextureBlendMode(shownFrame_.get(), SDL_BLENDMODE_NONE);
    const int pitch = pixels.width * 4;
    // A frame 600 rows high goes in ten bands, the last starting at row 576 with 24 rows. An empty
    // image would make the step 0, but SDL refuses to create a texture without a size, so the loop
    // is not reached.
    for (int y = 0; y < pixels.height; y += rows) {
      SDL_Rect band{0, 0, pixels.width, std::min(rows, pixels.height - y)};
      SDL_Rect onScreen{0, y, band.w, band.h};
      if (SDL_UpdateTexture(shownFrame_.get(), &band,
                            &pixels.pixels[static_cast<size_t>(y) * pitch], pitch) != 0 ||
          SDL_RenderCopy(renderer_, shownFrame_.get(), &band, &onScreen) != 0)
        return false;  // drawn in full instead, over what was copied
    }
  } else {
    // Blue-first pixels cannot be copied as they are here, so they are put in red-first order
    // before the texture is made.
    if (frame.blueFirst) render::SwapRedAndBlue(frame.pixels);
    shownFrame_ = TextureFromImage(renderer_, frame.pixels);
    if (!shownFrame_) return false;
    SDL_SetTextureBlendMode(shownFrame_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, shownFrame_.get(), nullptr, nullptr);
  }
  // The next frame is drawn in full: nothing of this one is known as commands.
  lastCommands_.clear();
  lastBase_ = Base{};
  // Its pixels go with the next frame: handing two megabytes back to the
  // system is no part of showing the first.
  shownPixels_ = std::move(frame.pixels);
  return true;
}

// Leaves the clip set to the canvas, which the commands run straight afterwards rely on.
void Renderer::DrawBase(const Base& base) {
  // The bars lie outside the canvas, so a clip left from before would cut them off.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (base.plan.clear) {
    SDL_SetRenderDrawColor(renderer_, base.background.r, base.background.g, base.background.b, 255);
    SDL_RenderClear(renderer_);
  }
  SDL_SetRenderDrawColor(renderer_, base.deep.r, base.deep.g, base.deep.b, 255);
  for (const render::PixelRect& bar : base.plan.bars)
    if (bar.w > 0 && bar.h > 0) {
      SDL_Rect rect{bar.x, bar.y, bar.w, bar.h};
      SDL_RenderFillRect(renderer_, &rect);
    }
  // Nothing is drawn on the bars.
  SDL_Rect clip{base.plan.clip.x, base.plan.clip.y, base.plan.clip.w, base.plan.clip.h};
  SDL_RenderSetClipRect(renderer_, &clip);
}

// Searches from the top down for the last unblended command over the whole canvas. With a
// background at 0, sprites at 1 to 4, an opaque full picture at 5 and a label at 6 it gives 5, and
// 0 to 4 are not drawn. Without such a cover, or with no commands, it gives 0.
int Renderer::FirstShown(const Base& base) const {
  SDL_Rect canvas{base.plan.clip.x, base.plan.clip.y, base.plan.clip.w, base.plan.clip.h};
  for (int i = static_cast<int>(commands_.size()) - 1; i > 0; --i) {
    const Command& c = commands_[static_cast<size_t>(i)];
    if (c.blend == SDL_BLENDMODE_NONE && c.Covers(canvas)) return i;
  }
  return 0;
}

// Unlike FirstShown this accepts blended covers, because what gets kept is the finished mix of
// everything up to them. The result is the index of the topmost cover above `shown`.
int Renderer::BackdropEnd(const Base& base, int shown) const {
  // -1 makes both the kept and the steady test in Draw fail, so other renderers draw each frame's
  // commands directly.
  if (!software_) return -1;
  SDL_Rect canvas{base.plan.clip.x, base.plan.clip.y, base.plan.clip.w, base.plan.clip.h};
  for (int i = static_cast<int>(commands_.size()) - 1; i > shown; --i)
    if (commands_[static_cast<size_t>(i)].Covers(canvas)) return i;
  // Only the first command shown over the canvas (the background): as cheap
  // to draw as to copy.
  return -1;
}

// Compares commands 0 to `end`, both included. The size test keeps std::equal from reading past a
// shorter kept list; `end` itself must be an index into commands_.
bool Renderer::SamePrefix(const std::vector<Command>& kept, int end) const {
  size_t n = static_cast<size_t>(end) + 1;
  return kept.size() >= n &&
         std::equal(commands_.begin(), commands_.begin() + end + 1, kept.begin());
}

// Reads the output as drawn so far into backdropPixels_ and copies it into a texture. Both stay:
// the texture is for showing the backdrop unchanged, the pixels are what ShowDimmedBackdrop
// computes from.
bool Renderer::KeepBackdrop(const Base& base) {
  int w = 0, h = 0;
  if (backdrop_) SDL_QueryTexture(backdrop_.get(), nullptr, nullptr, &w, &h);
  if (!backdrop_ || w != base.width || h != base.height) {
    backdrop_.reset(SDL_CreateTexture(renderer_, TextureFormatsFor(renderer_).opaque,
                                      SDL_TEXTUREACCESS_STREAMING, base.width, base.height));
    if (!backdrop_) return false;
    SDL_SetTextureBlendMode(backdrop_.get(), SDL_BLENDMODE_NONE);
  }
  // Forgotten before the pixels are overwritten: if a later step fails, no old command list is
  // left to vouch for a half-made backdrop. Draw fills the list again only after true.
  backdropCommands_.clear();
  const size_t row = static_cast<size_t>(base.width);
  backdropPixels_.resize(row * static_cast<size_t>(base.height));
  if (SDL_RenderReadPixels(renderer_, nullptr, TextureFormatsFor(renderer_).opaque,
                           backdropPixels_.data(), base.width * 4) != 0)
    return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(backdrop_.get(), nullptr, &pixels, &pitch) != 0) return false;
  // Row by row, because the texture's pitch may be larger than the packed width * 4 bytes of
  // backdropPixels_.
  for (int y = 0; y < base.height; ++y)
    std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch,
                &backdropPixels_[row * static_cast<size_t>(y)], row * 4);
  SDL_UnlockTexture(backdrop_.get());
  backdropBase_ = base;
  return true;
}

// Works out a translucent fill over the kept pixels itself and shows the result in place of the
// backdrop and the fill. It relies on Draw having matched the backdrop to `base`. On false nothing
// has been drawn, so Draw copies the plain backdrop and runs the fill as an ordinary command.
bool Renderer::ShowDimmedBackdrop(const Command& fill, const Base& base) {
  const SDL_Rect canvas{base.plan.clip.x, base.plan.clip.y, base.plan.clip.w, base.plan.clip.h};
  if (fill.kind != Command::Kind::Fill || fill.blend != SDL_BLENDMODE_BLEND ||
      !fill.Covers(canvas) ||
      backdropPixels_.size() != static_cast<size_t>(base.width) * base.height)
    return false;
  const Uint32 format = TextureFormatsFor(renderer_).opaque;
  int w = 0, h = 0;
  if (dimmed_) SDL_QueryTexture(dimmed_.get(), nullptr, nullptr, &w, &h);
  // The texture is reused from one step of a fade to the next and made anew only when the output
  // size changes.
  if (!dimmed_ || w != base.width || h != base.height) {
    dimmed_.reset(
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, base.width, base.height));
    if (!dimmed_) return false;
    SDL_SetTextureBlendMode(dimmed_.get(), SDL_BLENDMODE_NONE);
  }
  std::unique_ptr<SDL_PixelFormat, decltype(&SDL_FreeFormat)> layout(SDL_AllocFormat(format),
                                                                     SDL_FreeFormat);
  void* pixels = nullptr;
  int pitch = 0;
  // The layout is tested first, so a missing one returns before the texture is locked.
  if (!layout || SDL_LockTexture(dimmed_.get(), nullptr, &pixels, &pitch) != 0) return false;
  const Dimming dimming(*layout, fill.colour);
  const size_t row = static_cast<size_t>(base.width);
  for (int y = 0; y < base.height; ++y) {
    const Uint32* in = &backdropPixels_[row * static_cast<size_t>(y)];
    auto* out =
        reinterpret_cast<Uint32*>(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch);
    if (y < canvas.y || y >= canvas.y + canvas.h) {
      std::memcpy(out, in, row * 4);  // a bar: the fill stops at the canvas
      continue;
    }
    // With an 800 pixel row and a canvas from x = 100, 600 wide, 100 pixels are copied, 600
    // dimmed, and the last 100 copied from `right` = 700. The side bars keep their colour that
    // way.
    std::memcpy(out, in, static_cast<size_t>(canvas.x) * 4);
    dimming.Apply(in + canvas.x, out + canvas.x, static_cast<size_t>(canvas.w));
    const size_t right = static_cast<size_t>(canvas.x + canvas.w);
    std::memcpy(out + right, in + right, (row - right) * 4);
  }
  SDL_UnlockTexture(dimmed_.get());
  SDL_RenderCopy(renderer_, dimmed_.get(), nullptr, nullptr);
  return true;
}

// Colour, alpha and blend are set before each copy because SDL stores them on the texture, and
// several commands may share one texture with different values.
void Renderer::Run(const Command& c) {
  switch (c.kind) {
    case Command::Kind::Fill:
      SDL_SetRenderDrawBlendMode(renderer_, c.blend);
      SDL_SetRenderDrawColor(renderer_, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
      SDL_RenderFillRect(renderer_, &c.rect);
      return;
    case Command::Kind::Copy:
    case Command::Kind::CopyTurned:
      SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
      SDL_SetTextureAlphaMod(c.texture, c.colour.a);
      SDL_SetTextureBlendMode(c.texture, c.blend);
      // A source without width stands for the whole texture. Turned copies do not read `source`:
      // they draw the whole texture, turned about the centre of its place.
      if (c.kind == Command::Kind::Copy)
        SDL_RenderCopy(renderer_, c.texture, c.source.w > 0 ? &c.source : nullptr, &c.rect);
      else
        SDL_RenderCopyExF(renderer_, c.texture, nullptr, &c.turned, c.angle, nullptr, c.flip);
      return;
  }
}

// Files are asked for in the item's rounded size alone, while built-in art also gets the view's
// scale and its corner radius in output pixels: a radius of 8 at scale 2 is passed as 16. The
// result may be null, which callers check.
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
  return textures_.Art(path, size, *palette_, render::BakedTint(item));
}

void Renderer::AddPicture(const render::DrawItem& item, const render::CanvasView& view) {
  if (std::optional<render::FlatFill> flat = render::FlatFillOf(item, *palette_)) {
    // A tinted stretched copy costs a software renderer several milliseconds
    // a screen; a blended rectangle fill is a few times cheaper.
    if (flat->colour.a == 0) return;
    Command fill;
    fill.colour = {flat->colour.r, flat->colour.g, flat->colour.b, flat->colour.a};
    // Without blending, a solid fill over the canvas can also count as a cover in FirstShown.
    fill.blend = flat->colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    fill.rect = {flat->rect.x, flat->rect.y, flat->rect.w, flat->rect.h};
    commands_.push_back(fill);
    return;
  }
  SDL_Texture* texture = PictureTexture(item, view);
  if (!texture) return;
  // A baked tint is already in the texture's pixels, so only the alpha is passed on; modulating by
  // the colour too would tint the picture twice.
  SDL_Color mod{255, 255, 255, Channel(item.color.a)};
  if (!render::BakedTint(item))
    mod = {Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), mod.a};
  bool opaque = textures_.IsOpaque(texture) && item.color.a >= 1;
  AddCopy(texture, mod, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, item, 0, 0, item.width,
          item.height);
  // A picture over the whole canvas stays one copy: the kept backdrop ends at such covers.
  if (opaque || item.color.a < 1 || render::CoversCanvas(item, view)) return;
  render::PixelRect inside = textures_.OpaqueInside(texture);
  Command& copy = commands_.back();
  // `inside` is measured in texture pixels and becomes offsets on the screen, so the split below
  // holds only for a copy that is neither scaled nor turned.
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  // Worth it only when most of the picture is its opaque middle.
  if (copy.kind != Command::Kind::Copy || copy.rect.w != w || copy.rect.h != h ||
      !render::MostlyOpaqueInside(inside, w, h))
    return;
  // Copied by value, because pop_back ends the life of the command `copy` refers to.
  Command whole = copy;
  commands_.pop_back();
  SplitOpaqueMiddle(whole, inside, textures_.OpaqueMiddle(texture));
}

// Cuts one copy into five that do not overlap, so only the edges are blended. A 100 by 60 picture
// with an opaque inside of 80 by 40 at (10, 10) gives a top and a bottom of 100 by 10, two sides
// of 10 by 40 and the unblended middle, 6000 pixels in all.
void Renderer::SplitOpaqueMiddle(Command copy, const render::PixelRect& inside,
                                 SDL_Texture* middle) {
  const int w = copy.rect.w, h = copy.rect.h;
  auto part = [&](int x, int y, int pw, int ph, SDL_BlendMode blend) {
    // A side where the opaque part reaches the picture's edge has no strip to draw.
    if (pw <= 0 || ph <= 0) return;
    Command piece = copy;
    piece.blend = blend;
    piece.source = {x, y, pw, ph};
    piece.rect = {copy.rect.x + x, copy.rect.y + y, pw, ph};
    commands_.push_back(piece);
  };
  part(0, 0, w, inside.y, SDL_BLENDMODE_BLEND);
  part(0, inside.y, inside.x, inside.h, SDL_BLENDMODE_BLEND);
  part(inside.x, inside.y, inside.w, inside.h, SDL_BLENDMODE_NONE);
  // back() is the middle only because it was pushed just now, so this must stay between the middle
  // and the right strip, and `inside` must not be empty. The other texture holds just that area,
  // hence a source starting at 0, 0.
  if (middle) {
    // The same pixels, from a texture in the window's own format.
    Command& piece = commands_.back();
    piece.texture = middle;
    piece.serial = TextureSerial(middle);
    piece.source = {0, 0, inside.w, inside.h};
  }
  part(inside.x + inside.w, inside.y, w - inside.x - inside.w, inside.h, SDL_BLENDMODE_BLEND);
  part(0, inside.y + inside.h, w, h - inside.y - inside.h, SDL_BLENDMODE_BLEND);
}

void Renderer::AddLabel(const render::DrawItem& item, const render::CanvasView& view) {
  const engine::Label& label = *item.label;
  render::LabelLook look = render::LookOf(label, item.text, item.fontSize, item.color, view.scale,
                                          item.width, item.height);
  auto paint = [&] {
    // Text painted ahead counts only for the same label object with the same look; if either
    // differs, the label is painted here.
    auto offered = std::find_if(offeredLabels_.begin(), offeredLabels_.end(),
                                [&](const auto& o) { return o.label == &label && o.look == look; });
    // The image is moved out, so one offer serves one time.
    if (offered != offeredLabels_.end()) return std::move(offered->image);
    render::LabelPainter& painter = options_.labels ? *options_.labels : placeholder_;
    return painter.Paint(look);
  };
  // Cropping comes first so that the texture holds only the inked part. The corner worked out
  // below from entry.painted places that smaller texture within the label.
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
  engine::Vec2 corner =
      render::PaintedBlockCorner(label.align, entry.painted, item.width, item.height);
  // A fading label keeps its painted text and fades as a whole.
  AddCopy(texture, {255, 255, 255, Channel(item.opacity)}, SDL_BLENDMODE_BLEND, item, corner.x,
          corner.y, static_cast<float>(w), static_cast<float>(h));
}

// x, y, w and h place the copy inside the item, and the item's corners carry it to the output. For
// an unturned 100 by 50 item at (10, 20), a 60 by 30 label block at (20, 10) has its centre at
// (60, 45) and lands at (30, 30). The centre is used because SDL turns a copy about it. The item's
// width and height must not be 0, as both are divided by.
void Renderer::AddCopy(SDL_Texture* texture, SDL_Color mod, SDL_BlendMode blend,
                       const render::DrawItem& item, float x, float y, float w, float h) {
  engine::Vec2 origin = item.corners[0];
  engine::Vec2 across = (item.corners[1] - item.corners[0]) * (1 / item.width);
  engine::Vec2 down = (item.corners[3] - item.corners[0]) * (1 / item.height);
  engine::Vec2 centre = origin + across * (x + w / 2) + down * (y + h / 2);
  SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
  Command copy;
  copy.texture = texture;
  copy.serial = TextureSerial(texture);
  copy.colour = mod;
  copy.blend = blend;
  // A mirrored item takes the other path even when it is not turned, since SDL_RenderCopy cannot
  // flip.
  if (std::fabs(item.angle) < 0.01f && !item.mirrored) {
    // Whole pixels: art made at its shown size is then copied, not resampled.
    copy.kind = Command::Kind::Copy;
    copy.rect = {static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                 static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
  } else {
    copy.kind = Command::Kind::CopyTurned;
    copy.turned = dst;
    copy.angle = item.angle;
    copy.flip = item.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  }
  commands_.push_back(copy);
}

}  // namespace vajeh::sdl
