// Drawing into render textures: a framebuffer object over each one's texture,
// one point a pixel, the texture's (0, 0) at the world's origin.
#include <GLES2/gl2.h>

#include <utility>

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

void GlRenderer::renderTextureClear(RenderTexture& rt, float r, float g, float b, float a) {
    Impl& m = *impl_;
    const unsigned fbo = GpuTextures::framebuffer(rt.getTexture());
    if (!fbo) return;
    m.batch.flush();
    const bool open = m.current.framebuffer == fbo;
    if (!open) {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(0, 0, rt.getWidth(), rt.getHeight());
    }
    glDisable(GL_SCISSOR_TEST);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!open) m.applyTarget(m.current);
    m.applyScissor();
}

void GlRenderer::renderTextureBegin(RenderTexture& rt) {
    Impl& m = *impl_;
    const unsigned fbo = GpuTextures::framebuffer(rt.getTexture());
    m.batch.flush();
    m.saved.push_back({m.current, m.scissors, m.stencilDepth, m.currentDiscards});
    m.scissors.clear();
    m.stencilDepth = 0;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    // Without a framebuffer, drawing goes nowhere rather than onto the screen.
    m.current = targetOf(rt, fbo);
    m.currentDiscards = fbo == 0;
    if (fbo) m.applyTarget(m.current);
}

void GlRenderer::renderTextureVisit(RenderTexture&, Node* node) {
    Impl& m = *impl_;
    if (!node || m.saved.empty() || m.currentDiscards) return;
    const Transform parent = node->getParent() ? node->getParent()->getNodeToWorldTransform() : Transform::identity();
    std::vector<Command> list;
    m.recordClipDepth = 0;
    m.record(node, parent, list, false);
    m.execute(list);
    m.batch.flush();
}

void GlRenderer::renderTextureEnd(RenderTexture&) {
    Impl& m = *impl_;
    if (m.saved.empty()) return;
    m.batch.flush();
    Impl::Saved& back = m.saved.back();
    m.current = back.target;
    m.scissors = std::move(back.scissors);
    m.stencilDepth = back.stencilDepth;
    m.currentDiscards = back.discards;
    m.saved.pop_back();
    m.applyTarget(m.current);
    m.applyScissor();
    if (m.stencilDepth > 0) glEnable(GL_STENCIL_TEST);
}

}  // namespace engine::gl
