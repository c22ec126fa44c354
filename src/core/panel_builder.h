#pragma once
// The game's dialogs share one make: a full-screen overlay that dims the
// screen and takes the presses meant for what lies below, a rounded card, a
// title on the card and a close cross at its corner. Every panel is built
// here, so they all dim alike.
#include <string>

#include "core/art.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace engine {
class World;
}

namespace vajeh {

struct PanelLook {
  std::string name;  // the panel's root, stretched over its parent
  std::string cardName = "Card";
  engine::Vec2 cardSize{0, 0};      // zero: no card, the overlay alone
  engine::Vec2 cardPosition{0, 0};  // the card's centre from the parent's centre
  float cornerRadius = 40;
  engine::Color cardColor = art::kWhite;
  std::string title;                 // empty: no title
  engine::Vec2 titlePosition{0, 0};  // the title's centre from the card's centre
  engine::Vec2 titleSize{0, 0};
  float titleFontSize = 64;
  engine::Color titleColor = art::kText;
  bool closeCross = false;           // a close cross at closePosition
  engine::Vec2 closePosition{0, 0};  // from the card's centre
  float closeSize = 110;
};

// What BuildPanel made, for the caller to fill and bind.
struct PanelParts {
  engine::Object* root = nullptr;
  engine::Object* overlay = nullptr;
  engine::Object* card = nullptr;   // null without a card
  engine::Label* title = nullptr;   // null without a title
  engine::Button* close = nullptr;  // null without a close cross
};

// Children of the root, drawn in this order: "Overlay", the card, "Title"
// and "CloseButton". The title and the cross sit on the root, placed from the
// card's centre, so content added later lies over the card.
// The root carries a DialogTapGuard: a double tap that opens or closes the
// panel does not act on it or on what it uncovers.
PanelParts BuildPanel(engine::World& world, engine::Object* parent, const PanelLook& look);

}  // namespace vajeh
