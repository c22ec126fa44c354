#pragma once
// The Persian voice of eSpeak NG, speaking into memory. eSpeak keeps one
// voice for the whole process, so every EspeakSpeech shares it: the first
// one to speak loads the library and starts it, from its data folder, later
// ones speak with that voice. Without the data it is not available and logs
// one warning; when the library cannot be loaded or the "fa" voice cannot be
// started it logs one at its first word and goes silent.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/services/speech.h"

namespace engine {
class Log;
}

namespace vajeh {

class EspeakSpeech : public Speech {
 public:
  static constexpr const char* kVoice = "fa";
  // The system's eSpeak NG library.
  static const char* const kLibrary;
  // `dataDir`: eSpeak's data folder (the one holding "phontab"); the
  // system's when not given. `library`: the eSpeak NG library to load.
  EspeakSpeech(engine::Log& log, std::optional<std::filesystem::path> dataDir = std::nullopt,
               std::string library = kLibrary);

  // Whether there is voice data to read with (the voice itself starts at
  // the first word).
  bool available() const override { return available_; }
  std::optional<engine::PcmSound> Synthesize(std::string_view text) override;
  // What the voice would say, in eSpeak's phoneme letters; for checking how
  // a text is read without listening to it.
  std::string Phonemes(std::string_view text);

 private:
  // Starts the shared voice unless it runs; with its mutex held. False, with
  // one warning, when it cannot be started.
  bool Started();

  engine::Log& log_;
  std::string dataDir_;
  std::string library_;
  bool available_ = false;
};

}  // namespace vajeh
