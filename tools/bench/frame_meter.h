#pragma once
// Stands between the director and the GL renderer and measures each frame:
// the tick (from the end of the last frame to the start of this one's
// drawing), the drawing, and the C++ allocations and GL calls in between.
#include <chrono>
#include <vector>

#include "engine/graphics/renderer.h"

namespace bench {

struct FrameRecord {
    double tickUs = 0;
    double drawUs = 0;
    long long allocations = 0;
    long long allocatedBytes = 0;
    long long glCalls = 0;
    bool sceneChange = false;  // a layer entered or left the stage in it
};

class FrameMeter : public engine::Renderer {
public:
    explicit FrameMeter(engine::Renderer* inner) : inner_(inner) {}

    // Wait for each frame's drawing to be done before taking its time, so a
    // frame pays for its own (the frames run as fast as they can, and the
    // rasteriser's threads would otherwise still be drawing the last ones).
    // Off, frames end as the runner's do.
    void setFinishEachFrame(bool on) { finish_ = on; }

    // The next frame's tick counts from now (not from before the script's
    // own work between frames).
    void restart();
    void noteSceneChange() { sceneChange_ = true; }
    std::vector<FrameRecord>& records() { return records_; }

    void drawFrame(engine::Node* runningScene) override;
    void renderTextureClear(engine::RenderTexture& t, float r, float g, float b, float a) override {
        inner_->renderTextureClear(t, r, g, b, a);
    }
    void renderTextureBegin(engine::RenderTexture& t) override { inner_->renderTextureBegin(t); }
    void renderTextureVisit(engine::RenderTexture& t, engine::Node* n) override { inner_->renderTextureVisit(t, n); }
    void renderTextureEnd(engine::RenderTexture& t) override { inner_->renderTextureEnd(t); }
    void setColorMask(bool r, bool g, bool b, bool a) override { inner_->setColorMask(r, g, b, a); }

private:
    using Clock = std::chrono::steady_clock;
    engine::Renderer* inner_;
    bool finish_ = true;
    bool sceneChange_ = false;
    Clock::time_point last_ = Clock::now();
    long long allocations_ = 0, bytes_ = 0, calls_ = 0;
    std::vector<FrameRecord> records_;
};

// This process's resident size, the part of it that is no file's pages (what
// the program itself holds, not the libraries' code the driver pages in as it
// compiles new shaders), and the C heap in use, in bytes.
long long residentBytes();
long long anonymousBytes();
long long heapInUseBytes();

}  // namespace bench
