#pragma once
// The benchmark's view of GL: every GLES 2 entry point the program calls
// passes through here (this program defines them, so the engine's calls
// land here before the driver's). It counts the calls, keeps a copy of the
// state and the buffers a draw reads, and can record one frame's draws as
// plain data: which pixels they touch with which state, what the quads are.
//
// It reads the engine's sprite program by its attribute and uniform names
// (a_pos, a_uv, a_colour; u_proj, u_alphaRef): a renderer that renames them
// must rename them here too.
#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bench {

// The state a draw call or a clear depends on.
struct DrawState {
    GLuint framebuffer = 0;
    GLint viewport[4] = {0, 0, 0, 0};
    bool blend = false;
    GLenum blendSrc = GL_ONE, blendDst = GL_ZERO;
    bool scissor = false;
    GLint scissorBox[4] = {0, 0, 0, 0};
    bool stencil = false;
    GLenum stencilFunc = GL_ALWAYS;
    GLint stencilRef = 0;
    GLuint stencilFuncMask = ~0u;
    GLenum stencilFail = GL_KEEP, stencilDepthFail = GL_KEEP, stencilPass = GL_KEEP;
    GLuint stencilWriteMask = ~0u;
    bool colourMask[4] = {true, true, true, true};
    GLuint texture = 0;
    float alphaRef = -1;  // >= 0: fragments at or below it are discarded
    GLfloat clearColour[4] = {0, 0, 0, 0};
    GLint clearStencil = 0;
};

// A vertex as the raw loop draws it: already in clip space.
struct RawVertex {
    float x = 0, y = 0, u = 0, v = 0;
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct CapturedOp {
    enum class Kind { Clear, Draw };
    Kind kind = Kind::Draw;
    DrawState state;
    GLbitfield clearMask = 0;
    size_t chunk = 0;       // which run of at most 65536 vertices it draws from
    size_t firstIndex = 0;  // into FrameCapture::indices
    GLsizei count = 0;
};

// One frame's draws, ready to be drawn again by a minimal GL loop.
struct FrameCapture {
    std::vector<RawVertex> vertices;
    std::vector<uint16_t> indices;       // relative to their chunk's first vertex
    std::vector<size_t> chunkFirstVertex;
    std::vector<CapturedOp> ops;
    bool unsupported = false;  // a draw the capture cannot read (it says why once)
};

struct VertexAttrib {
    bool enabled = false;
    GLint size = 4;
    GLenum type = GL_FLOAT;
    GLboolean normalized = GL_FALSE;
    GLsizei stride = 0;
    GLuint buffer = 0;
    const void* pointer = nullptr;
};

// The bindings and state the program had set: taken before another user of
// the context (the raw loop) changes them behind the program's back, and
// given back after.
struct GlSnapshot {
    static constexpr int kAttribs = 8;
    DrawState state;
    GLuint program = 0;
    GLuint arrayBuffer = 0, elementBuffer = 0;
    GLenum activeTexture = GL_TEXTURE0;
    VertexAttrib attribs[kAttribs];
};

namespace gl_spy {

// GL calls are counted while counting is on; calls() is the running total.
void setCounting(bool on);
long long calls();

void startCapture(FrameCapture& into);
void stopCapture();

GlSnapshot snapshot();
// Sends everything in the snapshot again (not counted).
void restore(const GlSnapshot& saved);

}  // namespace gl_spy

}  // namespace bench
