#pragma once
// Sound output as the engine sees it. The desktop front end mixes clips for real;
// the headless back end only counts what it was asked to play.
#include <string>
#include <vector>

#include "engine/ui.h"

namespace engine {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Plays `clip` once over whatever plays, at `volume` (0 to 1).
  virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
};

class SilentAudioOutput : public AudioOutput {
 public:
  void PlayOneShot(const AudioClip& clip, float volume) override {
    played.push_back(clip.name);
    volumes.push_back(volume);
  }
  std::vector<std::string> played;
  std::vector<float> volumes;
};

// The master volume and the output all channels share.
class Audio {
 public:
  explicit Audio(AudioOutput* output) : output_(output) {}
  float masterVolume() const { return masterVolume_; }
  void SetMasterVolume(float volume) { masterVolume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume); }
  void PlayOneShot(const AudioClip& clip) {
    if (output_) output_->PlayOneShot(clip, masterVolume_);
  }
  void SetOutput(AudioOutput* output) { output_ = output; }

 private:
  AudioOutput* output_;
  float masterVolume_ = 1.0f;
};

}  // namespace engine
