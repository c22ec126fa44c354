/*
 * Builds the coin panel and the loading indicator as trees of objects, and wires their clicks. The
 * shared panel builder makes the overlay, card, title and close cross; the note and the free-coin
 * button are then added to the card. A press on that button goes to the BuyCoin on the panel's
 * root, while the close cross only hides the root, so the same objects are shown again at the next
 * opening.
 */
#include "coins/coin_panel_view.h"

#include <string>

#include "coins/buy_coin.h"
#include "coins/free_coin_limit_manager.h"
#include "core/art.h"
#include "core/panel_builder.h"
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
  auto& press = button.AddComponent<engine::Button>();
  // The listener holds a Ref and tests it, so a click does nothing once the controller is gone.
  press.AddListener([target = engine::Ref<BuyCoin>(&controller)] {
    if (target) target->FreeCoins();
  });
  // The panel's one offer: where a keyboard player lands as it opens.
  press.startsFocus = true;

  engine::Object& timer = world.Create("Timer", &button);
  Place(timer, {0.5f, 0}, {0, -60}, {420, 90});
  auto& plate = timer.AddComponent<engine::Picture>();
  plate.sprite = art::Builtin(art::kPanel);
  plate.color = art::kAccentLight;
  plate.cornerRadius = 45;
  // The plate is a child of the button and must not take presses meant for it.
  plate.raycastTarget = false;
  timer.SetActive(false);

  engine::Object& text = world.Create("Text", &timer);
  Stretch(text);
  auto& label = AddText(text, "", 56, art::kText);
  label.bold = true;
  // Keeps the countdown on one line of its narrow plate.
  label.wrap = false;
  return button;
}

}  // namespace

engine::Object& CreateCoinPanel(engine::World& world, engine::Object* parent) {
  PanelLook look;
  look.name = "CoinPanel";
  look.cardName = "Panel";
  look.cardSize = kPanelSize;
  look.cornerRadius = 48;
  look.cardColor = art::kPanelColor;
  look.title = "سکه رایگان";
  // Offsets run from the card's centre: half the height, 450, less 100 puts the title at 350, near
  // the top edge.
  look.titlePosition = {0, kPanelSize.y / 2 - 100};
  look.titleSize = {700, 110};
  look.titleFontSize = 72;
  look.closeCross = true;
  look.closePosition = {kPanelSize.x / 2 - 70, kPanelSize.y / 2 - 70};
  // Only the width is passed on, as the cross is square.
  look.closeSize = kCloseButtonSize.x;
  PanelParts parts = BuildPanel(world, parent, look);
  engine::Object& root = *parts.root;
  // Added before the button is created, because the button's listener needs a reference to it.
  auto& controller = root.AddComponent<BuyCoin>();

  engine::Object& panel = *parts.card;
  engine::Object& hint = world.Create("Description", &panel);
  Place(hint, {0.5f, 1}, {0, -210}, {740, 90});
  hint.tag = std::string(kFreeCoinNoteTag);
  // AddText takes a bare pointer, so the note's text must end with a null character.
  AddText(hint, kFreeCoinOfferNote.data(), 44, art::kTextMuted);

  CreateFreeCoinButton(world, panel, controller);

  parts.close->AddListener([panelRoot = engine::Ref<engine::Object>(&root)] {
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
  // Only the spinner is hidden. The holder stays active, so showing the indicator means activating
  // its first child, which must remain the spinner.
  spinner.SetActive(false);
  return holder;
}

}  // namespace vajeh
