#pragma once
// The browser's own voice (the Web Speech API) reading the game's texts:
// available when the browser has a Persian voice. The browser speaks texts,
// not samples, so the sound made here carries only its text and the front
// end hands that to the voice on its voice line (see BrowserFrontend). With
// no Persian voice, or no speech at all in the browser, nothing is read and
// the speaker buttons hide.

#include "core/services/speech.h"

namespace vajeh::web {

class BrowserSpeech : public Speech {
 public:
  // Asks the browser for its voices now: some list them only a while later.
  BrowserSpeech();
  bool available() const override;
  std::optional<engine::PcmSound> Synthesize(std::string_view text) override;
};

// The voice line of the page: says `text` in the Persian voice at `volume`
// (0 to 1), cutting whatever it was saying; stops; and whether it speaks.
void SayInPage(const std::string& text, float volume);
void StopSayingInPage();
bool SayingInPage();

}  // namespace vajeh::web
