#pragma once
// The rate-the-app panel: shown once in the app's life, and only outside the
// day hours 09:00-20:59 local time. One to three stars close it; four or five
// open the store's review page (Myket or Cafe Bazaar) by intent, or the
// store's web page when the intent fails.

#include <cstdint>
#include <string_view>

#include "core/pref_keys.h"
#include "core/services/intents.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sprite.h"

namespace vajeh {

class StarPanel : public engine::Cloneable<StarPanel, engine::Behaviour> {
 public:
  // Authored.
  bool isMyket = true;                      // false: Cafe Bazaar
  engine::Ref<engine::Object> starsMyket;   // filled from the first child on
  engine::Ref<engine::Object> starsBazaar;  // filled from the last child backwards
  // The row in use, chosen when the panel shows.
  engine::Ref<engine::Object> stars;
  engine::Sprite starFillSprite;
  static constexpr std::string_view KEY = kStarPanelShown;

  // Hides the panel when it was shown before or the local hour is 9 to 20
  // (then nothing is stored); otherwise stores 1 under "StarPanelShown",
  // saves, and shows the row of the store the app is published in.
  void Awake() override;

  // `index` counts from 1. Fills that many stars; up to three, the panel
  // hides 0.5 s later; four or more hide it at once and open the store's
  // review page. Below 1 only the delayed close happens. Stars beyond the
  // row's end are not there to fill (an error is logged).
  void StarFiller(std::int32_t index);

  void RemapReferences(const engine::InstantiateMap& map) override;

 private:
  engine::Routine ClosePanel();
  void FillStars(std::int32_t index);
  void OpenMyketReview();
  void OpenBazaarReview();
  // Starts `intent`; on failure logs errorPrefix + the failure's text and
  // opens `webPage` with the link opener.
  void OpenReview(const AndroidIntent& intent, const char* errorPrefix, const std::string& webPage);
};

// The review intents and web pages for the app `packageName`.
AndroidIntent MyketReviewIntent(const std::string& packageName);
AndroidIntent BazaarReviewIntent(const std::string& packageName);

inline constexpr float kStarPanelCloseSeconds = 0.5f;

}  // namespace vajeh
