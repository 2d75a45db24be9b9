#pragma once
// Writes a picture as an 8-bit RGBA PNG (libpng). Throws std::runtime_error naming the file.

#include "frontend/image/ImageRgba.h"

#include <filesystem>

namespace frontend {

class PngWriter {
public:
    static void Write(const ImageRgba& image, const std::filesystem::path& file);
};

} // namespace frontend
