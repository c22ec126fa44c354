/*
 * Plays the click through the reference taken in Start, then passes the tap to the ad flow if one
 * is enabled.
 */
#include "coins/buy_coin.h"

#include "coins/show_ad.h"

namespace vajeh {

void BuyCoin::Start() { soundPlayer = FindSoundPlayer(world()); }

void BuyCoin::PlayButtonSound() {
  if (SoundPlayer* player = soundPlayer.get()) player->PlayButtonClick();
}

void BuyCoin::FreeCoins() {
  PlayButtonSound();
  ShowAd* flow = ShowAd::Instance();
  if (flow && flow->isActiveAndEnabled()) flow->Show();
}

}  // namespace vajeh
