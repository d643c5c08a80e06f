#include "engine/graphics/render_texture.h"

#include "engine/base/log.h"
#include "engine/graphics/describe.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/director.h"

namespace engine {

namespace {
RenderTexture* g_current = nullptr;
ColorMask g_mask;

Renderer* renderer() { return Director::getInstance()->getRenderer(); }

std::string num(float v) { return format("%g", double(v)); }

std::string describeTarget(Node* node) {
    if (!node) return "null";
    const char* k = contentNodeKind(node);
    std::string kind = k ? k : "Node";
    if (auto* s = dynamic_cast<Sprite*>(node))
        if (!s->getFile().empty()) return kind + " " + s->getFile();
    return kind;
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    auto* rt = new RenderTexture();
    if (!rt->initWithWidthAndHeight(width, height)) {
        rt->release();
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    if (!Node::init()) return false;
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    texture_ = Texture::createBlank(width_, height_, format("rendertexture:%dx%d", width_, height_));
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({float(width_), float(height_)});
    sprite_ = Sprite::createWithTexture(texture_.get());
    sprite_->setPosition(width_ / 2.0f, height_ / 2.0f);
    addChild(sprite_);
    return true;
}

RenderTexture::~RenderTexture() {
    if (g_current == this) g_current = nullptr;
}

RenderTexture* RenderTexture::current() { return g_current; }

void RenderTexture::record(const std::string& call) {
    log_.push_back(call);
    while (log_.size() > kCallLogSize) log_.pop_front();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    clearColor_ = {r, g, b, a};
    record("clear " + num(r) + " " + num(g) + " " + num(b) + " " + num(a));
    if (Renderer* rd = renderer()) rd->renderTextureClear(*this, r, g, b, a);
}

void RenderTexture::begin() {
    if (drawing_) {
        record("begin (already drawing)");
        return;
    }
    if (g_current && g_current != this) {
        // Nested passes are not supported: close the other one first.
        log("warning: render texture begun while another is open");
        g_current->end();
    }
    drawing_ = true;
    g_current = this;
    record("begin");
    if (Renderer* rd = renderer()) rd->renderTextureBegin(*this);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::visit(Node* node) {
    if (!drawing_) {
        record("visit outside begin/end: " + describeTarget(node));
        return;
    }
    record("visit " + describeTarget(node));
    if (!node) return;
    if (Renderer* rd = renderer()) rd->renderTextureVisit(*this, node);
}

void RenderTexture::end() {
    if (!drawing_) {
        record("end (not drawing)");
        return;
    }
    drawing_ = false;
    if (g_current == this) g_current = nullptr;
    ++passes_;
    record("end");
    if (Renderer* rd = renderer()) rd->renderTextureEnd(*this);
}

void setColorMask(bool r, bool g, bool b, bool a) {
    g_mask = {r, g, b, a};
    if (g_current) g_current->record(format("colorMask %d %d %d %d", r, g, b, a));
    if (Renderer* rd = renderer()) rd->setColorMask(r, g, b, a);
}

ColorMask getColorMask() { return g_mask; }

}  // namespace engine
