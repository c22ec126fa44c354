#include "platform/sdl/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace vajeh::sdl {

SdlAudioOutput::SdlAudioOutput(engine::Log& log, std::filesystem::path contentRoot)
    : log_(log), contentRoot_(std::move(contentRoot)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log_.Warning(std::string("Audio: no sound device, playing silently (") + SDL_GetError() + ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
}

SdlAudioOutput::~SdlAudioOutput() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioOutput::loadedClips() const {
  int n = 0;
  for (auto& [path, chunk] : chunks_) n += chunk != nullptr;
  return n;
}

Mix_Chunk* SdlAudioOutput::Load(const engine::AudioClip& clip) {
  auto found = chunks_.find(clip.path);
  if (found != chunks_.end()) return found->second;
  std::filesystem::path file(clip.path);
  if (file.is_relative()) file = contentRoot_ / file;
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) log_.Warning("Audio: cannot load " + file.string() + ": " + Mix_GetError());
  chunks_.emplace(clip.path, chunk);
  return chunk;
}

void SdlAudioOutput::PlayOneShot(const engine::AudioClip& clip, float volume) {
  if (!open_ || clip.path.empty()) return;
  Mix_Chunk* chunk = Load(clip);
  if (!chunk) return;
  // The volume is set before the channel starts, so no sample plays at the
  // channel's previous volume. With all channels busy this one-shot is
  // dropped rather than cutting one that plays.
  for (int channel = 0; channel < kChannels; ++channel) {
    if (Mix_Playing(channel)) continue;
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, chunk, 0);
    return;
  }
}

void SdlAudioOutput::StopAll() {
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace vajeh::sdl
