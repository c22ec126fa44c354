#pragma once
// Reading a PNG file through, for the pack checker: does it decode, and how
// big is it.

#include <filesystem>
#include <optional>
#include <string>

namespace vajeh {

struct PngSize {
  int width = 0;
  int height = 0;
};

// Decodes the whole file (every row, so a cut or damaged file is caught, not
// just its header). Nothing, with the decoder's reason in `error`, when the
// file is not a PNG that decodes or is larger than kMaxPngSide on a side.
std::optional<PngSize> DecodePngFile(const std::filesystem::path& file, std::string& error);

// Pictures larger than this on a side are refused before their pixels are
// read; no picture of the game comes near it.
inline constexpr int kMaxPngSide = 4096;

// The size a PNG file's header gives, read without its pixels (whatever it
// is). Nothing, with the reason in `error`, when there is no PNG header.
std::optional<PngSize> ReadPngSize(const std::filesystem::path& file, std::string& error);

// The reason a picture of this size is refused, or nothing.
std::optional<std::string> PngSizeRefused(unsigned width, unsigned height);

}  // namespace vajeh
