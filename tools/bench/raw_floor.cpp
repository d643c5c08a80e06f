/*
 * Replays a captured frame with as few GL calls as its state changes allow, to give a lower bound
 * to compare a renderer with. init() builds two programs and uploads the captured vertices and
 * indices once; begin() binds them and sends the first op's state; drawFrame() then walks the ops,
 * and apply() sends just what differs from now_, the record of what was last sent. begin() must
 * therefore run before the first drawFrame(), and again whenever other code has touched GL state.
 * The capture is kept by pointer and has to outlive the object.
 */
#include "tools/bench/raw_floor.h"

#include <cstddef>
#include <cstring>

namespace bench {

namespace {

// Positions are used as clip coordinates without a matrix, so the captured vertices must already
// be transformed.
const char* kVertex = R"(
attribute vec2 a_pos;
attribute vec2 a_uv;
attribute vec4 a_colour;
varying vec2 v_uv;
varying vec4 v_colour;
void main() {
    gl_Position = vec4(a_pos, 0.0, 1.0);
    v_uv = a_uv;
    v_colour = a_colour;
}
)";

const char* kPlain = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_colour;
void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_colour; }
)";

// A reference of -1 discards nothing, since alpha does not go below 0: the picture stays the same,
// and just the cost of the test is added.
const char* kAlphaTest = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_ref;
varying vec2 v_uv;
varying vec4 v_colour;
void main() {
    vec4 c = texture2D(u_texture, v_uv) * v_colour;
    if (c.a <= u_ref) discard;
    gl_FragColor = c;
}
)";

// Attribute slots fixed before linking, so both programs share the pointers.
constexpr GLuint kPos = 0, kUv = 1, kColour = 2;

// Returns 0 and sets `why` on failure. Compile errors are not checked separately, because a shader
// that did not compile makes the link fail.
GLuint build(const char* fragment, std::string& why) {
    GLuint shaders[2] = {glCreateShader(GL_VERTEX_SHADER), glCreateShader(GL_FRAGMENT_SHADER)};
    const char* sources[2] = {kVertex, fragment};
    GLuint p = glCreateProgram();
    for (int i = 0; i < 2; ++i) {
        glShaderSource(shaders[i], 1, &sources[i], nullptr);
        glCompileShader(shaders[i]);
        glAttachShader(p, shaders[i]);
    }
    // Locations take effect at link time, so these calls must stay before glLinkProgram.
    glBindAttribLocation(p, kPos, "a_pos");
    glBindAttribLocation(p, kUv, "a_uv");
    glBindAttribLocation(p, kColour, "a_colour");
    glLinkProgram(p);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(shaders[0]);
    glDeleteShader(shaders[1]);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        why = "the raw loop's program does not link";
        glDeleteProgram(p);
        return 0;
    }
    // glUniform1i acts on the program in use, so it has to be bound first. It stays bound on
    // return.
    glUseProgram(p);
    glUniform1i(glGetUniformLocation(p, "u_texture"), 0);
    return p;
}

bool same(const GLint* a, const GLint* b) { return std::memcmp(a, b, 4 * sizeof(GLint)) == 0; }

}  // namespace

bool RawFloor::init(const FrameCapture& capture, std::string& why) {
    capture_ = &capture;
    plainProgram_ = build(kPlain, why);
    // The second program is not tried if the first failed, so `why` and the single test below
    // cover both. The destructor frees whichever was built.
    alphaProgram_ = plainProgram_ ? build(kAlphaTest, why) : 0;
    if (!alphaProgram_) return false;
    alphaRefAt_ = glGetUniformLocation(alphaProgram_, "u_ref");
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capture.vertices.size() * sizeof(RawVertex)),
                 capture.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(capture.indices.size() * sizeof(uint16_t)),
                 capture.indices.data(), GL_STATIC_DRAW);
    return true;
}

RawFloor::~RawFloor() {
    if (plainProgram_) glDeleteProgram(plainProgram_);
    if (alphaProgram_) glDeleteProgram(alphaProgram_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

void RawFloor::point(size_t chunk) {
    // Indices are 16 bits wide and reach 65536 vertices at most, and GLES 2 has no base vertex for
    // a draw. A larger frame is split into chunks, and the attribute pointers are moved to the
    // chunk's first vertex instead.
    const size_t base = capture_->chunkFirstVertex.empty() ? 0 : capture_->chunkFirstVertex[chunk];
    const auto at = [base](size_t field) { return reinterpret_cast<const void*>(base * sizeof(RawVertex) + field); };
    const GLsizei stride = sizeof(RawVertex);
    glVertexAttribPointer(kPos, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(RawVertex, x)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(RawVertex, u)));
    glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(RawVertex, r)));
    chunkNow_ = chunk;
}

void RawFloor::begin(bool alphaTestEverywhere) {
    alphaEverywhere_ = alphaTestEverywhere;
    // Must precede point(), because glVertexAttribPointer records the array buffer bound at the
    // time of the call.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(kPos);
    glEnableVertexAttribArray(kUv);
    glEnableVertexAttribArray(kColour);
    point(0);
    // No real program is named 0, and no reference used by apply() is -2, so the first draw op is
    // sure to send its program and, with the alpha test, its reference.
    programNow_ = 0;
    alphaRefNow_ = -2;
    if (!capture_->ops.empty()) apply(capture_->ops.front(), true);
}

// Sends what this op needs that differs from what was sent last (all of it
// when `all`), and notes it as sent.
void RawFloor::apply(const CapturedOp& op, bool all) {
    const DrawState& w = op.state;
    DrawState& n = now_;
    // The assignment inside the call sends the value and notes it as sent in one step; the lines
    // below use the same form.
    if (all || w.framebuffer != n.framebuffer) glBindFramebuffer(GL_FRAMEBUFFER, n.framebuffer = w.framebuffer);
    if (all || !same(w.viewport, n.viewport)) {
        glViewport(w.viewport[0], w.viewport[1], w.viewport[2], w.viewport[3]);
        std::memcpy(n.viewport, w.viewport, sizeof n.viewport);
    }
    if (all || w.scissor != n.scissor) (n.scissor = w.scissor) ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
    // The box matters only while the test is on. When it is off, the noted box stays as last sent,
    // so a later op that needs it still compares against what GL holds.
    if (w.scissor && (all || !same(w.scissorBox, n.scissorBox))) {
        glScissor(w.scissorBox[0], w.scissorBox[1], w.scissorBox[2], w.scissorBox[3]);
        std::memcpy(n.scissorBox, w.scissorBox, sizeof n.scissorBox);
    }
    if (all || w.stencil != n.stencil) (n.stencil = w.stencil) ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
    if (all || w.stencilWriteMask != n.stencilWriteMask) glStencilMask(n.stencilWriteMask = w.stencilWriteMask);
    if (all || std::memcmp(w.colourMask, n.colourMask, sizeof w.colourMask) != 0) {
        glColorMask(w.colourMask[0], w.colourMask[1], w.colourMask[2], w.colourMask[3]);
        std::memcpy(n.colourMask, w.colourMask, sizeof n.colourMask);
    }
    // Framebuffer, scissor and write masks come before this branch because glClear obeys them.
    // Stencil function, blending, texture and program do not affect a clear, so it returns before
    // them.
    if (op.kind == CapturedOp::Kind::Clear) {
        if ((op.clearMask & GL_COLOR_BUFFER_BIT) &&
            (all || std::memcmp(w.clearColour, n.clearColour, sizeof w.clearColour) != 0)) {
            glClearColor(w.clearColour[0], w.clearColour[1], w.clearColour[2], w.clearColour[3]);
            std::memcpy(n.clearColour, w.clearColour, sizeof n.clearColour);
        }
        if ((op.clearMask & GL_STENCIL_BUFFER_BIT) && (all || w.clearStencil != n.clearStencil))
            glClearStencil(n.clearStencil = w.clearStencil);
        return;
    }
    if (w.stencil && (all || w.stencilFunc != n.stencilFunc || w.stencilRef != n.stencilRef ||
                      w.stencilFuncMask != n.stencilFuncMask))
        glStencilFunc(n.stencilFunc = w.stencilFunc, n.stencilRef = w.stencilRef, n.stencilFuncMask = w.stencilFuncMask);
    if (w.stencil && (all || w.stencilFail != n.stencilFail || w.stencilDepthFail != n.stencilDepthFail ||
                      w.stencilPass != n.stencilPass))
        glStencilOp(n.stencilFail = w.stencilFail, n.stencilDepthFail = w.stencilDepthFail,
                    n.stencilPass = w.stencilPass);
    if (all || w.blend != n.blend) (n.blend = w.blend) ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    if (w.blend && (all || w.blendSrc != n.blendSrc || w.blendDst != n.blendDst))
        glBlendFunc(n.blendSrc = w.blendSrc, n.blendDst = w.blendDst);
    if (all || w.texture != n.texture) glBindTexture(GL_TEXTURE_2D, n.texture = w.texture);
    // An op with a negative reference had no alpha test of its own; when the test is forced on
    // everywhere, it gets -1.
    const bool alphaTest = alphaEverywhere_ || w.alphaRef >= 0;
    if (program(alphaTest) != programNow_) glUseProgram(programNow_ = program(alphaTest));
    const float ref = w.alphaRef >= 0 ? w.alphaRef : -1;
    if (alphaTest && ref != alphaRefNow_) glUniform1f(alphaRefAt_, alphaRefNow_ = ref);
    // Sent last and only on a change, since moving to another chunk costs three pointer calls.
    if (op.chunk != chunkNow_) point(op.chunk);
}

void RawFloor::drawFrame() {
    // now_ carries over from one frame to the next, so the first op here is compared with the last
    // op of the frame before.
    for (const CapturedOp& op : capture_->ops) {
        apply(op, false);
        if (op.kind == CapturedOp::Kind::Clear)
            glClear(op.clearMask);
        else
            glDrawElements(GL_TRIANGLES, op.count, GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(op.firstIndex * sizeof(uint16_t)));
    }
    glFlush();
}

}  // namespace bench
