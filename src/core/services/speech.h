#pragma once
// A voice that reads the game's Persian texts aloud. The platform provides
// it to the world (World::Provide<Speech>); a game without one, or one whose
// voice could not be found, simply has no reading aloud.

#include <optional>
#include <string_view>

#include "engine/audio.h"

namespace vajeh {

class Speech {
 public:
  virtual ~Speech() = default;
  // Whether the Persian voice was found and can speak.
  virtual bool available() const = 0;
  // The text spoken into memory; nothing when the voice is not available or
  // the text has nothing to say. Digits, Persian or Latin, are read as
  // Persian numbers.
  virtual std::optional<engine::PcmSound> Synthesize(std::string_view text) = 0;
};

}  // namespace vajeh
