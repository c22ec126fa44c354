#pragma once
// The game's built-in art: picture keys the scenes put on pictures and the
// renderer draws in code, and the palette they are drawn in
// (content/palette.md is the reference for the colours).
#include "engine/math.h"
#include "engine/sprite.h"

namespace vajeh::art {

// Shapes drawn in code. A Picture's tint multiplies the shape's own colours.
inline constexpr const char* kPanel = "ui:panel";             // rounded panel with outline
inline constexpr const char* kOverlay = "ui:overlay";         // full-screen dimming
inline constexpr const char* kLetterTile = "ui:tile";         // a letter button
inline constexpr const char* kAnswerSlot = "ui:slot";         // an empty answer slot
inline constexpr const char* kPlacedLetter = "ui:placed";     // a slot holding a letter
inline constexpr const char* kButton = "ui:button";           // accent button
inline constexpr const char* kHintButton = "ui:hint-button";  // saffron round button
inline constexpr const char* kCoin = "ui:coin";
inline constexpr const char* kLock = "ui:lock";  // locked level tile
inline constexpr const char* kStarEmpty = "ui:star-empty";
inline constexpr const char* kStarFilled = "ui:star-filled";
inline constexpr const char* kHintRemove = "ui:hint-remove";
inline constexpr const char* kHintReveal = "ui:hint-reveal";
inline constexpr const char* kHintAll = "ui:hint-all";
inline constexpr const char* kHintRemoveFree = "ui:hint-remove-free";
inline constexpr const char* kHintRevealFree = "ui:hint-reveal-free";
inline constexpr const char* kHintAllFree = "ui:hint-all-free";
inline constexpr const char* kDot = "ui:dot";
inline constexpr const char* kArrowNext = "ui:arrow-next";
inline constexpr const char* kArrowPrev = "ui:arrow-prev";
inline constexpr const char* kBack = "ui:back";
inline constexpr const char* kClose = "ui:close";
inline constexpr const char* kSoundOn = "ui:sound-on";
inline constexpr const char* kSoundOff = "ui:sound-off";
inline constexpr const char* kToggleOn = "ui:toggle-on";
inline constexpr const char* kToggleOff = "ui:toggle-off";
inline constexpr const char* kFreeCoin = "ui:free-coin";
inline constexpr const char* kFreeCoinLock = "ui:free-coin-lock";
inline constexpr const char* kSettings = "ui:settings";
inline constexpr const char* kLevelTile = "ui:level-tile";   // unlocked level tile frame
inline constexpr const char* kFade = "ui:fade";              // scene transition curtain
inline constexpr const char* kFill = "ui:fill";              // plain white: its tint alone
inline constexpr const char* kBackground = "ui:background";  // screen gradient
inline constexpr const char* kSpinner = "ui:spinner";        // loading indicator
inline constexpr const char* kFocusRing = "ui:focus-ring";   // around the keyboard's button

// Every key above; the renderer paints each of them.
inline constexpr const char* kAllKeys[] = {
    kPanel,      kOverlay,   kLetterTile,     kAnswerSlot,     kPlacedLetter, kButton,
    kHintButton, kCoin,      kLock,           kStarEmpty,      kStarFilled,   kHintRemove,
    kHintReveal, kHintAll,   kHintRemoveFree, kHintRevealFree, kHintAllFree,  kDot,
    kArrowNext,  kArrowPrev, kBack,           kClose,          kSoundOn,      kSoundOff,
    kToggleOn,   kToggleOff, kFreeCoin,       kFreeCoinLock,   kSettings,     kLevelTile,
    kFade,       kFill,      kBackground,     kSpinner,        kFocusRing};

inline engine::Sprite Builtin(const char* key) { return engine::Sprite{key, key}; }

// The palette.
inline const engine::Color kBackgroundColor = engine::Color::Rgb255(245, 238, 220);
inline const engine::Color kPanelColor = engine::Color::Rgb255(255, 251, 242);
inline const engine::Color kLetterTileColor = engine::Color::Rgb255(255, 255, 255);
inline const engine::Color kAnswerSlotColor = engine::Color::Rgb255(230, 218, 193);
inline const engine::Color kPlacedLetterColor = engine::Color::Rgb255(255, 246, 223);
inline const engine::Color kAccent = engine::Color::Rgb255(22, 127, 140);
inline const engine::Color kAccentLight = engine::Color::Rgb255(205, 237, 239);
inline const engine::Color kHint = engine::Color::Rgb255(240, 138, 36);
// Saffron dark enough for text on the cream panels (5.8:1).
inline const engine::Color kHintText = engine::Color::Rgb255(154, 79, 10);
inline const engine::Color kText = engine::Color::Rgb255(46, 42, 36);
inline const engine::Color kTextMuted = engine::Color::Rgb255(107, 97, 82);
inline const engine::Color kTextOnAccent = engine::Color::Rgb255(255, 255, 255);
inline const engine::Color kRevealed{0, 100 / 255.0f, 0, 1};
inline const engine::Color kCoinGold = engine::Color::Rgb255(245, 183, 0);
inline const engine::Color kLockedTile = engine::Color::Rgb255(216, 207, 189);
inline const engine::Color kDanger = engine::Color::Rgb255(200, 85, 61);
inline const engine::Color kWhite{1, 1, 1, 1};

}  // namespace vajeh::art
