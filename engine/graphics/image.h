#pragma once
// Decoded pictures: PNG in, 8-bit RGBA out.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Leaves new elements uninitialised, so a decoder can size its buffer without
// first writing zeros over every byte it is about to overwrite.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    using std::allocator<T>::allocator;
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

using PixelBuffer = std::vector<uint8_t, UninitialisedAllocator<uint8_t>>;

// Rows top to bottom, four bytes a pixel (red, green, blue, straight alpha).
struct Image {
    int width = 0;
    int height = 0;
    PixelBuffer pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y) from the top-left; {0,0,0,0} outside the picture.
    uint32_t rgbaAt(int x, int y) const;
    uint8_t alphaAt(int x, int y) const;
};

// The most pixels one picture may have (4096 x 4096, 64 MB decoded; the
// widest floor pictures stay far below it): a larger claim is refused before
// anything is allocated.
constexpr uint64_t kMaxPicturePixels = 4096ull * 4096ull;

// Decoding never throws: on failure it returns false and says why. A picture
// whose declared size the file cannot hold, or that exceeds the limit above,
// is refused before its pixels are allocated.
bool decodePng(const uint8_t* data, size_t size, Image& out, std::string& error);
// The size a PNG's header declares, after every check decodePng makes before
// it allocates: false, and why, for a file decodePng would refuse for them.
bool readPngSize(const uint8_t* data, size_t size, int& width, int& height, std::string& error);
// `path` is an asset path (resolved against the asset root).
bool loadPngFile(const std::string& path, Image& out, std::string& error);

// Encoding, for screenshots and for tests that make their own pictures.
bool encodePng(const Image& image, std::vector<uint8_t>& out, std::string& error);
// `file` is a plain file path, written as it stands.
bool savePngFile(const Image& image, const std::string& file, std::string& error);

// A picture of one colour, for tests and placeholders.
Image solidImage(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

}  // namespace engine
