#include "platform/espeak/espeak_speech.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/log.h"
#include "platform/espeak/espeak_library.h"
#include "support/temp_dir.h"

namespace vajeh {
namespace {

int Warnings(const engine::Log& log) {
  return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& l) {
    return l.level == engine::LogLevel::Warning;
  }));
}

TEST(EspeakSpeech, ReadsAClueIntoMemoryAtASpeakingPace) {
  engine::Log log;
  EspeakSpeech speech(log);
  ASSERT_TRUE(speech.available());
  EXPECT_EQ(Warnings(log), 0);
  // Level 1's clue: twelve words, a few seconds when spoken.
  auto sound = speech.Synthesize(
      "بی‌رنگ است و بی‌بو، ولی بی آن هیچ گلی زنده نمی‌ماند. چیست؟");
  ASSERT_TRUE(sound);
  EXPECT_GT(sound->sampleRate, 8000);
  EXPECT_GT(sound->seconds(), 2.0f);
  EXPECT_LT(sound->seconds(), 12.0f);
  const int loudest = std::abs(
      *std::max_element(sound->samples.begin(), sound->samples.end(),
                        [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); }));
  EXPECT_GT(loudest, 1000) << "only silence";
  // A word is shorter than the sentence; nothing to say gives no sound.
  auto word = speech.Synthesize("آب");
  ASSERT_TRUE(word);
  EXPECT_LT(word->seconds(), sound->seconds() / 3);
  EXPECT_FALSE(speech.Synthesize(""));
}

TEST(EspeakSpeech, ReadsPersianDigitsAsPersianNumbers) {
  engine::Log log;
  EspeakSpeech speech(log);
  ASSERT_TRUE(speech.available());
  const std::string twelve = speech.Phonemes("۱۲");
  EXPECT_FALSE(twelve.empty());
  EXPECT_EQ(twelve, speech.Phonemes("12"));
  EXPECT_EQ(twelve, speech.Phonemes("١٢"));  // Arabic-Indic digits too
  // "twelve", not "one two".
  EXPECT_NE(twelve, speech.Phonemes("۱ ۲"));
}

TEST(EspeakSpeech, WithoutVoiceDataItIsSilentAndSaysSoOnce) {
  TempDir empty;
  engine::Log log;
  EspeakSpeech speech(log, empty.path());
  EXPECT_FALSE(speech.available());
  EXPECT_EQ(Warnings(log), 1);
  EXPECT_FALSE(speech.Synthesize("آب"));
  EXPECT_EQ(Warnings(log), 1);
  // The system's voice comes back for the next one.
  engine::Log next;
  EspeakSpeech system(next);
  EXPECT_TRUE(system.available());
  EXPECT_TRUE(system.Synthesize("آب"));
}

// The library is looked for only at the first word: a missing one turns
// reading aloud off there with one warning, and the system's library still
// speaks for the next voice. (eSpeak's voice is one per process: once it
// runs, no other library is looked for, so this needs a process of its own,
// as ctest gives every test.)
TEST(EspeakSpeech, WithoutItsLibraryItGoesSilentAtTheFirstWordAndSaysSoOnce) {
  if (void* loaded = dlopen(EspeakSpeech::kLibrary, RTLD_NOW | RTLD_NOLOAD)) {
    dlclose(loaded);
    GTEST_SKIP() << "the voice already runs in this process";
  }
  engine::Log log;
  EspeakSpeech speech(log, std::nullopt, "libespeak-ng-missing.so.1");
  EXPECT_TRUE(speech.available());
  EXPECT_EQ(Warnings(log), 0);
  EXPECT_FALSE(speech.Synthesize("آب"));
  EXPECT_FALSE(speech.available());
  ASSERT_EQ(Warnings(log), 1);
  EXPECT_NE(log.Lines().back().text.find("no eSpeak NG library"), std::string::npos)
      << log.Lines().back().text;
  EXPECT_TRUE(speech.Phonemes("آب").empty());
  EXPECT_EQ(Warnings(log), 1);

  engine::Log next;
  EspeakSpeech system(next);
  EXPECT_TRUE(system.Synthesize("آب"));
  EXPECT_EQ(Warnings(next), 0);
}

// Only a library with every function the voice calls is taken.
TEST(EspeakLibrary, TakesOnlyALibraryWithEveryFunction) {
  struct Case {
    const char* file;
    bool loads;
    const char* error;
  };
  for (const Case& c : {Case{EspeakSpeech::kLibrary, true, ""},
                        Case{"libespeak-ng-missing.so.1", false, "libespeak-ng-missing.so.1"},
                        Case{"libc.so.6", false, "has no espeak_ng_InitializePath"}}) {
    SCOPED_TRACE(c.file);
    EspeakLibrary library;
    std::string error;
    EXPECT_EQ(LoadEspeak(c.file, library, error), c.loads);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(library.TextToPhonemes != nullptr, c.loads);
  }
}

}  // namespace
}  // namespace vajeh
