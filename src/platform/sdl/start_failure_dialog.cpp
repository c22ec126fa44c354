/*
 * Puts the reason for a failed start on screen, in a window of its own where it can. The message
 * is painted into a picture, the picture sets the window's size, and an event loop keeps it up
 * until an event closes it. When there are no real fonts, video does not start, or the window,
 * renderer or texture cannot be made, SDL's message box takes over.
 */
#include "platform/sdl/start_failure_dialog.h"

#include <SDL.h>

#include "platform/sdl/sdl_handles.h"
#include "platform/start_failure_picture.h"

namespace vajeh::sdl {
namespace {

// Words X11's own box can draw, beside the Persian it draws as boxes.
void ShowSystemMessageBox(const std::string& message) {
  const std::string text =
      std::string("Vajeh cannot start.\n") + kStartFailureHeading + "\n" + message;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vajeh", text.c_str(), nullptr);
}

bool Closes(const SDL_Event& event, const StartFailurePicture& picture) {
  switch (event.type) {
    case SDL_QUIT:
      return true;
    case SDL_WINDOWEVENT:
      return event.window.event == SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE || key == SDLK_ESCAPE;
    }
    case SDL_MOUSEBUTTONUP:
      return picture.OnButton(event.button.x, event.button.y);
    default:
      return false;
  }
}

// False when no window could be shown.
bool ShowDrawnDialog(const StartFailurePicture& picture) {
  // A driver that shows nobody anything would wait for a close forever.
  const char* driver = SDL_GetCurrentVideoDriver();
  // True although nothing was drawn: the caller then skips the message box as well.
  if (!driver || SDL_strcasecmp(driver, "dummy") == 0 || SDL_strcasecmp(driver, "offscreen") == 0)
    return true;
  WindowPtr window(SDL_CreateWindow("واژه", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    picture.image.width, picture.image.height, 0));
  if (!window) return false;
  RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) return false;
  render::PixelImage pixels = picture.image;  // the texture takes them in its own order
  TexturePtr texture = TextureFromImage(renderer.get(), pixels);
  if (!texture) return false;
  SDL_RaiseWindow(window.get());
  SDL_Event event;
  // The picture is drawn again after each event that does not close it, so a window uncovered by
  // another needs no case of its own. An error while waiting ends the loop and still counts as
  // shown.
  do {
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
    if (!SDL_WaitEvent(&event)) break;
  } while (!Closes(event, picture));
  return true;
}

}  // namespace

void ShowStartFailure(const std::string& message, render::LabelPainter* labels) {
  const bool fonts = labels && !dynamic_cast<render::PlaceholderLabelPainter*>(labels);
  bool shown = false;
  if (fonts && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    shown = ShowDrawnDialog(PaintStartFailure(message, *labels));
    // Reached only after an init that succeeded, and after the dialog's texture, renderer and
    // window were freed on its return.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  if (!shown) ShowSystemMessageBox(message);
}

}  // namespace vajeh::sdl
