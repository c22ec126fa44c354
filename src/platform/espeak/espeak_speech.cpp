#include "platform/espeak/espeak_speech.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <mutex>
#include <vector>

#include "engine/log.h"

namespace vajeh {
namespace {

// eSpeak's one voice of the process. eSpeak NG cannot be shut down and
// started again reliably (its worker threads wait for ever), so it is
// started once, from the first folder that holds voice data.
struct SharedVoice {
  std::mutex mutex;
  bool loaded = false;
  bool ready = false;
  std::string fault;
  int sampleRate = 0;
};

SharedVoice& Shared() {
  static SharedVoice voice;
  return voice;
}

std::string Message(espeak_ng_STATUS status) {
  char text[512] = {};
  espeak_ng_GetStatusCodeMessage(status, text, sizeof text);
  return text;
}

int CollectSamples(short* samples, int count, espeak_EVENT* events) {
  if (samples && count > 0 && events) {
    auto* out = static_cast<std::vector<std::int16_t>*>(events->user_data);
    if (out) out->insert(out->end(), samples, samples + count);
  }
  return 0;  // go on
}

// Starts eSpeak from `dataDir` (its own folder when empty) unless it runs
// already. Called with the mutex held.
void Load(SharedVoice& voice, const std::string& dataDir) {
  if (voice.loaded) return;
  voice.loaded = true;
  espeak_ng_InitializePath(dataDir.empty() ? nullptr : dataDir.c_str());
  espeak_ng_ERROR_CONTEXT context = nullptr;
  espeak_ng_STATUS status = espeak_ng_Initialize(&context);
  if (context) espeak_ng_ClearErrorContext(&context);
  if (status != ENS_OK) {
    voice.fault = "no voice data (" + Message(status) + ")";
    return;
  }
  status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
  if (status == ENS_OK) status = espeak_ng_SetVoiceByName(EspeakSpeech::kVoice);
  if (status != ENS_OK) {
    voice.fault =
        std::string("no \"") + EspeakSpeech::kVoice + "\" voice (" + Message(status) + ")";
    return;
  }
  espeak_SetSynthCallback(CollectSamples);
  voice.sampleRate = espeak_ng_GetSampleRate();
  voice.ready = true;
}

// eSpeak's own data folder, as it would start from it (or the folder of the
// voice already running).
std::filesystem::path SystemDataDir() {
  SharedVoice& voice = Shared();
  std::lock_guard lock(voice.mutex);
  if (!voice.loaded) espeak_ng_InitializePath(nullptr);
  const char* path = nullptr;
  espeak_Info(&path);
  return path ? std::filesystem::path(path) : std::filesystem::path();
}

}  // namespace

EspeakSpeech::EspeakSpeech(engine::Log& log, std::optional<std::filesystem::path> dataDir)
    : log_(log) {
  // Starting eSpeak reads every voice it has and takes a few milliseconds
  // of the game's start, so it is started when it first speaks. Here the
  // folder is only looked at: without the phoneme table or the Persian
  // dictionary there is no voice to offer.
  const std::filesystem::path folder = dataDir ? *dataDir : SystemDataDir();
  std::error_code error;
  for (const char* file : {"phontab", "fa_dict"})
    if (!std::filesystem::exists(folder / file, error)) {
      log.Warning("Speech: reading aloud is off, no voice data in " + folder.string());
      return;
    }
  dataDir_ = dataDir ? dataDir->string() : std::string();
  available_ = true;
}

bool EspeakSpeech::Started() {
  SharedVoice& voice = Shared();
  Load(voice, dataDir_);
  if (!voice.ready && available_) {
    available_ = false;
    log_.Warning("Speech: reading aloud is off, " + voice.fault);
  }
  return voice.ready;
}

std::optional<engine::PcmSound> EspeakSpeech::Synthesize(std::string_view text) {
  if (!available_ || text.empty()) return std::nullopt;
  SharedVoice& voice = Shared();
  std::lock_guard lock(voice.mutex);
  if (!Started()) return std::nullopt;
  engine::PcmSound sound;
  sound.sampleRate = voice.sampleRate;
  const std::string said(text);
  espeak_ng_STATUS status = espeak_ng_Synthesize(said.c_str(), said.size() + 1, 0, POS_CHARACTER, 0,
                                                 espeakCHARS_UTF8, nullptr, &sound.samples);
  // Synchronous output: the samples are all in once Synthesize returns.
  if (status != ENS_OK || sound.samples.empty()) return std::nullopt;
  return sound;
}

std::string EspeakSpeech::Phonemes(std::string_view text) {
  if (!available_) return {};
  SharedVoice& voice = Shared();
  std::lock_guard lock(voice.mutex);
  if (!Started()) return {};
  const std::string said(text);
  const void* rest = said.c_str();
  std::string phonemes;
  // One clause per call, until the text is used up.
  while (rest) {
    const char* clause = espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, 0);
    if (!clause) break;
    if (!phonemes.empty() && *clause) phonemes += ' ';
    phonemes += clause;
  }
  return phonemes;
}

}  // namespace vajeh
