#pragma once
// Sound through SDL_mixer: each clip loaded once from its file, one-shots on
// any free channel of 16 so they overlap, and the voice on a 17th channel of
// its own. Without an audio device the game stays silent and says so once.
#include <SDL_mixer.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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
  void PlayVoice(std::shared_ptr<const engine::PcmSound> sound, float volume) override;
  void StopVoice() override;
  bool voicePlaying() const override;
  bool open() const { return open_; }
  int loadedClips() const;

 private:
  Mix_Chunk* Load(const engine::AudioClip& clip);

  engine::Log& log_;
  std::filesystem::path contentRoot_;
  bool open_ = false;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null remembers a clip that failed
  Mix_Chunk* voice_ = nullptr;                          // the voice's samples, owned
};

}  // namespace vajeh::sdl
