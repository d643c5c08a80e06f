#pragma once
// Text to pixels with FreeType: a font file or a system font name (found
// through fontconfig), lines wrapped into a box and aligned in it.
//
// A glyph the named font lacks comes from an installed font that covers
// Latin, Korean and Chinese, so "확인" in "Arial" still shows. A font that
// cannot be found at all falls back to that font, with one warning.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::gl {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    std::string font;         // a .ttf/.ttc/.otf path, or a family name such as "Arial"
    float size = 12;          // in points
    float boxWidth = 0;       // 0: no box, the text's own width
    float boxHeight = 0;      // 0: the text's own height
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
};

// Coverage, one byte a pixel, rows top to bottom.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

class TextRasterizer {
public:
    static TextRasterizer& shared();
    ~TextRasterizer();

    // `scale` is pixels per point: the bitmap is the box (or the text's
    // extent) times scale.
    TextBitmap render(const std::string& utf8, const TextStyle& style, float scale = 1);
    // The size in points the text takes without a box (widest line, lines).
    void measure(const std::string& utf8, const TextStyle& style, float& width, float& height);

    // The file a style's font resolves to ("" when none at all is installed).
    std::string resolveFont(const std::string& font);

private:
    TextRasterizer();
    struct Face;
    struct Glyph;
    struct Line;
    Face* face(const std::string& file);
    Face* fallback();
    bool startFontconfig();
    std::vector<Line> layout(const std::u32string& text, const TextStyle& style, float scale, Face* primary,
                             int& lineHeight, int& ascender);

    void* library_ = nullptr;
    std::map<std::string, std::unique_ptr<Face>> faces_;
    std::map<std::string, std::string> resolved_;
    std::string fallbackFile_;
    bool fallbackLooked_ = false;
    bool fontconfigStarted_ = false;
};

// UTF-8 to code points; invalid bytes become U+FFFD.
std::u32string decodeUtf8(const std::string& s);

}  // namespace engine::gl
