#include "engine/graphics/gl/gpu_textures.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

#include "engine/base/log.h"
#include "engine/graphics/texture.h"

namespace engine::gl {

namespace {

unsigned nextGeneration = 0;
unsigned liveGeneration = 0;  // 0: no live context
long long uploadCount = 0;
// Names of textures that went while the renderer may still hold commands
// for them (a render texture's pass is recorded during the tick, and its
// scene can leave in that same tick): deleted once those commands ran.
std::vector<GLuint> retiredTextures;
std::vector<GLuint> retiredFramebuffers;

void release(void* handle) {
    auto* g = static_cast<GpuTexture*>(handle);
    if (g->generation != 0 && g->generation == liveGeneration) {
        if (g->framebuffer) retiredFramebuffers.push_back(g->framebuffer);
        if (g->texture) retiredTextures.push_back(g->texture);
    }
    delete g;
}

GpuTexture* slot(Texture* t) {
    auto* g = static_cast<GpuTexture*>(t->gpuHandle);
    if (!g) {
        g = new GpuTexture();
        t->gpuHandle = g;
        t->gpuRelease = release;
    }
    if (g->generation != liveGeneration) *g = GpuTexture{0, 0, liveGeneration};
    return g;
}

}  // namespace

unsigned GpuTextures::beginGeneration() {
    liveGeneration = ++nextGeneration;
    return liveGeneration;
}

void GpuTextures::endGeneration(unsigned generation) {
    if (liveGeneration != generation) return;
    deleteRetired();
    liveGeneration = 0;
}

bool GpuTextures::deleteRetired() {
    if (retiredTextures.empty() && retiredFramebuffers.empty()) return false;
    if (liveGeneration != 0) {
        if (!retiredFramebuffers.empty())
            glDeleteFramebuffers(static_cast<GLsizei>(retiredFramebuffers.size()), retiredFramebuffers.data());
        if (!retiredTextures.empty())
            glDeleteTextures(static_cast<GLsizei>(retiredTextures.size()), retiredTextures.data());
    }
    retiredFramebuffers.clear();
    retiredTextures.clear();
    return true;
}

unsigned GpuTextures::name(Texture* texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0 || liveGeneration == 0) return 0;
    GpuTexture* g = slot(texture);
    if (g->texture) return g->texture;
    glGenTextures(1, &g->texture);
    glBindTexture(GL_TEXTURE_2D, g->texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const Image& image = texture->image();
    const size_t bytes = static_cast<size_t>(texture->width()) * static_cast<size_t>(texture->height()) * 4;
    if (image.pixels.size() >= bytes) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    } else if (!texture->hasPixels()) {
        // Blank until drawn into: transparent, not whatever the driver had.
        // (Sent as zeros rather than cleared, which would take the drawing
        // state the renderer has recorded but not yet sent.)
        std::vector<uint8_t> zeros(bytes, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     zeros.data());
    } else {
        // A picture whose data was broken shows nothing: one clear texel.
        const uint8_t clear[4] = {0, 0, 0, 0};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
    }
    ++uploadCount;
    return g->texture;
}

long long GpuTextures::uploads() { return uploadCount; }

unsigned GpuTextures::framebuffer(Texture* texture) {
    if (!texture || liveGeneration == 0) return 0;
    GpuTexture* g = slot(texture);
    if (g->framebuffer) return g->framebuffer;
    GLuint tex = name(texture);
    if (!tex) return 0;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &g->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, g->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        engine::log("render texture %s: no framebuffer (0x%x)", texture->path().c_str(), status);
        glDeleteFramebuffers(1, &g->framebuffer);
        g->framebuffer = 0;
    }
    return g->framebuffer;
}

}  // namespace engine::gl
