#pragma once
// A run of the game's free-coin road over real services: a scripted
// advertising service, modal alerts, a settable reachability and the manual
// clock. Scene "Menu" carries the surviving ad flow with the limiter, the coin
// wallet, the coin panel (opened) and the loading indicator; scene "Plain"
// has no free-coin button.
#include <memory>
#include <string>

#include "coins/buy_coin.h"
#include "coins/coin_manager.h"
#include "coins/coin_panel_view.h"
#include "coins/coin_wallet_view.h"
#include "coins/fake_ads.h"
#include "coins/free_coin_limit_manager.h"
#include "coins/show_ad.h"
#include "core/services/modal_alerts.h"
#include "engine/preferences.h"
#include "engine/ui.h"
#include "standins/reachability.h"
#include "support/presses.h"
#include "support/service_world.h"

namespace vajeh::testing {

inline constexpr int64_t kHourMicros = 3600LL * 1000000;

class RewardTest : public ServiceWorldTest {
 protected:
  RewardTest() { Wire(); }

  // Ends the run and starts a new one over the same files, at `now`.
  void Relaunch(engine::WallTime now) {
    alerts_.reset();
    Restart();
    game().clock.Set(now);
    ads = FakeAds{};
    Wire();
  }

  // Loads `scene` and runs past the limiter's 0.1 s re-binding.
  void Load(const std::string& scene) {
    world().LoadSceneNow(scene);
    Frames(8);
  }

  engine::Object* Button() const { return world_->FindWithTag("FreeCoinButton", true); }
  engine::Object* Timer() const { return Button() ? Button()->FindChild("Timer") : nullptr; }
  std::string TimerText() const {
    engine::Object* text = Timer() ? Timer()->FindChild("Text") : nullptr;
    auto* label = text ? text->GetComponent<engine::Label>() : nullptr;
    return label ? label->text : "<none>";
  }
  engine::Picture& ButtonPicture() const { return *Button()->GetComponent<engine::Picture>(); }
  engine::Object& Spinner() const { return world_->FindWithTag("LoadingAD")->child(0); }
  engine::Object* CoinPanel() const {
    BuyCoin* panel = world_->FindComponent<BuyCoin>(true);
    return panel ? &panel->object() : nullptr;
  }
  FreeCoinLimitManager& Limiter() const { return *FreeCoinLimitManager::Instance(); }
  engine::PreferenceStore& prefs() { return game().prefs; }
  engine::ManualClock& clock() { return game().clock; }
  std::vector<std::pair<std::string, std::string>> Alerts() const { return alerts_->Shown(); }
  void TapFreeCoin(float dt = 1.0f / 60) {
    vajeh::testing::WaitUntilTappable(world(), Button()->WorldCenter());
    world().QueuePress(Button()->WorldCenter());
    Frame(dt);
  }

  FakeAds ads;
  FixedReachability reachability{true};

 private:
  void Wire() {
    world_ = &world();
    alerts_ = std::make_unique<ModalAlerts>(world());
    world().Provide<AlertService>(alerts_.get());
    world().Provide<RewardAds>(&ads);
    world().Provide<Reachability>(&reachability);
    world().RegisterScene("Menu", [](engine::World& w) {
      engine::Object& flow = w.Create("AdFlow");
      flow.AddComponent<ShowAd>();
      flow.AddComponent<FreeCoinLimitManager>();
      CreateCoinWallet(w);
      CreateCoinPanel(w).SetActive(true);
      CreateLoadingIndicator(w);
    });
    world().RegisterScene("Plain", [](engine::World& w) { w.Create("Background"); });
  }

  engine::World* world_ = nullptr;
  std::unique_ptr<ModalAlerts> alerts_;
};

}  // namespace vajeh::testing
