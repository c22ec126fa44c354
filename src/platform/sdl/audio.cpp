#include "platform/sdl/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/log.h"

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

}  // namespace

SdlAudioOutput::SdlAudioOutput(engine::Log& log, std::filesystem::path contentRoot)
    : log_(log), contentRoot_(std::move(contentRoot)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log_.Warning(std::string("Audio: no sound device, playing silently (") + SDL_GetError() + ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels + 1);
}

SdlAudioOutput::~SdlAudioOutput() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  if (voice_) Mix_FreeChunk(voice_);
  for (auto& [path, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
  if (!open_ || clip.path.empty()) return;
  Mix_Chunk* chunk = Load(clip);
  if (!chunk) return;
  // The volume is set before the channel starts, so no sample plays at the
  // channel's previous volume. With all channels busy this one-shot is
  // dropped rather than cutting one that plays.
  for (int channel = 0; channel < kChannels; ++channel) {
    if (Mix_Playing(channel)) continue;
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
    return;
  }
}

void SdlAudioOutput::StopAll() {
  StopVoice();
  if (open_) Mix_HaltChannel(-1);
}

void SdlAudioOutput::PlayVoice(std::shared_ptr<const engine::PcmSound> sound, float volume) {
  if (!open_ || !sound || sound->samples.empty()) return;
  StopVoice();
  std::vector<Uint8> wav = WavOf(*sound);
  // Mix_LoadWAV_RW copies the converted samples, so the buffer may go.
  voice_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!voice_) {
    log_.Warning(std::string("Audio: cannot play the voice: ") + Mix_GetError());
    return;
  }
  Mix_Volume(kVoiceChannel, MixVolume(volume));
  Mix_PlayChannel(kVoiceChannel, voice_, 0);
}

void SdlAudioOutput::StopVoice() {
  if (!open_) return;
  Mix_HaltChannel(kVoiceChannel);
  if (voice_) Mix_FreeChunk(voice_);
  voice_ = nullptr;
}

bool SdlAudioOutput::voicePlaying() const { return open_ && Mix_Playing(kVoiceChannel) != 0; }

}  // namespace vajeh::sdl
