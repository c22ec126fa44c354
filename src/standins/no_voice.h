#pragma once
// The voice of a build without eSpeak (the browser's): nothing is read aloud
// and the game hides its speaker buttons.

#include "core/services/speech.h"

namespace vajeh {

class NoVoice : public Speech {
 public:
  bool available() const override { return false; }
  std::optional<engine::PcmSound> Synthesize(std::string_view) override { return std::nullopt; }
};

}  // namespace vajeh
