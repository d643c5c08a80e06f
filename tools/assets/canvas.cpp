/*
 * Paints into one row-by-row RGBA byte buffer, four bytes to a pixel. Flat shapes go through fill,
 * which clips to the canvas and replaces what was there, while caption text goes through blend,
 * which mixes the colour in by glyph coverage. keepEllipse changes alpha alone, so it cuts only
 * what is already painted, and anything painted later shows outside the ellipse again.
 */
#include "canvas.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/graphics/gl/png_writer.h"
#include "engine/graphics/gl/text_rasterizer.h"

namespace placeholders {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0) {}

void Canvas::fill(int x, int y, int w, int h, Rgba c) {
    int x0 = std::max(0, x), y0 = std::max(0, y), x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            uint8_t* p = &pixels_[(static_cast<size_t>(py) * width_ + px) * 4];
            p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
        }
}

// The bands lie inside the rectangle and overlap at the corners, which does no harm because fill
// replaces pixels instead of mixing them.
void Canvas::border(int x, int y, int w, int h, int t, Rgba c) {
    fill(x, y, w, t, c);
    fill(x, y + h - t, w, t, c);
    fill(x, y, t, h, c);
    fill(x + w - t, y, t, h, c);
}

void Canvas::keepEllipse(int x, int y, int w, int h) {
    const float cx = x + w / 2.0f, cy = y + h / 2.0f, rx = w / 2.0f, ry = h / 2.0f;
    // The loop covers the whole canvas, so pixels outside the rectangle are cleared too.
    for (int py = 0; py < height_; ++py)
        for (int px = 0; px < width_; ++px) {
            // Measuring from pixel centres keeps the cut symmetric: with x 0 and w 4, columns 0
            // and 3 give dx -0.75 and 0.75.
            float dx = (px + 0.5f - cx) / rx, dy = (py + 0.5f - cy) / ry;
            if (dx * dx + dy * dy > 1) pixels_[(static_cast<size_t>(py) * width_ + px) * 4 + 3] = 0;
        }
}

void Canvas::stripes(int x, int y, int w, int h, int step, Rgba c) {
    // The left edge gets no line: x 0, w 10, step 4 draws at 4 and 8. The step must be above 0 or
    // sx never reaches the end.
    for (int sx = x + step; sx < x + w; sx += step) fill(sx, y, 1, h, c);
}

void Canvas::blend(int x, int y, Rgba c, uint8_t coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage == 0) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    const int a = coverage;
    for (int i = 0; i < 3; ++i) {
        int src = i == 0 ? c.r : i == 1 ? c.g : c.b;
        p[i] = static_cast<uint8_t>((src * a + p[i] * (255 - a)) / 255);
    }
    // Coverage stands in for alpha here and c.a is not used. Taking the larger value keeps an
    // opaque background opaque under faint glyph edges.
    p[3] = static_cast<uint8_t>(std::max<int>(p[3], a));
}

void Canvas::caption(int x, int y, int w, int h, const std::string& text, Rgba c, float maxSize) {
    if (w < 6 || h < 6 || text.empty()) return;
    engine::gl::TextRasterizer& tr = engine::gl::TextRasterizer::shared();
    engine::gl::TextStyle style;
    style.font = "DejaVu Sans";
    style.size = std::max(5.0f, std::min(maxSize, h * 0.3f));
    float tw = 0, th = 0;
    tr.measure(text, style, tw, th);
    // Scales by the measured width, leaving 2 pixels a side: size 20 measuring 200 in a width of
    // 104 becomes 10. The floor of 5 wins over the fit, so a very long text can stay too wide.
    if (tw > w - 4 && tw > 0) style.size = std::max(5.0f, style.size * (w - 4) / tw);
    style.boxWidth = static_cast<float>(w);
    style.boxHeight = static_cast<float>(h);
    style.hAlign = engine::gl::HAlign::Center;
    style.vAlign = engine::gl::VAlign::Center;
    engine::gl::TextBitmap bm = tr.render(text, style, 1);
    for (int py = 0; py < bm.height; ++py)
        for (int px = 0; px < bm.width; ++px)
            blend(x + px, y + py, c, bm.coverage[static_cast<size_t>(py) * bm.width + px]);
}

bool Canvas::save(const std::string& file) const {
    return engine::gl::writePng(file, width_, height_, pixels_.data(), true);
}

bool parseColour(const std::string& text, Rgba& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // strtol alone would accept a sign or a space, so each digit is checked first; on failure out
    // is left untouched.
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    auto byte = [&](size_t at) { return static_cast<uint8_t>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)); };
    out = {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : uint8_t(255)};
    return true;
}

}  // namespace placeholders
