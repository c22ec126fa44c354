#pragma once
// The game's built-in art: picture keys the scenes put on pictures and the
// renderer draws in code, and the palette's colours the scenes give labels
// and tints (core/palette.h holds the colours themselves).
#include "core/palette.h"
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
inline constexpr const char* kSoundSpeaking = "ui:sound-speaking";  // a speaker while it reads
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
    kFade,       kFill,      kBackground,     kSpinner,        kFocusRing,    kSoundSpeaking};

inline engine::Sprite Builtin(const char* key) { return engine::Sprite{key, key}; }

// The palette's colours as labels and tints carry them.
inline constexpr engine::Color kBackgroundColor = ColorOf(palette::kBackground);
inline constexpr engine::Color kPanelColor = ColorOf(palette::kPanel);
inline constexpr engine::Color kLetterTileColor = ColorOf(palette::kLetterTile);
inline constexpr engine::Color kAnswerSlotColor = ColorOf(palette::kAnswerSlot);
inline constexpr engine::Color kPlacedLetterColor = ColorOf(palette::kPlacedLetter);
inline constexpr engine::Color kAccent = ColorOf(palette::kAccent);
inline constexpr engine::Color kAccentLight = ColorOf(palette::kAccentLight);
inline constexpr engine::Color kHint = ColorOf(palette::kHint);
inline constexpr engine::Color kHintText = ColorOf(palette::kHintText);
inline constexpr engine::Color kText = ColorOf(palette::kText);
inline constexpr engine::Color kTextMuted = ColorOf(palette::kTextMuted);
inline constexpr engine::Color kTextOnAccent = ColorOf(palette::kOnAccent);
inline constexpr engine::Color kRevealed = ColorOf(palette::kRevealed);
inline constexpr engine::Color kCoinGold = ColorOf(palette::kCoinGold);
inline constexpr engine::Color kLockedTile = ColorOf(palette::kLockedTile);
inline constexpr engine::Color kDanger = ColorOf(palette::kDanger);
inline constexpr engine::Color kWhite{1, 1, 1, 1};

}  // namespace vajeh::art
