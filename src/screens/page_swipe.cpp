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
  Follow(CanTurn(towards) ? dx : dx * kRubberBand, towards);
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
    // The page left behind now lies the other way.
    Settle(shownOffset_ - static_cast<float>(towards) * world().canvasSize().x, true, -towards);
    return;
  }
  Settle(shownOffset_, false, besideSide_);
}

void PageSwipe::OnDragCancel() { Settle(shownOffset_, false, besideSide_); }

void PageSwipe::RemapReferences(const engine::InstantiateMap& map) { map.Remap(page); }

void PageSwipe::Follow(float offset, Direction towards) {
  if (!page) return;
  // Calm motion: the page stays put and only dims while the finger drags.
  const bool calm = ReduceMotion(world());
  if (calm) offset = 0;
  shownOffset_ = offset;
  engine::Appearance& look = motion::AppearanceOf(*page);
  look.offset.x = offset;
  float away = calm ? 0.5f : std::min(1.0f, std::abs(offset) / Width());
  look.opacity = 1 - kDraggedFade * away;
  PlaceBeside(!calm && offset != 0 && CanTurn(towards) ? towards : 0, offset);
}

void PageSwipe::PlaceBeside(int side, float pageOffset) {
  if (!beside) return;
  if (side == 0 || !dressBeside) {
    beside->SetActive(false);
    return;
  }
  // Dressed anew each time it comes into view: the page may have changed.
  const bool shown = beside->activeSelf();
  beside->SetActive(true);
  if (!shown || side != besideSide_) {
    besideSide_ = side;
    dressBeside(static_cast<Direction>(side), *beside);
  }
  // The next page lies on the left, a screen's width over.
  motion::AppearanceOf(*beside).offset.x =
      pageOffset - static_cast<float>(side) * world().canvasSize().x;
}

void PageSwipe::Settle(float from, bool turned, int side) {
  if (!page) return;
  shownOffset_ = 0;
  if (side != 0 && !ReduceMotion(world()))
    PlaceBeside(side, from);
  else
    PlaceBeside(0, 0);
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
  const float across = static_cast<float>(side) * world().canvasSize().x;
  engine::Ref<engine::Object> besidePage = side != 0 ? beside : nullptr;
  motion::Play(*page, "PageSettle",
               {kSettleSeconds, [from, width, across, besidePage](engine::Object& object, float t) {
                  engine::Appearance& look = motion::AppearanceOf(object);
                  const float left = t >= 1 ? 0 : 1 - motion::EaseOutCubic(t);
                  look.offset.x = from * left;
                  look.opacity = 1 - kDraggedFade * std::min(1.0f, std::abs(from) / width) * left;
                  if (!besidePage) return;
                  motion::AppearanceOf(*besidePage).offset.x = look.offset.x - across;
                  if (t >= 1) besidePage->SetActive(false);
                }});
}

bool PageSwipe::CanTurn(Direction direction) const { return canTurn && canTurn(direction); }

float PageSwipe::Width() const { return page ? std::max(1.0f, page->size().x) : 1.0f; }

}  // namespace vajeh
