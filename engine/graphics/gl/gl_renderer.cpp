#include "engine/graphics/gl/gl_renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/graphics/gl/gl_renderer_impl.h"
#include "engine/graphics/gl/gpu_textures.h"
#include "engine/graphics/gl/png_writer.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/transition.h"

namespace engine::gl {

// Eight stencil bits: one a nesting level of clipping nodes.
static constexpr int kMaxClipDepth = 8;

std::unique_ptr<GlRenderer> GlRenderer::create() {
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    std::string why;
    if (!r->impl_->batch.init(why)) {
        engine::log("GL renderer: %s", why.c_str());
        return nullptr;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    r->generation_ = GpuTextures::beginGeneration();
    return r;
}

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}

GlRenderer::~GlRenderer() {
    impl_->releaseAll();
    GpuTextures::endGeneration(generation_);
}

void GlRenderer::setScreen(unsigned framebuffer, int pixelWidth, int pixelHeight) {
    impl_->screen.framebuffer = framebuffer;
    impl_->screen.pixelWidth = std::max(1, pixelWidth);
    impl_->screen.pixelHeight = std::max(1, pixelHeight);
}

// --- one frame ---------------------------------------------------------------

void GlRenderer::drawFrame(Node* runningScene) {
    if (!drawing_) return;
    Impl& m = *impl_;
    ++m.frame;
    Size visible = Director::getInstance()->getVisibleSize();
    m.screen.pointsWidth = visible.width;
    m.screen.pointsHeight = visible.height;
    m.current = m.screen;
    m.scissors.clear();
    m.stencilDepth = 0;
    m.drawingStencil = false;
    m.batch.resetStats();
    m.applyTarget(m.current);

    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glColorMask(m.colourMask[0], m.colourMask[1], m.colourMask[2], m.colourMask[3]);

    auto* fade = dynamic_cast<TransitionFade*>(runningScene);
    Node* shown = runningScene;
    if (fade) shown = fade->showsOutgoing() ? static_cast<Node*>(fade->outScene()) : fade->inScene();
    if (shown) {
        m.recordTree(shown, Transform::identity());
        m.execute(m.commands);
    }
    if (fade) {
        Color3B c = fade->fadeColor();
        auto a = static_cast<uint8_t>(std::lround(std::clamp(fade->coverAlpha(), 0.0f, 1.0f) * 255));
        m.fillRect(Transform::identity(), Rect(0, 0, visible.width, visible.height), Color4B(c.r, c.g, c.b, a));
    }
    m.drawVideoOverScreen();
    m.batch.flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    m.dropUnusedNodeTextures();
    lastDrawCalls_ = m.batch.drawCalls();
}

long long GlRenderer::framesDrawn() const { return impl_->frame; }

void GlRenderer::setColorMask(bool r, bool g, bool b, bool a) {
    Impl& m = *impl_;
    m.batch.flush();
    m.colourMask[0] = r;
    m.colourMask[1] = g;
    m.colourMask[2] = b;
    m.colourMask[3] = a;
    glColorMask(r, g, b, a);
}

// --- reading the screen --------------------------------------------------------

bool GlRenderer::readPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    Impl& m = *impl_;
    m.batch.flush();
    width = m.screen.pixelWidth;
    height = m.screen.pixelHeight;
    if (width <= 0 || height <= 0) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, m.screen.framebuffer);
    std::vector<uint8_t> raw(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // GL counts rows from the bottom; pictures from the top.
    rgba.resize(raw.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(&raw[static_cast<size_t>(height - 1 - y) * row], row, &rgba[static_cast<size_t>(y) * row]);
    glBindFramebuffer(GL_FRAMEBUFFER, m.current.framebuffer);
    return true;
}

bool GlRenderer::saveScreenshot(const std::string& path) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!readPixels(rgba, w, h)) {
        engine::log("screenshot %s: the screen cannot be read", path.c_str());
        return false;
    }
    return writePng(path, w, h, rgba.data(), false);
}

// --- recording the tree ----------------------------------------------------------

void GlRenderer::Impl::recordTree(Node* root, const Transform& parentWorld) {
    commands.clear();
    deferred.clear();
    recordClipDepth = 0;
    record(root, parentWorld, commands, false);
    if (deferred.empty()) return;
    // Non-zero global z-orders: below the tree when negative, above it when
    // positive, by value, and in tree order among equals.
    std::stable_sort(deferred.begin(), deferred.end(), [](const Deferred& a, const Deferred& b) {
        return a.z < b.z;
    });
    std::vector<Command> all;
    size_t i = 0;
    for (; i < deferred.size() && deferred[i].z < 0; ++i)
        all.insert(all.end(), deferred[i].commands.begin(), deferred[i].commands.end());
    all.insert(all.end(), commands.begin(), commands.end());
    for (; i < deferred.size(); ++i)
        all.insert(all.end(), deferred[i].commands.begin(), deferred[i].commands.end());
    commands.swap(all);
}

void GlRenderer::Impl::record(Node* node, const Transform& parentWorld, std::vector<Command>& out,
                              bool inStencil) {
    if (!node || !node->isVisible()) return;
    if (!inStencil && node->getGlobalZOrder() != 0 && &out == &commands) {
        Deferred d;
        d.z = node->getGlobalZOrder();
        // Recorded into its own list, where its global z no longer defers it.
        record(node, parentWorld, d.commands, inStencil);
        deferred.push_back(std::move(d));
        return;
    }
    prepare(node);
    const Transform world = parentWorld * node->getNodeToParentTransform();

    StencilClip clip;
    const bool clipped = stencilClipOf(node, clip) && clip.stencil && recordClipDepth < kMaxClipDepth;
    if (clipped) {
        out.push_back({Command::Kind::ClipBegin, node, world});
        record(clip.stencil, world, out, true);
        out.push_back({Command::Kind::ClipContent, node, world});
        ++recordClipDepth;
    }
    Rect scissorRect;
    const bool scissored = !inStencil && scissorOf(node, world, scissorRect);
    if (scissored) out.push_back({Command::Kind::ScissorPush, node, world});

    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) record(children[i], world, out, inStencil);
    out.push_back({Command::Kind::Draw, node, world});
    for (; i < children.size(); ++i) record(children[i], world, out, inStencil);

    if (scissored) out.push_back({Command::Kind::ScissorPop, node, world});
    if (clipped) {
        out.push_back({Command::Kind::ClipEnd, node, world});
        --recordClipDepth;
    }
}

// --- carrying it out ---------------------------------------------------------------

void GlRenderer::Impl::execute(const std::vector<Command>& list) {
    for (const Command& c : list) {
        switch (c.kind) {
        case Command::Kind::Draw:
            drawContent(c.node, c.world);
            break;
        case Command::Kind::ClipBegin: {
            StencilClip clip;
            stencilClipOf(c.node, clip);
            beginClip(clip);
            break;
        }
        case Command::Kind::ClipContent:
            clipContent();
            break;
        case Command::Kind::ClipEnd:
            endClip();
            break;
        case Command::Kind::ScissorPush: {
            Rect rect;
            scissorOf(c.node, c.world, rect);
            pushScissor(rect);
            break;
        }
        case Command::Kind::ScissorPop:
            popScissor();
            break;
        }
    }
}

void GlRenderer::Impl::applyTarget(const Target& t) {
    batch.flush();
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(0, 0, t.pixelWidth, t.pixelHeight);
    batch.setProjection(t.pointsWidth > 0 ? t.pointsWidth : 1, t.pointsHeight > 0 ? t.pointsHeight : 1);
}

void GlRenderer::Impl::beginClip(const StencilClip& clip) {
    batch.flush();
    const GLuint bit = 1u << stencilDepth;
    ++stencilDepth;
    glEnable(GL_STENCIL_TEST);
    glStencilMask(bit);
    // Inverted: everything is in until the stencil's pixels take it out.
    glClearStencil(clip.inverted ? 0xFF : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
    glStencilOp(clip.inverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    batch.setAlphaThreshold(clip.alphaThreshold < 1 ? clip.alphaThreshold : -1);
    drawingStencil = true;
}

void GlRenderer::Impl::clipContent() {
    batch.flush();
    drawingStencil = false;
    batch.setAlphaThreshold(-1);
    glColorMask(colourMask[0], colourMask[1], colourMask[2], colourMask[3]);
    glStencilMask(0);
    // Inside this clip and every clip around it.
    const GLuint levels = (1u << stencilDepth) - 1;
    glStencilFunc(GL_EQUAL, static_cast<GLint>(levels), levels);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GlRenderer::Impl::endClip() {
    batch.flush();
    if (stencilDepth > 0) --stencilDepth;
    if (stencilDepth == 0) {
        glDisable(GL_STENCIL_TEST);
    } else {
        const GLuint levels = (1u << stencilDepth) - 1;
        glStencilFunc(GL_EQUAL, static_cast<GLint>(levels), levels);
    }
}

void GlRenderer::Impl::pushScissor(const Rect& worldRect) {
    batch.flush();
    const float sx = current.pixelWidth / current.pointsWidth;
    const float sy = current.pixelHeight / current.pointsHeight;
    int x0 = static_cast<int>(std::lround(worldRect.minX() * sx));
    int y0 = static_cast<int>(std::lround(worldRect.minY() * sy));
    int x1 = static_cast<int>(std::lround(worldRect.maxX() * sx));
    int y1 = static_cast<int>(std::lround(worldRect.maxY() * sy));
    if (!scissors.empty()) {
        const int* top = &scissors[scissors.size() - 4];
        x0 = std::max(x0, top[0]);
        y0 = std::max(y0, top[1]);
        x1 = std::min(x1, top[0] + top[2]);
        y1 = std::min(y1, top[1] + top[3]);
    }
    scissors.insert(scissors.end(), {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    applyScissor();
}

void GlRenderer::Impl::popScissor() {
    batch.flush();
    if (!scissors.empty()) scissors.resize(scissors.size() - 4);
    applyScissor();
}

void GlRenderer::Impl::applyScissor() {
    if (scissors.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const int* top = &scissors[scissors.size() - 4];
    glEnable(GL_SCISSOR_TEST);
    glScissor(top[0], top[1], top[2], top[3]);
}

void GlRenderer::Impl::fillRect(const Transform& world, const Rect& rect, Color4B colour) {
    if (colour.a == 0) return;
    Vertex v[4];
    const Vec2 corners[4] = {{rect.minX(), rect.minY()}, {rect.maxX(), rect.minY()},
                             {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = world.apply(corners[i]);
        v[i].x = p.x;
        v[i].y = p.y;
        v[i].u = 0.5f;
        v[i].v = 0.5f;
        v[i].r = colour.r;
        v[i].g = colour.g;
        v[i].b = colour.b;
        v[i].a = colour.a;
    }
    batch.quad(batch.whiteTexture(), Blend{}, v);
}

}  // namespace engine::gl
