#include "coins/coin_panel_view.h"

#include "coins/buy_coin.h"
#include "core/art.h"
#include "core/ui_parts.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace vajeh {
namespace {

constexpr engine::Vec2 kPanelSize{880, 900};
constexpr engine::Vec2 kFreeCoinButtonSize{420, 420};
constexpr engine::Vec2 kCloseButtonSize{110, 110};
constexpr engine::Vec2 kSpinnerSize{180, 180};

engine::Label& AddText(engine::Object& object, const char* text, float fontSize,
                       engine::Color color) {
  auto& label = object.AddComponent<engine::Label>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.rightToLeft = true;
  label.align = engine::TextAlign::Center;
  return label;
}

engine::Object& CreateFreeCoinButton(engine::World& world, engine::Object& panel,
                                     BuyCoin& controller) {
  engine::Object& button = world.Create("FreeCoinButton", &panel);
  button.tag = "FreeCoinButton";
  Place(button, {0.5f, 0.5f}, {0, -20}, kFreeCoinButtonSize);
  auto& picture = button.AddComponent<engine::Picture>();
  picture.sprite = art::Builtin(art::kFreeCoin);
  picture.color = art::kWhite;
  button.AddComponent<engine::Button>().AddListener([target = engine::Ref<BuyCoin>(&controller)] {
    if (target) target->FreeCoins();
  });

  engine::Object& timer = world.Create("Timer", &button);
  Place(timer, {0.5f, 0}, {0, -60}, {420, 90});
  auto& plate = timer.AddComponent<engine::Picture>();
  plate.sprite = art::Builtin(art::kPanel);
  plate.color = art::kAccentLight;
  plate.cornerRadius = 45;
  plate.raycastTarget = false;
  timer.SetActive(false);

  engine::Object& text = world.Create("Text", &timer);
  Stretch(text);
  auto& label = AddText(text, "", 56, art::kText);
  label.bold = true;
  label.wrap = false;
  return button;
}

}  // namespace

engine::Object& CreateCoinPanel(engine::World& world, engine::Object* parent) {
  engine::Object& root = world.Create("CoinPanel", parent);
  Stretch(root);
  auto& dimmer = root.AddComponent<engine::Picture>();
  dimmer.sprite = art::Builtin(art::kOverlay);
  dimmer.color = art::kOverlayColor;  // takes presses, so the screen below stays still
  auto& controller = root.AddComponent<BuyCoin>();

  engine::Object& panel = world.Create("Panel", &root);
  Place(panel, {0.5f, 0.5f}, {0, 0}, kPanelSize);
  auto& plate = panel.AddComponent<engine::Picture>();
  plate.sprite = art::Builtin(art::kPanel);
  plate.color = art::kPanelColor;
  plate.cornerRadius = 48;

  engine::Object& title = world.Create("Title", &panel);
  Place(title, {0.5f, 1}, {0, -100}, {700, 110});
  AddText(title, "سکه رایگان", 72, art::kText).bold = true;

  engine::Object& hint = world.Create("Description", &panel);
  Place(hint, {0.5f, 1}, {0, -210}, {740, 90});
  AddText(hint, "با دیدن یک تبلیغ 20 سکه بگیر!", 44, art::kTextMuted);

  CreateFreeCoinButton(world, panel, controller);

  engine::Object& close = world.Create("CloseButton", &panel);
  Place(close, {1, 1}, {-70, -70}, kCloseButtonSize);
  auto& cross = close.AddComponent<engine::Picture>();
  cross.sprite = art::Builtin(art::kClose);
  cross.color = art::kWhite;
  close.AddComponent<engine::Button>().AddListener(
      [panelRoot = engine::Ref<engine::Object>(&root)] {
        if (panelRoot) panelRoot->SetActive(false);
      });

  root.SetActive(false);
  return root;
}

engine::Object& CreateLoadingIndicator(engine::World& world, engine::Object* parent) {
  engine::Object& holder = world.Create("LoadingAD", parent);
  holder.tag = "LoadingAD";
  Stretch(holder);

  engine::Object& spinner = world.Create("Spinner", &holder);
  Place(spinner, {0.5f, 0.5f}, {0, 0}, kSpinnerSize);
  auto& picture = spinner.AddComponent<engine::Picture>();
  picture.sprite = art::Builtin(art::kSpinner);
  picture.color = art::kAccent;
  picture.raycastTarget = false;
  spinner.SetActive(false);
  return holder;
}

}  // namespace vajeh
