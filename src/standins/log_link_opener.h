#pragma once
// The link opener of headless runs: there is no browser, so the address is
// written to the log instead ("Open link: <url>").

#include "core/services/link_opener.h"
#include "engine/log.h"

namespace vajeh {

class LogLinkOpener : public LinkOpener {
 public:
  // `log` must outlive the opener.
  explicit LogLinkOpener(engine::Log& log) : log_(log) {}
  void Open(const std::string& url) override;

 private:
  engine::Log& log_;
};

}  // namespace vajeh
