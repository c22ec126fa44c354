/*
 * A stored 1 under KEY hides the panel as it wakes; OpenLink closes first, so following the link
 * also counts as dismissing it.
 */
#include "screens/channel_panel.h"

#include "core/services/link_opener.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "engine/world.h"

namespace vajeh {

void ChannelPanel::Awake() {
  if (world().prefs().GetInt(std::string(KEY), 0) == 1) object().SetActive(false);
}

void ChannelPanel::ClosePanel() {
  world().prefs().SetInt(std::string(KEY), 1);
  world().prefs().Save();
  object().SetActive(false);
}

void ChannelPanel::OpenLink(const std::string& url) {
  ClosePanel();
  OpenWithLinkOpener(world(), url);
}

}  // namespace vajeh
