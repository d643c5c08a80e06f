// Drawing into render textures: a framebuffer object over each one's texture,
// one point a pixel, the texture's (0, 0) at the world's origin.
#include "engine/graphics/gl/gl_renderer_impl.h"
#include "engine/graphics/gl/gpu_textures.h"
#include "engine/graphics/render_texture.h"

namespace engine::gl {

namespace {

GlRenderer::Impl::Target targetOf(RenderTexture& rt, unsigned fbo) {
    GlRenderer::Impl::Target t;
    t.framebuffer = fbo;
    t.pixelWidth = rt.getWidth();
    t.pixelHeight = rt.getHeight();
    t.pointsWidth = static_cast<float>(rt.getWidth());
    t.pointsHeight = static_cast<float>(rt.getHeight());
    return t;
}

}  // namespace

// Recorded in the batch like any draw, so it keeps its order with the quads around it. The
// pipeline is swapped for this one op and then put back.
void GlRenderer::renderTextureClear(RenderTexture& rt, float r, float g, float b, float a) {
    Impl& m = *impl_;
    const unsigned fbo = GpuTextures::framebuffer(rt.getTexture());
    if (!fbo) return;
    // The whole texture, whatever is open around it.
    const Pipeline around = m.batch.pipeline();
    Pipeline p = around;
    p.framebuffer = fbo;
    p.viewportWidth = rt.getWidth();
    p.viewportHeight = rt.getHeight();
    p.scissor = false;
    m.batch.setPipeline(p);
    const float rgba[4] = {r, g, b, a};
    m.batch.clear(true, rgba, false, 0);
    m.batch.setPipeline(around);
}

void GlRenderer::renderTextureBegin(RenderTexture& rt) {
    Impl& m = *impl_;
    const unsigned fbo = GpuTextures::framebuffer(rt.getTexture());
    // Saved before anything below changes it; renderTextureEnd restores from this entry, and the
    // stack lets render textures nest.
    m.saved.push_back({m.current, m.batch.pipeline(), m.scissorBase, m.stencilDepth, m.currentDiscards});
    // Scissors already open belong to the outer target. With two open the base is 2, and the end
    // cuts the list back to 2, dropping any left over from inside.
    m.scissorBase = m.scissors.size();
    m.stencilDepth = 0;
    Pipeline p = m.batch.pipeline();
    p.stencil = false;
    m.batch.setPipeline(p);
    // Without a framebuffer, drawing goes nowhere rather than onto the screen.
    m.current = targetOf(rt, fbo);
    m.currentDiscards = fbo == 0;
    if (fbo) m.applyTarget(m.current);
}

// Does nothing outside a begin/end pair or when the target has no framebuffer. Recording starts
// from the parent's world transform, or identity for a node without a parent.
void GlRenderer::renderTextureVisit(RenderTexture&, Node* node) {
    Impl& m = *impl_;
    if (!node || m.saved.empty() || m.currentDiscards) return;
    const Transform parent = node->getParent() ? node->getParent()->getNodeToWorldTransform() : Transform::identity();
    m.visitCommands.clear();
    m.recordClipDepth = 0;
    m.record(node, parent, m.visitCommands, false);
    m.execute(m.visitCommands);
}

// An end without a begin is ignored.
void GlRenderer::renderTextureEnd(RenderTexture&) {
    Impl& m = *impl_;
    if (m.saved.empty()) return;
    const Impl::Saved back = m.saved.back();
    m.saved.pop_back();
    // Must use the inner base, before the outer one replaces it below.
    m.scissors.resize(m.scissorBase);
    m.current = back.target;
    m.scissorBase = back.scissorBase;
    m.stencilDepth = back.stencilDepth;
    m.currentDiscards = back.discards;
    m.batch.setPipeline(back.pipeline);
    m.applyTarget(m.current);
}

}  // namespace engine::gl
