#include "core/dialog_tap_guard.h"

#include "engine/world.h"

namespace vajeh {

void DialogTapGuard::OnEnable() {
  shownInFrame_ = world().frameCount();
  world().HoldPressesOn(object(), kDialogSettleSeconds);
}

void DialogTapGuard::OnDisable() {
  // Hidden within a frame of showing (an authored panel its controller hides
  // as the scene starts, a one-time panel that is not due): it was never on
  // the screen to be seen and uncovers nothing.
  if (world().frameCount() <= shownInFrame_ + 1) return;
  world().HoldPressesOver(object(), kDialogSettleSeconds);
}

}  // namespace vajeh
