#pragma once
// What the desktop window and the browser page do alike beside drawing:
// sounds and the voice go to SDL_mixer once the sound is open (until then
// they are dropped), links to the link opener.
#include <memory>
#include <string>

#include "platform/frontend.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/link_opener.h"

namespace vajeh::sdl {

class SoundAndLinks : public Frontend {
 public:
  void PlaySound(const engine::AudioClip& clip, float volume) override;
  void StopSounds() override;
  void PlayVoice(std::shared_ptr<const engine::PcmSound> sound, float volume) override;
  void StopVoice() override;
  bool voicePlaying() const override;
  void OpenLink(const std::string& url) override;

 protected:
  // `handler` as for SdlLinkOpener (null: the system's browser).
  explicit SoundAndLinks(engine::Log& log, SdlLinkOpener::UrlHandler handler = nullptr)
      : links_(log, handler) {}

  std::unique_ptr<SdlAudioOutput> audio_;  // null while the sound is not open

 private:
  SdlLinkOpener links_;
};

}  // namespace vajeh::sdl
