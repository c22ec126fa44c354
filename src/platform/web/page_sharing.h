#pragma once
// Sharing from the page: the browser's share sheet (the Web Share API) with
// the text and the page's address, or, where the browser has none, the two
// copied to the clipboard with a line on the page saying so.
#include "core/services/sharing.h"

namespace vajeh::web {

class PageSharing : public Sharing {
 public:
  void Share(const std::string& text) override;
};

}  // namespace vajeh::web
