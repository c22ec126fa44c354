/*
 * Runs the audio output against the real SDL mixer without needing sound hardware. An unknown
 * driver name makes opening fail, while SDL's dummy driver opens normally and plays to nowhere.
 * The variable must be set before the output is constructed. Channel counts and volumes are then
 * read from the mixer itself, and the log shows what was reported.
 */
#include "platform/sdl/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/log.h"
#include "support/scoped_env.h"

namespace {

// Holds the mixing thread still while a test counts channels, so a 60 ms click
// cannot finish on a busy machine between playing it and counting it. SDL's
// device locks are recursive, so the mixer's own locking still works inside.
class ScopedMixingHold {
 public:
  ScopedMixingHold() {
    // The id of the mixer's device is not known here, so ids 1 to 8 are tried; SDL ignores those
    // that are not open.
    for (SDL_AudioDeviceID id = 1; id <= kDevices; ++id) SDL_LockAudioDevice(id);
  }
  ~ScopedMixingHold() {
    for (SDL_AudioDeviceID id = kDevices; id >= 1; --id) SDL_UnlockAudioDevice(id);
  }
  // A copy would unlock the devices a second time in its destructor.
  ScopedMixingHold(const ScopedMixingHold&) = delete;
  ScopedMixingHold& operator=(const ScopedMixingHold&) = delete;

 private:
  static constexpr SDL_AudioDeviceID kDevices = 8;
};

engine::AudioClip Clip(const std::string& name) { return {name, "sounds/" + name + ".wav"}; }

TEST(SdlAudioOutputTest, WithoutADeviceTheGameRunsSilentWithOneWarning) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  engine::Log log;
  vajeh::sdl::SdlAudioOutput audio(log, VAJEH_SOURCE_DIR "/content");
  EXPECT_FALSE(audio.open());
  audio.PlayOneShot(Clip("win"), 1);
  audio.PlayOneShot(Clip("win"), 1);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
}

TEST(SdlAudioOutputTest, ClipsLoadOnceAndOneShotsOverlapAtTheMasterVolume) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  engine::Log log;
  vajeh::sdl::SdlAudioOutput audio(log, VAJEH_SOURCE_DIR "/content");
  ASSERT_TRUE(audio.open()) << (log.Lines().empty() ? "" : log.Lines()[0].text);
  // Taken after opening, since there is no device to lock before that. Being declared later, it is
  // also released before the output is destroyed.
  ScopedMixingHold hold;
  audio.PlayOneShot(Clip("letter_click"), 1);
  audio.PlayOneShot(Clip("letter_click"), 0.5f);
  audio.PlayOneShot(Clip("win"), 0.25f);
  EXPECT_EQ(audio.loadedClips(), 2);
  EXPECT_EQ(Mix_Playing(-1), 3);
  // A volume of -1 only queries. The plays took channels 0, 1 and 2 in order, and 0.25 of the
  // maximum 128 is 32.
  EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 2);
  EXPECT_EQ(Mix_Volume(2, -1), 32);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(SdlAudioOutputTest, AMissingClipIsReportedOnceAndSkipped) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  engine::Log log;
  vajeh::sdl::SdlAudioOutput audio(log, VAJEH_SOURCE_DIR "/content");
  ASSERT_TRUE(audio.open());
  audio.PlayOneShot(Clip("no-such-sound"), 1);
  audio.PlayOneShot(Clip("no-such-sound"), 1);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace

TEST(SdlAudioOutputTest, AVoicePlaysOnItsOwnChannelOverTheClipsAndStops) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  engine::Log log;
  vajeh::sdl::SdlAudioOutput audio(log, VAJEH_SOURCE_DIR "/content");
  ASSERT_TRUE(audio.open());
  auto voice = std::make_shared<engine::PcmSound>();
  // Long enough that the voice is still playing when it is counted.
  voice->samples.assign(22050 * 2, 1000);  // two seconds
  ScopedMixingHold hold;
  audio.PlayOneShot(Clip("win"), 1);
  audio.PlayVoice(voice, 0.5f);
  EXPECT_TRUE(audio.voicePlaying());
  EXPECT_EQ(Mix_Playing(-1), 2) << "the voice is mixed over the clip";
  audio.PlayVoice(voice, 1);  // a new reading cuts the old one
  EXPECT_EQ(Mix_Playing(-1), 2);
  audio.StopVoice();
  EXPECT_FALSE(audio.voicePlaying());
  // Only the clip remains, so stopping the voice leaves other channels alone.
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(log.Lines().empty());
}
