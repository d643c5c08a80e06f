#include "engine/graphics/image.h"

#include <png.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/asset_root.h"

namespace engine {

namespace {
// No side may be longer than this, however few pixels the picture has.
constexpr uint32_t kMaxSide = 16384;

// What libpng and zlib may hold at once while reading one picture, apart from
// its pixels: the widest row allowed needs well under a megabyte.
constexpr size_t kMaxReaderBytes = 4u << 20;

// Deflate packs at most 258 repeated bytes into two bits, so a stream can
// never be smaller than 1/1032 of what it unpacks to.
constexpr uint64_t kDeflateMaxRatio = 1032;

uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Whether a file of `size` bytes can hold the pixels its header declares: the
// header's bit depth and colour type give the fewest bytes the pixel data can
// unpack to, and no deflate stream unpacks further than kDeflateMaxRatio.
bool fileCanHold(const uint8_t* data, size_t size, uint64_t width, uint64_t height) {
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

std::string chunkName(const uint8_t* type) {
    std::string name(reinterpret_cast<const char*>(type), 4);
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return "a";
    return name;
}

// Every chunk up to IEND must fit in the file: libpng sizes a chunk's buffer
// from its declared length before it finds the data missing, so a few dozen
// bytes claiming 2 GiB of text would otherwise cost that much memory.
bool chunksFitFile(const uint8_t* data, size_t size, std::string& error) {
    size_t at = 8;
    while (at < size) {
        if (size - at < 12) {
            error = "file ends inside a chunk header";
            return false;
        }
        const uint32_t length = bigEndian32(data + at);
        if (length > size - at - 12) {
            error = chunkName(data + at + 4) + " chunk claims " + std::to_string(length) + " bytes but only " +
                    std::to_string(size - at - 12) + " follow";
            return false;
        }
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) break;
        at += 12 + size_t(length);
    }
    return true;
}

// The checks a file's bytes allow before libpng is asked anything.
bool checkFile(const uint8_t* data, size_t size, std::string& error) {
    // Signature (8), then IHDR: its length (13), type, width, height, depth,
    // colour type, three method bytes and its CRC.
    static const uint8_t kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (size < 33 || std::memcmp(data, kStart, sizeof kStart) != 0) {
        error = "not a PNG picture";
        return false;
    }
    const uint32_t width = bigEndian32(data + 16), height = bigEndian32(data + 20);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
        uint64_t(width) * height > kMaxPicturePixels) {
        error = "picture size out of range (" + std::to_string(width) + " x " + std::to_string(height) + ")";
        return false;
    }
    if (!fileCanHold(data, size, width, height)) {
        error = "file too short for a " + std::to_string(width) + " x " + std::to_string(height) + " picture";
        return false;
    }
    return chunksFitFile(data, size, error);
}

thread_local size_t t_lastReadPeak = 0;

// One read of a PNG file in memory through libpng. libpng reports errors by
// longjmp: every call that can fail is made from a function that arms it
// first and holds no object with a destructor, so nothing is skipped when it
// jumps; what must be released lives here and goes with the reader.
class PngReader {
public:
    PngReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    ~PngReader() {
        if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
        t_lastReadPeak = peak_;
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // The header and every check made before the pixels are allocated.
    bool readHeader(int& width, int& height, std::string& error) {
        if (!checkFile(data_, size_, error)) return false;
        png_ = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, this, onError, onWarning, this, take, give);
        if (png_) info_ = png_create_info_struct(png_);
        if (!png_ || !info_) {
            error = "out of memory";
            return false;
        }
        if (!readInfo()) return fail(error);
        width = static_cast<int>(png_get_image_width(png_, info_));
        height = static_cast<int>(png_get_image_height(png_, info_));
        return true;
    }

    // The pixels, as 8-bit RGBA rows top to bottom.
    bool readPixels(int width, int height, PixelBuffer& pixels, std::string& error) {
        const size_t stride = static_cast<size_t>(width) * 4;
        if (!setTransforms(stride)) return fail(error);
        pixels.resize(stride * height);
        held_ += pixels.size();
        peak_ = held_ > peak_ ? held_ : peak_;
        const bool ok = readRows(pixels.data(), stride, height);
        held_ -= pixels.size();
        return ok || fail(error);
    }

private:
    bool readInfo() {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_set_read_fn(png_, this, readBytes);
        png_set_user_limits(png_, kMaxSide, kMaxSide);
        png_set_chunk_malloc_max(png_, kMaxReaderBytes);
        // Only IHDR, PLTE, tRNS, IDAT and IEND are read: the game has no use
        // for text, colour-space or palette-suggestion chunks, and skipping
        // them means none of them can ask for memory.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_read_info(png_, info_);
        return true;
    }

    // The stored samples as they are: 16-bit ones rounded to 8, low depths
    // and palettes expanded, grey made RGB, tRNS or an opaque alpha added.
    // No gamma: the art is composed in the sample space it is stored in.
    bool setTransforms(size_t stride) {
        if (setjmp(png_jmpbuf(png_))) return false;
        const int colourType = png_get_color_type(png_, info_);
        png_set_expand(png_);
#ifdef PNG_READ_SCALE_16_TO_8_SUPPORTED
        png_set_scale_16(png_);
#else
        png_set_strip_16(png_);
#endif
        if (!(colourType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png_);
        if (!(colourType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png_, info_, PNG_INFO_tRNS))
            png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
        passes_ = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        if (png_get_rowbytes(png_, info_) != stride) png_error(png_, "unexpected row layout");
        return true;
    }

    // An interlaced picture comes in seven passes, each filling in the rows'
    // pixels it carries; after the last every pixel is written.
    bool readRows(uint8_t* pixels, size_t stride, int height) {
        if (setjmp(png_jmpbuf(png_))) return false;
        for (int pass = 0; pass < passes_; ++pass)
            for (int y = 0; y < height; ++y) png_read_row(png_, pixels + stride * y, nullptr);
        return true;
    }

    bool fail(std::string& error) const {
        error = message_[0] ? message_ : "broken PNG picture";
        return false;
    }

    static void readBytes(png_structp png, png_bytep out, size_t count) {
        auto* self = static_cast<PngReader*>(png_get_io_ptr(png));
        if (count > self->size_ - self->at_) png_error(png, "file ends early");
        std::memcpy(out, self->data_ + self->at_, count);
        self->at_ += count;
    }

    [[noreturn]] static void onError(png_structp png, png_const_charp message) {
        auto* self = static_cast<PngReader*>(png_get_error_ptr(png));
        std::snprintf(self->message_, sizeof self->message_, "%s", message);
        png_longjmp(png, 1);
    }
    // Warnings are about chunks the picture can do without.
    static void onWarning(png_structp, png_const_charp) {}

    // libpng's and zlib's memory, counted and held under kMaxReaderBytes; each
    // block keeps its size just before it.
    static constexpr size_t kPrefix = alignof(std::max_align_t);
    static png_voidp take(png_structp png, png_alloc_size_t size) {
        auto* self = static_cast<PngReader*>(png_get_mem_ptr(png));
        if (size > kMaxReaderBytes - self->libpngHeld_) return nullptr;
        auto* block = static_cast<uint8_t*>(std::malloc(kPrefix + size));
        if (!block) return nullptr;
        std::memcpy(block, &size, sizeof size);
        self->libpngHeld_ += size;
        self->held_ += size;
        self->peak_ = self->held_ > self->peak_ ? self->held_ : self->peak_;
        return block + kPrefix;
    }
    static void give(png_structp png, png_voidp p) {
        if (!p) return;
        auto* self = static_cast<PngReader*>(png_get_mem_ptr(png));
        uint8_t* block = static_cast<uint8_t*>(p) - kPrefix;
        png_alloc_size_t size;
        std::memcpy(&size, block, sizeof size);
        self->libpngHeld_ -= size;
        self->held_ -= size;
        std::free(block);
    }

    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    int passes_ = 1;
    size_t libpngHeld_ = 0, held_ = 0, peak_ = 0;
    char message_[160] = "";
};

}  // namespace

bool readPngSize(const uint8_t* data, size_t size, int& width, int& height, std::string& error) {
    int w = 0, h = 0;
    if (!PngReader(data, size).readHeader(w, h, error)) return false;
    width = w;
    height = h;
    return true;
}

bool decodePng(const uint8_t* data, size_t size, Image& out, std::string& error) {
    out = Image();
    PngReader reader(data, size);
    int width = 0, height = 0;
    PixelBuffer pixels;
    if (!reader.readHeader(width, height, error) || !reader.readPixels(width, height, pixels, error)) return false;
    out.width = width;
    out.height = height;
    out.pixels = std::move(pixels);
    return true;
}

size_t lastPngReadPeakBytes() { return t_lastReadPeak; }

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
