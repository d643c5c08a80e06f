#pragma once
// Drawing with no window: an EGL offscreen framebuffer and the GL renderer,
// for the headless runner's screenshots and the pixel tests.
//
//     auto gfx = engine::gl::HeadlessRenderer::create(1024, 768);
//     if (gfx) gfx->attach();              // the director now draws every frame
//     ... Director::getInstance()->frame() ...
//     gfx->saveScreenshot("shots/title.png");
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::gl {

class EglContext;
class GlRenderer;

class HeadlessRenderer {
public:
    // Null (and one log line saying why) when no GLES 2 context can be made.
    static std::unique_ptr<HeadlessRenderer> create(int width, int height);
    ~HeadlessRenderer();

    // Makes this the director's renderer and sets the view's frame size to
    // the framebuffer's, so the visible size follows its aspect.
    void attach();
    // The director draws nothing any more (done by the destructor too).
    void detach();

    GlRenderer* renderer() const { return renderer_.get(); }
    int width() const;
    int height() const;

    // Draws the running scene now, without a frame of the game.
    void drawNow();
    // The last frame drawn (the running scene now, before any frame), as an
    // RGB PNG. False (and one log line) on failure.
    bool saveScreenshot(const std::string& path);
    // The last frame drawn, rows top to bottom, RGBA.
    bool readPixels(std::vector<uint8_t>& rgba);
    // One pixel of the last frame, (0, 0) the top-left; 0 outside.
    uint32_t pixelAt(int x, int y);

private:
    HeadlessRenderer() = default;
    std::unique_ptr<EglContext> context_;
    std::unique_ptr<GlRenderer> renderer_;
    bool attached_ = false;
};

}  // namespace engine::gl
