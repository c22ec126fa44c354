#pragma once
// The panel that invites the player to the makers' channel. It shows on every
// visit of its scene until the player closes it or follows its link.

#include <string>
#include <string_view>

#include "core/pref_keys.h"
#include "engine/component.h"

namespace vajeh {

class ChannelPanel : public engine::Cloneable<ChannelPanel, engine::Behaviour> {
 public:
  static constexpr std::string_view KEY = kChannelPanelShown;

  // Hides the panel when "ChannelPanelShown" is 1.
  void Awake() override;
  // Stores 1 under "ChannelPanelShown", saves, hides the panel.
  void ClosePanel();
  // ClosePanel, then hands `url` to the link opener.
  void OpenLink(const std::string& url);
};

}  // namespace vajeh
