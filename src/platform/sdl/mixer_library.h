#pragma once
// The SDL_mixer functions the sound output uses, reached through one table.
// On the desktop the table is filled at run time: SDL_mixer and the codecs it
// links (some thirty libraries) are then read in while the window opens, by
// the thread that opens the game, not by the program's start. Builds that link
// SDL_mixer statically (the web) fill it from the linked functions.
#include <SDL_mixer.h>

#include <string>

namespace vajeh::sdl {

struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
};

// The table, loaded on the first call (from any thread, once); null with
// `error` saying why when SDL_mixer cannot be found.
const MixerLibrary* LoadMixer(std::string& error);

}  // namespace vajeh::sdl
