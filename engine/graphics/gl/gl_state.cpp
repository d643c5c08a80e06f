/*
 * Keeps a copy of the GL state last sent and calls GL only where a request differs from it. Each
 * setter compares, sends, then records the new value; while its known flag is down the comparison
 * is bypassed. The copy matches GL only as long as changes go through these setters, so code that
 * changes GL directly has to be followed by one of the forget calls.
 */
#include "engine/graphics/gl/gl_state.h"

#include <GLES2/gl2.h>

#include <cstring>

namespace engine::gl {

// Compares every field, even those that have no effect: two pipelines with scissor off but
// different boxes are unequal, though apply() would send nothing for the box.
bool Pipeline::operator==(const Pipeline& o) const {
    return framebuffer == o.framebuffer && viewportWidth == o.viewportWidth && viewportHeight == o.viewportHeight &&
           scissor == o.scissor && std::memcmp(scissorBox, o.scissorBox, sizeof scissorBox) == 0 &&
           stencil == o.stencil && stencilFunc == o.stencilFunc && stencilRef == o.stencilRef &&
           stencilReadMask == o.stencilReadMask && stencilPass == o.stencilPass && stencilFail == o.stencilFail &&
           stencilWriteMask == o.stencilWriteMask && std::memcmp(colourMask, o.colourMask, sizeof colourMask) == 0;
}

void GlState::apply(const Pipeline& p, bool forClear) {
    Pipeline& n = now_;
    // Covers the target, scissor and write masks only. The stencil test has its own flag, because
    // a clear returns before reaching it.
    const bool all = !known_;
    if (all || p.framebuffer != n.framebuffer) glBindFramebuffer(GL_FRAMEBUFFER, n.framebuffer = p.framebuffer);
    if (all || p.viewportWidth != n.viewportWidth || p.viewportHeight != n.viewportHeight) {
        glViewport(0, 0, p.viewportWidth, p.viewportHeight);
        n.viewportWidth = p.viewportWidth;
        n.viewportHeight = p.viewportHeight;
    }
    if (all || p.scissor != n.scissor) (n.scissor = p.scissor) ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
    // A box, or a stencil test's settings, count only while the test is on,
    // and GL keeps the last ones sent while it is off.
    if (p.scissor && (all || std::memcmp(p.scissorBox, n.scissorBox, sizeof p.scissorBox) != 0)) {
        glScissor(p.scissorBox[0], p.scissorBox[1], p.scissorBox[2], p.scissorBox[3]);
        std::memcpy(n.scissorBox, p.scissorBox, sizeof n.scissorBox);
    }
    // Sent even with the stencil test off and before the return for clears, since glClear obeys
    // the stencil write mask just as it obeys the scissor and colour mask.
    if (all || p.stencilWriteMask != n.stencilWriteMask) glStencilMask(n.stencilWriteMask = p.stencilWriteMask);
    if (all || std::memcmp(p.colourMask, n.colourMask, sizeof p.colourMask) != 0) {
        glColorMask(p.colourMask[0], p.colourMask[1], p.colourMask[2], p.colourMask[3]);
        std::memcpy(n.colourMask, p.colourMask, sizeof n.colourMask);
    }
    known_ = true;
    // A clear is not tested: the stencil test waits for the next draw.
    if (forClear) return;
    // A clear leaves the stored stencil fields untouched, so this compares with the last draw,
    // however many clears came between.
    if (!stencilKnown_ || p.stencil != n.stencil) (n.stencil = p.stencil) ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
    if (p.stencil && (!stencilKnown_ || p.stencilFunc != n.stencilFunc || p.stencilRef != n.stencilRef ||
                      p.stencilReadMask != n.stencilReadMask))
        glStencilFunc(n.stencilFunc = p.stencilFunc, n.stencilRef = p.stencilRef, n.stencilReadMask = p.stencilReadMask);
    // The middle operation, for a failed depth test, is fixed at GL_KEEP, so only the other two
    // need comparing.
    if (p.stencil && (!stencilKnown_ || p.stencilPass != n.stencilPass || p.stencilFail != n.stencilFail))
        glStencilOp(n.stencilFail = p.stencilFail, GL_KEEP, n.stencilPass = p.stencilPass);
    stencilKnown_ = true;
}

void GlState::useProgram(unsigned program) {
    if (programKnown_ && program == program_) return;
    glUseProgram(program);
    program_ = program;
    programKnown_ = true;
}

// Remembers a single binding, on whichever texture unit is active; switching units between calls
// would make the remembered name wrong.
void GlState::bindTexture(unsigned texture) {
    if (textureKnown_ && texture == texture_) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    texture_ = texture;
    textureKnown_ = true;
}

void GlState::blend(Blend b) {
    if (blendKnown_ && b == blend_) return;
    glBlendFunc(b.src, b.dst);
    blend_ = b;
    blendKnown_ = true;
}

void GlState::clearColour(float r, float g, float b, float a) {
    const float c[4] = {r, g, b, a};
    // Compares bytes, not numbers: 0.0 and -0.0 count as different, which costs only a repeated
    // call.
    if (clearKnown_ && std::memcmp(c, clear_, sizeof c) == 0) return;
    glClearColor(r, g, b, a);
    std::memcpy(clear_, c, sizeof c);
    clearKnown_ = true;
}

void GlState::clearStencil(int value) {
    if (stencilClearKnown_ && value == stencilClear_) return;
    glClearStencil(value);
    stencilClear_ = value;
    stencilClearKnown_ = true;
}

// Makes no GL call itself; the sending is left to the setters called next.
void GlState::forgetAll() {
    known_ = stencilKnown_ = programKnown_ = textureKnown_ = blendKnown_ = clearKnown_ = stencilClearKnown_ = false;
}

}  // namespace engine::gl
