/*
 * Pairs an offscreen EGL context with a GL renderer and lends that renderer to the director as a
 * raw pointer. This object keeps ownership, so the loan has to end before the renderer is
 * destroyed. Drawing and reading back both go through the same renderer.
 */
#include "engine/graphics/gl/headless_renderer.h"

#include "engine/graphics/gl/egl_context.h"
#include "engine/graphics/gl/gl_renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace engine::gl {

std::unique_ptr<HeadlessRenderer> HeadlessRenderer::create(int width, int height) {
    // The early returns below destroy a half-built object, which is why the destructor checks for
    // a null context.
    std::unique_ptr<HeadlessRenderer> h(new HeadlessRenderer());
    h->context_ = EglContext::create(width, height);
    if (!h->context_) return nullptr;
    h->renderer_ = GlRenderer::create();
    if (!h->renderer_) return nullptr;
    h->renderer_->setScreen(h->context_->framebuffer(), width, height);
    return h;
}

HeadlessRenderer::~HeadlessRenderer() {
    // Comes first so that the director is not left holding a pointer to a destroyed renderer.
    detach();
    if (context_) context_->makeCurrent();
    renderer_.reset();  // while its context still exists
    context_.reset();
}

void HeadlessRenderer::attach() {
    Director* d = Director::getInstance();
    d->setRenderer(renderer_.get());
    if (View* v = d->getOpenGLView()) v->setFrameSize(Size(float(width()), float(height())));
    attached_ = true;
}

void HeadlessRenderer::detach() {
    if (!attached_) return;
    attached_ = false;
    // The director may be gone already (purged at the end of a test).
    Director* d = Director::getInstanceIfAlive();
    // Another renderer may have been set since attach(); that one stays in place.
    if (d && d->getRenderer() == renderer_.get()) d->setRenderer(nullptr);
}

int HeadlessRenderer::width() const { return context_->width(); }
int HeadlessRenderer::height() const { return context_->height(); }

void HeadlessRenderer::drawNow() {
    renderer_->drawFrame(Director::getInstance()->getRunningScene());
}

bool HeadlessRenderer::saveScreenshot(const std::string& path) {
    // Nothing drawn yet (a shot before the first frame): draw what is there.
    if (renderer_->framesDrawn() == 0) drawNow();
    return renderer_->saveScreenshot(path);
}

bool HeadlessRenderer::readPixels(std::vector<uint8_t>& rgba) {
    int w = 0, h = 0;
    return renderer_->readPixels(rgba, w, h);
}

uint32_t HeadlessRenderer::pixelAt(int x, int y) {
    std::vector<uint8_t> rgba;
    // Copies the whole frame for one pixel, so use readPixels() to test many. A failed read also
    // gives 0, the same as a fully transparent black pixel.
    if (x < 0 || y < 0 || x >= width() || y >= height() || !readPixels(rgba)) return 0;
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x)) * 4];
    // Packs red highest and alpha lowest: opaque red is 0xFF0000FF.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

}  // namespace engine::gl
