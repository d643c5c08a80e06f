#pragma once
// An RGBA picture to paint placeholders on: flat fills, borders, discs,
// stripes and centred captions (FreeType through the engine's text code).
#include <cstdint>
#include <string>
#include <vector>

namespace placeholders {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    const uint8_t* data() const { return pixels_.data(); }

    void fill(int x, int y, int w, int h, Rgba c);
    void border(int x, int y, int w, int h, int thickness, Rgba c);
    // Clears everything outside the ellipse inscribed in the rectangle.
    void keepEllipse(int x, int y, int w, int h);
    // Thin vertical lines every `step` pixels, to see a background scroll.
    void stripes(int x, int y, int w, int h, int step, Rgba c);
    // Text centred in the rectangle, shrunk to fit its width.
    void caption(int x, int y, int w, int h, const std::string& text, Rgba c, float maxSize);

    bool save(const std::string& file) const;

private:
    void blend(int x, int y, Rgba c, uint8_t coverage);
    int width_, height_;
    std::vector<uint8_t> pixels_;
};

// A colour by name: "#rrggbb" or "#rrggbbaa"; false if it is neither.
bool parseColour(const std::string& text, Rgba& out);

}  // namespace placeholders
