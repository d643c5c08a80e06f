#pragma once
// Decoded pictures: PNG in, 8-bit RGBA out.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Rows top to bottom, four bytes a pixel (red, green, blue, straight alpha).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y) from the top-left; {0,0,0,0} outside the picture.
    uint32_t rgbaAt(int x, int y) const;
    uint8_t alphaAt(int x, int y) const;
};

// Decoding never throws: on failure it returns false and says why.
bool decodePng(const uint8_t* data, size_t size, Image& out, std::string& error);
// `path` is an asset path (resolved against the asset root).
bool loadPngFile(const std::string& path, Image& out, std::string& error);

// Encoding, for screenshots and for tests that make their own pictures.
bool encodePng(const Image& image, std::vector<uint8_t>& out, std::string& error);
// `file` is a plain file path, written as it stands.
bool savePngFile(const Image& image, const std::string& file, std::string& error);

// A picture of one colour, for tests and placeholders.
Image solidImage(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

}  // namespace engine
