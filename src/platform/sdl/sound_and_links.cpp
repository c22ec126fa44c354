/*
 * Each sound call checks `audio_`, which a subclass fills in and may leave null, then hands the
 * request on; without it requests are dropped and no voice counts as playing.
 */
#include "platform/sdl/sound_and_links.h"

namespace vajeh::sdl {

void SoundAndLinks::PlaySound(const engine::AudioClip& clip, float volume) {
  if (audio_) audio_->PlayOneShot(clip, volume);
}

void SoundAndLinks::StopSounds() {
  if (audio_) audio_->StopAll();
}

void SoundAndLinks::PlayVoice(std::shared_ptr<const engine::PcmSound> sound, float volume) {
  if (audio_) audio_->PlayVoice(std::move(sound), volume);
}

void SoundAndLinks::StopVoice() {
  if (audio_) audio_->StopVoice();
}

bool SoundAndLinks::voicePlaying() const { return audio_ && audio_->voicePlaying(); }

void SoundAndLinks::OpenLink(const std::string& url) { links_.Open(url); }

}  // namespace vajeh::sdl
