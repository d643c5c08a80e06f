/*
 * Draws a scene in two passes: recordTree walks the nodes into a flat list of commands, and
 * execute carries that list out through the quad batch. Between the passes, subtrees with a global
 * z-order are sorted in around the rest. GL state changes mostly go through the batch's Pipeline,
 * which each step copies, edits and sets again. Clips and scissors nest, so their begin and end
 * commands must stay paired and in order. The same state serves the screen and render textures,
 * with `current` naming the target in use.
 */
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
    // Rows are packed without padding. Under GL's default alignment of 4, a row of 9 bytes would
    // be taken as 12.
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
    // At least one pixel each way, so later scaling never divides by zero pixels. Drawing picks up
    // a new screen at the next drawFrame, which copies it to `current`; readPixels uses it at
    // once.
    impl_->screen.pixelWidth = std::max(1, pixelWidth);
    impl_->screen.pixelHeight = std::max(1, pixelHeight);
}

// --- one frame ---------------------------------------------------------------

void GlRenderer::drawFrame(Node* runningScene) {
    // A skipped frame does not advance the frame counter, and the draw call count stays that of
    // the last frame drawn.
    if (!drawing_) return;
    Impl& m = *impl_;
    ++m.frame;
    Size visible = Director::getInstance()->getVisibleSize();
    m.screen.pointsWidth = visible.width;
    m.screen.pointsHeight = visible.height;
    m.current = m.screen;
    m.scissors.clear();
    m.scissorBase = 0;
    m.stencilDepth = 0;
    m.drawingStencil = false;
    m.batch.resetStats();
    m.batch.setAlphaThreshold(-1);

    // The clear runs under a fresh pipeline. The mask from setColorMask is put back only
    // afterwards, so it limits what is drawn and not the clear.
    Pipeline clear;
    m.batch.setPipeline(clear);
    m.applyTarget(m.current);
    const float black[4] = {0, 0, 0, 1};
    m.batch.clear(true, black, true, 0);
    Pipeline p = m.batch.pipeline();
    std::copy(m.colourMask, m.colourMask + 4, p.colourMask);
    m.batch.setPipeline(p);

    auto* fade = dynamic_cast<TransitionFade*>(runningScene);
    Node* shown = runningScene;
    // A fade shows one of its two scenes at a time, under a rectangle of the fade colour that
    // covers the whole visible size.
    if (fade) shown = fade->showsOutgoing() ? static_cast<Node*>(fade->outScene()) : fade->inScene();
    if (shown) {
        m.recordTree(shown, Transform::identity());
        m.execute(m.commands);
    }
    if (fade) {
        Color3B c = fade->fadeColor();
        // Clamped before the conversion, as a value outside 0 to 255 would not fit the byte. A
        // cover of 0.5 gives 127.5, rounded to 128; a cover of 0 makes fillRect return without
        // drawing.
        auto a = static_cast<uint8_t>(std::lround(std::clamp(fade->coverAlpha(), 0.0f, 1.0f) * 255));
        m.fillRect(Transform::identity(), Rect(0, 0, visible.width, visible.height), Color4B(c.r, c.g, c.b, a));
    }
    // Comes after the cover, so a full-screen video is not dimmed by a fade.
    m.drawVideoOverScreen();
    m.batch.flush();
    // The frame is complete: hand it to the driver. A window's swap would,
    // but a headless framebuffer has none, and a driver that waits for the
    // end of a frame would otherwise keep every frame's commands.
    glFlush();
    // Only after the flush, since quads waiting in the batch may still use these textures.
    m.dropUnusedNodeTextures();
    lastDrawCalls_ = m.batch.drawCalls();
}

long long GlRenderer::framesDrawn() const { return impl_->frame; }

void GlRenderer::setColorMask(bool r, bool g, bool b, bool a) {
    Impl& m = *impl_;
    m.colourMask[0] = r;
    m.colourMask[1] = g;
    m.colourMask[2] = b;
    m.colourMask[3] = a;
    // The mask is kept in colourMask as well as set now, because drawFrame and clipContent copy it
    // back after steps that use another mask.
    Pipeline p = m.batch.pipeline();
    std::copy(m.colourMask, m.colourMask + 4, p.colourMask);
    m.batch.setPipeline(p);
}

// --- reading the screen --------------------------------------------------------

bool GlRenderer::readPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    Impl& m = *impl_;
    // Quads still waiting in the batch belong to the picture, so they are drawn before it is read.
    m.batch.flush();
    width = m.screen.pixelWidth;
    height = m.screen.pixelHeight;
    if (width <= 0 || height <= 0) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, m.screen.framebuffer);
    // Only this read's own error says whether the screen could be read.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    std::vector<uint8_t> raw(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // GL counts rows from the bottom; pictures from the top.
    rgba.resize(raw.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // With a height of 3, row 0 of the result comes from row 2 of the raw data.
    for (int y = 0; y < height; ++y)
        std::copy_n(&raw[static_cast<size_t>(height - 1 - y) * row], row, &rgba[static_cast<size_t>(y) * row]);
    // The framebuffer was bound directly and not through setPipeline, so the batch's record of the
    // GL state no longer holds.
    m.batch.forgetState();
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
    // The lists are members, emptied and filled again, so their memory is reused from frame to
    // frame.
    commands.clear();
    deferred.clear();
    deferredCommands.clear();
    recordClipDepth = 0;
    record(root, parentWorld, commands, false);
    if (deferred.empty()) return;
    // Non-zero global z-orders: below the tree when negative, above it when
    // positive, by value, and in tree order among equals.
    std::sort(deferred.begin(), deferred.end(), [](const Deferred& a, const Deferred& b) {
        // std::sort does not keep equals in place, so the recording order breaks ties.
        return a.z != b.z ? a.z < b.z : a.order < b.order;
    });
    sorted.clear();
    auto append = [this](const Deferred& d) {
        sorted.insert(sorted.end(), deferredCommands.begin() + static_cast<std::ptrdiff_t>(d.begin),
                      deferredCommands.begin() + static_cast<std::ptrdiff_t>(d.end));
    };
    size_t i = 0;
    // Each deferred entry is a slice of deferredCommands. With z-orders 5, -1 and 5, the -1 slice
    // comes first, then the plain tree, then the two slices of 5 in tree order.
    for (; i < deferred.size() && deferred[i].z < 0; ++i) append(deferred[i]);
    sorted.insert(sorted.end(), commands.begin(), commands.end());
    for (; i < deferred.size(); ++i) append(deferred[i]);
    commands.swap(sorted);
}

void GlRenderer::Impl::record(Node* node, const Transform& parentWorld, std::vector<Command>& out,
                              bool inStencil) {
    if (!node || !node->isVisible()) return;
    // Only the main list defers. A node inside a deferred subtree is recorded in place even if it
    // has a global z of its own, and so is a stencil's subtree, which must stay between ClipBegin
    // and ClipContent.
    if (!inStencil && node->getGlobalZOrder() != 0 && &out == &commands) {
        Deferred d;
        d.z = node->getGlobalZOrder();
        d.order = deferred.size();
        d.begin = deferredCommands.size();
        // Recorded into its own list, where its global z no longer defers it.
        record(node, parentWorld, deferredCommands, inStencil);
        d.end = deferredCommands.size();
        deferred.push_back(d);
        return;
    }
    prepare(node);
    const Transform world = parentWorld * node->getNodeToParentTransform();

    StencilClip clip;
    // Each level takes one of the eight stencil bits. A ninth nested clip gets no commands of its
    // own, and its content is drawn under the eight around it.
    const bool clipped = stencilClipOf(node, clip) && clip.stencil && recordClipDepth < kMaxClipDepth;
    if (clipped) {
        out.push_back({Command::Kind::ClipBegin, node, world});
        // The stencil is placed like a child of the clipping node, by the same world transform.
        record(clip.stencil, world, out, true);
        out.push_back({Command::Kind::ClipContent, node, world});
        ++recordClipDepth;
    }
    Rect scissorRect;
    const bool scissored = !inStencil && scissorOf(node, world, scissorRect);
    if (scissored) out.push_back({Command::Kind::ScissorPush, node, world});

    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    // Children with a negative local z go behind the node's own content, the others in front. The
    // loop stops at the first that is not negative, so it relies on the children being in
    // ascending order.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) record(children[i], world, out, inStencil);
    out.push_back({Command::Kind::Draw, node, world});
    for (; i < children.size(); ++i) record(children[i], world, out, inStencil);

    // Closed in the reverse of the opening order: the scissor lies inside the clip.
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
            // Commands hold only the node and its transform, so the clip is asked for again here,
            // as is the scissor's rectangle below. The nodes must therefore live unchanged until
            // the list is done.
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
    Pipeline p = batch.pipeline();
    p.framebuffer = t.framebuffer;
    p.viewportWidth = t.pixelWidth;
    p.viewportHeight = t.pixelHeight;
    batch.setPipeline(p);
    // The projection is in design points and the viewport in pixels, which scales the picture to
    // the target. applyScissor reads `current` and not t, so `current` must already be this
    // target.
    batch.setProjection(t.pointsWidth > 0 ? t.pointsWidth : 1, t.pointsHeight > 0 ? t.pointsHeight : 1);
    applyScissor();
}

void GlRenderer::Impl::beginClip(const StencilClip& clip) {
    // At depth 1 the bit is 2. The write mask limits both the clear and the drawing to that bit,
    // so the outer clip's bit 1 survives.
    const unsigned bit = 1u << stencilDepth;
    ++stencilDepth;
    Pipeline p = batch.pipeline();
    p.stencil = true;
    p.stencilWriteMask = bit;
    batch.setPipeline(p);
    // Inverted: everything is in until the stencil's pixels take it out.
    batch.clear(false, nullptr, true, clip.inverted ? 0xFF : 0);
    // Every fragment fails the test, so no colour is drawn and the fail action does the work: it
    // sets the bit, or zeroes it when inverted.
    p.stencilFunc = GL_NEVER;
    p.stencilRef = static_cast<int>(bit);
    p.stencilReadMask = bit;
    p.stencilFail = clip.inverted ? GL_ZERO : GL_REPLACE;
    p.stencilPass = GL_KEEP;
    std::fill(p.colourMask, p.colourMask + 4, false);
    batch.setPipeline(p);
    // A threshold of 1 means that all fragments count, and -1 turns the alpha test off for that
    // case.
    batch.setAlphaThreshold(clip.alphaThreshold < 1 ? clip.alphaThreshold : -1);
    drawingStencil = true;
}

void GlRenderer::Impl::clipContent() {
    drawingStencil = false;
    batch.setAlphaThreshold(-1);
    Pipeline p = batch.pipeline();
    std::copy(colourMask, colourMask + 4, p.colourMask);
    p.stencilWriteMask = 0;
    // Inside this clip and every clip around it.
    const unsigned levels = (1u << stencilDepth) - 1;
    // At depth 2, levels is 3, so a pixel needs both bits. One with only bit 2 lies inside the
    // inner stencil but outside the outer one, and is not drawn.
    p.stencilFunc = GL_EQUAL;
    p.stencilRef = static_cast<int>(levels);
    p.stencilReadMask = levels;
    p.stencilFail = p.stencilPass = GL_KEEP;
    batch.setPipeline(p);
}

void GlRenderer::Impl::endClip() {
    if (stencilDepth > 0) --stencilDepth;
    Pipeline p = batch.pipeline();
    if (stencilDepth == 0) {
        p.stencil = false;
    } else {
        // Going back from depth 2 to 1 tests bit 1 alone. The inner bit keeps its old values,
        // which the read mask ignores and the next beginClip at that depth clears.
        const unsigned levels = (1u << stencilDepth) - 1;
        p.stencilFunc = GL_EQUAL;
        p.stencilRef = static_cast<int>(levels);
        p.stencilReadMask = levels;
    }
    batch.setPipeline(p);
}

void GlRenderer::Impl::pushScissor(const Rect& worldRect) {
    const float sx = current.pixelWidth / current.pointsWidth;
    const float sy = current.pixelHeight / current.pointsHeight;
    // Edges are rounded, not sizes, so rectangles that share an edge in points share it in pixels
    // too.
    int x0 = static_cast<int>(std::lround(worldRect.minX() * sx));
    int y0 = static_cast<int>(std::lround(worldRect.minY() * sy));
    int x1 = static_cast<int>(std::lround(worldRect.maxX() * sx));
    int y1 = static_cast<int>(std::lround(worldRect.maxY() * sy));
    // Cuts the new box to the enclosing one: 80 to 150 inside 0 to 100 leaves 80 to 100. Boxes at
    // or below scissorBase belong to another target and do not count.
    if (scissors.size() > scissorBase) {
        const ScissorBox& top = scissors.back();
        x0 = std::max(x0, top.x);
        y0 = std::max(y0, top.y);
        x1 = std::min(x1, top.x + top.width);
        y1 = std::min(y1, top.y + top.height);
    }
    // Boxes that do not meet give a negative size, stored as 0, so nothing shows. The empty box is
    // still pushed, to match the later pop.
    scissors.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    applyScissor();
}

void GlRenderer::Impl::popScissor() {
    if (scissors.size() > scissorBase) scissors.pop_back();
    applyScissor();
}

// The pipeline's scissor, and what can be seen: the target, or the part of
// it the innermost scroll view leaves (quads wholly outside are not drawn).
void GlRenderer::Impl::applyScissor() {
    Pipeline p = batch.pipeline();
    Rect seen(0, 0, current.pointsWidth, current.pointsHeight);
    p.scissor = scissors.size() > scissorBase;
    if (p.scissor) {
        const ScissorBox& top = scissors.back();
        p.scissorBox[0] = top.x;
        p.scissorBox[1] = top.y;
        p.scissorBox[2] = top.width;
        p.scissorBox[3] = top.height;
        // The cull rectangle is in points, so the box is scaled back: at 2 pixels a point, 40
        // pixels become 20 points.
        const float px = current.pointsWidth / std::max(1, current.pixelWidth);
        const float py = current.pointsHeight / std::max(1, current.pixelHeight);
        seen = Rect(top.x * px, top.y * py, top.width * px, top.height * py);
    }
    batch.setPipeline(p);
    batch.setCullRect(seen);
}

void GlRenderer::Impl::fillRect(const Transform& world, const Rect& rect, Color4B colour) {
    if (colour.a == 0) return;
    Vertex v[4];
    const Vec2 corners[4] = {{rect.minX(), rect.minY()}, {rect.maxX(), rect.minY()},
                             {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
    for (int i = 0; i < 4; ++i) {
        // Each corner is transformed by itself, so a rotated or skewed node gives a matching quad.
        Vec2 p = world.apply(corners[i]);
        v[i].x = p.x;
        v[i].y = p.y;
        // All corners sample the middle of the white texture, so the fill takes its colour from
        // the vertices alone.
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
