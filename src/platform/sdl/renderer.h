#pragma once
// Draws a world's pictures and labels with an SDL renderer: the canvas
// letterboxed into the renderer's output, built-in art and PNG pictures as
// tinted textures over each object's rectangle, labels from a per-label
// texture that is remade only when the label's text or look changes.
//
// With SDL's software renderer every pixel of a full-screen dimming costs,
// so the renderer keeps the backdrop of the screen on top: everything up to
// the last picture or fill over the whole canvas (a dialog's dimming, the
// advertisement), once it has been drawn the same way twice running, is
// kept as a texture read back from the output and copied while it stays the
// same; only what lies over it is drawn again. Nothing is drawn under an
// opaque picture or fill over the whole canvas.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/texture_store.h"
#include "render/canvas_view.h"
#include "render/draw_list.h"
#include "render/frame_plan.h"
#include "render/label_cache.h"
#include "render/label_painter.h"
#include "render/painted_art.h"
#include "render/renderer_options.h"

namespace engine {
class Log;
class World;
}  // namespace engine

namespace vajeh::sdl {

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, engine::Log& log, render::RendererOptions options);

  // The view of the world's canvas in the renderer's current output size.
  render::CanvasView View(const engine::World& world) const;
  // Clears the output (bars in the deep background colour, the canvas in the
  // background colour) and draws the list. Does not present.
  void Draw(const render::DrawList& list, const render::CanvasView& view);

  // Art and labels painted ahead for the next frame (see PaintArtOf): what it
  // draws of them is taken rather than painted again, the rest let go. A
  // whole frame painted ahead is shown as it stands when it is the next
  // frame and this renderer draws in software; the art and labels then wait
  // for the frame after.
  void Offer(render::PaintedArt painted);
  // The painter of labels from now on (none: placeholder bars), for a window
  // that opened before its fonts were loaded.
  void UseLabels(render::LabelPainter* labels) { options_.labels = labels; }

  size_t labelTextureCount() const { return labels_.size(); }
  // Frames whose backdrop was copied from the kept one rather than drawn.
  int keptBackdropFrames() const { return keptFrames_; }
  int labelPaints() const { return labels_.paints(); }  // label images made so far
  TextureStore& textures() { return textures_; }

 private:
  // One drawing call of a frame, with all that decides its pixels; textures
  // are named by their serial, which no later texture takes again.
  struct Command {
    enum class Kind : uint8_t { Fill, Copy, CopyTurned } kind = Kind::Fill;
    SDL_Texture* texture = nullptr;
    uintptr_t serial = 0;
    SDL_Color colour{255, 255, 255, 255};  // a fill's colour, or the copy's colour and alpha mod
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Rect rect{};    // a fill, or an upright copy in whole pixels
    SDL_Rect source{};  // the part of the texture an upright copy takes; w 0: all of it
    SDL_FRect turned{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool operator==(const Command& o) const;
    bool Covers(const SDL_Rect& area) const;
  };
  // What a frame paints before its commands, and where.
  struct Base {
    int width = 0, height = 0;
    render::FramePlan plan;
    render::Rgba background, deep;
    bool operator==(const Base& o) const;
  };
  void AddPicture(const render::DrawItem& item, const render::CanvasView& view);
  SDL_Texture* PictureTexture(const render::DrawItem& item, const render::CanvasView& view);
  // An upright, unscaled, opaquely tinted copy of a texture with an opaque
  // middle, as the same pixels drawn in parts: the middle unblended, the
  // edges around it blended.
  // `middle`: the store's own texture of that middle, copied in its place.
  void SplitOpaqueMiddle(Command copy, const render::PixelRect& inside, SDL_Texture* middle);
  void AddLabel(const render::DrawItem& item, const render::CanvasView& view);
  // A copy of `texture` over the part (x, y, w, h) of the item's rectangle, in
  // the rectangle's own pixels from its top-left corner.
  void AddCopy(SDL_Texture* texture, SDL_Color mod, SDL_BlendMode blend,
               const render::DrawItem& item, float x, float y, float w, float h);
  void DrawBase(const Base& base);
  void Run(const Command& command);
  // The last command that paints every pixel of the canvas over what lies
  // below (0 when there is none): nothing before it shows.
  int FirstShown(const Base& base) const;
  // The last command over the whole canvas after `shown`, when the kept
  // backdrop may hold the frame up to it; -1 otherwise.
  int BackdropEnd(const Base& base, int shown) const;
  // Whether `kept` begins with this frame's commands up to `end`.
  bool SamePrefix(const std::vector<Command>& kept, int end) const;
  // Shows the kept backdrop under `fill`, a translucent fill over the whole
  // canvas, blended by the renderer itself; false when it cannot (the fill
  // is then drawn over a copy of the backdrop).
  bool ShowDimmedBackdrop(const Command& fill, const Base& base);
  // Reads the output back into the kept backdrop; false when it cannot.
  bool KeepBackdrop(const Base& base);
  // Copies the frame painted ahead to the output when it shows this list in
  // this view; false when it does not or cannot.
  bool ShowPaintedFrame(const render::DrawList& list, const render::CanvasView& view);

  SDL_Renderer* renderer_;
  render::RendererOptions options_;
  // A backdrop is kept, and art's opaque middles, only where pixels are costly.
  bool software_ = false;
  TextureStore textures_;
  render::PlaceholderLabelPainter placeholder_;
  // The palette of the frame being drawn.
  const ArtPalette* palette_ = &palette::kStandardPalette;
  // The painted labels' sizes and origins; their pixels live in the textures.
  render::LabelCache<TexturePtr> labels_;
  std::vector<render::PaintedArt::Label> offeredLabels_;
  std::optional<render::PaintedFrame> offeredFrame_;
  TexturePtr shownFrame_;           // the frame painted ahead, until the next frame is drawn
  render::PixelImage shownPixels_;  // and its pixels

  std::vector<Command> commands_, lastCommands_;
  Base lastBase_;
  TexturePtr backdrop_;
  std::vector<Uint32> backdropPixels_;  // the kept backdrop's pixels, rows without padding
  TexturePtr dimmed_;                   // the backdrop under this frame's curtain
  Base backdropBase_;
  std::vector<Command> backdropCommands_;  // what the kept backdrop shows
  int keptFrames_ = 0;
};

}  // namespace vajeh::sdl
