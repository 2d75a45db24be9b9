// outfit-arena-icon SIZE FILE: paints the game's icon at SIZE x SIZE pixels into a PNG file.
// The build runs it for the sizes the desktop's icon theme is given.

#include "frontend/image/AppIcon.h"
#include "frontend/image/PngWriter.h"

#include <charconv>
#include <cstring>
#include <iostream>
#include <stdexcept>

int main(int argc, char** argv) {
    int size = 0;
    if (argc != 3 || std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), size).ec != std::errc() ||
        size < 16 || size > 1024) {
        std::cerr << "usage: outfit-arena-icon SIZE FILE (SIZE from 16 to 1024 pixels)\n";
        return 2;
    }
    try {
        frontend::PngWriter::Write(frontend::AppIcon::Paint(size), argv[2]);
    } catch (const std::runtime_error& error) {
        std::cerr << "outfit-arena-icon: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
