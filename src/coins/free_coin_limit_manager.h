#pragma once
// The free-coin allowance: at most MAX_REWARDS rewarded videos in a 24-hour
// window that opens with the window's first reward. The count and the
// window's end live in the preference store ("RewardCount", "ResetTime"), so
// they survive restarts; the window's end is an absolute instant, so a time
// zone or daylight-saving change never moves it.
//
// The limiter dresses the current scene's free-coin button (the first object
// tagged "FreeCoinButton", active or not): its normal picture at full
// opacity while rewards remain; the lock picture at 40 % opacity and, in its
// "Timer" child's "Text" label, the time left (HH:MM:SS, once a second) once
// the allowance is used up.
//
// While the allowance is used up, the scene's note tagged "FreeCoinNote" (a
// label, when the scene has one) says when the window opens again; otherwise
// it offers the reward.
//
// One limiter lives per run; it must sit on an object that survives scene
// loads (the ad flow's object does). A limiter brought by a later scene
// removes its own object. 0.1 s after every scene load the limiter re-binds to
// that scene's button and re-reads the store.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/sprite.h"

namespace vajeh {

inline constexpr std::string_view kFreeCoinNoteTag = "FreeCoinNote";
inline constexpr std::string_view kFreeCoinOfferNote = "با دیدن یک تبلیغ 20 سکه بگیر!";

class FreeCoinLimitManager : public engine::Cloneable<FreeCoinLimitManager, engine::Behaviour> {
 public:
  static constexpr int MAX_REWARDS = 5;

  // The single live limiter, or null (also once its world has ended).
  static FreeCoinLimitManager* Instance();

  // Authored pictures of the free-coin button.
  engine::Sprite freeCoinSprite;
  engine::Sprite freeCoinLockSprite;

  FreeCoinLimitManager();
  // A copy takes the authored pictures only: run state (bindings, the
  // countdown, the scene-load registration) belongs to the original.
  FreeCoinLimitManager(const FreeCoinLimitManager& other);

  // Closes a window whose end has passed, then: may one more reward be taken?
  bool CanClaimReward();
  // Counts one reward (nothing when the allowance is used up); the first
  // reward of a window opens it, ending 24 hours later.
  void AddReward();
  // AddReward without saving: the wallet saves the count with the reward's
  // coins as one step.
  void RecordReward();

  // Scene-load notice: logs "OnSceneLoaded" and binds to the scene 0.1 s later.
  void OnSceneLoaded(const std::string& scene);
  // Binds to the scene's button and re-reads the store.
  void Init();
  // Closes the window when the store has one and its end has passed.
  void CheckForReset();
  // Closes the window: count 0, "ResetTime" deleted.
  void ResetRewards();
  // Dresses the bound button for the current count.
  void UpdateUI();
  // The countdown: a pass now and then one a second until the window closes.
  engine::Routine TimerRoutine();
  // Writes the time left to the timer's "Text" label, when it has one.
  void ShowCountdown();

  int rewardCount() const { return rewardCount_; }
  engine::Object* adButton() const { return adButton_.get(); }
  engine::Object* timerObject() const { return timerObject_.get(); }
  bool timerRunning() const { return timerHandle_ != 0; }

  void Awake() override;
  void OnDestroy() override;

 private:
  // Reads both keys into memory. An unreadable "ResetTime" counts as an end
  // already passed, so a damaged entry can never lock the button for good.
  void ReadStore();
  bool WindowEndPassed();
  void StartTimer();
  void StopTimer();
  void ShowNote(bool usedUp);

  engine::Ref<engine::Object> timerObject_;
  engine::Ref<engine::Object> adButton_;
  engine::Ref<engine::Object> noteObject_;
  int rewardCount_ = 0;
  int64_t resetTime_ = 0;  // unix microseconds
  bool resetTimeUnreadable_ = false;
  engine::TaskId timerHandle_ = 0;
  int sceneListener_ = 0;
};

// "HH:MM:SS" of a remaining time, fractions of a second dropped; a day or
// more shows as 23:59:59.
std::string FormatCountdown(int64_t remainingMicros);
// The locked panel's note: the local time the window ends, "فردا" when that
// is on another day than `now`.
std::string FreeCoinReopensNote(engine::WallTime now, int64_t windowEndMicros);

}  // namespace vajeh
