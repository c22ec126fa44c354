#pragma once
// The user-interface components of a screen object.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {

// A picture drawn over the object's rectangle, tinted with `color`.
struct Picture : Cloneable<Picture> {
  Sprite sprite;
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;  // takes pointer presses
  // Rounded corners for built-in shapes, in the rectangle's units (0: square).
  float cornerRadius = 0;
};

enum class TextAlign { Left, Center, Right };

// A text label drawn inside the object's rectangle; long text wraps at the
// rectangle's width.
struct Label : Cloneable<Label> {
  std::string text;
  Color color{0, 0, 0, 1};
  float fontSize = 48;
  bool bold = false;
  bool rightToLeft = true;  // Persian: base direction right to left
  TextAlign align = TextAlign::Center;
  bool wrap = true;
  bool raycastTarget = false;
};

// Click listeners, invoked in the order added. A copy made by Instantiate
// starts without listeners: listeners are bound by code, not authored data.
class Button : public Cloneable<Button> {
 public:
  Button() = default;
  Button(const Button& other)
      : Cloneable<Button>(other),
        interactable(other.interactable),
        startsFocus(other.startsFocus) {}
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  // Runs every listener in order; a listener may change the list, which then
  // takes effect at the next click.
  void Click();
  bool interactable = true;
  // Authored: the first control of its screen or panel for a keyboard player.
  bool startsFocus = false;

 private:
  std::vector<std::function<void()>> listeners_;
};

// An animation: applied to the object for t from 0 to 1 over `seconds`.
struct AnimationClip {
  float seconds = 0.5f;
  std::function<void(Object&, float t)> apply;
};

// Plays the clip bound to a trigger when the trigger fires.
class Animator : public Cloneable<Animator> {
 public:
  void AddClip(const std::string& trigger, AnimationClip clip) {
    clips_[trigger] = std::move(clip);
  }
  void SetTrigger(const std::string& trigger);
  const std::vector<std::string>& firedTriggers() const { return fired_; }
  bool playing() const { return !playingTrigger_.empty(); }
  // Leaves the playing clip where it stands (a finger took hold of what it
  // was moving).
  void Stop() { playingTrigger_.clear(); }
  // Advances the playing clip; called by the world every frame. A clip shows
  // its first pose (t = 0) for the rest of the frame it was triggered in, and
  // first advances in the next, however long the triggering frame was.
  void Advance(float dt);

 private:
  std::map<std::string, AnimationClip> clips_;
  std::vector<std::string> fired_;
  std::string playingTrigger_;
  float playingTime_ = 0;
  std::int64_t triggeredFrame_ = -1;
};

struct AudioClip {
  std::string name;
  std::string path;
  bool empty() const { return path.empty() && name.empty(); }
};

// An audio output channel. One-shots are mixed over whatever already plays.
class AudioChannel : public Cloneable<AudioChannel> {
 public:
  bool playOnAwake = false;
  void PlayOneShot(const AudioClip& clip);
  int playCount() const { return playCount_; }
  const std::vector<std::string>& played() const { return played_; }

 private:
  int playCount_ = 0;
  std::vector<std::string> played_;
};

}  // namespace engine
