#pragma once
// The one interface between the game and whatever shows it: a window, a
// browser page, a phone, or memory for screenshots. A front end shows a draw
// list, reports input as events, plays and stops sounds, opens links and says
// how many pixels it draws into. Everything else (the world, its drawing
// into lists, text and art) is shared, so a new front end implements only
// these functions.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/services/link_opener.h"
#include "engine/audio.h"
#include "engine/math.h"
#include "engine/world.h"
#include "render/canvas_view.h"
#include "render/draw_list.h"

namespace vajeh {

struct DrawableSize {
  int width = 0, height = 0;  // pixels
};

struct FrontendEvent {
  enum class Kind {
    PointerDown,  // a mouse button or a finger going down at `pixel`
    PointerMove,  // ... moving while down
    PointerUp,    // ... lifting
    Text,         // typed `text` (UTF-8)
    Key,          // an editing key
    Redraw,       // the drawable was uncovered or resized: show the frame again
    Quit,         // the player closed the game
  };
  Kind kind = Kind::Redraw;
  engine::Vec2 pixel;  // pointer events: in drawable pixels, y down
  std::string text;
  engine::Key key = engine::Key::Escape;
  engine::PointerId pointer = engine::kMousePointer;  // which finger
};

class Frontend {
 public:
  virtual ~Frontend() = default;

  virtual DrawableSize drawableSize() const = 0;
  // Shows `list`, collected for `view` (the canvas fitted to drawableSize()).
  virtual void Present(const render::DrawList& list, const render::CanvasView& view) = 0;
  // The events that came in, waiting up to `seconds` for the first one
  // (0: only those already there; infinity: until one comes).
  virtual std::vector<FrontendEvent> PollEvents(double seconds) = 0;
  // Plays `clip` once over whatever plays, at `volume` (0 to 1).
  virtual void PlaySound(const engine::AudioClip& clip, float volume) = 0;
  virtual void StopSounds() = 0;
  // The voice line: one sound at a time over the one-shots, a new one
  // cutting the one that plays.
  virtual void PlayVoice(std::shared_ptr<const engine::PcmSound> sound, float volume) = 0;
  virtual void StopVoice() = 0;
  virtual bool voicePlaying() const = 0;
  // Hands the address to the system (a browser, a store app).
  virtual void OpenLink(const std::string& url) = 0;
};

// The canvas fitted to the front end's drawable.
render::CanvasView ViewOf(const Frontend& frontend, const engine::World& world);

// Queues the world input a pointer, Text or Key event stands for. A finger
// going down on the letterbox bars is passed over; its moves and its lift
// are not, wherever they are, so a press slid off the canvas is let go.
// True when the event became input.
bool QueueInput(const FrontendEvent& event, engine::World& world, const render::CanvasView& view);

// The world's sound output and link opener, reaching the front end.
class FrontendAudio : public engine::AudioOutput {
 public:
  explicit FrontendAudio(Frontend& frontend) : frontend_(frontend) {}
  void PlayOneShot(const engine::AudioClip& clip, float volume) override {
    frontend_.PlaySound(clip, volume);
  }
  void PlayVoice(std::shared_ptr<const engine::PcmSound> sound, float volume) override {
    frontend_.PlayVoice(std::move(sound), volume);
  }
  void StopVoice() override { frontend_.StopVoice(); }
  bool voicePlaying() const override { return frontend_.voicePlaying(); }

 private:
  Frontend& frontend_;
};

class FrontendLinks : public LinkOpener {
 public:
  explicit FrontendLinks(Frontend& frontend) : frontend_(frontend) {}
  void Open(const std::string& url) override { frontend_.OpenLink(url); }

 private:
  Frontend& frontend_;
};

}  // namespace vajeh
