#include "platform/espeak/espeak_speech.h"

#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/log.h"
#include "platform/espeak/espeak_library.h"

namespace vajeh {

const char* const EspeakSpeech::kLibrary = VAJEH_ESPEAK_LIBRARY;

namespace {

// eSpeak's one voice of the process. eSpeak NG cannot be shut down and
// started again reliably (its worker threads wait for ever), so it is
// started once, from the first folder that holds voice data.
struct SharedVoice {
  std::mutex mutex;
  EspeakLibrary library;
  bool loaded = false;
  bool ready = false;
  std::string fault;
  int sampleRate = 0;
};

SharedVoice& Shared() {
  static SharedVoice voice;
  return voice;
}

std::string Message(const EspeakLibrary& library, espeak_ng_STATUS status) {
  char text[512] = {};
  library.GetStatusCodeMessage(status, text, sizeof text);
  return text;
}

int CollectSamples(short* samples, int count, espeak_EVENT* events) {
  if (samples && count > 0 && events) {
    auto* out = static_cast<std::vector<std::int16_t>*>(events->user_data);
    if (out) out->insert(out->end(), samples, samples + count);
  }
  return 0;  // go on
}

// Loads eSpeak from `file` and starts it from `dataDir` unless it runs
// already. Called with the mutex held. A library that cannot be loaded
// leaves the voice unstarted, for another file to try.
void Load(SharedVoice& voice, const std::string& file, const std::string& dataDir) {
  if (voice.loaded) return;
  std::string error;
  if (!LoadEspeak(file, voice.library, error)) {
    voice.fault = "no eSpeak NG library (" + error + ")";
    return;
  }
  voice.loaded = true;
  const EspeakLibrary& espeak = voice.library;
  espeak.InitializePath(dataDir.c_str());
  espeak_ng_ERROR_CONTEXT context = nullptr;
  espeak_ng_STATUS status = espeak.Initialize(&context);
  if (context) espeak.ClearErrorContext(&context);
  if (status != ENS_OK) {
    voice.fault = "no voice data (" + Message(espeak, status) + ")";
    return;
  }
  status = espeak.InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
  if (status == ENS_OK) status = espeak.SetVoiceByName(EspeakSpeech::kVoice);
  if (status != ENS_OK) {
    voice.fault =
        std::string("no \"") + EspeakSpeech::kVoice + "\" voice (" + Message(espeak, status) + ")";
    return;
  }
  espeak.SetSynthCallback(CollectSamples);
  voice.sampleRate = espeak.GetSampleRate();
  voice.ready = true;
}

bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// The data folder eSpeak NG takes when not told one, found the way it finds
// it (without loading the library): the folder ESPEAK_DATA_PATH names, or
// the espeak-ng-data inside it; ~/espeak-ng-data; else the one it was
// installed with.
std::filesystem::path SystemDataDir() {
  if (const char* named = std::getenv("ESPEAK_DATA_PATH"); named && *named) {
    const std::filesystem::path folder(named);
    if (IsFolder(folder / "espeak-ng-data")) return folder / "espeak-ng-data";
    if (IsFolder(folder)) return folder;
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    const std::filesystem::path folder = std::filesystem::path(home) / "espeak-ng-data";
    if (IsFolder(folder)) return folder;
  }
  return VAJEH_ESPEAK_DATA_DIR;
}

}  // namespace

EspeakSpeech::EspeakSpeech(engine::Log& log, std::optional<std::filesystem::path> dataDir,
                           std::string library)
    : log_(log), library_(std::move(library)) {
  // Loading and starting eSpeak reads in a handful of libraries and every
  // voice it has, a few milliseconds of the game's start, so that waits for
  // the first word. Here the folder is only looked at: without the phoneme
  // table or the Persian dictionary there is no voice to offer.
  const std::filesystem::path folder = dataDir ? *dataDir : SystemDataDir();
  std::error_code error;
  for (const char* file : {"phontab", "fa_dict"})
    if (!std::filesystem::exists(folder / file, error)) {
      log.TellPlayer(engine::LogLevel::Warning,
                     "Speech: reading aloud is off, no voice data in " + folder.string());
      return;
    }
  dataDir_ = folder.string();
  available_ = true;
}

bool EspeakSpeech::Started() {
  SharedVoice& voice = Shared();
  Load(voice, library_, dataDir_);
  if (!voice.ready && available_) {
    available_ = false;
    log_.TellPlayer(engine::LogLevel::Warning, "Speech: reading aloud is off, " + voice.fault);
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
  espeak_ng_STATUS status =
      voice.library.Synthesize(said.c_str(), said.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                               nullptr, &sound.samples);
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
    const char* clause = voice.library.TextToPhonemes(&rest, espeakCHARS_UTF8, 0);
    if (!clause) break;
    if (!phonemes.empty() && *clause) phonemes += ' ';
    phonemes += clause;
  }
  return phonemes;
}

}  // namespace vajeh
