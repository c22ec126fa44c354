/*
 * Assembles a dialog's objects from a PanelLook and returns pointers to the pieces a caller goes
 * on to use. The root and overlay are made on each call, while the card, title and close cross
 * depend on the look. Creation order matters, since siblings are drawn in that order.
 */
#include "core/panel_builder.h"

#include "core/art.h"
#include "core/dialog_tap_guard.h"
#include "core/ui_parts.h"
#include "engine/world.h"

namespace vajeh {
namespace {

// Returns the new picture so that a caller can set more on it, as the card does with its corner
// radius.
engine::Picture& AddArt(engine::Object& object, const char* key, engine::Color color) {
  auto& picture = object.AddComponent<engine::Picture>();
  picture.sprite = art::Builtin(key);
  picture.color = color;
  return picture;
}

}  // namespace

PanelParts BuildPanel(engine::World& world, engine::Object* parent, const PanelLook& look) {
  PanelParts parts;
  engine::Object& root = world.Create(look.name, parent);
  Stretch(root);
  root.AddComponent<DialogTapGuard>();
  parts.root = &root;

  // The overlay art carries its own colour and strength: drawn untinted.
  engine::Object& overlay = world.Create("Overlay", &root);
  Stretch(overlay);
  AddArt(overlay, art::kOverlay, art::kWhite);
  parts.overlay = &overlay;

  // Both sides must be positive: a size of {900, 0} makes no card and leaves parts.card null.
  if (look.cardSize.x > 0 && look.cardSize.y > 0) {
    engine::Object& card = world.Create(look.cardName, &root);
    Place(card, kCenter, kCenter, look.cardPosition, look.cardSize);
    AddArt(card, art::kPanel, look.cardColor).cornerRadius = look.cornerRadius;
    parts.card = &card;
  }
  if (!look.title.empty()) {
    engine::Object& title = world.Create("Title", &root);
    // The title is a child of the root, not of the card, so the card's position is added by hand.
    // The cross below does the same, and both work without a card.
    Place(title, kCenter, kCenter, look.cardPosition + look.titlePosition, look.titleSize);
    auto& label = title.AddComponent<engine::Label>();
    label.text = look.title;
    label.fontSize = look.titleFontSize;
    label.color = look.titleColor;
    label.bold = true;
    parts.title = &label;
  }
  if (look.closeCross) {
    engine::Object& close = world.Create("CloseButton", &root);
    Place(close, kCenter, kCenter, look.cardPosition + look.closePosition,
          {look.closeSize, look.closeSize});
    AddArt(close, art::kClose, art::kWhite);
    parts.close = &close.AddComponent<engine::Button>();
  }
  return parts;
}

}  // namespace vajeh
