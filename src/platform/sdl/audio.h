#pragma once
// Sound through SDL_mixer: each clip loaded once from its file, one-shots on
// any free channel of 16 so they overlap, and the voice on a 17th channel of
// its own. Without an audio device the game stays silent and says so once.
//
// Opening a sound device takes tens of milliseconds (and, with no device,
// closing waits for SDL's device-watch thread), so the window opens it in the
// background once the first frame is on screen and closes it in the
// background too: neither the start nor the quit waits for sound.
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
  enum class Opening { Now, InBackground };
  // Opens the audio device (at once, or on a thread of its own after
  // BeginOpening); on failure logs one warning and stays silent. Relative clip
  // paths are looked up under `contentRoot`.
  SdlAudioOutput(engine::Log& log, std::filesystem::path contentRoot,
                 Opening opening = Opening::Now);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // With Opening::InBackground: starts opening the device. Until it is open,
  // one-shots and the voice are dropped.
  void BeginOpening();
  void PlayOneShot(const engine::AudioClip& clip, float volume) override;
  void StopAll();  // every channel falls silent
  void PlayVoice(std::shared_ptr<const engine::PcmSound> sound, float volume) override;
  void StopVoice() override;
  bool voicePlaying() const override;
  // Whether the device is open; takes in a background opening that finished.
  bool open() const;
  int loadedClips() const;

 private:
  struct Device;
  Mix_Chunk* Load(const engine::AudioClip& clip);

  engine::Log& log_;
  std::filesystem::path contentRoot_;
  std::shared_ptr<Device> device_;
  bool begun_ = false;  // the background opening has been started
  mutable bool open_ = false;
  mutable bool settled_ = false;                        // the opening's outcome has been taken in
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null remembers a clip that failed
  Mix_Chunk* voice_ = nullptr;                          // the voice's samples, owned
};

}  // namespace vajeh::sdl
