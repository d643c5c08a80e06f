/*
 * Records quads and clears as a list of ops, then plays the list back to GL in order. Each op
 * points at a stored pipeline and, for a draw, at a run of quads in one shared vertex array; flush
 * uploads that array once and empties the lists. The index buffer is fixed and built in init,
 * which must succeed before anything is drawn. GL state goes through gl_, which remembers what was
 * last set, so code that changes state directly has to make it forget.
 */
#include "engine/graphics/gl/quad_batch.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

#include "engine/graphics/gl/gpu_textures.h"

namespace engine::gl {

namespace {

// u_proj holds scale in xy and offset in zw. At width 800 the x scale is 0.0025 and the offset -1,
// so x = 0 lands at -1, 400 at 0 and 800 at 1.
const char* kVertexShader = R"(
attribute vec2 a_pos;
attribute vec2 a_uv;
attribute vec4 a_colour;
uniform vec4 u_proj;
varying vec2 v_uv;
varying vec4 v_colour;
void main() {
    gl_Position = vec4(a_pos * u_proj.xy + u_proj.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_colour = a_colour;
}
)";

// Ordinary drawing. A discard, even one that never fires, costs a software
// rasteriser a fifth of its fill on every quad: only the stencil of a clip
// with an alpha threshold draws through the second program.
const char* kPlainShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_colour;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_colour;
}
)";

// The test runs after the vertex colour is multiplied in, so fading a quad also moves pixels below
// the threshold.
const char* kAlphaTestShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_alphaRef;
varying vec2 v_uv;
varying vec4 v_colour;
void main() {
    vec4 c = texture2D(u_texture, v_uv) * v_colour;
    if (c.a <= u_alphaRef) discard;
    gl_FragColor = c;
}
)";

// The same slots in both programs, so the vertex layout is set once.
constexpr GLuint kPos = 0, kUv = 1, kColour = 2;

// Returns 0 on failure, with the first 511 characters of the GL log in `why` and the shader
// already deleted.
GLuint compile(GLenum kind, const char* source, std::string& why) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[512] = {};
        glGetShaderInfoLog(s, sizeof text, nullptr, text);
        why = std::string("shader does not compile: ") + text;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Compares the bounding box of the corners, so a rotated quad near an edge may be kept though none
// of it shows. A box that only touches the edge counts as outside, as it covers no area within.
bool outside(const Vertex v[4], const Rect& r) {
    float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, v[i].x);
        x1 = std::max(x1, v[i].x);
        y0 = std::min(y0, v[i].y);
        y1 = std::max(y1, v[i].y);
    }
    return x1 <= r.minX() || x0 >= r.maxX() || y1 <= r.minY() || y0 >= r.maxY();
}

}  // namespace

bool QuadBatch::build(Program& p, const char* fragment, std::string& why) {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader, why);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, why);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    // Locations take effect at link time, so they must be bound before glLinkProgram.
    glBindAttribLocation(p.id, kPos, "a_pos");
    glBindAttribLocation(p.id, kUv, "a_uv");
    glBindAttribLocation(p.id, kColour, "a_colour");
    glLinkProgram(p.id);
    // GL keeps an attached shader alive until its program goes, so deleting here only gives up our
    // own hold.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    // p.id stays set on this path; the destructor deletes the program.
    if (!ok) {
        why = "shader program does not link";
        return false;
    }
    p.uProj = glGetUniformLocation(p.id, "u_proj");
    p.uAlphaRef = glGetUniformLocation(p.id, "u_alphaRef");
    // glUniform calls act on the program in use, so it has to be current before the sampler is
    // pointed at texture unit 0.
    glUseProgram(p.id);
    glUniform1i(glGetUniformLocation(p.id, "u_texture"), 0);
    return true;
}

bool QuadBatch::init(std::string& why) {
    if (!build(plain_, kPlainShader, why) || !build(alphaTest_, kAlphaTestShader, why)) return false;

    // Two triangles a quad over four shared corners: quad 1 gets 4, 5, 6 and 4, 6, 7. The last
    // quad, 16383, starts at 65532 and ends at 65535, the highest value 16 bits hold.
    std::vector<uint16_t> indices(kMaxQuads * 6);
    for (size_t q = 0; q < kMaxQuads; ++q) {
        uint16_t b = static_cast<uint16_t>(q * 4);
        uint16_t* i = &indices[q * 6];
        i[0] = b; i[1] = static_cast<uint16_t>(b + 1); i[2] = static_cast<uint16_t>(b + 2);
        i[3] = b; i[4] = static_cast<uint16_t>(b + 2); i[5] = static_cast<uint16_t>(b + 3);
    }
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The buffers stay bound and the layout set: nothing else draws.
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(kPos);
    glVertexAttribPointer(kPos, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(kColour);
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glEnable(GL_BLEND);

    const uint8_t whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);

    vertices_.reserve(kMaxQuads * 4);
    ops_.reserve(256);
    pipelines_.reserve(64);
    // The calls above went straight to GL, so gl_ can't know the current program or texture.
    gl_.forgetAll();
    return true;
}

// Neither size may be zero, as both divide. Only ops recorded from now on are affected, since each
// keeps its own copy.
void QuadBatch::setProjection(float width, float height) {
    proj_[0] = 2.0f / width;
    proj_[1] = 2.0f / height;
}

// Compares with the newest entry only, so a run of quads under one pipeline shares an index, while
// switching A, B, A stores three entries.
uint32_t QuadBatch::pipelineIndex() {
    if (pipelines_.empty() || pipelines_.back() != pipeline_) pipelines_.push_back(pipeline_);
    return static_cast<uint32_t>(pipelines_.size() - 1);
}

void QuadBatch::quad(unsigned texture, Blend blend, const Vertex corners[4]) {
    if (outside(corners, cull_)) return;
    // Has to come before the pipeline index is taken: flush empties pipelines_, and an earlier
    // index would point at nothing.
    if (vertices_.size() >= kMaxQuads * 4) flush();
    const uint32_t pipeline = pipelineIndex();
    const uint32_t at = static_cast<uint32_t>(vertices_.size() / 4);
    Op* last = ops_.empty() ? nullptr : &ops_.back();
    // Only the last op may grow. Joining an older one would draw this quad beneath whatever was
    // recorded in between.
    if (!last || last->clear || last->texture != texture || last->blend != blend || last->alphaRef != alphaRef_ ||
        last->pipeline != pipeline || last->proj[0] != proj_[0] || last->proj[1] != proj_[1]) {
        Op op;
        op.pipeline = pipeline;
        op.texture = texture;
        op.blend = blend;
        op.alphaRef = alphaRef_;
        op.proj[0] = proj_[0];
        op.proj[1] = proj_[1];
        op.firstQuad = at;
        ops_.push_back(op);
        last = &ops_.back();
    }
    ++last->quads;
    vertices_.insert(vertices_.end(), corners, corners + 4);
}

// Nothing is cleared until flush reaches the op, so it keeps its place among the quads. `rgba` is
// read only when `colour` is set.
void QuadBatch::clear(bool colour, const float rgba[4], bool stencil, int stencilValue) {
    if (!colour && !stencil) return;
    Op op;
    op.clear = true;
    op.pipeline = pipelineIndex();
    op.clearColour = colour;
    op.clearStencil = stencil;
    if (colour) std::copy(rgba, rgba + 4, op.colour);
    op.stencil = stencilValue;
    ops_.push_back(op);
}

void QuadBatch::flush() {
    if (ops_.empty()) {
        retire();
        return;
    }
    // Pictures uploaded while the frame was recorded left their own binding.
    if (GpuTextures::uploads() != uploadsSeen_) {
        uploadsSeen_ = GpuTextures::uploads();
        gl_.forgetTexture();
    }
    // A batch of clears alone has no vertices to send.
    if (!vertices_.empty())
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                     GL_STREAM_DRAW);
    for (const Op& op : ops_) {
        gl_.apply(pipelines_[op.pipeline], op.clear);
        if (op.clear) {
            GLbitfield mask = 0;
            if (op.clearColour) {
                gl_.clearColour(op.colour[0], op.colour[1], op.colour[2], op.colour[3]);
                mask |= GL_COLOR_BUFFER_BIT;
            }
            if (op.clearStencil) {
                gl_.clearStencil(op.stencil);
                mask |= GL_STENCIL_BUFFER_BIT;
            }
            glClear(mask);
            continue;
        }
        Program& p = op.alphaRef >= 0 ? alphaTest_ : plain_;
        gl_.useProgram(p.id);
        // Uniforms belong to a program, so each remembers its own last values. The starting 0, 0
        // matches no real projection and -2 no threshold in use, so the first draw sends both.
        if (p.proj[0] != op.proj[0] || p.proj[1] != op.proj[1]) {
            glUniform4f(p.uProj, op.proj[0], op.proj[1], -1.0f, -1.0f);
            p.proj[0] = op.proj[0];
            p.proj[1] = op.proj[1];
        }
        if (op.alphaRef >= 0 && op.alphaRef != p.alphaRef) {
            glUniform1f(p.uAlphaRef, op.alphaRef);
            p.alphaRef = op.alphaRef;
        }
        gl_.bindTexture(op.texture ? op.texture : white_);
        gl_.blend(op.blend);
        // The offset is in bytes: a run starting at quad 10 begins at 10 * 6 * 2 = 120.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(op.quads * 6), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(static_cast<size_t>(op.firstQuad) * 6 * sizeof(uint16_t)));
        ++drawCalls_;
        quadsDrawn_ += op.quads;
    }
    vertices_.clear();
    ops_.clear();
    pipelines_.clear();
    // Only after the draws, which may still use textures waiting to be deleted.
    retire();
}

void QuadBatch::retire() {
    // Nothing recorded names them any more. A deleted texture or framebuffer
    // that was bound is unbound by GL, and its name may come back for a new
    // one, so what is bound is no longer known.
    if (GpuTextures::deleteRetired()) gl_.forgetAll();
}

// Zero names are skipped, so a batch whose init stopped half-way deletes just what it made.
QuadBatch::~QuadBatch() {
    // The context may be gone already; deleting names then is a no-op.
    if (plain_.id) glDeleteProgram(plain_.id);
    if (alphaTest_.id) glDeleteProgram(alphaTest_.id);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (white_) glDeleteTextures(1, &white_);
}

}  // namespace engine::gl
