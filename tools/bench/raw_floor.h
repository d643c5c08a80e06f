#pragma once
// The floor the renderer is measured against: a minimal GLES 2 loop that
// draws a captured frame's quads with the same textures and state, its
// vertices uploaded once beforehand, sending only the state that changes
// from one draw to the next.
#include <string>

#include "tools/bench/gl_spy.h"

namespace bench {

class RawFloor {
public:
    RawFloor() = default;
    ~RawFloor();
    RawFloor(const RawFloor&) = delete;
    RawFloor& operator=(const RawFloor&) = delete;

    // Needs the current context. False, with why, if its programs fail.
    bool init(const FrameCapture& capture, std::string& why);
    // Sends every piece of state once, as a block of frames starts.
    // alphaTestEverywhere: every draw through a program with the alpha-test
    // line, as the engine's one sprite program once had.
    void begin(bool alphaTestEverywhere);
    void drawFrame();

private:
    unsigned program(bool alphaTest) const { return alphaTest ? alphaProgram_ : plainProgram_; }
    void point(size_t chunk);
    void apply(const CapturedOp& op, bool all);

    const FrameCapture* capture_ = nullptr;
    unsigned plainProgram_ = 0, alphaProgram_ = 0;
    int alphaRefAt_ = -1;
    unsigned vbo_ = 0, ibo_ = 0;
    bool alphaEverywhere_ = false;

    DrawState now_;
    unsigned programNow_ = 0;
    float alphaRefNow_ = -2;
    size_t chunkNow_ = 0;
};

}  // namespace bench
