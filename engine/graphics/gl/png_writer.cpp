/*
 * Turns a block of 32-bit pixels into a PNG on disk. writePng checks the input, opens the file and
 * builds a table of row pointers into the caller's pixels, which writeRows hands to libpng; no
 * pixel is copied on this side. Failures come back as false, and writePng logs each one with the
 * path.
 */
#include "engine/graphics/gl/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "engine/base/log.h"

namespace engine::gl {

namespace {

struct File {
    std::FILE* f = nullptr;
    ~File() { if (f) std::fclose(f); }
};

// libpng reports errors through longjmp; this is the one place it can land.
bool writeRows(std::FILE* f, int width, int height, const std::vector<png_bytep>& rows, bool withAlpha) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Must come before the first call that can fail. Both pointers are set by now and don't change
    // later, so they are still valid to destroy after a jump back here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    if (!withAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);  // drop the 4th byte on write
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePng(const std::string& path, int width, int height, const uint8_t* rgba, bool withAlpha) {
    if (width <= 0 || height <= 0 || !rgba) {
        engine::log("cannot write %s: empty picture", path.c_str());
        return false;
    }
    File file;
    file.f = std::fopen(path.c_str(), "wb");
    if (!file.f) {
        engine::log("cannot write %s: cannot open the file", path.c_str());
        return false;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    // The offset is computed in size_t, so a large picture can't overflow int: at width 100, row 2
    // starts at byte 800.
    for (int y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(rgba + static_cast<size_t>(y) * width * 4);
    if (!writeRows(file.f, width, height, rows, withAlpha)) {
        engine::log("cannot write %s: PNG encoding failed", path.c_str());
        return false;
    }
    // Encoded bytes may still sit in the stdio buffer, so a full disk can first show up here.
    if (std::fflush(file.f) != 0) {
        engine::log("cannot write %s: disk error", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine::gl
