#pragma once
// The game's colours, written once (content/palette.md is their reference):
// the scenes' label and tint colours in core/art.h are taken from here, and
// the drawing paints the built-in art in one of the two palettes below.
#include "core/rgba.h"

namespace vajeh {

// Every colour the art is painted in, as one set: the game's own palette,
// its dark one (the device's dark mode, or the player's choice), or the
// high-contrast one a player can choose in the settings.
struct ArtPalette {
  Rgba background, backgroundDeep, panel, panelBorder, overlay;
  Rgba letterTile, letterTileEdge, answerSlot, answerSlotBorder, placedLetter;
  Rgba accent, accentDark, accentLight, hint, hintDark;
  Rgba text, textMuted, onAccent, hintText, revealed;
  Rgba coinGold, coinRim, coinShine, lock, lockedTile;
  Rgba star, starEdge, starEmpty, disabled, danger, dangerDark;
};

namespace palette {

inline constexpr Rgba kBackground = Rgba::Hex(0xF5EEDC);
inline constexpr Rgba kBackgroundDeep = Rgba::Hex(0xEADFC6);
inline constexpr Rgba kPanel = Rgba::Hex(0xFFFBF2);
inline constexpr Rgba kPanelBorder = Rgba::Hex(0xD9C7A3);
inline constexpr Rgba kOverlay = Rgba::Hex(0x2E2A24, 180);
inline constexpr Rgba kLetterTile = Rgba::Hex(0xFFFFFF);
inline constexpr Rgba kLetterTileEdge = Rgba::Hex(0xCDB88F);
inline constexpr Rgba kAnswerSlot = Rgba::Hex(0xE6DAC1);
inline constexpr Rgba kAnswerSlotBorder = Rgba::Hex(0xC9B58E);
inline constexpr Rgba kPlacedLetter = Rgba::Hex(0xFFF6DF);
inline constexpr Rgba kAccent = Rgba::Hex(0x167F8C);
inline constexpr Rgba kAccentDark = Rgba::Hex(0x0F5F69);
inline constexpr Rgba kAccentLight = Rgba::Hex(0xCDEDEF);
inline constexpr Rgba kHint = Rgba::Hex(0xF08A24);
inline constexpr Rgba kHintDark = Rgba::Hex(0xB9620F);
inline constexpr Rgba kText = Rgba::Hex(0x2E2A24);
inline constexpr Rgba kTextMuted = Rgba::Hex(0x6B6152);
inline constexpr Rgba kOnAccent = Rgba::Hex(0xFFFFFF);
// Saffron dark enough for text on the cream panels (5.8:1).
inline constexpr Rgba kHintText = Rgba::Hex(0x9A4F0A);
inline constexpr Rgba kRevealed = Rgba::Hex(0x006400);
inline constexpr Rgba kCoinGold = Rgba::Hex(0xF5B700);
inline constexpr Rgba kCoinRim = Rgba::Hex(0xC98B00);
inline constexpr Rgba kCoinShine = Rgba::Hex(0xFFE27A);
inline constexpr Rgba kLock = Rgba::Hex(0x8A8174);
inline constexpr Rgba kLockedTile = Rgba::Hex(0xD8CFBD);
inline constexpr Rgba kStar = Rgba::Hex(0xFFC93C);
inline constexpr Rgba kStarEdge = Rgba::Hex(0xD99A00);
inline constexpr Rgba kStarEmpty = Rgba::Hex(0xD6CCB8);
inline constexpr Rgba kDisabled = Rgba::Hex(0xBDB3A2);
inline constexpr Rgba kDanger = Rgba::Hex(0xC8553D);
inline constexpr Rgba kDangerDark = Rgba::Hex(0x9A3D2A);

inline constexpr ArtPalette kStandardPalette{
    .background = kBackground,
    .backgroundDeep = kBackgroundDeep,
    .panel = kPanel,
    .panelBorder = kPanelBorder,
    .overlay = kOverlay,
    .letterTile = kLetterTile,
    .letterTileEdge = kLetterTileEdge,
    .answerSlot = kAnswerSlot,
    .answerSlotBorder = kAnswerSlotBorder,
    .placedLetter = kPlacedLetter,
    .accent = kAccent,
    .accentDark = kAccentDark,
    .accentLight = kAccentLight,
    .hint = kHint,
    .hintDark = kHintDark,
    .text = kText,
    .textMuted = kTextMuted,
    .onAccent = kOnAccent,
    .hintText = kHintText,
    .revealed = kRevealed,
    .coinGold = kCoinGold,
    .coinRim = kCoinRim,
    .coinShine = kCoinShine,
    .lock = kLock,
    .lockedTile = kLockedTile,
    .star = kStar,
    .starEdge = kStarEdge,
    .starEmpty = kStarEmpty,
    .disabled = kDisabled,
    .danger = kDanger,
    .dangerDark = kDangerDark,
};

// Black on white, dark buttons under white captions, black outlines on
// every tile and panel, a near-black dimming behind panels.
inline constexpr ArtPalette kHighContrastPalette{
    .background = Rgba::Hex(0xFFFFFF),
    .backgroundDeep = Rgba::Hex(0xEDEDED),
    .panel = Rgba::Hex(0xFFFFFF),
    .panelBorder = Rgba::Hex(0x000000),
    .overlay = Rgba::Hex(0x000000, 215),
    .letterTile = Rgba::Hex(0xFFFFFF),
    .letterTileEdge = Rgba::Hex(0x000000),
    .answerSlot = Rgba::Hex(0xDCDCDC),
    .answerSlotBorder = Rgba::Hex(0x000000),
    .placedLetter = Rgba::Hex(0xFFF0A8),
    .accent = Rgba::Hex(0x00474F),
    .accentDark = Rgba::Hex(0x000000),
    .accentLight = Rgba::Hex(0xD4F4F7),
    .hint = Rgba::Hex(0xFFB13B),
    .hintDark = Rgba::Hex(0x000000),
    .text = Rgba::Hex(0x000000),
    .textMuted = Rgba::Hex(0x1F1F1F),
    .onAccent = Rgba::Hex(0xFFFFFF),
    .hintText = Rgba::Hex(0x000000),
    .revealed = Rgba::Hex(0x005200),
    .coinGold = Rgba::Hex(0xF5B700),
    .coinRim = Rgba::Hex(0x000000),
    .coinShine = Rgba::Hex(0xFFE27A),
    .lock = Rgba::Hex(0x1F1F1F),
    .lockedTile = Rgba::Hex(0xC4C4C4),
    .star = Rgba::Hex(0xFFC93C),
    .starEdge = Rgba::Hex(0x000000),
    .starEmpty = Rgba::Hex(0xC4C4C4),
    .disabled = Rgba::Hex(0x6B6B6B),
    .danger = Rgba::Hex(0x9E1B0A),
    .dangerDark = Rgba::Hex(0x000000),
};

// The game's colours by night: warm dark paper and panels under light
// text, the same turquoise buttons under white captions, a deeper saffron
// for the hints under the light mark, and the pictures' tiles dimmed.
inline constexpr ArtPalette kDarkPalette{
    .background = Rgba::Hex(0x1F1C18),
    .backgroundDeep = Rgba::Hex(0x161411),
    .panel = Rgba::Hex(0x2B2722),
    .panelBorder = Rgba::Hex(0x4D453A),
    .overlay = Rgba::Hex(0x000000, 190),
    .letterTile = Rgba::Hex(0x3A342D),
    .letterTileEdge = Rgba::Hex(0x1A1713),
    .answerSlot = Rgba::Hex(0x2A2520),
    .answerSlotBorder = Rgba::Hex(0x5A5043),
    .placedLetter = Rgba::Hex(0x4A4135),
    .accent = Rgba::Hex(0x167F8C),
    .accentDark = Rgba::Hex(0x0B4A52),
    .accentLight = Rgba::Hex(0x23474C),
    .hint = Rgba::Hex(0xA4520A),
    .hintDark = Rgba::Hex(0x6E3706),
    .text = Rgba::Hex(0xF3ECDD),
    .textMuted = Rgba::Hex(0xC9BEA9),
    .onAccent = Rgba::Hex(0xFFFFFF),
    .hintText = Rgba::Hex(0xF4B26A),
    .revealed = Rgba::Hex(0x8FD18F),
    .coinGold = Rgba::Hex(0xF5B700),
    .coinRim = Rgba::Hex(0xC98B00),
    .coinShine = Rgba::Hex(0xFFE27A),
    .lock = Rgba::Hex(0xA89C8A),
    .lockedTile = Rgba::Hex(0x3A342D),
    .star = Rgba::Hex(0xFFC93C),
    .starEdge = Rgba::Hex(0xD99A00),
    .starEmpty = Rgba::Hex(0x5A5043),
    .disabled = Rgba::Hex(0x5E564B),
    .danger = Rgba::Hex(0xE0735B),
    .dangerDark = Rgba::Hex(0x9A3D2A),
};

}  // namespace palette
}  // namespace vajeh
