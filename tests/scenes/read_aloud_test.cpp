// The speaker buttons of the level screen and of the win panel, over the
// game's real voice, heard through the headless sound output.
#include "core/services/read_aloud.h"

#include <gtest/gtest.h>

#include "core/art.h"
#include "engine/appearance.h"

#include <functional>
#include <string>

#include "core/access_settings.h"
#include "engine/world.h"
#include "support/game_fixture.h"

namespace {

class ReadAloudTest : public GameTest {
 protected:
  engine::SilentAudioOutput& out() { return game.audioOutput(); }
  // The scene is swapped at once, then 0.2 seconds of frames run so that whatever the level does
  // on opening has happened before a test looks.
  void OpenLevel(const std::string& name) {
    game.world().LoadSceneNow(name);
    game.RunFor(0.2f);
  }
};

TEST_F(ReadAloudTest, TheSpeakerReadsTheClueAndAPressStopsIt) {
  OpenLevel("1");
  engine::Object& speaker = Named("ClueSpeaker");
  ASSERT_TRUE(speaker.activeInHierarchy());
  // The list of voices grows by one with each reading that starts and does not shrink when one
  // stops, so its size counts readings, while voicePlaying() tells whether one is still going.
  EXPECT_TRUE(out().voices.empty()) << "nothing is read unasked";
  EXPECT_EQ(
      speaker.GetComponent<vajeh::ReadAloud>()->Text(),
      "بی‌رنگ است و بی‌بو، ولی بی آن هیچ گلی زنده نمی‌ماند. چیست؟");

  game.Tap(speaker);
  ASSERT_EQ(out().voices.size(), 1u);
  EXPECT_GT(out().voices[0]->seconds(), 2.0f);
  EXPECT_FLOAT_EQ(out().voiceVolumes[0], 1.0f);
  EXPECT_TRUE(out().voicePlaying());

  game.Tap(speaker);
  EXPECT_FALSE(out().voicePlaying());
  EXPECT_EQ(out().voices.size(), 1u) << "the second press only stops";

  // Leaving the level cuts the reading short.
  game.Tap(speaker);
  // The third press has to have started a new reading. Without this check the last expectation
  // would also pass if nothing had been playing when the scene changed.
  ASSERT_TRUE(out().voicePlaying());
  game.world().LoadSceneNow("Menu");
  game.Step();
  EXPECT_FALSE(out().voicePlaying());
}

TEST_F(ReadAloudTest, TheSpeakerLooksLitWhileItReadsAndGoesBackWhenTheVoiceEnds) {
  OpenLevel("1");
  engine::Object& speaker = Named("ClueSpeaker");
  // Looks the sprite up anew at each call, so that one lambda serves before and after every
  // change.
  auto shows = [&speaker] { return speaker.GetComponent<engine::Picture>()->sprite.path; };
  EXPECT_EQ(shows(), vajeh::art::kSoundOn);
  game.Tap(speaker);
  game.Step();
  EXPECT_EQ(shows(), vajeh::art::kSoundSpeaking);
  game.Tap(speaker);  // stopped
  game.Step();
  EXPECT_EQ(shows(), vajeh::art::kSoundOn);
  game.Tap(speaker);
  ASSERT_TRUE(out().voicePlaying());
  game.RunFor(0.3f);
  EXPECT_EQ(shows(), vajeh::art::kSoundSpeaking);
  // No press happens here: the output just loses its voice, and the speaker has to notice that by
  // itself within the next frame.
  out().voice.reset();  // the voice reaches its end
  game.Step();
  EXPECT_EQ(shows(), vajeh::art::kSoundOn);
  const auto* look = speaker.GetComponent<engine::Appearance>();
  // A speaker without an Appearance counts as being at its own size.
  EXPECT_TRUE(!look || look->scale == 1.0f) << "back to its size";
}

TEST_F(ReadAloudTest, TheSoundSwitchSilencesTheVoice) {
  OpenLevel("1");
  game.Tap(Named("ClueSpeaker"));
  ASSERT_TRUE(out().voicePlaying());
  game.world().audio().SetMasterVolume(0);  // what the switch does
  // No frame runs between the volume change and this check, so the voice has to stop within the
  // SetMasterVolume call.
  EXPECT_FALSE(out().voicePlaying());
  game.Tap(Named("ClueSpeaker"));
  // Still the one voice from the first press; the press at volume zero must add none.
  EXPECT_EQ(out().voices.size(), 1u) << "no reading with the sound off";
}

TEST_F(ReadAloudTest, TheWinPanelReadsTheAnswerThenTheExplanation) {
  OpenLevel("1");
  // Level 1 is solved by typing its two letters one after the other, with a few frames after each.
  // The win panel has to be up before its speaker is pressed.
  for (const char* letter : {"آ", "ب"}) {
    game.world().QueueText(letter);
    game.RunFor(0.05f);
  }
  ASSERT_TRUE(Named("WinPanel").activeSelf());
  engine::Object& speaker = Named("AnswerSpeaker");
  EXPECT_EQ(
      speaker.GetComponent<vajeh::ReadAloud>()->Text(),
      "آب. آب رنگ و بو ندارد، اما هیچ گیاه و جانداری بدون آن زنده نمی‌ماند.");
  // Answer and explanation are one text with a full stop between them, so a single press gives one
  // voice, not two.
  game.Tap(speaker);
  EXPECT_EQ(out().voices.size(), 1u);
}

TEST_F(ReadAloudTest, TheSettingReadsEachClueAsTheLevelOpens) {
  // Set before the level opens, because the reading starts with the opening and no speaker is
  // pressed in this test.
  vajeh::SetReadClueAloud(game.prefs(), true);
  OpenLevel("1");
  ASSERT_EQ(out().voices.size(), 1u);
  OpenLevel("2");
  EXPECT_EQ(out().voices.size(), 2u);
  // A loose bound: the first clue may last up to five seconds longer than the second. With a
  // second clue of 4 seconds, anything under 9 passes.
  EXPECT_LT(out().voices[0]->seconds(), out().voices[1]->seconds() + 5);
}

TEST_F(ReadAloudTest, AClueReadBeforeTheWindowsSoundCameIsHandedOverToIt) {
  vajeh::SetReadClueAloud(game.prefs(), true);
  // Half volume, so that the 0.5 expected in the window's output cannot be mistaken for the full
  // volume of 1 heard in the other tests.
  game.world().audio().SetMasterVolume(0.5f);
  OpenLevel("1");  // read into the silent output, as while the window opens
  engine::SilentAudioOutput window;
  out().HandOverVoiceTo(window);
  ASSERT_EQ(window.voices.size(), 1u);
  EXPECT_EQ(window.voices[0], out().voice);
  EXPECT_FLOAT_EQ(window.voiceVolumes[0], 0.5f);

  game.Tap(Named("ClueSpeaker"));  // stops the reading
  engine::SilentAudioOutput later;
  out().HandOverVoiceTo(later);
  EXPECT_TRUE(later.voices.empty()) << "a voice that ended is not started again";
}

class ReadAloudWithoutVoiceTest : public ::testing::Test {
 protected:
  TempDir dir;
  // Nothing is written here, so the game is given a voice folder with no voice data in it.
  TempDir noVoice;
};

TEST_F(ReadAloudWithoutVoiceTest, TheSpeakersHideAndOneWarningIsLogged) {
  vajeh::GameOptions options{dir.path(), VAJEH_SOURCE_DIR "/content", 5, kNoonInTehran};
  options.voiceDataDir = noVoice.path();
  // The game is built inside the test because the voice folder has to be in the options before the
  // game starts.
  vajeh::SteppedGame silent(options);
  vajeh::SetReadClueAloud(silent.prefs(), true);
  // Searches depth first and returns the first object of that name, hidden ones included. It is a
  // std::function because the lambda calls itself.
  std::function<engine::Object*(engine::Object&, const std::string&)> find =
      [&](engine::Object& o, const std::string& name) -> engine::Object* {
    if (o.name == name) return &o;
    for (int i = 0; i < o.childCount(); ++i)
      if (engine::Object* found = find(o.child(i), name)) return found;
    return nullptr;
  };
  auto shown = [&](const std::string& name) {
    for (engine::Object* root : silent.world().Roots())
      if (engine::Object* found = find(*root, name)) return found->activeInHierarchy();
    // A missing object fails the test and also counts as shown, so a renamed speaker cannot pass
    // for a hidden one.
    ADD_FAILURE() << "no " << name;
    return true;
  };
  silent.world().LoadSceneNow("1");
  silent.RunFor(0.2f);
  EXPECT_FALSE(shown("ClueSpeaker"));
  for (const char* letter : {"آ", "ب"}) {
    silent.world().QueueText(letter);
    silent.RunFor(0.05f);
  }
  // The panel has to be visible first: inside a hidden panel the speaker would be inactive
  // whatever the voice does.
  ASSERT_TRUE(shown("WinPanel"));
  EXPECT_FALSE(shown("AnswerSpeaker"));
  silent.world().LoadSceneNow("2");
  silent.RunFor(0.2f);
  EXPECT_FALSE(shown("ClueSpeaker"));

  int warnings = 0;
  // Searching backwards from position 0 can match only at the start of the line. Two levels and a
  // win panel have been opened by now, yet one warning is all that may appear.
  for (const auto& line : silent.log().Lines())
    warnings += line.level == engine::LogLevel::Warning && line.text.rfind("Speech:", 0) == 0;
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(silent.audioOutput().voices.empty());
}

}  // namespace
