#include "screens/page_swipe.h"

#include <algorithm>
#include <cmath>

#include "core/access_settings.h"
#include "core/motion.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace vajeh {
namespace {

// How much a page dragged its own width away fades: it reads as leaving.
constexpr float kDraggedFade = 0.4f;

}  // namespace

bool PageSwipe::WantsDrag(engine::Vec2 moved) const {
  return page && std::abs(moved.x) > std::abs(moved.y);
}

void PageSwipe::OnDragBegin(const engine::PointerDrag& drag) {
  // A finger catching a page that still settles holds it where it is.
  if (auto* animator = page ? page->GetComponent<engine::Animator>() : nullptr) animator->Stop();
  OnDrag(drag);
}

void PageSwipe::OnDrag(const engine::PointerDrag& drag) {
  const float dx = drag.moved().x;
  const Direction towards = dx > 0 ? kNext : kPrevious;
  Follow(CanTurn(towards) ? dx : dx * kRubberBand);
}

void PageSwipe::OnDragEnd(const engine::PointerDrag& drag) {
  if (!page) return;
  const float dx = drag.moved().x, speed = drag.velocity.x;
  const Direction towards = dx > 0 ? kNext : kPrevious;
  const bool flickedOn =
      std::abs(speed) >= kFlickSpeed && std::abs(dx) >= kFlickDistance && (speed > 0) == (dx > 0);
  const bool flickedBack = std::abs(speed) >= kFlickSpeed && (speed > 0) != (dx > 0);
  const bool far = std::abs(dx) >= kTurnDistance * Width();
  if ((flickedOn || (far && !flickedBack)) && CanTurn(towards) && turn && turn(towards)) {
    // The new page comes in beside where the old one was drawn, from the
    // side the finger pulled it.
    Settle(shownOffset_ - static_cast<float>(towards) * world().canvasSize().x, true);
    return;
  }
  Settle(shownOffset_, false);
}

void PageSwipe::OnDragCancel() { Settle(shownOffset_, false); }

void PageSwipe::RemapReferences(const engine::InstantiateMap& map) { map.Remap(page); }

void PageSwipe::Follow(float offset) {
  if (!page) return;
  // Calm motion: the page stays put and only dims while the finger drags.
  if (ReduceMotion(world())) offset = 0;
  shownOffset_ = offset;
  engine::Appearance& look = motion::AppearanceOf(*page);
  look.offset.x = offset;
  float away = ReduceMotion(world()) ? 0.5f : std::min(1.0f, std::abs(offset) / Width());
  look.opacity = 1 - kDraggedFade * away;
}

void PageSwipe::Settle(float from, bool turned) {
  if (!page) return;
  shownOffset_ = 0;
  if (ReduceMotion(world())) {
    if (turned) {
      motion::Play(*page, "PageSettle", motion::FadeIn(kSettleSeconds));
    } else {
      if (auto* animator = page->GetComponent<engine::Animator>()) animator->Stop();
      motion::AppearanceOf(*page).opacity = 1;
    }
    return;
  }
  const float width = Width();
  motion::Play(*page, "PageSettle",
               {kSettleSeconds, [from, width](engine::Object& object, float t) {
                  engine::Appearance& look = motion::AppearanceOf(object);
                  const float left = t >= 1 ? 0 : 1 - motion::EaseOutCubic(t);
                  look.offset.x = from * left;
                  look.opacity = 1 - kDraggedFade * std::min(1.0f, std::abs(from) / width) * left;
                }});
}

bool PageSwipe::CanTurn(Direction direction) const { return canTurn && canTurn(direction); }

float PageSwipe::Width() const { return page ? std::max(1.0f, page->size().x) : 1.0f; }

}  // namespace vajeh
