#pragma once
// PNG files as pixel images: the level pictures read for drawing, and
// screenshots written out.
#include <filesystem>
#include <string>

#include "render/pixel_image.h"

namespace vajeh::render {

// The picture as straight-alpha RGBA; empty, with `error` set, when the file
// cannot be read or is not a PNG.
PixelImage ReadPng(const std::filesystem::path& path, std::string& error);

// False, with `error` set, when the file cannot be written.
bool WritePng(const PixelImage& image, const std::filesystem::path& path, std::string& error);

}  // namespace vajeh::render
