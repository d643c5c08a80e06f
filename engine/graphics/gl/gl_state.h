#pragma once
// What GL is set to, as the renderer last sent it, so that each draw sends
// only what differs from the one before: the target, the clip (scissor and
// stencil) and the colour mask as one value a draw asks for, plus the
// program, texture and blend function.
#include <cstdint>

namespace engine::gl {

// GL blend factors (GL_ONE, GL_ONE_MINUS_SRC_ALPHA, ...).
struct Blend {
    unsigned src = 0x0302;  // GL_SRC_ALPHA
    unsigned dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA
    bool operator==(const Blend& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const Blend& o) const { return !(*this == o); }
};

// Where a draw goes and what of it lands.
struct Pipeline {
    unsigned framebuffer = 0;
    int viewportWidth = 0, viewportHeight = 0;
    bool scissor = false;
    int scissorBox[4] = {0, 0, 0, 0};  // x, y, width, height in pixels
    bool stencil = false;
    unsigned stencilFunc = 0x0207;  // GL_ALWAYS
    int stencilRef = 0;
    unsigned stencilReadMask = 0xFF;
    unsigned stencilPass = 0x1E00;  // GL_KEEP; the stencil's op where it passes (fails keep)
    unsigned stencilFail = 0x1E00;
    unsigned stencilWriteMask = 0xFF;
    bool colourMask[4] = {true, true, true, true};

    bool operator==(const Pipeline& o) const;
    bool operator!=(const Pipeline& o) const { return !(*this == o); }
};

class GlState {
public:
    // What a draw needs of `p`; for a clear, what a clear needs of it.
    void apply(const Pipeline& p, bool forClear);
    void useProgram(unsigned program);
    void bindTexture(unsigned texture);
    void blend(Blend b);
    void clearColour(float r, float g, float b, float a);
    void clearStencil(int value);

    // Something else bound a texture (an upload): bind again next time.
    void forgetTexture() { textureKnown_ = false; }
    // Something else changed GL: send everything again next time.
    void forgetAll();

private:
    Pipeline now_;
    bool known_ = false;
    bool stencilKnown_ = false;
    unsigned program_ = 0;
    bool programKnown_ = false;
    unsigned texture_ = 0;
    bool textureKnown_ = false;
    Blend blend_;
    bool blendKnown_ = false;
    float clear_[4] = {0, 0, 0, 0};
    bool clearKnown_ = false;
    int stencilClear_ = 0;
    bool stencilClearKnown_ = false;
};

}  // namespace engine::gl
