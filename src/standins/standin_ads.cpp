#include "standins/standin_ads.h"

#include <cmath>

#include "core/art.h"
#include "core/layer.h"
#include "core/ui_parts.h"
#include "engine/component.h"
#include "engine/ui.h"

namespace vajeh {

// Steps its service once a frame; lives on the service's surviving object.
class StandinAdsDriver : public engine::Cloneable<StandinAdsDriver, engine::Behaviour> {
 public:
  explicit StandinAdsDriver(StandinAds* service) : service(service) {}
  // A copy must not step the service a second time.
  StandinAdsDriver(const StandinAdsDriver& other) : Cloneable(other) {}
  void Update() override {
    if (service) service->Tick();
  }
  // A windowed game sleeps while no timer of its world is due, and the
  // service's deadlines live in its own fields; an empty delayed call at
  // each of them wakes the frame loop in time.
  void WakeIn(float seconds) {
    Invoke(seconds, [] {});
  }
  StandinAds* service = nullptr;
};

namespace {

engine::Label& AddText(engine::Object& object, const std::string& text, float fontSize) {
  auto& label = object.AddComponent<engine::Label>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = art::kTextOnAccent;
  label.rightToLeft = true;
  label.align = engine::TextAlign::Center;
  return label;
}

}  // namespace

StandinAds::StandinAds(engine::World& world) : world_(world) {
  engine::Object& host = world_.Create("StandinAds");
  Stretch(host);
  host.sortOrder = SortOrder(Layer::Advertisement);
  host.AddComponent<StandinAdsDriver>(this);
  world_.DontDestroyOnLoad(host);
  host_ = &host;
}

StandinAds::~StandinAds() {
  // The panel's close button and the driver point back at this service.
  if (engine::Object* host = host_.get()) {
    if (auto* driver = host->GetComponent<StandinAdsDriver>()) driver->service = nullptr;
    world_.RemoveNow(*host);
  }
}

void StandinAds::Configure(const std::string& appId) { appId_ = appId; }

void StandinAds::Prepare(const std::string& placementId) {
  placements_.insert(placementId);
  if (!loaded_ && !loading_ && !panel_) StartLoading();
}

void StandinAds::SetListener(std::shared_ptr<RewardAdsListener> listener) {
  listener_ = std::move(listener);
}

bool StandinAds::IsLoaded(const std::string& placementId) const {
  return loaded_ && placements_.count(placementId) > 0;
}

void StandinAds::Show(const std::string& placementId) {
  if (!IsLoaded(placementId) || panel_) {
    Queue([placementId](RewardAdsListener& l) {
      if (l.onError) l.onError({placementId, "no advertisement ready"});
    });
    return;
  }
  loaded_ = false;
  shownPlacement_ = placementId;
  shownAt_ = world_.time();
  BuildPanel();
}

void StandinAds::Close() {
  engine::Object* shown = panel_.get();
  if (!shown) return;
  const bool earned = world_.time() - shownAt_ >= kWatchSeconds;
  world_.Remove(*shown);
  panel_.reset();
  countdown_.reset();
  Queue([result = RewardResult{shownPlacement_, earned}](RewardAdsListener& l) {
    if (l.onRewardedClosed) l.onRewardedClosed(result);
  });
  StartLoading();
}

void StandinAds::Tick() {
  if (loading_ && world_.time() >= loadDoneAt_) {
    loading_ = false;
    loaded_ = true;
    for (const std::string& placement : placements_)
      Queue([placement](RewardAdsListener& l) {
        if (l.onRewardedLoaded) l.onRewardedLoaded(placement);
      });
  }
  RefreshCountdown();
  // Handlers may cause further events; those wait for the next frame.
  std::deque<std::function<void(RewardAdsListener&)>> due;
  due.swap(events_);
  std::shared_ptr<RewardAdsListener> listener = listener_;
  for (auto& event : due)
    if (listener) event(*listener);
}

void StandinAds::StartLoading() {
  loading_ = true;
  loadDoneAt_ = world_.time() + kLoadSeconds;
  WakeIn(kLoadSeconds);
}

void StandinAds::Queue(std::function<void(RewardAdsListener&)> event) {
  events_.push_back(std::move(event));
  // Delivered by the next frame's tick, which must come even when idle.
  WakeIn(kEventWakeSeconds);
}

void StandinAds::WakeIn(float seconds) {
  if (engine::Object* host = host_.get())
    if (auto* driver = host->GetComponent<StandinAdsDriver>()) driver->WakeIn(seconds);
}

void StandinAds::BuildPanel() {
  engine::Object* host = host_.get();
  if (!host) return;
  engine::Object& shown = world_.Create("Advertisement", host);
  Stretch(shown);
  auto& backdrop = shown.AddComponent<engine::Picture>();
  // Over the whole screen, as an advertisement is, with nothing of the game
  // showing through; takes every press, so the game below stays still.
  backdrop.sprite = art::Builtin(art::kFill);
  backdrop.color = art::kAccent;

  engine::Object& title = world_.Create("Title", &shown);
  Place(title, {0.5f, 0.5f}, {0, 200}, {900, 160});
  AddText(title, "تبلیغ", 110).bold = true;

  engine::Object& body = world_.Create("Body", &shown);
  Place(body, {0.5f, 0.5f}, {0, 20}, {900, 140});
  AddText(body, "این یک تبلیغ آزمایشی است.", 52);

  engine::Object& countdown = world_.Create("Countdown", &shown);
  Place(countdown, {0.5f, 0.5f}, {0, -180}, {900, 120});
  AddText(countdown, "", 60);

  engine::Object& close = world_.Create("CloseButton", &shown);
  Place(close, {1, 1}, {-90, -90}, {120, 120});
  auto& cross = close.AddComponent<engine::Picture>();
  cross.sprite = art::Builtin(art::kClose);
  cross.color = art::kWhite;
  close.AddComponent<engine::Button>().AddListener([this] { Close(); });

  panel_ = &shown;
  countdown_ = &countdown;
  RefreshCountdown();
  // The countdown text changes once a second.
  for (int second = 1; second <= static_cast<int>(std::ceil(kWatchSeconds)); ++second)
    WakeIn(static_cast<float>(second));
}

void StandinAds::RefreshCountdown() {
  engine::Object* countdown = countdown_.get();
  if (!countdown) return;
  auto* label = countdown->GetComponent<engine::Label>();
  if (!label) return;
  const double left = kWatchSeconds - (world_.time() - shownAt_);
  label->text =
      left > 0 ? "پاداش تا " + std::to_string(static_cast<int>(std::ceil(left))) + " ثانیه دیگر"
               : "پاداش شما آماده است!";
}

}  // namespace vajeh
