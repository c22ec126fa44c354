/*
 * Runs click listeners, steps triggered clips from progress 0 to 1 and passes one-shot sounds to
 * the world's audio while recording them.
 */
#include "engine/ui.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/world.h"

namespace engine {

void Button::Click() {
  // Iterates over a copy, so a listener may change the list during the click.
  auto listeners = listeners_;
  for (auto& listener : listeners) listener();
}

void Animator::SetTrigger(const std::string& trigger) {
  fired_.push_back(trigger);
  auto it = clips_.find(trigger);
  // A trigger without a clip is still recorded and leaves a playing clip running.
  if (it == clips_.end() || !it->second.apply) return;
  playingTrigger_ = trigger;
  playingTime_ = 0;
  triggeredFrame_ = world().frameCount();
  it->second.apply(object(), 0.0f);
  world().OnAnimatorStarted(*this);
}

void Animator::Advance(float dt) {
  if (playingTrigger_.empty() || triggeredFrame_ == world().frameCount()) return;
  auto it = clips_.find(playingTrigger_);
  if (it == clips_.end()) {
    playingTrigger_.clear();
    return;
  }
  playingTime_ += dt;
  float seconds = std::max(it->second.seconds, 1e-6f);
  float t = std::min(1.0f, playingTime_ / seconds);
  std::string trigger = playingTrigger_;
  // Cleared before the last apply, so a trigger set from inside it is not wiped.
  if (t >= 1.0f) playingTrigger_.clear();
  it->second.apply(object(), t);
}

void AudioChannel::PlayOneShot(const AudioClip& clip) {
  ++playCount_;
  played_.push_back(clip.name);
  world().audio().PlayOneShot(clip);
}

}  // namespace engine
