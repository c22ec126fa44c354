/*
 * Runs the rewarded-video flow from the player's request to the credited coins. Start sets the ad
 * service up once per run; Show checks the connection and the allowance, then starts a routine
 * that asks the service each frame until a video is loaded or time runs out. The result arrives
 * separately, through a listener kept in the run's record, whose static handlers work on the world
 * and the wallet rather than on a ShowAd object.
 */
#include "coins/show_ad.h"

#include <memory>

#include "coins/buy_coin.h"
#include "coins/coin_change.h"
#include "coins/coin_manager.h"
#include "coins/free_coin_limit_manager.h"
#include "coins/run_state.h"
#include "core/services/alerts.h"
#include "core/services/reachability.h"
#include "engine/log.h"
#include "engine/world.h"
#include "vajeh_build_settings.h"

namespace vajeh {

// A note of a reward left by an earlier version is taken up by this amount.
static_assert(ShowAd::kRewardCoins == kCoinsOfAReward);
namespace {

engine::Ref<ShowAd> instance;

const std::string kPlacementId = build::kAdPlacementId;

}  // namespace

ShowAd* ShowAd::Instance() { return instance.get(); }

RewardAdsListener* ShowAd::staticListener(const engine::World& world) {
  CoinRunState* run = FindRunState(world);
  return run ? run->adsListener.get() : nullptr;
}

void ShowAd::Awake() {
  if (instance && instance.get() != this) {
    // Start tests this flag, so a copy marked for removal neither sets up the service nor binds an
    // indicator.
    duplicate_ = true;
    world().Remove(object());
    return;
  }
  instance = this;
  world().DontDestroyOnLoad(object());
}

void ShowAd::Start() {
  if (duplicate_) return;
  if (!staticListener(world())) SetUpService();
  TryFindLoadingAd();
}

void ShowAd::SetUpService() {
  RewardAds* ads = world().Service<RewardAds>();
  // No listener is stored on this path, so the next flow to start in this run tries the setup
  // again.
  if (!ads) {
    world().log().Warning("RewardAds service not found - free coins disabled.");
    return;
  }
  ads->Configure(build::kAdAppId);
  ads->Prepare(kPlacementId);
  auto listener = std::make_shared<RewardAdsListener>();
  RunStateOf(world()).adsListener = listener;
  // The callbacks capture the world and not this object, so they do not depend on this ShowAd
  // still being alive.
  engine::World* w = &world();
  listener->onError = [w](const RewardAdsError& args) { OnError(*w, args); };
  listener->onRewardedLoaded = [w](const std::string& placementId) {
    OnRewardedLoaded(*w, placementId);
  };
  listener->onRewardedClosed = [w](const RewardResult& reward) { OnRewardedClosed(*w, reward); };
  ads->SetListener(listener);
}

void ShowAd::TryFindLoadingAd() {
  if (loadingAd_) return;
  engine::Object* holder = world().FindWithTag("LoadingAD");
  if (holder && holder->childCount() > 0) loadingAd_ = &holder->child(0);
}

bool ShowAd::HasInternet() const {
  const Reachability* reachability = world().Service<Reachability>();
  // A missing Reachability service counts as connected, so its absence alone does not block the
  // flow.
  return !reachability || reachability->Reachable();
}

void ShowAd::Show() {
  if (!HasInternet()) {
    ShowNativeAlertStatic(world(), "", "❌ شما به اینترنت متصل نیستید!");
    return;
  }
  // Nothing is counted here: the reward is recorded in OnRewardedClosed, so a video closed early
  // uses up none of the allowance.
  if (FreeCoinLimitManager* limiter = FreeCoinLimitManager::Instance()) {
    if (!limiter->CanClaimReward()) {
      ShowNativeAlertStatic(world(), "", "❌ هر 24 ساعت حداکثر 5 بار میتونی سکه رایگان بگیری!");
      return;
    }
  }
  // The flow outlives scene loads but the indicator may have gone with its scene, so it is looked
  // up again before each wait.
  TryFindLoadingAd();
  StartRoutine(ShowWithTimeout(kLoadTimeoutSeconds));
}

engine::Routine ShowAd::ShowWithTimeout(float seconds) {
  SetIndicatorActive(true);
  // Asked once a frame, until the scheduler's time reaches the end by the
  // rule WaitSeconds keeps: over in the first frame `seconds` or more later.
  const double end = world().time() + static_cast<double>(seconds);
  // Started at 10 s with a 7 s limit, a frame at 16.9 s still asks the service, and one at 17 s or
  // later ends the wait.
  while (world().time() < end) {
    RewardAds* ads = world().Service<RewardAds>();
    if (ads && ads->IsLoaded(kPlacementId)) {
      SetIndicatorActive(false);
      ads->Show(kPlacementId);
      co_return;
    }
    co_await engine::NextFrame();
  }
  SetIndicatorActive(false);
}

void ShowAd::SetIndicatorActive(bool active) {
  if (engine::Object* indicator = loadingAd_.get()) indicator->SetActive(active);
}

void ShowAd::OnRewardedClosed(engine::World& world, const RewardResult& reward) {
  if (!reward.earned) {
    ShowNativeAlertStatic(world, "", "❌ تبلیغ رو تا آخر مشاهده نکردید!");
    return;
  }
  if (BuyCoin* panel = world.FindComponent<BuyCoin>()) panel->object().SetActive(false);
  CoinManager* wallet = CoinManager::Instance();
  // Without a wallet the panel is already hidden, but nothing is credited, counted or announced.
  if (!wallet) return;
  // The count goes into the preferences first so that the wallet saves it
  // with the coins as one step: no reward paid and left uncounted.
  if (FreeCoinLimitManager* limiter = FreeCoinLimitManager::Instance()) limiter->RecordReward();
  wallet->AddCoins(kRewardCoins);
  ShowNativeAlertStatic(world, "", "🪙 20 سکه اضافه شد!");
}

void ShowAd::OnRewardedLoaded(engine::World& /*world*/, const std::string& /*placementId*/) {}

void ShowAd::OnError(engine::World& /*world*/, const RewardAdsError& /*args*/) {}

void ShowAd::ShowNativeAlertStatic(engine::World& world, const std::string& title,
                                   const std::string& message) {
  ShowNativeAlert(world, title, message);
}

}  // namespace vajeh
