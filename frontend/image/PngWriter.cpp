/*
 * Encodes a picture with libpng into a file opened for binary writing. Failures at opening,
 * set-up, encoding or in the stream become exceptions carrying the path, and the file handle
 * closes itself on each way out.
 */
#include "frontend/image/PngWriter.h"

#include <cstdio>
#include <memory>
#include <png.h>
#include <stdexcept>
#include <vector>

namespace frontend {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

void PngWriter::Write(const ImageRgba& image, const std::filesystem::path& file) {
    const auto fail = [&](const std::string& why) {
        return std::runtime_error("cannot write " + file.string() + ": " + why);
    };
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) {
        throw fail("the file does not open");
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // info is also null when png could not be created, so one check covers both.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw fail("out of memory");
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        // Pointers into the picture, not copies, top row first as PNG stores them. The cast is
        // there because libpng's row type is not const.
        rows[static_cast<std::size_t>(y)] =
            const_cast<png_bytep>(image.pixels.data() + static_cast<std::size_t>(y) * image.width * 4);
    }
    // libpng reports errors by jumping back here with a nonzero value. `rows` is built before this
    // point so that the jump does not cross its construction.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw fail("the encoder failed");
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The stream's error flag stays set once raised, so one check here covers the writes made so
    // far.
    if (std::ferror(out.get())) {
        throw fail("the disk refused the data");
    }
}

} // namespace frontend
