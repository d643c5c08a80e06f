#pragma once
// The one draw path of the GL backend: textured, coloured quads in design
// points. The renderer records a frame's quads and clears here, each with
// the pipeline state it needs; flush then uploads all their vertices at
// once and draws them in order, a draw call for each run of quads that
// share a texture, blend function, program and state, sending GL only the
// state that changes.
//
// Colours and pictures keep straight alpha, as the engine's textures do; a
// plain colour uses a 1x1 white texture, so it batches with everything else.
// Quads wholly outside the cull rectangle (what can be seen of the target)
// are dropped as they come.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/graphics/gl/gl_state.h"

namespace engine::gl {

struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

class QuadBatch {
public:
    QuadBatch() = default;
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Compiles the programs and makes the buffers; needs a current context.
    bool init(std::string& why);

    // --- what the quads recorded next need ---------------------------------
    void setPipeline(const Pipeline& p) { pipeline_ = p; }
    const Pipeline& pipeline() const { return pipeline_; }
    // Maps (0, 0)..(width, height) in points onto the viewport.
    void setProjection(float width, float height);
    // Fragments with alpha at or below the threshold are discarded; a
    // negative threshold draws every fragment (and needs no alpha test).
    void setAlphaThreshold(float threshold) { alphaRef_ = threshold; }
    // In points, as the quads' corners are.
    void setCullRect(const Rect& r) { cull_ = r; }

    // --- recording ---------------------------------------------------------
    // Corners in the order bottom-left, bottom-right, top-right, top-left.
    void quad(unsigned texture, Blend blend, const Vertex corners[4]);
    // Clears the colour (to `colour`, RGBA 0..1) and/or the stencil (to
    // `stencil`) under the current pipeline's scissor and masks.
    void clear(bool colour, const float rgba[4], bool stencil, int stencilValue);

    // Draws everything recorded since the last flush.
    void flush();
    // Something other than this batch changed GL state (a read-back), or
    // bound a texture (making one).
    void forgetState() { gl_.forgetAll(); }
    void forgetTexture() { gl_.forgetTexture(); }

    unsigned whiteTexture() const { return white_; }
    // Draw calls and quads drawn since the last reset: the cost a frame pays.
    int drawCalls() const { return drawCalls_; }
    long long quadsDrawn() const { return quadsDrawn_; }
    void resetStats() { drawCalls_ = 0; quadsDrawn_ = 0; }

private:
    void retire();

    // 16-bit indices reach 65536 vertices: a frame with more flushes early.
    static constexpr size_t kMaxQuads = 16384;

    struct Program {
        unsigned id = 0;
        int uProj = -1;
        int uAlphaRef = -1;
        float proj[2] = {0, 0};  // as last sent
        float alphaRef = -2;
    };
    struct Op {
        bool clear = false;
        uint32_t pipeline = 0;  // into pipelines_
        // A draw:
        unsigned texture = 0;
        Blend blend;
        float alphaRef = -1;
        float proj[2] = {1, 1};
        uint32_t firstQuad = 0, quads = 0;
        // A clear:
        bool clearColour = false, clearStencil = false;
        float colour[4] = {0, 0, 0, 0};
        int stencil = 0;
    };

    bool build(Program& p, const char* fragment, std::string& why);
    uint32_t pipelineIndex();

    Program plain_, alphaTest_;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    unsigned white_ = 0;

    Pipeline pipeline_;
    float proj_[2] = {1, 1};
    float alphaRef_ = -1;
    Rect cull_{-1e9f, -1e9f, 2e9f, 2e9f};

    std::vector<Vertex> vertices_;
    std::vector<Op> ops_;
    std::vector<Pipeline> pipelines_;
    GlState gl_;
    long long uploadsSeen_ = 0;
    int drawCalls_ = 0;
    long long quadsDrawn_ = 0;
};

}  // namespace engine::gl
