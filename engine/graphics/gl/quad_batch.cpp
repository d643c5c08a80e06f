#include "engine/graphics/gl/quad_batch.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace engine::gl {

namespace {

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

const char* kFragmentShader = R"(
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

}  // namespace

bool QuadBatch::init(std::string& why) {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader, why);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader, why);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        why = "shader program does not link";
        return false;
    }
    aPos_ = glGetAttribLocation(program_, "a_pos");
    aUv_ = glGetAttribLocation(program_, "a_uv");
    aColour_ = glGetAttribLocation(program_, "a_colour");
    uProj_ = glGetUniformLocation(program_, "u_proj");
    uTexture_ = glGetUniformLocation(program_, "u_texture");
    uAlphaRef_ = glGetUniformLocation(program_, "u_alphaRef");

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
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuads * 4 * sizeof(Vertex)), nullptr,
                 GL_DYNAMIC_DRAW);

    const uint8_t whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);

    glUseProgram(program_);
    glUniform1i(uTexture_, 0);
    glUniform1f(uAlphaRef_, alphaRef_);
    vertices_.reserve(kMaxQuads * 4);
    return true;
}

void QuadBatch::setProjection(float width, float height) {
    flush();
    glUseProgram(program_);
    glUniform4f(uProj_, 2.0f / width, 2.0f / height, -1.0f, -1.0f);
}

void QuadBatch::setAlphaThreshold(float threshold) {
    if (threshold == alphaRef_) return;
    flush();
    alphaRef_ = threshold;
    glUseProgram(program_);
    glUniform1f(uAlphaRef_, alphaRef_);
}

void QuadBatch::quad(unsigned texture, Blend blend, const Vertex corners[4]) {
    if (texture != texture_ || !blendSet_ || blend != blend_ || vertices_.size() >= kMaxQuads * 4) {
        flush();
        texture_ = texture;
        blend_ = blend;
        blendSet_ = true;
    }
    vertices_.insert(vertices_.end(), corners, corners + 4);
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_ ? texture_ : white_);
    glEnable(GL_BLEND);
    glBlendFunc(blend_.src, blend_.dst);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                    vertices_.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(static_cast<GLuint>(aPos_));
    glVertexAttribPointer(static_cast<GLuint>(aPos_), 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(static_cast<GLuint>(aUv_));
    glVertexAttribPointer(static_cast<GLuint>(aUv_), 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(static_cast<GLuint>(aColour_));
    glVertexAttribPointer(static_cast<GLuint>(aColour_), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    GLsizei count = static_cast<GLsizei>(vertices_.size() / 4 * 6);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    vertices_.clear();
}

QuadBatch::~QuadBatch() {
    // The context may be gone already; deleting names then is a no-op.
    if (program_) glDeleteProgram(program_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (white_) glDeleteTextures(1, &white_);
}

}  // namespace engine::gl
