/*
 * Builds the balance bar at the top centre of its parent, with a label, a coin picture and the
 * CoinManager that keeps the balance. If another wallet is already live in this world, the new
 * manager's Awake removes this object, so callers should reach the wallet through
 * CoinManager::Instance().
 */
#include "coins/coin_wallet_view.h"

#include "coins/coin_manager.h"
#include "core/art.h"
#include "engine/ui.h"

namespace vajeh {
namespace {

constexpr engine::Vec2 kBarSize = kCoinPillSize;
constexpr float kTopMargin = kCoinPillTopMargin;
constexpr float kIconSize = 88;
constexpr float kPadding = 16;

}  // namespace

engine::Object& CreateCoinWallet(engine::World& world, engine::Object* parent) {
  engine::Object& wallet = world.Create("CoinWallet", parent);
  wallet.rect.anchorMin = wallet.rect.anchorMax = {0.5f, 1};
  wallet.rect.pivot = {0.5f, 1};
  wallet.rect.anchoredPosition = {0, -kTopMargin};
  wallet.rect.sizeDelta = kBarSize;
  auto& bar = wallet.AddComponent<engine::Picture>();
  bar.sprite = art::Builtin(art::kPanel);
  bar.color = art::kPanelColor;
  // Half the height as radius rounds the ends fully.
  bar.cornerRadius = kBarSize.y / 2;
  bar.raycastTarget = false;

  // The label must stay the first child: the wallet looks for it there.
  engine::Object& text = world.Create("CoinText", &wallet);
  text.rect.anchorMin = {0, 0};
  text.rect.anchorMax = {1, 1};
  text.rect.pivot = {0.5f, 0.5f};
  // Leaves room for the coin on the right, where a Persian reader starts.
  text.rect.anchoredPosition = {-(kIconSize + kPadding) / 2, 0};
  // The label is 88 + 3 * 16 = 136 narrower than the bar and sits 52 left of centre. That leaves
  // 16 free on the left and 120 on the right: the icon with 16 on either side.
  text.rect.sizeDelta = {-(kIconSize + 3 * kPadding), 0};
  auto& label = text.AddComponent<engine::Label>();
  label.color = art::kText;
  label.fontSize = 60;
  label.bold = true;
  label.rightToLeft = true;
  label.align = engine::TextAlign::Center;
  label.wrap = false;

  engine::Object& coin = world.Create("CoinIcon", &wallet);
  coin.rect.anchorMin = coin.rect.anchorMax = {1, 0.5f};
  coin.rect.pivot = {1, 0.5f};
  coin.rect.anchoredPosition = {-kPadding, 0};
  coin.rect.sizeDelta = {kIconSize, kIconSize};
  auto& picture = coin.AddComponent<engine::Picture>();
  picture.sprite = art::Builtin(art::kCoin);
  picture.color = art::kWhite;
  picture.raycastTarget = false;

  // Added after the children, because Awake looks up the label to show the balance.
  wallet.AddComponent<CoinManager>();
  return wallet;
}

}  // namespace vajeh
