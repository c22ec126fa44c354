#pragma once
// Sound output as the engine sees it. The desktop front end mixes clips for real;
// the headless back end only counts what it was asked to play.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui.h"

namespace engine {

// Mono 16-bit samples made in memory (a voice reading a text aloud).
struct PcmSound {
  std::vector<std::int16_t> samples;
  int sampleRate = 22050;
  // What it says. Where the system's own voice speaks texts (a browser's),
  // the sound is only this text and the front end has it spoken.
  std::string text;
  float seconds() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0;
  }
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Plays `clip` once over whatever plays, at `volume` (0 to 1).
  virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
  // The voice line: one sound at a time on a channel of its own, mixed over
  // the one-shots; a new voice cuts the one that plays.
  virtual void PlayVoice(std::shared_ptr<const PcmSound> sound, float volume) = 0;
  virtual void StopVoice() = 0;
  virtual bool voicePlaying() const = 0;
};

class SilentAudioOutput : public AudioOutput {
 public:
  void PlayOneShot(const AudioClip& clip, float volume) override {
    played.push_back(clip.name);
    volumes.push_back(volume);
  }
  // A voice "plays" until it is stopped or another starts: nothing here
  // keeps time, and tests decide when it ends.
  void PlayVoice(std::shared_ptr<const PcmSound> sound, float volume) override {
    voices.push_back(sound);
    voiceVolumes.push_back(volume);
    voice = std::move(sound);
  }
  void StopVoice() override {
    if (voice) ++voicesStopped;
    voice.reset();
  }
  bool voicePlaying() const override { return voice != nullptr; }
  // Starts the voice playing here on `output`, at the volume it was given:
  // a voice begun before the real output came (a clue read out as its level
  // opens while the window is still opening) is then heard all the same.
  void HandOverVoiceTo(AudioOutput& output) const {
    if (voice) output.PlayVoice(voice, voiceVolumes.empty() ? 1.0f : voiceVolumes.back());
  }

  std::vector<std::string> played;
  std::vector<float> volumes;
  std::vector<std::shared_ptr<const PcmSound>> voices;
  std::vector<float> voiceVolumes;
  std::shared_ptr<const PcmSound> voice;
  int voicesStopped = 0;
};

// The master volume and the output all channels share.
class Audio {
 public:
  explicit Audio(AudioOutput* output) : output_(output) {}
  float masterVolume() const { return masterVolume_; }
  void SetMasterVolume(float volume) {
    masterVolume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    // A voice is long enough to be heard going on after the sound was
    // switched off; one-shots end by themselves.
    if (masterVolume_ == 0) StopVoice();
  }
  void PlayOneShot(const AudioClip& clip) {
    if (output_) output_->PlayOneShot(clip, masterVolume_);
  }
  void PlayVoice(std::shared_ptr<const PcmSound> sound) {
    if (output_ && sound) output_->PlayVoice(std::move(sound), masterVolume_);
  }
  void StopVoice() {
    if (output_) output_->StopVoice();
  }
  bool voicePlaying() const { return output_ && output_->voicePlaying(); }
  void SetOutput(AudioOutput* output) { output_ = output; }

 private:
  AudioOutput* output_;
  float masterVolume_ = 1.0f;
};

}  // namespace engine
