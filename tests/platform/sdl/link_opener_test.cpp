#include "platform/sdl/link_opener.h"

#include <gtest/gtest.h>

#include <string>

namespace vajeh {
namespace {

std::string handedOver;
int Accepts(const char* url) {
  handedOver = url;
  return 0;
}
int Refuses(const char*) { return -1; }

// The desktop cannot see whether a browser came up, so the log must name
// every address the player asked for, whatever the handler says.
TEST(SdlLinkOpener, LogsTheAddressThenHandsItOnAndLogsARefusal) {
  engine::Log log;
  handedOver.clear();
  sdl::SdlLinkOpener(log, &Accepts).Open("https://cafebazaar.ir/app/ir.vajeh.game");
  EXPECT_EQ(handedOver, "https://cafebazaar.ir/app/ir.vajeh.game");
  EXPECT_TRUE(log.Contains("Open link: https://cafebazaar.ir/app/ir.vajeh.game"));
  EXPECT_EQ(log.Lines().size(), 1u);

  engine::Log refused;
  sdl::SdlLinkOpener(refused, &Refuses).Open("https://t.me/vajeh");
  ASSERT_EQ(refused.Lines().size(), 2u);
  EXPECT_EQ(refused.Lines()[0].text, "Open link: https://t.me/vajeh");
  EXPECT_EQ(refused.Lines()[1].level, engine::LogLevel::Error);
  EXPECT_EQ(refused.Lines()[1].text.rfind("Could not open https://t.me/vajeh", 0), 0u);
}

}  // namespace
}  // namespace vajeh
