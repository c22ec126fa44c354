#pragma once
// PNG files as pixel images: the level pictures read for drawing, and
// screenshots written out.
#include <filesystem>
#include <string>
#include <string_view>

#include "render/pixel_image.h"

namespace vajeh::render {

// The picture as straight-alpha RGBA; empty, with `error` set, when the file
// cannot be read, is not a PNG, or is larger than kMaxPngSide (core/
// png_file.h) on a side. The size is checked on the header, before any
// pixel memory is taken: a small file may claim any size.
PixelImage ReadPng(const std::filesystem::path& path, std::string& error);
// The same for the bytes of a PNG file.
PixelImage DecodePng(std::string_view bytes, std::string& error);

// False, with `error` set, when the file cannot be written.
bool WritePng(const PixelImage& image, const std::filesystem::path& path, std::string& error);

}  // namespace vajeh::render
