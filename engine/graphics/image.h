#pragma once
// Decoded pictures: PNG in, 8-bit RGBA out.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Pixel bytes, left unset when sized: a decoder writes every one of them,
// so nothing is spent writing zeros first.
class PixelBuffer {
public:
    PixelBuffer() = default;
    explicit PixelBuffer(size_t size) { resize(size); }
    PixelBuffer(const PixelBuffer& other) { *this = other; }
    PixelBuffer& operator=(const PixelBuffer& other) {
        if (this != &other) {
            resize(other.size_);
            if (size_) std::memcpy(bytes_.get(), other.bytes_.get(), size_);
        }
        return *this;
    }
    PixelBuffer(PixelBuffer&& other) noexcept { *this = std::move(other); }
    PixelBuffer& operator=(PixelBuffer&& other) noexcept {
        bytes_ = std::move(other.bytes_);
        size_ = other.size_;
        other.size_ = 0;
        return *this;
    }

    // Keeps the bytes that fit; new ones are unset.
    void resize(size_t size) {
        if (size == size_) return;
        std::unique_ptr<uint8_t[]> bytes(size ? new uint8_t[size] : nullptr);
        if (size && size_) std::memcpy(bytes.get(), bytes_.get(), size < size_ ? size : size_);
        bytes_ = std::move(bytes);
        size_ = size;
    }
    void clear() { resize(0); }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    uint8_t* data() { return bytes_.get(); }
    const uint8_t* data() const { return bytes_.get(); }
    uint8_t& operator[](size_t i) { return bytes_[i]; }
    const uint8_t& operator[](size_t i) const { return bytes_[i]; }
    uint8_t* begin() { return data(); }
    uint8_t* end() { return data() + size_; }
    const uint8_t* begin() const { return data(); }
    const uint8_t* end() const { return data() + size_; }

private:
    std::unique_ptr<uint8_t[]> bytes_;
    size_t size_ = 0;
};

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
// or a chunk claiming more bytes than follow it, is refused before anything
// is allocated for it. The stored samples are drawn as they are: 16-bit ones
// rounded to 8 bits, low depths and palettes expanded, grey as RGB, tRNS as
// alpha, with no gamma or colour-space conversion.
bool decodePng(const uint8_t* data, size_t size, Image& out, std::string& error);
// The size a PNG's header declares, after every check decodePng makes before
// it allocates: false, and why, for a file decodePng would refuse for them.
bool readPngSize(const uint8_t* data, size_t size, int& width, int& height, std::string& error);
// The most memory the latest decodePng or readPngSize on the calling thread
// held at once (libpng's and zlib's working memory and the pixels), so tests
// and measurements can count what a file cost without timing anything.
size_t lastPngReadPeakBytes();
// `path` is an asset path (resolved against the asset root).
bool loadPngFile(const std::string& path, Image& out, std::string& error);

// Encoding, for screenshots and for tests that make their own pictures.
bool encodePng(const Image& image, std::vector<uint8_t>& out, std::string& error);
// `file` is a plain file path, written as it stands.
bool savePngFile(const Image& image, const std::string& file, std::string& error);

// A picture of one colour, for tests and placeholders.
Image solidImage(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

}  // namespace engine
