#include "platform/sdl/audio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

#include "engine/log.h"

namespace vajeh::sdl {
namespace {

// SDL's audio subsystem is opened and closed by one thread at a time, even
// when a closing still runs in the background as the next window opens.
std::mutex& DeviceMutex() {
  static auto* mutex = new std::mutex;  // never destroyed: a closing may outlive main()
  return *mutex;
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
    bool opened = SDL_AudioInit(nullptr) == 0;
    if (!opened) {
      error = SDL_GetError();
    } else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      error = SDL_GetError();
      SDL_AudioQuit();
      opened = false;
    } else {
      Mix_AllocateChannels(kChannels);
    }
    std::lock_guard<std::mutex> lock(mutex);
    finished = true;
    ok = opened;
  }
  static void Close() {
    std::lock_guard<std::mutex> device(DeviceMutex());
    Mix_CloseAudio();
    SDL_AudioQuit();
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
  if (settled_ || device_->finished) return;
  std::thread([device = device_] {
    device->Open();
    std::lock_guard<std::mutex> lock(device->mutex);
    if (device->abandoned && device->ok) std::thread(Device::Close).detach();
  }).detach();
}

bool SdlAudioOutput::open() {
  if (settled_) return open_;
  std::lock_guard<std::mutex> lock(device_->mutex);
  if (!device_->finished) return false;
  settled_ = true;
  open_ = device_->ok;
  if (!open_) log_.Warning("Audio: no sound device, playing silently (" + device_->error + ")");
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
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  // Closing waits for the mixing thread (and SDL's device watch): the quit
  // does not wait for it.
  std::thread(Device::Close).detach();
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
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) log_.Warning("Audio: cannot load " + file.string() + ": " + Mix_GetError());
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
    if (Mix_Playing(channel)) continue;
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, chunk, 0);
    return;
  }
}

}  // namespace vajeh::sdl
