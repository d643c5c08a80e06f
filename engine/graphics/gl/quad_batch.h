#pragma once
// The one draw path of the GL backend: textured, coloured quads in design
// points, gathered into batches and flushed when the texture, the blend
// function or the alpha test changes.
//
// Colours and pictures keep straight alpha, as the engine's textures do; a
// plain colour uses a 1x1 white texture, so it batches with everything else.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::gl {

struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

// GL blend factors (GL_ONE, GL_ONE_MINUS_SRC_ALPHA, ...).
struct Blend {
    unsigned src = 0x0302;  // GL_SRC_ALPHA
    unsigned dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA
    bool operator==(const Blend& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const Blend& o) const { return !(*this == o); }
};

class QuadBatch {
public:
    QuadBatch() = default;
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Compiles the program and makes the buffers; needs a current context.
    bool init(std::string& why);

    // Maps (0, 0)..(width, height) in points onto the current viewport.
    void setProjection(float width, float height);
    // Fragments with alpha at or below the threshold are discarded; a
    // negative threshold draws every fragment.
    void setAlphaThreshold(float threshold);

    // Corners in the order bottom-left, bottom-right, top-right, top-left.
    void quad(unsigned texture, Blend blend, const Vertex corners[4]);
    void flush();

    unsigned whiteTexture() const { return white_; }
    // Draw calls since the last reset: the cost a frame pays.
    int drawCalls() const { return drawCalls_; }
    void resetStats() { drawCalls_ = 0; }

private:
    static constexpr size_t kMaxQuads = 4096;

    unsigned program_ = 0;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    unsigned white_ = 0;
    int uProj_ = -1;
    int uTexture_ = -1;
    int uAlphaRef_ = -1;
    int aPos_ = -1, aUv_ = -1, aColour_ = -1;

    std::vector<Vertex> vertices_;
    unsigned texture_ = 0;
    Blend blend_;
    bool blendSet_ = false;
    float alphaRef_ = -1;
    int drawCalls_ = 0;
};

}  // namespace engine::gl
