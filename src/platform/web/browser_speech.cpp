/*
 * Reads texts aloud through the browser's speech synthesis. BrowserSpeech wraps a text in a sound
 * without samples, and the page functions speak it, with Module.vajehUtterance marking the line
 * being spoken.
 */
#include "platform/web/browser_speech.h"

#include <emscripten.h>

#include <string>

namespace vajeh::web {
namespace {

// The browser's first Persian voice ("fa", "fa-IR"), or null.
EM_JS(void, DefinePersianVoice, (), {
  Module.vajehPersianVoice = function() {
    var speech = window.speechSynthesis;
    if (!speech || typeof SpeechSynthesisUtterance == "undefined") return null;
    var voices = speech.getVoices() || [];
    for (var i = 0; i < voices.length; ++i) {
      var lang = (voices[i].lang || "").toLowerCase();
      // The separator is part of the match, so "fa-IR" and "fa_IR" pass but a longer code such as
      // "fan" does not.
      if (lang == "fa" || lang.indexOf("fa-") == 0 || lang.indexOf("fa_") == 0) return voices[i];
    }
    return null;
  };
  Module.vajehPersianVoice();
});

EM_JS(bool, HasPersianVoice, (), { return !!Module.vajehPersianVoice(); });

EM_JS(void, Say, (const char* text, float volume), {
  var voice = Module.vajehPersianVoice();
  if (!voice) return;
  var speech = window.speechSynthesis;
  speech.cancel();
  var line = new SpeechSynthesisUtterance(UTF8ToString(text));
  line.voice = voice;
  line.lang = voice.lang;
  line.volume = volume;
  var done = function() {
    // A cancelled line may report its end after the next one has started; the comparison keeps it
    // from clearing the newer line.
    if (Module.vajehUtterance == line) Module.vajehUtterance = null;
  };
  line.onend = done;
  line.onerror = done;
  Module.vajehUtterance = line;
  speech.speak(line);
});

EM_JS(void, StopSaying, (), {
  if (!Module.vajehUtterance) return;
  Module.vajehUtterance = null;
  window.speechSynthesis.cancel();
});

EM_JS(bool, Saying, (), { return !!Module.vajehUtterance; });

}  // namespace

// Must run before the other functions here that look up the voice, since they call the function it
// defines on Module.
BrowserSpeech::BrowserSpeech() { DefinePersianVoice(); }

bool BrowserSpeech::available() const { return HasPersianVoice(); }

std::optional<engine::PcmSound> BrowserSpeech::Synthesize(std::string_view text) {
  // The voice is looked up afresh on each call, so one that the browser lists late is still found.
  if (text.empty() || !available()) return std::nullopt;
  engine::PcmSound sound;
  sound.text = std::string(text);
  return sound;
}

void SayInPage(const std::string& text, float volume) { Say(text.c_str(), volume); }

void StopSayingInPage() { StopSaying(); }

bool SayingInPage() { return Saying(); }

}  // namespace vajeh::web
