/*
 * Defines the GL entry points itself: each wrapper finds the driver's function, counts the call,
 * updates a shadow copy of the state where a draw depends on it, and passes the call on. While a
 * capture is set, clears and indexed draws are also written into it, with vertices and indices
 * read from the shadow's buffer copies. The shadow only knows what went through these wrappers, so
 * buffers, attributes and uniforms must be set through them before a draw can be captured.
 * snapshot() and restore() hand the same state out and send it back.
 */
#include "tools/bench/gl_spy.h"

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace bench {

namespace {

// The GL library's own entry point of that name. (The link drops the library
// as unneeded, since this program defines every name it would take from it.)
void* realGl(const char* name) {
    // Opened once, on the first lookup. Searching this handle matters: a lookup in the program's
    // global scope could find the wrapper of the same name, which would then call itself without
    // end.
    static void* library = dlopen("libGLESv2.so.2", RTLD_NOW | RTLD_GLOBAL);
    void* f = library ? dlsym(library, name) : nullptr;
    if (!f) {
        std::fprintf(stderr, "hosehall-bench: the GL library has no %s\n", name);
        std::abort();
    }
    return f;
}

// Uniform values arrive by location and are wanted by name, so the two maps are joined on the
// location in uniformOf().
struct Program {
    std::map<std::string, GLint> attribs;   // by name, as the program asked
    std::map<GLint, std::string> uniformNames;
    std::map<GLint, std::array<float, 4>> uniforms;
};

struct Shadow {
    GlSnapshot now;
    // Texture bound to each of the first eight units. DrawState::texture is filled from unit 0
    // only when a snapshot or a draw is taken.
    GLuint units[8] = {};
    // Contents of each buffer object, kept because GLES 2 has no call to read them back.
    std::map<GLuint, std::vector<uint8_t>> buffers;
    std::map<GLuint, Program> programs;
    long long calls = 0;
    bool counting = false;
    // Not owned, and null when nothing is being captured. The caller's FrameCapture must stay
    // alive and in place until stopCapture().
    FrameCapture* capture = nullptr;
    bool warned = false;
};

// Built on first use, so it is ready even for a GL call made while other statics are still being
// initialised.
Shadow& shadow() {
    static Shadow s;
    return s;
}

void seen() {
    Shadow& s = shadow();
    if (s.counting) ++s.calls;
}

// Null for an index past the kept attributes; the wrappers then skip the copy and still forward
// the call.
VertexAttrib* attrib(GLuint index) { return index < GlSnapshot::kAttribs ? &shadow().now.attribs[index] : nullptr; }

// Null when no buffer is bound. Otherwise the copy is created empty on first use, and any target
// but GL_ARRAY_BUFFER is taken as the element buffer.
std::vector<uint8_t>* boundBuffer(GLenum target) {
    Shadow& s = shadow();
    GLuint name = target == GL_ARRAY_BUFFER ? s.now.arrayBuffer : s.now.elementBuffer;
    return name ? &s.buffers[name] : nullptr;
}

// Gives `otherwise` both when the program never looked the name up and when it never set a value.
// An alpha reference that was never set thus reads as -1, which discards nothing.
float uniformOf(const Program& p, const char* name, int component, float otherwise) {
    for (const auto& [location, n] : p.uniformNames)
        if (n == name) {
            auto it = p.uniforms.find(location);
            return it == p.uniforms.end() ? otherwise : it->second[component];
        }
    return otherwise;
}

template <typename T, typename A>
void store(T (&into)[4], A a, A b, A c, A d) {
    into[0] = static_cast<T>(a);
    into[1] = static_cast<T>(b);
    into[2] = static_cast<T>(c);
    into[3] = static_cast<T>(d);
}

void setCapability(GLenum cap, bool on) {
    DrawState& d = shadow().now.state;
    if (cap == GL_BLEND) d.blend = on;
    if (cap == GL_SCISSOR_TEST) d.scissor = on;
    if (cap == GL_STENCIL_TEST) d.stencil = on;
}

// Needs a capture in progress. The flag is raised for every such draw but the message is printed
// only once per run; operations already recorded stay, so a reader has to check the flag before
// using them.
void unsupported(const char* why) {
    Shadow& s = shadow();
    s.capture->unsupported = true;
    if (!s.warned) std::fprintf(stderr, "hosehall-bench: the frame cannot be captured: %s\n", why);
    s.warned = true;
}

// Reads a draw's vertices back out of the buffer copies, in clip space.
void captureDraw(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    Shadow& s = shadow();
    FrameCapture& cap = *s.capture;
    if (mode != GL_TRIANGLES || (type != GL_UNSIGNED_SHORT && type != GL_UNSIGNED_INT))
        return unsupported("only indexed triangles are read");
    // An unknown program gets an empty entry here and then fails the attribute test below.
    const Program& prog = s.programs[s.now.program];
    auto index = [&](const char* name) {
        auto it = prog.attribs.find(name);
        // -1 stands both for a name never asked for and for one the driver did not find.
        return it == prog.attribs.end() ? -1 : it->second;
    };
    const int pos = index("a_pos"), uv = index("a_uv"), colour = index("a_colour");
    if (pos < 0 || uv < 0 || colour < 0) return unsupported("the program is not the engine's sprite program");
    const VertexAttrib *ap = attrib(GLuint(pos)), *au = attrib(GLuint(uv)), *ac = attrib(GLuint(colour));
    if (!ap || !au || !ac || !ap->buffer || !au->buffer || !ac->buffer || ac->type != GL_UNSIGNED_BYTE)
        return unsupported("vertices not in buffers of the known layout");

    std::vector<uint32_t> ids(static_cast<size_t>(count));
    const size_t width = type == GL_UNSIGNED_SHORT ? 2 : 4;
    const uint8_t* from = static_cast<const uint8_t*>(indices);
    // With an element buffer bound, GL takes `indices` as a byte offset into it; with none bound,
    // it is a real address.
    if (s.now.elementBuffer) {
        const std::vector<uint8_t>& e = s.buffers[s.now.elementBuffer];
        const size_t at = reinterpret_cast<size_t>(indices);
        // Six 16-bit indices at offset 12 need 12 + 6 * 2 = 24 bytes in the copy.
        if (at + ids.size() * width > e.size()) return unsupported("indices past the buffer's end");
        from = e.data() + at;
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        if (width == 2) {
            uint16_t v;
            // Copied bytewise because the offset need not be aligned for the index type.
            std::memcpy(&v, from + i * 2, 2);
            ids[i] = v;
        } else {
            std::memcpy(&ids[i], from + i * 4, 4);
        }
    }
    if (ids.empty()) return;
    // The whole span from the lowest to the highest index is copied, including vertices in between
    // that no index names. Indices 40 to 43 give n = 4.
    const uint32_t lo = *std::min_element(ids.begin(), ids.end());
    const uint32_t hi = *std::max_element(ids.begin(), ids.end());
    const size_t n = hi - lo + 1;
    if (n > 65536) return unsupported("one draw over 65536 vertices");
    // A 16-bit index reaches 65536 vertices, so a draw that would overrun the current chunk opens
    // a new one. With 65530 vertices in the chunk and n = 8, the sum is 65538 and the draw starts
    // a fresh chunk.
    if (cap.chunkFirstVertex.empty() || cap.vertices.size() + n - cap.chunkFirstVertex.back() > 65536)
        cap.chunkFirstVertex.push_back(cap.vertices.size());
    // Taken after a chunk may have been opened, so it is 0 for the first draw of a new one.
    const size_t base = cap.vertices.size() - cap.chunkFirstVertex.back();

    // u_proj holds the scale in its first two components and the offset in the last two. A scale
    // of 0.01 and an offset of -1 take x = 50 to -0.5; when unset, the defaults leave positions
    // unchanged.
    const float px = uniformOf(prog, "u_proj", 0, 1), py = uniformOf(prog, "u_proj", 1, 1);
    const float ox = uniformOf(prog, "u_proj", 2, 0), oy = uniformOf(prog, "u_proj", 3, 0);
    auto read = [&](const VertexAttrib* a, uint32_t k, size_t bytes, void* out) {
        const std::vector<uint8_t>& b = s.buffers[a->buffer];
        // A stride of 0 means tightly packed in GL, so the element's own size is the step. With a
        // stride of 20 and an offset of 8, vertex 3 starts at byte 68.
        const size_t stride = a->stride ? size_t(a->stride) : bytes;
        const size_t at = reinterpret_cast<size_t>(a->pointer) + k * stride;
        if (at + bytes > b.size()) return false;
        std::memcpy(out, b.data() + at, bytes);
        return true;
    };
    for (uint32_t k = lo; k <= hi; ++k) {
        float p[2], t[2];
        uint8_t c[4];
        if (!read(ap, k, sizeof p, p) || !read(au, k, sizeof t, t) || !read(ac, k, sizeof c, c))
            return unsupported("vertices past the buffer's end");
        cap.vertices.push_back({p[0] * px + ox, p[1] * py + oy, t[0], t[1], c[0], c[1], c[2], c[3]});
    }
    CapturedOp op;
    op.kind = CapturedOp::Kind::Draw;
    op.state = s.now.state;
    // The texture and the alpha reference are not kept up to date in the shadow's state, so they
    // are filled in for each draw.
    op.state.texture = s.units[0];
    op.state.alphaRef = uniformOf(prog, "u_alphaRef", 0, -1);
    op.chunk = cap.chunkFirstVertex.size() - 1;
    op.firstIndex = cap.indices.size();
    op.count = count;
    // Rebased from the source buffer to the chunk: id 42 with lo 40 and base 100 becomes 102. The
    // chunk test above keeps base + n within 65536, so the cast loses nothing.
    for (uint32_t id : ids) cap.indices.push_back(static_cast<uint16_t>(id - lo + base));
    cap.ops.push_back(op);
}

}  // namespace

namespace gl_spy {

// Turning counting on or off leaves the total as it is; callers compare two readings of calls().
void setCounting(bool on) { shadow().counting = on; }
long long calls() { return shadow().calls; }

void startCapture(FrameCapture& into) {
    // Drops whatever an earlier capture left in the object.
    into = FrameCapture();
    shadow().capture = &into;
}

void stopCapture() { shadow().capture = nullptr; }

GlSnapshot snapshot() {
    GlSnapshot out = shadow().now;
    // Only unit 0's texture goes into the snapshot; bindings on the other units are not saved.
    out.state.texture = shadow().units[0];
    return out;
}

}  // namespace gl_spy

}  // namespace bench

using bench::shadow;
using bench::seen;

// The driver's function is looked up on the wrapper's first call and kept in a static. decltype
// takes its signature from the GL header, so the cast matches the declaration.
#define HH_REAL(name) static auto real = reinterpret_cast<decltype(&name)>(bench::realGl(#name))

extern "C" {

// Wrapper for entry points that need no shadow copy: it only counts and forwards. `args` carries
// its own parentheses, which makes `real args` a call.
#define HH_FORWARD(ret, name, params, args) \
    ret GL_APIENTRY name params {           \
        HH_REAL(name);                      \
        seen();                             \
        return real args;                   \
    }
#include "tools/bench/gl_entry_points.inc"
HH_GL_FORWARDED(HH_FORWARD)
#undef HH_FORWARD

// --- what a draw reads: programs, buffers, attributes, uniforms, textures ---

void GL_APIENTRY glUseProgram(GLuint program) {
    HH_REAL(glUseProgram);
    seen();
    shadow().now.program = program;
    real(program);
}

GLint GL_APIENTRY glGetAttribLocation(GLuint program, const GLchar* name) {
    HH_REAL(glGetAttribLocation);
    seen();
    GLint at = real(program, name);
    // A -1 is stored too; captureDraw() treats it as a missing attribute.
    shadow().programs[program].attribs[name] = at;
    return at;
}

void GL_APIENTRY glBindAttribLocation(GLuint program, GLuint index, const GLchar* name) {
    HH_REAL(glBindAttribLocation);
    seen();
    // Recorded so that a capture can find an attribute the program places itself and never
    // queries.
    shadow().programs[program].attribs[name] = static_cast<GLint>(index);
    real(program, index, name);
}

GLint GL_APIENTRY glGetUniformLocation(GLuint program, const GLchar* name) {
    HH_REAL(glGetUniformLocation);
    seen();
    GLint at = real(program, name);
    // Locations are the key here, and -1 names no uniform, so absent ones are left out.
    if (at >= 0) shadow().programs[program].uniformNames[at] = name;
    return at;
}

void GL_APIENTRY glUniform1f(GLint location, GLfloat v0) {
    HH_REAL(glUniform1f);
    seen();
    // GL uniforms belong to the program in use, so the value is filed under it. A new entry starts
    // as four zeros and only the first component is set.
    shadow().programs[shadow().now.program].uniforms[location][0] = v0;
    real(location, v0);
}

void GL_APIENTRY glUniform4f(GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3) {
    HH_REAL(glUniform4f);
    seen();
    shadow().programs[shadow().now.program].uniforms[location] = {v0, v1, v2, v3};
    real(location, v0, v1, v2, v3);
}

void GL_APIENTRY glBindBuffer(GLenum target, GLuint buffer) {
    HH_REAL(glBindBuffer);
    seen();
    if (target == GL_ARRAY_BUFFER) shadow().now.arrayBuffer = buffer;
    if (target == GL_ELEMENT_ARRAY_BUFFER) shadow().now.elementBuffer = buffer;
    real(target, buffer);
}

void GL_APIENTRY glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    HH_REAL(glBufferData);
    seen();
    if (std::vector<uint8_t>* b = bench::boundBuffer(target)) {
        // Replaces both the old contents and the old size, as GL does. Null data only reserves
        // storage, which the copy holds as zeros so that later partial updates have room.
        b->assign(static_cast<size_t>(size), 0);
        if (data) std::memcpy(b->data(), data, static_cast<size_t>(size));
    }
    real(target, size, data, usage);
}

void GL_APIENTRY glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data) {
    HH_REAL(glBufferSubData);
    seen();
    std::vector<uint8_t>* b = bench::boundBuffer(target);
    // The copy is changed only if the whole range lies inside it; the call reaches the driver
    // either way.
    if (b && data && offset >= 0 && size_t(offset) + size_t(size) <= b->size())
        std::memcpy(b->data() + offset, data, static_cast<size_t>(size));
    real(target, offset, size, data);
}

void GL_APIENTRY glDeleteBuffers(GLsizei n, const GLuint* buffers) {
    HH_REAL(glDeleteBuffers);
    seen();
    // Erasing a name that has no copy, 0 included, does nothing.
    for (GLsizei i = 0; i < n; ++i) shadow().buffers.erase(buffers[i]);
    real(n, buffers);
}

void GL_APIENTRY glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                                       const void* pointer) {
    HH_REAL(glVertexAttribPointer);
    seen();
    if (bench::VertexAttrib* a = bench::attrib(index)) {
        a->size = size;
        a->type = type;
        a->normalized = normalized;
        a->stride = stride;
        // GL ties an attribute to the array buffer bound at this moment, and later binds do not
        // change it. captureDraw() therefore reads from this buffer and not from the current
        // binding.
        a->buffer = shadow().now.arrayBuffer;
        a->pointer = pointer;
    }
    real(index, size, type, normalized, stride, pointer);
}

void GL_APIENTRY glEnableVertexAttribArray(GLuint index) {
    HH_REAL(glEnableVertexAttribArray);
    seen();
    if (bench::VertexAttrib* a = bench::attrib(index)) a->enabled = true;
    real(index);
}

void GL_APIENTRY glDisableVertexAttribArray(GLuint index) {
    HH_REAL(glDisableVertexAttribArray);
    seen();
    if (bench::VertexAttrib* a = bench::attrib(index)) a->enabled = false;
    real(index);
}

void GL_APIENTRY glActiveTexture(GLenum texture) {
    HH_REAL(glActiveTexture);
    seen();
    shadow().now.activeTexture = texture;
    real(texture);
}

void GL_APIENTRY glBindTexture(GLenum target, GLuint texture) {
    HH_REAL(glBindTexture);
    seen();
    // GL_TEXTURE2 gives unit 2. The subtraction is unsigned, so a value below GL_TEXTURE0 wraps to
    // a huge number and fails the range test.
    const GLuint unit = shadow().now.activeTexture - GL_TEXTURE0;
    if (target == GL_TEXTURE_2D && unit < 8) shadow().units[unit] = texture;
    real(target, texture);
}

// --- fixed-function state ------------------------------------------------------

void GL_APIENTRY glEnable(GLenum cap) {
    HH_REAL(glEnable);
    seen();
    bench::setCapability(cap, true);
    real(cap);
}

void GL_APIENTRY glDisable(GLenum cap) {
    HH_REAL(glDisable);
    seen();
    bench::setCapability(cap, false);
    real(cap);
}

void GL_APIENTRY glBlendFunc(GLenum sfactor, GLenum dfactor) {
    HH_REAL(glBlendFunc);
    seen();
    shadow().now.state.blendSrc = sfactor;
    shadow().now.state.blendDst = dfactor;
    real(sfactor, dfactor);
}

void GL_APIENTRY glScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    HH_REAL(glScissor);
    seen();
    bench::store(shadow().now.state.scissorBox, x, y, width, height);
    real(x, y, width, height);
}

void GL_APIENTRY glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    HH_REAL(glViewport);
    seen();
    bench::store(shadow().now.state.viewport, x, y, width, height);
    real(x, y, width, height);
}

void GL_APIENTRY glStencilFunc(GLenum func, GLint ref, GLuint mask) {
    HH_REAL(glStencilFunc);
    seen();
    bench::DrawState& d = shadow().now.state;
    d.stencilFunc = func;
    d.stencilRef = ref;
    d.stencilFuncMask = mask;
    real(func, ref, mask);
}

void GL_APIENTRY glStencilOp(GLenum fail, GLenum zfail, GLenum zpass) {
    HH_REAL(glStencilOp);
    seen();
    bench::DrawState& d = shadow().now.state;
    d.stencilFail = fail;
    d.stencilDepthFail = zfail;
    d.stencilPass = zpass;
    real(fail, zfail, zpass);
}

void GL_APIENTRY glStencilMask(GLuint mask) {
    HH_REAL(glStencilMask);
    seen();
    shadow().now.state.stencilWriteMask = mask;
    real(mask);
}

void GL_APIENTRY glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) {
    HH_REAL(glColorMask);
    seen();
    bench::store(shadow().now.state.colourMask, red, green, blue, alpha);
    real(red, green, blue, alpha);
}

void GL_APIENTRY glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    HH_REAL(glClearColor);
    seen();
    bench::store(shadow().now.state.clearColour, red, green, blue, alpha);
    real(red, green, blue, alpha);
}

void GL_APIENTRY glClearStencil(GLint s) {
    HH_REAL(glClearStencil);
    seen();
    shadow().now.state.clearStencil = s;
    real(s);
}

void GL_APIENTRY glBindFramebuffer(GLenum target, GLuint framebuffer) {
    HH_REAL(glBindFramebuffer);
    seen();
    // The target is not looked at, since GLES 2 has GL_FRAMEBUFFER alone.
    shadow().now.state.framebuffer = framebuffer;
    real(target, framebuffer);
}

// --- what draws --------------------------------------------------------------------

void GL_APIENTRY glClear(GLbitfield mask) {
    HH_REAL(glClear);
    seen();
    if (bench::FrameCapture* cap = shadow().capture) {
        bench::CapturedOp op;
        op.kind = bench::CapturedOp::Kind::Clear;
        // A clear also obeys the scissor box, the colour mask and the stencil write mask, so it
        // carries the full state. It shares one list with the draws, which keeps their order.
        op.state = shadow().now.state;
        op.clearMask = mask;
        cap->ops.push_back(op);
    }
    real(mask);
}

void GL_APIENTRY glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    HH_REAL(glDrawElements);
    seen();
    // The real draw follows whether or not the capture could read it, so capturing does not change
    // the picture.
    if (shadow().capture) bench::captureDraw(mode, count, type, indices);
    real(mode, count, type, indices);
}

void GL_APIENTRY glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    HH_REAL(glDrawArrays);
    seen();
    if (shadow().capture) bench::unsupported("glDrawArrays is not read");
    real(mode, first, count);
}

}  // extern "C"

namespace bench::gl_spy {

// Goes through the wrappers above, so the shadow and the driver are brought back together. Uniform
// values are not part of the snapshot; GL keeps them in each program object.
void restore(const GlSnapshot& saved) {
    const bool counting = shadow().counting;
    // Silences seen() for the calls below, so a restore does not show up in a frame's call count.
    shadow().counting = false;
    const DrawState& d = saved.state;
    glBindFramebuffer(GL_FRAMEBUFFER, d.framebuffer);
    glViewport(d.viewport[0], d.viewport[1], d.viewport[2], d.viewport[3]);
    d.blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glBlendFunc(d.blendSrc, d.blendDst);
    d.scissor ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
    glScissor(d.scissorBox[0], d.scissorBox[1], d.scissorBox[2], d.scissorBox[3]);
    d.stencil ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
    glStencilFunc(d.stencilFunc, d.stencilRef, d.stencilFuncMask);
    glStencilOp(d.stencilFail, d.stencilDepthFail, d.stencilPass);
    glStencilMask(d.stencilWriteMask);
    glColorMask(d.colourMask[0], d.colourMask[1], d.colourMask[2], d.colourMask[3]);
    glClearColor(d.clearColour[0], d.clearColour[1], d.clearColour[2], d.clearColour[3]);
    glClearStencil(d.clearStencil);
    // The saved texture belongs to unit 0, so that unit has to be active for the bind; the
    // program's own active unit is set again afterwards.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, d.texture);
    glActiveTexture(saved.activeTexture);
    glUseProgram(saved.program);
    for (GLuint i = 0; i < GlSnapshot::kAttribs; ++i) {
        const VertexAttrib& a = saved.attribs[i];
        if (a.buffer) {
            // glVertexAttribPointer picks up whichever array buffer is bound, so each attribute's
            // own buffer has to be bound first.
            glBindBuffer(GL_ARRAY_BUFFER, a.buffer);
            glVertexAttribPointer(i, a.size, a.type, a.normalized, a.stride, a.pointer);
        }
        a.enabled ? glEnableVertexAttribArray(i) : glDisableVertexAttribArray(i);
    }
    // Has to follow the loop, which leaves the last attribute's buffer bound.
    glBindBuffer(GL_ARRAY_BUFFER, saved.arrayBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, saved.elementBuffer);
    // Puts back the earlier setting and does not simply switch counting on, so a restore outside a
    // measured stretch leaves it off.
    shadow().counting = counting;
}

}  // namespace bench::gl_spy
