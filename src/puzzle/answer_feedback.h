#pragma once
// How the level screen answers a full answer that is wrong: the answer rows
// shake and flash red, the error sound plays and nothing is cleared, so the
// player can see what was spelled and mend it. A near answer the level lists
// (the pack's "alsoClose") also shows a short toast "نزدیک شدی!". Each logs a
// line, so a scripted player can expect it.

#include <string>
#include <vector>

#include "core/services/sound_player.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace vajeh {

// What the level tells the screen when every slot is filled and the rows do
// not read the answer. The level finds it by this type and does without.
class WrongAnswerListener {
 public:
  virtual ~WrongAnswerListener();
  // `spelled`: the rows' letters as the win test joined them.
  virtual void OnWrongAnswer(const std::string& spelled) = 0;
};

class AnswerFeedback : public engine::Cloneable<AnswerFeedback, engine::Behaviour>,
                       public WrongAnswerListener {
 public:
  // Authored: the answer parent that shakes, and the toast (hidden at start).
  engine::Ref<engine::Object> answerRows;
  engine::Ref<engine::Object> toast;
  // Near answers as the player would spell them.
  std::vector<std::string> alsoClose;
  // How long the toast stays, in seconds.
  float toastSeconds = 1.6f;

  void Start() override;
  void OnWrongAnswer(const std::string& spelled) override;
  void RemapReferences(const engine::InstantiateMap& map) override;

  bool IsNearAnswer(const std::string& spelled) const;

 private:
  void ShowToast();
  engine::Ref<SoundPlayer> soundPlayer_;
  engine::TaskId toastTask_ = 0;
};

// The log lines, "<mark> <text>: <spelled>".
std::string WrongAnswerLogLine(const std::string& spelled);
std::string NearAnswerLogLine(const std::string& spelled);

}  // namespace vajeh
