#pragma once
// The front end without a display: frames are drawn into a pixel image by
// the shared software drawing, input events are whatever the caller queues,
// sounds are only recorded and links only logged. Screenshots and the
// drawing tests go through it.
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/frontend.h"
#include "render/pixel_renderer.h"

namespace engine {
class Log;
class World;
}  // namespace engine

namespace vajeh {

class HeadlessFrontend : public Frontend {
 public:
  HeadlessFrontend(engine::Log& log, DrawableSize size, render::RendererOptions options);

  DrawableSize drawableSize() const override { return size_; }
  void Present(const render::DrawList& list, const render::CanvasView& view) override;
  std::vector<FrontendEvent> PollEvents(double seconds) override;
  void PlaySound(const engine::AudioClip& clip, float volume) override;
  void StopSounds() override { ++stops_; }
  // A voice "plays" until it is stopped or another starts.
  void PlayVoice(std::shared_ptr<const engine::PcmSound> sound, float /*volume*/) override {
    voice_ = std::move(sound);
  }
  void StopVoice() override { voice_.reset(); }
  bool voicePlaying() const override { return voice_ != nullptr; }
  void OpenLink(const std::string& url) override;

  // Collects the world's draw list for this drawable and presents it.
  void Draw(const engine::World& world);
  // The frame presented last (empty before the first).
  const render::PixelImage& frame() const { return frame_; }
  void Queue(FrontendEvent event) { events_.push_back(std::move(event)); }
  const std::vector<std::string>& soundsPlayed() const { return sounds_; }
  int stops() const { return stops_; }
  int labelPaints() const { return renderer_.labelPaints(); }

 private:
  engine::Log& log_;
  DrawableSize size_;
  render::PixelRenderer renderer_;
  render::PixelImage frame_;
  std::deque<FrontendEvent> events_;
  std::vector<std::string> sounds_;
  int stops_ = 0;
  std::shared_ptr<const engine::PcmSound> voice_;
};

struct ScreenshotOptions {
  std::filesystem::path path;  // the PNG to write
  int width = 540, height = 960;
  // Frames of 1/60 s run before drawing: `steps`, then `seconds` worth more.
  int steps = 2;
  float seconds = 0;
  render::RendererOptions renderer;
};

// Draws the world as it is now at width x height pixels. Empty, with the
// reason in the world's log, when the size is not positive.
render::PixelImage DrawWorldImage(engine::World& world, int width, int height,
                                  const render::RendererOptions& options);

// Runs the frames asked for, draws and writes the PNG. 0 on success; 1 with
// an error in the world's log when drawing or writing fails.
int WriteScreenshot(engine::World& world, const ScreenshotOptions& options);

}  // namespace vajeh
