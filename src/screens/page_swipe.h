#pragma once
// Turning pages with a finger. A sideways drag moves the page with the
// finger; let go far enough, or flicked, it turns, and the new page slides
// in from the side the finger came from; otherwise it eases back. A drag
// towards a page that is not there (before the first, past the last) only
// gives a little, as a rubber band would.
//
// The pages read right to left, as a Persian book does: the next page lies
// to the left of this one, so the finger pulls it in moving rightwards, and
// moving leftwards it brings back the previous page.
//
// What the page is and how it turns is the owner's: `page` is only drawn
// moving (its Appearance), never moved in the layout, so a tap in the
// middle of a swipe lands where it would without one. The page beside it
// comes into view with it: `beside`, a container the owner dresses as the
// page that way, drawn a screen's width over; after a turn it shows the
// page left behind, sliding out as the new one slides in.

#include <functional>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/pointer.h"
#include "engine/ref.h"

namespace vajeh {

class PageSwipe : public engine::Cloneable<PageSwipe, engine::Behaviour>,
                  public engine::DragReceiver {
 public:
  enum Direction { kPrevious = -1, kNext = 1 };

  // Drawn following the finger.
  engine::Ref<engine::Object> page;
  // Shown only while it is drawn beside the page; may be absent.
  engine::Ref<engine::Object> beside;
  // Dresses `beside` as the page that way from the page shown now.
  std::function<void(Direction, engine::Object& beside)> dressBeside;
  // Whether there is a page that way, and turning to it (true when it
  // turned). Without them the page only gives and comes back.
  std::function<bool(Direction)> canTurn;
  std::function<bool(Direction)> turn;

  // Fractions of the page's width, and canvas units a second.
  static constexpr float kTurnDistance = 0.25f;  // dragged this far, it turns
  static constexpr float kFlickSpeed = 800;      // or flicked this fast
  static constexpr float kFlickDistance = 60;    // and at least this far
  static constexpr float kRubberBand = 0.3f;     // the give towards no page
  static constexpr float kSettleSeconds = 0.25f;

  bool WantsDrag(engine::Vec2 moved) const override;
  void OnDragBegin(const engine::PointerDrag& drag) override;
  void OnDrag(const engine::PointerDrag& drag) override;
  void OnDragEnd(const engine::PointerDrag& drag) override;
  void OnDragCancel() override;

  void RemapReferences(const engine::InstantiateMap& map) override;

 private:
  // The page drawn `offset` canvas units to the right, towards `towards`.
  void Follow(float offset, Direction towards);
  // `beside` as the page on `side` of the page drawn at `pageOffset` (none:
  // hidden).
  void PlaceBeside(int side, float pageOffset);
  // Eases the page from `from` canvas units to the right to its place, and
  // the page beside on `side` with it; a page just `turned` to comes in
  // (with calm motion: fades in).
  void Settle(float from, bool turned, int side);
  bool CanTurn(Direction direction) const;
  float Width() const;

  float shownOffset_ = 0;
  int besideSide_ = 0;  // which page `beside` is dressed as (0: none)
};

}  // namespace vajeh
