/*
 * Joins the labels of the listed objects into one text, has the world's Speech turn it into sound
 * in memory and plays that on the audio's voice line. Whether a reading is going on is worked out
 * on demand, from this button's own flag and whether a voice is still playing. Update asks for
 * that answer and compares it with the state last drawn, so the button's look also goes back when
 * the voice simply runs out.
 */
#include "core/services/read_aloud.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "core/access_settings.h"
#include "core/art.h"
#include "core/motion.h"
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

void ReadAloud::OnDisable() {
  Stop();
  ShowSpeaking(false);
}

void ReadAloud::Update() {
  const bool speaking = reading();
  if (speaking != shownSpeaking_) ShowSpeaking(speaking);
  if (speaking && !ReduceMotion(world())) {
    constexpr float kSwellsPerSecond = 1.5f;
    const double phase = world().time() * kSwellsPerSecond * 2 * std::numbers::pi;
    // At 1.5 swells a second each one lasts about 0.67 s, and the scale runs between 0.94 and
    // 1.06.
    motion::AppearanceOf(object()).scale = 1 + 0.06f * static_cast<float>(std::sin(phase));
  }
}

void ReadAloud::ShowSpeaking(bool speaking) {
  shownSpeaking_ = speaking;
  if (auto* picture = object().GetComponent<engine::Picture>())
    picture->sprite = art::Builtin(speaking ? art::kSoundSpeaking : art::kSoundOn);
  // A reading can end in mid-swell; without this the button would keep that size.
  if (!speaking)
    if (auto* look = object().GetComponent<engine::Appearance>()) look->scale = 1;
}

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
  // A button that has started no reading leaves the voice line alone.
  if (reading()) world().audio().StopVoice();
  startedReading_ = false;
}

std::string ReadAloud::Text() const {
  std::string said;
  for (const auto& text : texts) {
    if (!text) continue;
    auto* label = text->GetComponentInChildren<engine::Label>();
    if (!label || label->text.empty()) continue;
    // Labels "A", "" and "B" give "A. B": a skipped label adds no separator.
    if (!said.empty()) said += ". ";
    said += label->text;
  }
  return said;
}

}  // namespace vajeh
