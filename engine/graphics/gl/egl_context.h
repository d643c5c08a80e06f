#pragma once
// A GLES 2 context with no window: EGL on Mesa's surfaceless platform,
// drawing into an offscreen framebuffer of a fixed size.
//
// The headless runner and the pixel tests draw through it. The framebuffer
// has 8-bit red, green, blue and alpha and a 24-bit depth / 8-bit stencil
// buffer, as the game asks of any context (the stencil alone where the
// driver offers no packed depth-stencil: the 2D tree never uses depth).
#include <memory>
#include <string>

namespace engine::gl {

class EglContext {
public:
    // Null (and one log line saying why) when EGL or GLES 2 is unavailable.
    static std::unique_ptr<EglContext> create(int width, int height);
    ~EglContext();

    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    bool makeCurrent();
    int width() const { return width_; }
    int height() const { return height_; }
    // The framebuffer object that stands in for the screen.
    unsigned framebuffer() const { return fbo_; }

private:
    EglContext() = default;
    bool init(int width, int height, std::string& why);
    bool makeFramebuffer(std::string& why);

    void* display_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;  // a 1x1 pbuffer when surfaceless contexts are not offered
    unsigned fbo_ = 0;
    unsigned colour_ = 0;
    unsigned depthStencil_ = 0;
    unsigned stencil_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine::gl
