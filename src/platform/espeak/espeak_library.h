#pragma once
// The eSpeak NG functions the voice uses, reached through one table that is
// filled when the voice first speaks: eSpeak and what it links (its audio
// output, PulseAudio's client) are then read in at that moment, not by the
// program's start. A game without the library simply has no voice.
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <string>

namespace vajeh {

struct EspeakLibrary {
  decltype(&espeak_ng_InitializePath) InitializePath = nullptr;
  decltype(&espeak_ng_Initialize) Initialize = nullptr;
  decltype(&espeak_ng_ClearErrorContext) ClearErrorContext = nullptr;
  decltype(&espeak_ng_GetStatusCodeMessage) GetStatusCodeMessage = nullptr;
  decltype(&espeak_ng_InitializeOutput) InitializeOutput = nullptr;
  decltype(&espeak_ng_SetVoiceByName) SetVoiceByName = nullptr;
  decltype(&espeak_ng_GetSampleRate) GetSampleRate = nullptr;
  decltype(&espeak_ng_Synthesize) Synthesize = nullptr;
  decltype(&espeak_SetSynthCallback) SetSynthCallback = nullptr;
  decltype(&espeak_TextToPhonemes) TextToPhonemes = nullptr;
};

// Fills `library` from the shared library `file` (a name the system's
// loader searches for, or a path), which then stays loaded for the whole
// run. False, with `error` saying why, when it cannot be loaded or lacks a
// function.
bool LoadEspeak(const std::string& file, EspeakLibrary& library, std::string& error);

}  // namespace vajeh
