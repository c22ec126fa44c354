#include "platform/sdl/audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string_view>

#include "engine/log.h"
#include "platform/sdl/mixer_library.h"

namespace vajeh::sdl {
namespace {

constexpr int kVoiceChannel = SdlAudioOutput::kChannels;

int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void PutLittleEndian(std::vector<Uint8>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<Uint8>(value >> (8 * i)));
}

// The samples as a WAV file in memory, so SDL_mixer converts them to the
// device's rate and format like any clip.
std::vector<Uint8> WavOf(const engine::PcmSound& sound) {
  const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
  const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
  std::vector<Uint8> wav;
  wav.reserve(44 + dataBytes);
  for (char c : std::string_view("RIFF")) wav.push_back(static_cast<Uint8>(c));
  PutLittleEndian(wav, 36 + dataBytes, 4);
  for (char c : std::string_view("WAVEfmt ")) wav.push_back(static_cast<Uint8>(c));
  PutLittleEndian(wav, 16, 4);        // format chunk size
  PutLittleEndian(wav, 1, 2);         // PCM
  PutLittleEndian(wav, 1, 2);         // mono
  PutLittleEndian(wav, rate, 4);      // sample rate
  PutLittleEndian(wav, rate * 2, 4);  // bytes per second
  PutLittleEndian(wav, 2, 2);         // bytes per frame
  PutLittleEndian(wav, 16, 2);        // bits per sample
  for (char c : std::string_view("data")) wav.push_back(static_cast<Uint8>(c));
  PutLittleEndian(wav, dataBytes, 4);
  for (std::int16_t sample : sound.samples) PutLittleEndian(wav, static_cast<Uint16>(sample), 2);
  return wav;
}

// SDL's audio subsystem is opened and closed by one thread at a time, even
// when a closing still runs in the background as the next window opens.
// The mixer's functions; only called once the device is open, so loaded.
const MixerLibrary& Mix() {
  std::string error;
  return *LoadMixer(error);
}

std::mutex& DeviceMutex() {
  static auto* mutex = new std::mutex;  // never destroyed: a closing may outlive main()
  return *mutex;
}

// ALSA writes its complaints about a missing sound card straight to stderr,
// eight lines of them on a machine without one; the game already says that
// it plays without sound. Its error handler is set through the library SDL
// itself loads, looked up at run time so the game needs no ALSA to build.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
#if defined(__EMSCRIPTEN__)
  return;  // the browser has no ALSA, and a page cannot load libraries at all
#endif
  static bool done = false;
  if (done) return;
  done = true;
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (!alsa) alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set) set(IgnoreAlsaError);
}

}  // namespace

// What the opening thread and the window share: the outcome, and whether the
// output went away before the opening finished (the thread then closes the
// device itself).
struct SdlAudioOutput::Device {
  std::mutex mutex;
  bool finished = false;
  bool ok = false;
  bool abandoned = false;
  std::string error;

  // SDL_AudioInit rather than SDL_InitSubSystem: the subsystem count is
  // shared with the video the main thread starts and stops, the driver is not.
  void Open() {
    std::lock_guard<std::mutex> device(DeviceMutex());
    SilenceAlsa();
    bool opened = LoadMixer(error) != nullptr;
    if (!opened) {
      error = "no SDL_mixer: " + error;
    } else if (SDL_AudioInit(nullptr) != 0) {
      error = SDL_GetError();
      opened = false;
    } else if (Mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      error = SDL_GetError();
      SDL_AudioQuit();
      opened = false;
    } else {
      Mix().AllocateChannels(kChannels + 1);  // the last one is the voice's
    }
    std::lock_guard<std::mutex> lock(mutex);
    finished = true;
    ok = opened;
  }
  static void Close() {
    std::lock_guard<std::mutex> device(DeviceMutex());
    Mix().CloseAudio();
    SDL_AudioQuit();
  }
  // Closing waits for the mixing thread (and SDL's device watch); the quit
  // does not wait for it.
  static void CloseInBackground() {
    auto closing = [](void*) -> int {
      Close();
      return 0;
    };
    if (SDL_Thread* thread = SDL_CreateThread(closing, "vajeh-sound-close", nullptr))
      SDL_DetachThread(thread);
    else
      Close();
  }
};

SdlAudioOutput::SdlAudioOutput(engine::Log& log, std::filesystem::path contentRoot, Opening opening)
    : log_(log), contentRoot_(std::move(contentRoot)), device_(std::make_shared<Device>()) {
  if (opening == Opening::Now) {
    device_->Open();
    open();
  }
}

void SdlAudioOutput::BeginOpening() {
  if (settled_ || begun_) return;
  begun_ = true;
  // SDL's own threads, so what SDL keeps per thread is freed when they end.
  auto* shared = new std::shared_ptr<Device>(device_);
  auto opening = [](void* data) -> int {
    std::unique_ptr<std::shared_ptr<Device>> device(static_cast<std::shared_ptr<Device>*>(data));
    (*device)->Open();
    std::lock_guard<std::mutex> lock((*device)->mutex);
    if ((*device)->abandoned && (*device)->ok) Device::CloseInBackground();
    return 0;
  };
  if (SDL_Thread* thread = SDL_CreateThread(opening, "vajeh-sound", shared)) {
    SDL_DetachThread(thread);
  } else {
    opening(shared);  // no thread to be had: open here, late rather than never
  }
}

bool SdlAudioOutput::open() const {
  if (settled_) return open_;
  std::lock_guard<std::mutex> lock(device_->mutex);
  if (!device_->finished) return false;
  settled_ = true;
  open_ = device_->ok;
  if (!open_)
    log_.TellPlayer(engine::LogLevel::Warning,
                    "Audio: no sound device, playing silently (" + device_->error + ")");
  return open_;
}

SdlAudioOutput::~SdlAudioOutput() {
  {
    std::lock_guard<std::mutex> lock(device_->mutex);
    if (!device_->finished) {
      device_->abandoned = true;  // the opening thread closes what it opens
      return;
    }
  }
  if (!device_->ok) return;
  Mix().HaltChannel(-1);
  if (voice_) Mix().FreeChunk(voice_);
  for (auto& [path, chunk] : chunks_)
    if (chunk) Mix().FreeChunk(chunk);
  Device::CloseInBackground();
}

int SdlAudioOutput::loadedClips() const {
  int n = 0;
  for (auto& [path, chunk] : chunks_) n += chunk != nullptr;
  return n;
}

Mix_Chunk* SdlAudioOutput::Load(const engine::AudioClip& clip) {
  auto found = chunks_.find(clip.path);
  if (found != chunks_.end()) return found->second;
  std::filesystem::path file(clip.path);
  if (file.is_relative()) file = contentRoot_ / file;
  Mix_Chunk* chunk = Mix().LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1);
  if (!chunk) log_.Warning("Audio: cannot load " + file.string() + ": " + SDL_GetError());
  chunks_.emplace(clip.path, chunk);
  return chunk;
}

void SdlAudioOutput::PlayOneShot(const engine::AudioClip& clip, float volume) {
  if (!open() || clip.path.empty()) return;
  Mix_Chunk* chunk = Load(clip);
  if (!chunk) return;
  // The volume is set before the channel starts, so no sample plays at the
  // channel's previous volume. With all channels busy this one-shot is
  // dropped rather than cutting one that plays.
  for (int channel = 0; channel < kChannels; ++channel) {
    if (Mix().Playing(channel)) continue;
    Mix().Volume(channel, MixVolume(volume));
    Mix().PlayChannelTimed(channel, chunk, 0, -1);
    return;
  }
}

void SdlAudioOutput::StopAll() {
  StopVoice();
  if (open()) Mix().HaltChannel(-1);
}

void SdlAudioOutput::PlayVoice(std::shared_ptr<const engine::PcmSound> sound, float volume) {
  if (!open() || !sound || sound->samples.empty()) return;
  StopVoice();
  std::vector<Uint8> wav = WavOf(*sound);
  // Mix_LoadWAV_RW copies the converted samples, so the buffer may go.
  voice_ = Mix().LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!voice_) {
    log_.Warning(std::string("Audio: cannot play the voice: ") + SDL_GetError());
    return;
  }
  Mix().Volume(kVoiceChannel, MixVolume(volume));
  Mix().PlayChannelTimed(kVoiceChannel, voice_, 0, -1);
}

void SdlAudioOutput::StopVoice() {
  if (!open()) return;
  Mix().HaltChannel(kVoiceChannel);
  if (voice_) Mix().FreeChunk(voice_);
  voice_ = nullptr;
}

bool SdlAudioOutput::voicePlaying() const { return open() && Mix().Playing(kVoiceChannel) != 0; }

}  // namespace vajeh::sdl
