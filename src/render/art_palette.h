#pragma once
// The palette of content/palette.md as the art painter needs it: the shades
// core/art.h does not carry (edges, outlines, rims) alongside the main ones.
#include "render/pixel_image.h"

namespace vajeh::render::palette {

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

// Every colour the art is painted in, as one set: the game's own palette
// above, or the high-contrast one a player can choose in the settings.
struct ArtPalette {
  Rgba background, backgroundDeep, panel, panelBorder, overlay;
  Rgba letterTile, letterTileEdge, answerSlot, answerSlotBorder, placedLetter;
  Rgba accent, accentDark, accentLight, hint, hintDark;
  Rgba text, textMuted, onAccent;
  Rgba coinGold, coinRim, coinShine, lock, lockedTile;
  Rgba star, starEdge, starEmpty, disabled, danger, dangerDark;
};

inline constexpr ArtPalette kStandardPalette{
    kBackground,       kBackgroundDeep, kPanel,          kPanelBorder,
    kOverlay,          kLetterTile,     kLetterTileEdge, kAnswerSlot,
    kAnswerSlotBorder, kPlacedLetter,   kAccent,         kAccentDark,
    kAccentLight,      kHint,           kHintDark,       kText,
    kTextMuted,        kOnAccent,       kCoinGold,       kCoinRim,
    kCoinShine,        kLock,           kLockedTile,     kStar,
    kStarEdge,         kStarEmpty,      kDisabled,       kDanger,
    kDangerDark};

// Black on white, dark buttons under white captions, black outlines on
// every tile and panel, a near-black dimming behind panels.
inline constexpr ArtPalette kHighContrastPalette{
    Rgba::Hex(0xFFFFFF),      Rgba::Hex(0xEDEDED), Rgba::Hex(0xFFFFFF), Rgba::Hex(0x000000),
    Rgba::Hex(0x000000, 215), Rgba::Hex(0xFFFFFF), Rgba::Hex(0x000000), Rgba::Hex(0xDCDCDC),
    Rgba::Hex(0x000000),      Rgba::Hex(0xFFF0A8), Rgba::Hex(0x00474F), Rgba::Hex(0x000000),
    Rgba::Hex(0xD4F4F7),      Rgba::Hex(0xFFB13B), Rgba::Hex(0x000000), Rgba::Hex(0x000000),
    Rgba::Hex(0x1F1F1F),      Rgba::Hex(0xFFFFFF), Rgba::Hex(0xF5B700), Rgba::Hex(0x000000),
    Rgba::Hex(0xFFE27A),      Rgba::Hex(0x1F1F1F), Rgba::Hex(0xC4C4C4), Rgba::Hex(0xFFC93C),
    Rgba::Hex(0x000000),      Rgba::Hex(0xC4C4C4), Rgba::Hex(0x6B6B6B), Rgba::Hex(0x9E1B0A),
    Rgba::Hex(0x000000)};

}  // namespace vajeh::render::palette

namespace vajeh::render {
using palette::ArtPalette;
}  // namespace vajeh::render
