#include "core/services/read_aloud.h"

#include <memory>

#include "core/access_settings.h"
#include "core/services/speech.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace vajeh {

namespace {

bool VoiceFound(const engine::World& world) {
  Speech* speech = world.Service<Speech>();
  return speech && speech->available();
}

}  // namespace

// Hidden before its first frame is drawn, so a player without a voice never
// sees a button that does nothing.
void ReadAloud::Awake() {
  if (!VoiceFound(world())) object().SetActive(false);
}

void ReadAloud::Start() {
  if (readOnOpen && VoiceFound(world()) && ReadClueAloud(world().prefs())) Read();
}

void ReadAloud::OnDisable() { Stop(); }

void ReadAloud::RemapReferences(const engine::InstantiateMap& map) {
  for (auto& text : texts) map.Remap(text);
}

bool ReadAloud::reading() const { return startedReading_ && world().audio().voicePlaying(); }

void ReadAloud::Toggle() {
  if (reading())
    Stop();
  else
    Read();
}

void ReadAloud::Read() {
  Speech* speech = world().Service<Speech>();
  // With the sound off there is nobody to hear it: no need to speak at all.
  if (!speech || world().audio().masterVolume() <= 0) return;
  auto sound = speech->Synthesize(Text());
  if (!sound) return;
  world().audio().PlayVoice(std::make_shared<const engine::PcmSound>(std::move(*sound)));
  startedReading_ = true;
}

void ReadAloud::Stop() {
  if (reading()) world().audio().StopVoice();
  startedReading_ = false;
}

std::string ReadAloud::Text() const {
  std::string said;
  for (const auto& text : texts) {
    if (!text) continue;
    auto* label = text->GetComponentInChildren<engine::Label>();
    if (!label || label->text.empty()) continue;
    if (!said.empty()) said += ". ";
    said += label->text;
  }
  return said;
}

}  // namespace vajeh
