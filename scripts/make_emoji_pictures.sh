#!/usr/bin/env bash
# Makes content/emoji again from Noto Color Emoji (Debian's
# fonts-noto-color-emoji): a picture of every emoji the game's sources and
# level pack use, and none other (tools/emoji_pictures.cpp). Run it after
# adding an emoji to a text; the test EmojiPictures.MatchTheTexts says when.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target emoji-pictures >/dev/null
exec build/release/tools/emoji-pictures content/emoji src content
