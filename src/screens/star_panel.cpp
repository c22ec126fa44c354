/*
 * Decides on waking whether to ask for a rating, then turns the tapped star into a close or a
 * visit to the store. Awake picks the row that FillStars later paints, so a tap before it finds no
 * row to fill. StarFiller splits the ratings: low ones end in the delayed ClosePanel, high ones in
 * OpenReview, which tries the intent first and the web page second.
 */
#include "screens/star_panel.h"

#include <algorithm>
#include <exception>

#include "core/services/link_opener.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "vajeh_build_settings.h"

namespace vajeh {

namespace {

constexpr int kDayFirstHour = 9;
// Compared inclusively with the hour alone, so 20:59 is still day and 21:00 is not.
constexpr int kDayLastHour = 20;

}  // namespace

AndroidIntent MyketReviewIntent(const std::string& packageName) {
  return {"android.intent.action.VIEW", "myket://comment?id=" + packageName, ""};
}

AndroidIntent BazaarReviewIntent(const std::string& packageName) {
  return {"android.intent.action.EDIT", "bazaar://details?id=" + packageName,
          "com.farsitel.bazaar"};
}

void StarPanel::Awake() {
  engine::PreferenceStore& prefs = world().prefs();
  if (prefs.GetInt(std::string(KEY), 0) == 1) {
    object().SetActive(false);
    return;
  }
  const int hour = engine::ToLocalFields(world().clock().Now()).hour;
  if (hour >= kDayFirstHour && hour <= kDayLastHour) {
    object().SetActive(false);
    return;
  }
  // Reached only when the panel really shows: the daytime return above stores nothing, so a later
  // evening can still show it. Storing now, before any tap, means that leaving the game unanswered
  // uses up the one showing.
  prefs.SetInt(std::string(KEY), 1);
  prefs.Save();
  if (starsMyket) starsMyket->SetActive(isMyket);
  if (starsBazaar) starsBazaar->SetActive(!isMyket);
  stars = isMyket ? starsMyket : starsBazaar;
}

void StarPanel::StarFiller(std::int32_t index) {
  if (index < 1) {
    StartRoutine(ClosePanel());
    return;
  }
  FillStars(index);
  // The stars are filled before this split, so a low rating stays visible during the wait.
  if (index <= 3) {
    StartRoutine(ClosePanel());
    return;
  }
  object().SetActive(false);
  if (isMyket)
    OpenMyketReview();
  else
    OpenBazaarReview();
}

void StarPanel::RemapReferences(const engine::InstantiateMap& map) {
  map.Remap(starsMyket);
  map.Remap(starsBazaar);
  map.Remap(stars);
}

engine::Routine StarPanel::ClosePanel() {
  co_await engine::WaitSeconds(kStarPanelCloseSeconds);
  object().SetActive(false);
}

void StarPanel::FillStars(std::int32_t index) {
  if (!stars) return;
  const int count = stars->childCount();
  if (index > count)
    world().log().Error("StarFiller(" + std::to_string(index) + ") but the row has only " +
                        std::to_string(count) + " stars");
  // Capped at the row's length, as a larger index would ask for children that do not exist.
  const int filled = std::min(index, count);
  // In a row of five with an index of 2, Myket fills children 0 and 1, Cafe Bazaar 4 and 3.
  for (int k = 0; k < filled; ++k) {
    // Myket fills from the first star on, Cafe Bazaar from the last one back.
    engine::Object& star = stars->child(isMyket ? k : count - 1 - k);
    if (auto* image = star.GetComponent<engine::Picture>()) image->sprite = starFillSprite;
  }
}

void StarPanel::OpenMyketReview() {
  OpenReview(MyketReviewIntent(build::kPackageName),
             "Myket Review Error: ", std::string(build::kMyketWebPrefix) + build::kPackageName);
}

void StarPanel::OpenBazaarReview() {
  OpenReview(BazaarReviewIntent(build::kPackageName),
             "Bazaar Review Error: ", std::string(build::kBazaarWebPrefix) + build::kPackageName);
}

void StarPanel::OpenReview(const AndroidIntent& intent, const char* errorPrefix,
                           const std::string& webPage) {
  // A missing launcher and a thrown exception both leave their reason here and reach the web page
  // below; a start that does not throw returns early.
  std::string failure;
  if (IntentLauncher* launcher = world().Service<IntentLauncher>()) {
    try {
      launcher->StartActivity(intent);
      return;
    } catch (const std::exception& error) {
      failure = error.what();
    }
  } else {
    failure = "no intent launcher";
  }
  world().log().Error(errorPrefix + failure);
  OpenWithLinkOpener(world(), webPage);
}

}  // namespace vajeh
