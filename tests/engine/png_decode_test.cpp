// PNG files as other tools write them: every colour type and bit depth drawn
// with its stored samples, and chunks that lie about their length refused
// without the loader taking more than a little memory.
#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"

using namespace engine;

namespace {

// One picture's stored samples, as a writer would be given them.
struct Samples {
    int width = 0, height = 0;
    int colourType = 0, depth = 8;
    bool interlaced = false;
    bool gamma = false;                     // a gAMA chunk claiming linear samples
    std::vector<uint16_t> values;           // channels a pixel, row by row
    std::vector<png_color> palette;
    std::vector<uint8_t> paletteAlpha;      // tRNS of a palette picture
    bool colourKey = false;                 // tRNS of a grey or RGB picture
    png_color_16 key{};
};

int channelsOf(int colourType) {
    switch (colourType) {
        case PNG_COLOR_TYPE_RGB: return 3;
        case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
        case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
        default: return 1;
    }
}

void appendBytes(png_structp png, png_bytep data, size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// Written with libpng's own writer: rows packed at the picture's depth,
// 16-bit samples big-endian.
std::vector<uint8_t> pngOf(const Samples& s) {
    std::vector<uint8_t> file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const int channels = channelsOf(s.colourType);
    const size_t rowBytes = (size_t(s.width) * channels * s.depth + 7) / 8;
    std::vector<uint8_t> packed(rowBytes * s.height, 0);
    std::vector<png_bytep> rows(s.height);
    for (int y = 0; y < s.height; ++y) {
        uint8_t* row = &packed[y * rowBytes];
        rows[y] = row;
        for (int i = 0; i < s.width * channels; ++i) {
            const uint16_t v = s.values[size_t(y) * s.width * channels + i];
            if (s.depth == 16) {
                row[2 * i] = uint8_t(v >> 8);
                row[2 * i + 1] = uint8_t(v);
            } else if (s.depth == 8) {
                row[i] = uint8_t(v);
            } else {
                const int bit = i * s.depth;
                row[bit / 8] |= uint8_t(v << (8 - s.depth - bit % 8));
            }
        }
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng could not write the picture";
        return {};
    }
    png_set_write_fn(png, &file, appendBytes, nullptr);
    png_set_IHDR(png, info, png_uint_32(s.width), png_uint_32(s.height), s.depth, s.colourType,
                 s.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (s.gamma) png_set_gAMA_fixed(png, info, PNG_FP_1);
    if (!s.palette.empty()) png_set_PLTE(png, info, s.palette.data(), int(s.palette.size()));
    if (!s.paletteAlpha.empty())
        png_set_tRNS(png, info, s.paletteAlpha.data(), int(s.paletteAlpha.size()), nullptr);
    if (s.colourKey) png_set_tRNS(png, info, nullptr, 0, &s.key);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

// A small picture whose samples run over the whole range of its depth; with
// a colour key, some pixels take the key and some differ from it only in the
// low byte of a 16-bit sample (those stay opaque).
Samples makeSamples(int colourType, int depth, bool interlaced, bool gamma, bool transparency) {
    Samples s;
    s.width = 13;  // not a multiple of 8: every interlace pass is partial
    s.height = 11;
    s.colourType = colourType;
    s.depth = depth;
    s.interlaced = interlaced;
    s.gamma = gamma;
    const int channels = channelsOf(colourType);
    const uint32_t top = (1u << depth) - 1;
    uint32_t seed = uint32_t(colourType * 131 + depth * 7 + interlaced * 3 + gamma + transparency * 5);
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    s.values.resize(size_t(s.width) * s.height * channels);
    for (uint16_t& v : s.values) v = uint16_t(next() % (top + 1));
    s.values[0] = 0;  // both ends of the range appear
    s.values[1 % s.values.size()] = uint16_t(top);
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        for (uint32_t i = 0; i <= top; ++i)
            s.palette.push_back(png_color{uint8_t(next()), uint8_t(next()), uint8_t(next())});
        if (transparency)  // shorter than the palette: the rest stay opaque
            for (uint32_t i = 0; i < (top + 1) / 2 + 1 && i <= top; ++i)
                s.paletteAlpha.push_back(uint8_t(i * 97));
    } else if (transparency && channels != 2 && channels != 4) {
        s.colourKey = true;
        uint16_t* px = s.values.data();
        for (int c = 0; c < channels; ++c) px[c] = uint16_t(top / 3 * (c + 1) % (top + 1));
        const uint16_t* k = px;
        s.key.gray = k[0];
        s.key.red = k[0];
        s.key.green = channels == 3 ? k[1] : 0;
        s.key.blue = channels == 3 ? k[2] : 0;
        for (size_t p = 7; p < size_t(s.width) * s.height; p += 9)
            for (int c = 0; c < channels; ++c) s.values[p * channels + c] = k[c];
        if (depth == 16)
            for (size_t p = 5; p < size_t(s.width) * s.height; p += 11)
                for (int c = 0; c < channels; ++c) s.values[p * channels + c] = uint16_t(k[c] ^ (c == 0 ? 1 : 0));
    }
    return s;
}

// What the game must draw: the stored samples at 8 bits (16-bit rounded, low
// depths stretched to the full range), grey as RGB, no gamma applied.
std::vector<uint8_t> expectedRgba(const Samples& s) {
    const int channels = channelsOf(s.colourType);
    const uint32_t top = (1u << s.depth) - 1;
    auto to8 = [&](uint32_t v) { return uint8_t((v * 255 + top / 2) / top); };
    std::vector<uint8_t> out;
    for (size_t p = 0; p < size_t(s.width) * s.height; ++p) {
        const uint16_t* v = &s.values[p * channels];
        if (s.colourType == PNG_COLOR_TYPE_PALETTE) {
            const png_color& c = s.palette[v[0]];
            out.insert(out.end(), {c.red, c.green, c.blue,
                                   v[0] < s.paletteAlpha.size() ? s.paletteAlpha[v[0]] : uint8_t(255)});
            continue;
        }
        const bool colour = channels >= 3;
        const uint8_t r = to8(v[0]), g = to8(colour ? v[1] : v[0]), b = to8(colour ? v[2] : v[0]);
        uint8_t a = 255;
        if (channels == 2 || channels == 4) a = to8(v[channels - 1]);
        if (s.colourKey && v[0] == s.key.red && (!colour || (v[1] == s.key.green && v[2] == s.key.blue))) a = 0;
        out.insert(out.end(), {r, g, b, a});
    }
    return out;
}

uint32_t crc32Of(const std::string& bytes) {
    return uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

uint32_t lengthAt(const std::string& file, size_t at) {
    uint32_t v = 0;
    for (size_t i = at; i < at + 4; ++i) v = v << 8 | uint8_t(file[i]);
    return v;
}

std::string be32(uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

// `file` with one more chunk: `body` under a declared length of `length`,
// after the header or just before IEND.
std::string withChunk(const std::vector<uint8_t>& file, const std::string& type, const std::string& body,
                      uint32_t length, bool beforeEnd) {
    const std::string bytes(file.begin(), file.end());
    const size_t at = beforeEnd ? bytes.size() - 12 : 33;
    const std::string chunk = be32(length) + type + body + be32(crc32Of(type + body));
    return bytes.substr(0, at) + chunk + bytes.substr(at);
}

TEST(PngDecode, EveryColourTypeAndDepthIsDrawnWithItsStoredSamples) {
    struct Format {
        int colourType;
        std::vector<int> depths;
        bool canHaveTransparency;
    };
    const Format formats[] = {
        {PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16}, true},
        {PNG_COLOR_TYPE_RGB, {8, 16}, true},
        {PNG_COLOR_TYPE_PALETTE, {1, 2, 4, 8}, true},
        {PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16}, false},
        {PNG_COLOR_TYPE_RGB_ALPHA, {8, 16}, false},
    };
    for (const Format& f : formats)
        for (int depth : f.depths)
            for (bool interlaced : {false, true})
                for (bool gamma : {false, true})
                    for (bool transparency : {false, true}) {
                        if (transparency && !f.canHaveTransparency) continue;
                        SCOPED_TRACE("colour type " + std::to_string(f.colourType) + ", " + std::to_string(depth) +
                                     "-bit" + (interlaced ? ", interlaced" : "") + (gamma ? ", gAMA" : "") +
                                     (transparency ? ", tRNS" : ""));
                        const Samples s = makeSamples(f.colourType, depth, interlaced, gamma, transparency);
                        const std::vector<uint8_t> file = pngOf(s);
                        Image img;
                        std::string error;
                        ASSERT_TRUE(decodePng(file.data(), file.size(), img, error)) << error;
                        ASSERT_EQ(img.width, s.width);
                        ASSERT_EQ(img.height, s.height);
                        const std::vector<uint8_t> want = expectedRgba(s);
                        ASSERT_EQ(img.pixels.size(), want.size());
                        int wrong = 0;
                        for (size_t i = 0; i < want.size(); i += 4)
                            if (std::memcmp(&img.pixels[i], &want[i], 4) != 0 && wrong++ == 0)
                                ADD_FAILURE() << "pixel " << i / 4 << " is " << int(img.pixels[i]) << ","
                                              << int(img.pixels[i + 1]) << "," << int(img.pixels[i + 2]) << ","
                                              << int(img.pixels[i + 3]) << ", stored " << int(want[i]) << ","
                                              << int(want[i + 1]) << "," << int(want[i + 2]) << "," << int(want[i + 3]);
                        EXPECT_EQ(wrong, 0) << "pixels unlike their stored samples";

                        int width = 0, height = 0;
                        EXPECT_TRUE(readPngSize(file.data(), file.size(), width, height, error)) << error;
                        EXPECT_EQ(width, s.width);
                        EXPECT_EQ(height, s.height);
                    }
}

// The widest rows allowed, at the deepest samples and interlaced, still fit
// the reader's working memory.
TEST(PngDecode, WidestPictureAllowedDecodesWithinTheReadersMemory) {
    Samples s = makeSamples(PNG_COLOR_TYPE_RGB_ALPHA, 16, true, false, false);
    s.width = 16384;
    s.height = 2;
    s.values.assign(size_t(s.width) * s.height * 4, 0);
    for (size_t i = 0; i < s.values.size(); ++i) s.values[i] = uint16_t(i * 40503u);
    const std::vector<uint8_t> file = pngOf(s);
    Image img;
    std::string error;
    ASSERT_TRUE(decodePng(file.data(), file.size(), img, error)) << error;
    EXPECT_TRUE(std::equal(img.pixels.begin(), img.pixels.end(), expectedRgba(s).begin()));
}

// A file libpng finds broken at any step is refused with why, and whatever
// the read had taken is given back (the sanitizer build checks for leaks).
TEST(PngDecode, BrokenFilesAreRefusedWithWhy) {
    const Samples s = makeSamples(PNG_COLOR_TYPE_PALETTE, 8, true, false, true);
    const std::vector<uint8_t> good = pngOf(s);
    const std::string bytes(good.begin(), good.end());
    // A chunk of `file` at `at` with a new body and its checksum to match.
    auto resealed = [](const std::string& file, size_t at, const std::string& body) {
        const std::string type = file.substr(at + 4, 4);
        return file.substr(0, at) + be32(uint32_t(body.size())) + type + body + be32(crc32Of(type + body)) +
               file.substr(at + 12 + lengthAt(file, at));
    };
    const size_t idat = bytes.find("IDAT") - 4;
    const uint32_t idatLength = lengthAt(bytes, idat);
    const std::string idatBody = bytes.substr(idat + 8, idatLength);
    const size_t plte = bytes.find("PLTE") - 4;
    struct Case {
        const char* what;
        std::string file;
        bool headerReads;  // the size is still known; the pixels are not
    };
    std::string badCrc = bytes;
    badCrc[29] ^= 1;
    std::string rgb4 = bytes;
    rgb4[24] = 4;
    rgb4[25] = 2;
    rgb4 = resealed(rgb4, 8, rgb4.substr(16, 13));
    const Case cases[] = {
        {"header checksum wrong", badCrc, false},
        {"RGB at 4 bits", rgb4, false},
        {"palette missing", bytes.substr(0, plte) + bytes.substr(bytes.find("tRNS") - 4), false},
        {"pixel data cut short", resealed(bytes, idat, idatBody.substr(0, idatBody.size() / 2)), true},
        {"pixel data garbled", resealed(bytes, idat, idatBody.substr(0, 2) + std::string(idatBody.size() - 2, '\x5a')),
         true},
        {"file cut inside the pixels", bytes.substr(0, idat + 8 + idatLength / 2), false},
        {"not a PNG", "GIF89a" + bytes.substr(6), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto* data = reinterpret_cast<const uint8_t*>(c.file.data());
        Image img;
        std::string error;
        EXPECT_FALSE(decodePng(data, c.file.size(), img, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(img.empty());
        int width = 0, height = 0;
        error.clear();
        EXPECT_EQ(readPngSize(data, c.file.size(), width, height, error), c.headerReads) << error;
        EXPECT_NE(error.empty(), !c.headerReads);
    }
}

// Memory is counted, not timed: a few dozen bytes must not cost more than the
// loader's working memory, whatever a chunk claims.
constexpr size_t kFewMegabytes = 4u << 20;

class HostileChunks : public content_test::ContentTest {};

TEST_F(HostileChunks, ChunkClaimingMoreThanTheFileHoldsCostsNoMoreThanAFewMegabytes) {
    const Samples s = makeSamples(PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, false);
    const std::vector<uint8_t> good = pngOf(s);
    const std::vector<uint8_t> want = expectedRgba(s);
    struct Kind {
        const char* type;
        std::string body;  // how the real chunk begins
    };
    const Kind kinds[] = {
        {"tEXt", std::string("Comment\0a picture", 17)},
        {"zTXt", std::string("Comment\0\0\x78\x9c\x4b\x04\x00", 13)},
        {"iTXt", std::string("Comment\0\0\0en\0\0a picture", 23)},
        {"sPLT", std::string("colours\0\x08\x10\x20\x30\x40\x00\x01", 15)},
        {"sCAL", std::string("\x01" "1.5\0" "2.5", 8)},
        {"pCAL", std::string("height\0\0\0\0\0\0\0\x01\x00\x01\x02m\0" "0", 20)},
    };
    int n = 0;
    for (const Kind& k : kinds)
        for (uint32_t length : {0x7fffffffu, 0x7ffffff0u, 0x40000000u})
            for (bool beforeEnd : {false, true}) {
                SCOPED_TRACE(std::string(k.type) + " claiming " + std::to_string(length) +
                             (beforeEnd ? " after the pixels" : " before the pixels"));
                const std::string file = withChunk(good, k.type, k.body, length, beforeEnd);
                const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
                Image img;
                std::string error;
                if (decodePng(bytes, file.size(), img, error))
                    EXPECT_TRUE(std::equal(want.begin(), want.end(), img.pixels.begin()));
                else
                    EXPECT_FALSE(error.empty());
                EXPECT_LT(lastPngReadPeakBytes(), kFewMegabytes);
                int width = 0, height = 0;
                const bool sized = readPngSize(bytes, file.size(), width, height, error);
                EXPECT_LT(lastPngReadPeakBytes(), kFewMegabytes);

                // Through a sprite: the picture, or the usual warning naming it.
                const std::string path = "img/hostile_" + std::to_string(n++) + ".png";
                write(path, file);
                Sprite* sprite = Sprite::create(path);
                if (sized)
                    EXPECT_EQ(sprite->getContentSize(), Size(s.width, s.height));
                else
                    EXPECT_EQ(logsWith("warning: cannot load picture \"" + path + "\""), 1);
            }
}

// Chunks the game has no use for are passed over unread, however large, and
// the picture under them loads.
TEST_F(HostileChunks, LargeTextChunksTheFileReallyHoldsAreSkipped) {
    const Samples s = makeSamples(PNG_COLOR_TYPE_PALETTE, 4, true, false, true);
    const std::vector<uint8_t> good = pngOf(s);
    const std::string text = "Comment" + std::string(1, '\0') + std::string(6u << 20, 'x');
    for (const char* type : {"tEXt", "iTXt", "zTXt"}) {
        SCOPED_TRACE(type);
        const std::string file = withChunk(good, type, text, uint32_t(text.size()), false);
        Image img;
        std::string error;
        ASSERT_TRUE(decodePng(reinterpret_cast<const uint8_t*>(file.data()), file.size(), img, error)) << error;
        const std::vector<uint8_t> want = expectedRgba(s);
        EXPECT_TRUE(std::equal(want.begin(), want.end(), img.pixels.begin()));
        EXPECT_LT(lastPngReadPeakBytes(), kFewMegabytes);
    }
}

}  // namespace
