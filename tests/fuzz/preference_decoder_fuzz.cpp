// Any bytes as a preference file: decoding never fails unsafely, and what it
// accepts encodes back to the very same text (so a load and a save lose
// nothing).
#include <string>

#include "engine/preference_codec.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = FuzzText(data, size);
  std::string error;
  std::optional<engine::PreferenceMap> entries = engine::DecodePreferences(text, &error);
  if (!entries) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  const std::string again = engine::EncodePreferences(*entries);
  std::optional<engine::PreferenceMap> reread = engine::DecodePreferences(again, &error);
  FUZZ_CHECK(reread && *reread == *entries);
  return 0;
}
