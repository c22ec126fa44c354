#pragma once
// The game's real fonts, loaded once for the text engine's tests. Tests skip
// (never pass) when the fonts are not installed.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "text/font_set.h"

namespace vajeh::text::testing {

class TextFontsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (fonts_ || !error_.empty()) return;
    try {
      fonts_ = std::make_unique<FontSet>(FontPaths::Default(VAJEH_SOURCE_DIR));
    } catch (const FontLoadError& e) {
      error_ = e.what();
    }
  }

  void SetUp() override {
    if (!fonts_) GTEST_SKIP() << "fonts not available: " << error_;
  }

  void RequireEmojiFont() {
    if (fonts_->EmojiFace() < 0)
      GTEST_SKIP() << "Noto Color Emoji not installed (fonts-noto-color-emoji)";
  }

  FontSet& Fonts() { return *fonts_; }

 private:
  static inline std::unique_ptr<FontSet> fonts_;
  static inline std::string error_;
};

}  // namespace vajeh::text::testing
