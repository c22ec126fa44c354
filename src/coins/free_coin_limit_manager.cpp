#include "coins/free_coin_limit_manager.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "coins/run_state.h"
#include "core/art.h"
#include "core/pref_keys.h"
#include "core/window_time.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace vajeh {
namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr int64_t kWindowMicros = 24LL * 3600 * kMicrosPerSecond;
constexpr float kBindDelaySeconds = 0.1f;
constexpr float kTickSeconds = 1.0f;
constexpr float kLockedOpacity = 0.4f;

engine::Ref<FreeCoinLimitManager> instance;

const std::string kRewardCountKey(kRewardCount);
const std::string kResetTimeKey(kResetTime);

}  // namespace

std::string FormatCountdown(int64_t remainingMicros) {
  if (remainingMicros < 0) remainingMicros = 0;
  // A full day or more (the window just opened, or the clock was set back)
  // would show its hours modulo 24, 00:00:00 for exactly a day: the most a
  // window holds is shown instead.
  const int64_t totalSeconds = std::min<int64_t>(remainingMicros / kMicrosPerSecond, 24 * 3600 - 1);
  const int hours = static_cast<int>((totalSeconds / 3600) % 24);
  const int minutes = static_cast<int>((totalSeconds / 60) % 60);
  const int seconds = static_cast<int>(totalSeconds % 60);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, seconds);
  return text;
}

FreeCoinLimitManager* FreeCoinLimitManager::Instance() { return instance.get(); }

FreeCoinLimitManager::FreeCoinLimitManager()
    : freeCoinSprite(art::Builtin(art::kFreeCoin)),
      freeCoinLockSprite(art::Builtin(art::kFreeCoinLock)) {}

FreeCoinLimitManager::FreeCoinLimitManager(const FreeCoinLimitManager& other)
    : Cloneable(other),
      freeCoinSprite(other.freeCoinSprite),
      freeCoinLockSprite(other.freeCoinLockSprite) {}

void FreeCoinLimitManager::Awake() {
  if (instance && instance.get() != this) {
    world().Remove(object());
    return;
  }
  instance = this;
  // Until the first Init binds a button, the ad flow may already ask: answer
  // from the stored window, never from blank memory (which would read as a
  // window that ended long ago and wipe it).
  ReadStore();
  bool& registered = RunStateOf(world()).limiterListensForScenes;
  if (registered) return;
  registered = true;
  if (sceneListener_) world().RemoveSceneLoadedListener(sceneListener_);
  sceneListener_ =
      world().AddSceneLoadedListener([this](const std::string& scene) { OnSceneLoaded(scene); });
}

void FreeCoinLimitManager::OnDestroy() {
  if (sceneListener_) world().RemoveSceneLoadedListener(sceneListener_);
  sceneListener_ = 0;
  if (instance.get() == this) instance.reset();
}

void FreeCoinLimitManager::OnSceneLoaded(const std::string& /*scene*/) {
  world().log().Info("OnSceneLoaded");
  Invoke(kBindDelaySeconds, [this] { Init(); });
}

void FreeCoinLimitManager::Init() {
  StopTimer();
  engine::Object* button = world().FindWithTag("FreeCoinButton", true);
  adButton_ = button;
  if (!button) {
    timerObject_.reset();
    world().log().Warning("FreeCoinButton not found - FreeCoin UI disabled.");
    return;
  }
  timerObject_ = button->FindChild("Timer");
  noteObject_ = world().FindWithTag(std::string(kFreeCoinNoteTag), true);
  ReadStore();
  if (world().prefs().HasKey(kResetTimeKey)) {
    if (WindowEndPassed())
      ResetRewards();
    else
      StartTimer();
  }
  UpdateUI();
  world().log().Info("rewardCount = " + std::to_string(rewardCount_));
}

bool FreeCoinLimitManager::CanClaimReward() {
  CheckForReset();
  return rewardCount_ < MAX_REWARDS;
}

void FreeCoinLimitManager::CheckForReset() {
  if (world().prefs().HasKey(kResetTimeKey) && WindowEndPassed()) ResetRewards();
}

void FreeCoinLimitManager::AddReward() {
  RecordReward();
  world().prefs().Save();
}

void FreeCoinLimitManager::RecordReward() {
  CheckForReset();
  if (rewardCount_ >= MAX_REWARDS) return;
  engine::PreferenceStore& prefs = world().prefs();
  if (rewardCount_ == 0) {
    const engine::WallTime now = world().clock().Now();
    resetTime_ = now.unixMicros + kWindowMicros;
    resetTimeUnreadable_ = false;
    prefs.SetString(kResetTimeKey, FormatWindowEnd(resetTime_, now.utcOffsetMinutes));
    // A countdown of a window that just closed may still be waiting for its
    // next pass; one countdown per window.
    StopTimer();
    StartTimer();
  }
  ++rewardCount_;
  prefs.SetInt(kRewardCountKey, rewardCount_);
  UpdateUI();
}

void FreeCoinLimitManager::ResetRewards() {
  rewardCount_ = 0;
  resetTimeUnreadable_ = false;
  engine::PreferenceStore& prefs = world().prefs();
  prefs.SetInt(kRewardCountKey, 0);
  prefs.DeleteKey(kResetTimeKey);
  prefs.Save();
  UpdateUI();
}

void FreeCoinLimitManager::UpdateUI() {
  engine::Object* button = adButton_.get();
  if (!button) return;
  auto* picture = button->GetComponent<engine::Picture>();
  if (!picture) return;
  const bool usedUp = rewardCount_ >= MAX_REWARDS;
  if (engine::Object* timer = timerObject_.get()) timer->SetActive(usedUp);
  // The countdown's next tick may be most of a second away: a timer that
  // just appeared shows its time at once, not an empty or stale text.
  if (usedUp && world().prefs().HasKey(kResetTimeKey)) ShowCountdown();
  picture->color.a = usedUp ? kLockedOpacity : 1.0f;
  picture->sprite = usedUp ? freeCoinLockSprite : freeCoinSprite;
  ShowNote(usedUp);
}

void FreeCoinLimitManager::ShowNote(bool usedUp) {
  engine::Object* note = noteObject_.get();
  auto* label = note ? note->GetComponent<engine::Label>() : nullptr;
  if (!label) return;
  const bool windowKnown = usedUp && world().prefs().HasKey(kResetTimeKey) && !resetTimeUnreadable_;
  label->text = windowKnown ? FreeCoinReopensNote(world().clock().Now(), resetTime_)
                            : std::string(kFreeCoinOfferNote);
}

std::string FreeCoinReopensNote(engine::WallTime now, int64_t windowEndMicros) {
  const engine::LocalFields today = engine::ToLocalFields(now);
  const engine::LocalFields end =
      engine::ToLocalFields(engine::WallTime{windowEndMicros, now.utcOffsetMinutes});
  auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
  const bool sameDay = end.year == today.year && end.month == today.month && end.day == today.day;
  return std::string("سکه‌ی رایگان ") + (sameDay ? "" : "فردا ") + "ساعت " +
         two(end.hour) + ":" + two(end.minute) + " دوباره باز می‌شود.";
}

void FreeCoinLimitManager::ShowCountdown() {
  engine::Object* timer = timerObject_.get();
  engine::Object* text = timer ? timer->FindChild("Text") : nullptr;
  auto* label = text ? text->GetComponent<engine::Label>() : nullptr;
  if (label && label->rightToLeft)
    label->text = FormatCountdown(resetTime_ - world().clock().Now().unixMicros);
}

engine::Routine FreeCoinLimitManager::TimerRoutine() {
  for (;;) {
    if (!world().prefs().HasKey(kResetTimeKey) || !timerObject_) break;
    if (WindowEndPassed()) {
      ResetRewards();
      break;
    }
    if (rewardCount_ >= MAX_REWARDS) ShowCountdown();
    co_await engine::WaitSeconds(kTickSeconds);
  }
  timerHandle_ = 0;
}

void FreeCoinLimitManager::ReadStore() {
  const engine::PreferenceStore& prefs = world().prefs();
  rewardCount_ = prefs.GetInt(kRewardCountKey, 0);
  resetTimeUnreadable_ = false;
  if (!prefs.HasKey(kResetTimeKey)) return;
  const std::string text = prefs.GetString(kResetTimeKey);
  if (auto parsed = ParseWindowEnd(text)) {
    resetTime_ = *parsed;
  } else {
    resetTime_ = std::numeric_limits<int64_t>::min();
    resetTimeUnreadable_ = true;
  }
}

bool FreeCoinLimitManager::WindowEndPassed() {
  if (resetTimeUnreadable_) {
    world().log().Warning("ResetTime \"" + world().prefs().GetString(kResetTimeKey) +
                          "\" cannot be read - free-coin window closed.");
    return true;
  }
  const int64_t now = world().clock().Now().unixMicros;
  // A window never ends more than a day after it opened: an end further
  // ahead means the clock was set back since, and waiting for it would lock
  // the button for as long as the clock was moved.
  if (resetTime_ - now > kWindowMicros) {
    world().log().Warning("ResetTime \"" + world().prefs().GetString(kResetTimeKey) +
                          "\" is more than a day ahead of the clock (the clock was set back) - "
                          "free-coin window closed.");
    return true;
  }
  return now >= resetTime_;
}

void FreeCoinLimitManager::StartTimer() {
  timerHandle_ = 0;
  const engine::TaskId id = StartRoutine(TimerRoutine());
  // A countdown that ended in its first pass has already cleared the handle.
  if (world().prefs().HasKey(kResetTimeKey) && timerObject_) timerHandle_ = id;
}

void FreeCoinLimitManager::StopTimer() {
  if (timerHandle_) StopRoutine(timerHandle_);
  timerHandle_ = 0;
}

}  // namespace vajeh
