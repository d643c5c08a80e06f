/*
 * Implements a texture that is drawn into in passes: begin() opens one, visit() and clear() act on
 * it, and end() closes it. At most one texture is open at a time, held in g_current. The calls
 * update the log and the lists of drawn pictures before they go to the renderer, so these read the
 * same when there is no renderer.
 */
#include "engine/graphics/render_texture.h"

#include <cstdio>

#include "engine/base/log.h"
#include "engine/graphics/describe.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/director.h"

namespace engine {

namespace {
// Not owned: end() and the destructor reset it, so that setColorMask() does not log on a destroyed
// texture.
RenderTexture* g_current = nullptr;
ColorMask g_mask;

Renderer* renderer() { return Director::getInstance()->getRenderer(); }

// The call log is written every frame by a redrawn texture: these format
// into a buffer on the stack, so logging allocates nothing.
using Line = char[320];

// `out` refers to the whole array, so sizeof gives 320 and longer text is cut there; with a plain
// char pointer it would give the pointer's size.
void describeTarget(Line& out, const char* prefix, Node* node) {
    if (!node) {
        std::snprintf(out, sizeof out, "%snull", prefix);
        return;
    }
    const char* k = contentNodeKind(node);
    const char* kind = k ? k : "Node";
    auto* s = dynamic_cast<Sprite*>(node);
    if (s && !s->getFile().empty())
        std::snprintf(out, sizeof out, "%s%s %s", prefix, kind, s->getFile().c_str());
    else
        std::snprintf(out, sizeof out, "%s%s", prefix, kind);
}

// What a visit draws, for the pass's list: the sprite's picture, else its
// engine kind.
const std::string* pictureOf(Node* node) {
    if (auto* s = dynamic_cast<Sprite*>(node)) {
        if (!s->getFile().empty()) return &s->getFile();
        if (!s->getFrameName().empty()) return &s->getFrameName();
    }
    return nullptr;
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
    // Half the size puts the sprite, anchored at its middle, over the whole content: (100, 50) for
    // 200 x 100.
    sprite_->setPosition(width_ / 2.0f, height_ / 2.0f);
    addChild(sprite_);
    return true;
}

RenderTexture::~RenderTexture() {
    if (g_current == this) g_current = nullptr;
}

RenderTexture* RenderTexture::current() { return g_current; }

void RenderTexture::record(const std::string& call) { record(call.c_str()); }

// logStart_ is the oldest entry. From a fresh log, 64 calls fill slots 0 to 63; call 65 overwrites
// slot 0 and moves logStart_ to 1, so callLog() reads 1 to 63 and then 0.
void RenderTexture::record(const char* call) {
    if (logCount_ < kCallLogSize) {
        log_[(logStart_ + logCount_++) % kCallLogSize].assign(call);
        return;
    }
    log_[logStart_].assign(call);  // the oldest slot becomes the newest
    logStart_ = (logStart_ + 1) % kCallLogSize;
}

std::deque<std::string> RenderTexture::callLog() const {
    std::deque<std::string> out;
    for (size_t i = 0; i < logCount_; ++i) out.push_back(log_[(logStart_ + i) % kCallLogSize]);
    return out;
}

std::vector<RenderTexture::Drawn> RenderTexture::lastPassDrawn() const {
    return std::vector<Drawn>(lastDrawn_.begin(), lastDrawn_.begin() + static_cast<long>(lastCount_));
}

void RenderTexture::clear(float r, float g, float b, float a) {
    clearColor_ = {r, g, b, a};
    Line line;
    std::snprintf(line, sizeof line, "clear %g %g %g %g", double(r), double(g), double(b), double(a));
    record(line);
    // Whatever was drawn before is wiped: inside a pass, what this pass drew
    // so far; outside, what the last pass left.
    if (drawing_)
        passCount_ = 0;
    else
        lastCount_ = 0;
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
        // Must come before g_current is overwritten, as end() is called through it. The other
        // texture's pass is completed and logged as usual.
        g_current->end();
    }
    drawing_ = true;
    g_current = this;
    passCount_ = 0;
    record("begin");
    if (Renderer* rd = renderer()) rd->renderTextureBegin(*this);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    // Opened first so that clear() finds drawing_ set and wipes this pass's list, not the last
    // finished one.
    begin();
    clear(r, g, b, a);
}

void RenderTexture::visit(Node* node) {
    Line line;
    describeTarget(line, drawing_ ? "visit " : "visit outside begin/end: ", node);
    record(line);
    if (!drawing_ || !node) return;
    // The slots keep their strings' room from pass to pass.
    if (passCount_ == passDrawn_.size()) passDrawn_.emplace_back();
    Drawn& drawn = passDrawn_[passCount_++];
    const std::string* picture = pictureOf(node);
    if (picture)
        drawn.picture.assign(*picture);
    else
        drawn.picture.assign(contentNodeKind(node) ? contentNodeKind(node) : "Node");
    // A node's position is in its parent's space, so the parent converts it; without a parent it
    // is used as it stands.
    drawn.at = node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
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
    // Swapping hands the older list back as room for the next pass. A list can be longer than its
    // pass, so lastCount_, not the vector's size, tells how many entries are valid.
    passDrawn_.swap(lastDrawn_);
    lastCount_ = passCount_;
    passCount_ = 0;
    record("end");
    if (Renderer* rd = renderer()) rd->renderTextureEnd(*this);
}

// The mask is global and outlives a pass: begin() and end() leave it alone, so a caller that
// narrows it has to set it back.
void setColorMask(bool r, bool g, bool b, bool a) {
    g_mask = {r, g, b, a};
    if (g_current) {
        Line line;
        std::snprintf(line, sizeof line, "colorMask %d %d %d %d", r, g, b, a);
        g_current->record(line);
    }
    if (Renderer* rd = renderer()) rd->setColorMask(r, g, b, a);
}

ColorMask getColorMask() { return g_mask; }

}  // namespace engine
