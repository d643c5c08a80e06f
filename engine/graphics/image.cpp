#include "engine/graphics/image.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/base/asset_root.h"

namespace engine {

namespace {
// No side may be longer than this, however few pixels the picture has.
constexpr uint32_t kMaxSide = 16384;

// Deflate packs at most 258 repeated bytes into two bits, so a stream can
// never be smaller than 1/1032 of what it unpacks to.
constexpr uint64_t kDeflateMaxRatio = 1032;

// Whether a file of `size` bytes can hold the pixels its header declares: the
// header's bit depth and colour type give the fewest bytes the pixel data can
// unpack to, and no deflate stream unpacks further than kDeflateMaxRatio.
bool fileCanHold(const uint8_t* data, size_t size, uint64_t width, uint64_t height) {
    // Signature (8), IHDR length and type (8), width, height, depth, colour type.
    if (size < 26) return false;
    const uint64_t depth = data[24];
    uint64_t channels = 1;
    switch (data[25]) {
        case 2: channels = 3; break;  // RGB
        case 4: channels = 2; break;  // grey and alpha
        case 6: channels = 4; break;  // RGBA
        default: break;               // grey, palette
    }
    const uint64_t unpacked = (width * height * depth * channels + 7) / 8;
    return static_cast<uint64_t>(size) * kDeflateMaxRatio >= unpacked;
}
}  // namespace

uint32_t Image::rgbaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

uint8_t Image::alphaAt(int x, int y) const { return static_cast<uint8_t>(rgbaAt(x, y) & 0xff); }

namespace {

// The header and what it promises, checked before anything is allocated.
// The simplified libpng interface reports errors through the struct rather
// than by longjmp, which keeps C++ objects out of harm's way.
bool beginRead(png_image& img, const uint8_t* data, size_t size, std::string& error) {
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, data, size)) {
        error = img.message[0] ? img.message : "not a PNG picture";
        png_image_free(&img);
        return false;
    }
    if (img.width == 0 || img.height == 0 || img.width > kMaxSide || img.height > kMaxSide ||
        uint64_t(img.width) * img.height > kMaxPicturePixels) {
        error = "picture size out of range (" + std::to_string(img.width) + " x " + std::to_string(img.height) + ")";
        png_image_free(&img);
        return false;
    }
    if (!fileCanHold(data, size, img.width, img.height)) {
        error = "file too short for a " + std::to_string(img.width) + " x " + std::to_string(img.height) + " picture";
        png_image_free(&img);
        return false;
    }
    return true;
}

}  // namespace

bool readPngSize(const uint8_t* data, size_t size, int& width, int& height, std::string& error) {
    png_image img;
    if (!beginRead(img, data, size, error)) return false;
    width = static_cast<int>(img.width);
    height = static_cast<int>(img.height);
    png_image_free(&img);
    return true;
}

bool decodePng(const uint8_t* data, size_t size, Image& out, std::string& error) {
    out = Image();
    png_image img;
    if (!beginRead(img, data, size, error)) return false;
    img.format = PNG_FORMAT_RGBA;
    PixelBuffer pixels(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, pixels.data(), 0, nullptr)) {
        error = img.message[0] ? img.message : "broken PNG picture";
        png_image_free(&img);
        return false;
    }
    out.width = static_cast<int>(img.width);
    out.height = static_cast<int>(img.height);
    out.pixels = std::move(pixels);
    return true;
}

bool loadPngFile(const std::string& path, Image& out, std::string& error) {
    std::string bytes;
    if (!readAssetFile(path, bytes, error)) {
        out = Image();
        return false;
    }
    return decodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out, error);
}

bool encodePng(const Image& image, std::vector<uint8_t>& out, std::string& error) {
    out.clear();
    if (image.empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
        error = "empty or inconsistent picture";
        return false;
    }
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(image.width);
    img.height = static_cast<png_uint_32>(image.height);
    img.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&img, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) {
        error = img.message[0] ? img.message : "cannot encode PNG";
        png_image_free(&img);
        return false;
    }
    out.resize(size);
    if (!png_image_write_to_memory(&img, out.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        error = img.message[0] ? img.message : "cannot encode PNG";
        png_image_free(&img);
        out.clear();
        return false;
    }
    out.resize(size);
    return true;
}

bool savePngFile(const Image& image, const std::string& file, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!encodePng(image, bytes, error)) return false;
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) error = "write error";
    return ok;
}

Image solidImage(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Image img;
    if (width <= 0 || height <= 0) return img;
    img.width = width;
    img.height = height;
    img.pixels.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < img.pixels.size(); i += 4) {
        img.pixels[i] = r;
        img.pixels[i + 1] = g;
        img.pixels[i + 2] = b;
        img.pixels[i + 3] = a;
    }
    return img;
}

}  // namespace engine
