/*
 * Fills one process-wide table of SDL_mixer functions, looked up in a library at run time or taken
 * from the linked ones. Threads that call during the first load wait for it to finish, and a
 * failure is remembered and reported again, not retried.
 */
#include "platform/sdl/mixer_library.h"

#include <SDL.h>

#include <mutex>
#include <type_traits>

namespace vajeh::sdl {

const MixerLibrary* LoadMixer(std::string& error) {
  static std::once_flag once;
  static MixerLibrary library;
  static bool loaded = false;
  static std::string failure;
  std::call_once(once, [] {
#if VAJEH_MIXER_AT_RUNTIME
    void* handle = SDL_LoadObject(VAJEH_MIXER_LIBRARY);  // kept for the whole run
    if (!handle) {
      failure = SDL_GetError();
      return;
    }
    bool all = true;
    auto find = [&](auto& slot, const char* name) {
      slot =
          reinterpret_cast<std::remove_reference_t<decltype(slot)>>(SDL_LoadFunction(handle, name));
      // One missing function fails the whole load, so no caller gets a table with a null entry.
      all = all && slot;
    };
#define VAJEH_MIXER_FUNCTION(name) find(library.name, "Mix_" #name)
#else
    bool all = true;
#define VAJEH_MIXER_FUNCTION(name) library.name = &Mix_##name
#endif
    VAJEH_MIXER_FUNCTION(OpenAudio);
    VAJEH_MIXER_FUNCTION(AllocateChannels);
    VAJEH_MIXER_FUNCTION(CloseAudio);
    VAJEH_MIXER_FUNCTION(LoadWAV_RW);
    VAJEH_MIXER_FUNCTION(FreeChunk);
    VAJEH_MIXER_FUNCTION(PlayChannelTimed);
    VAJEH_MIXER_FUNCTION(Playing);
    VAJEH_MIXER_FUNCTION(Volume);
    VAJEH_MIXER_FUNCTION(HaltChannel);
#undef VAJEH_MIXER_FUNCTION
    if (all)
      loaded = true;
    else
      failure = SDL_GetError();
  });
  if (!loaded) error = failure;
  return loaded ? &library : nullptr;
}

}  // namespace vajeh::sdl
