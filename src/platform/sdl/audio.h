#pragma once
// Sound through SDL_mixer: each clip loaded once from its file, one-shots on
// any free channel of 16 so they overlap. Without an audio device the game
// stays silent and says so once.
#include <SDL_mixer.h>

#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/audio.h"

namespace engine {
class Log;
}

namespace vajeh::sdl {

class SdlAudioOutput : public engine::AudioOutput {
 public:
  static constexpr int kChannels = 16;
  // Opens the audio device; on failure logs one warning and stays silent.
  // Relative clip paths are looked up under `contentRoot`.
  SdlAudioOutput(engine::Log& log, std::filesystem::path contentRoot);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  void PlayOneShot(const engine::AudioClip& clip, float volume) override;
  void StopAll();  // every channel falls silent
  bool open() const { return open_; }
  int loadedClips() const;

 private:
  Mix_Chunk* Load(const engine::AudioClip& clip);

  engine::Log& log_;
  std::filesystem::path contentRoot_;
  bool open_ = false;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null remembers a clip that failed
};

}  // namespace vajeh::sdl
