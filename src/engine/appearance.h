#pragma once
// How an object is drawn beyond what its rectangle says: shifted, scaled or
// turned about its centre, faded, tinted. It passes on to the whole subtree,
// the way a parent's rectangle does.
//
// Drawing only: layout, hit tests and the game never read it, so a tap in
// the middle of an animation lands where it would without one, and a screen
// behaves the same whether or not anything animates.

#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

struct Appearance : Cloneable<Appearance> {
  // Canvas units, added after everything else.
  Vec2 offset{0, 0};
  // Drawn part of the way from `origin` (a canvas point) to where the layout
  // puts the centre: at weight 1 the centre is drawn at `origin`, at 0 where
  // it belongs. Follows the layout as it settles, so a flight ends exactly
  // on its slot.
  Vec2 origin{0, 0};
  float originWeight = 0;
  float scale = 1;
  float rotation = 0;  // degrees, counter-clockwise
  float opacity = 1;   // multiplies the alpha of every colour in the subtree
  // Pictures of the subtree are drawn mixed towards tint's colour by tint.a.
  Color tint{1, 1, 1, 0};
  // When set, a label on this object is drawn with this text instead (a
  // number counting up to the label's real value, for instance).
  bool showsText = false;
  std::string shownText;
};

}  // namespace engine
