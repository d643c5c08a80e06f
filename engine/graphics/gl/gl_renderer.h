#pragma once
// The GLES 2 drawing backend: draws the running scene's tree, the fade,
// the clipping nodes, the scroll views' clipping and the render textures.
//
// One renderer serves the desktop window and the headless framebuffer; the
// front end tells it which framebuffer is the screen and how big it is. The
// picture always maps the visible size in design points (768 points high)
// onto the whole screen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/renderer.h"

namespace engine::gl {

class GlRenderer : public Renderer {
public:
    // Needs a current GLES 2 context; null (and one log line) on failure.
    static std::unique_ptr<GlRenderer> create();
    ~GlRenderer() override;

    // The framebuffer that is the screen (0 for a window) and its size in pixels.
    void setScreen(unsigned framebuffer, int pixelWidth, int pixelHeight);
    // While off, drawFrame draws nothing (frames the front end catches up on).
    // Render textures are drawn regardless.
    void setDrawing(bool on) { drawing_ = on; }

    void drawFrame(Node* runningScene) override;
    void renderTextureClear(RenderTexture& target, float r, float g, float b, float a) override;
    void renderTextureBegin(RenderTexture& target) override;
    void renderTextureVisit(RenderTexture& target, Node* node) override;
    void renderTextureEnd(RenderTexture& target) override;
    void setColorMask(bool r, bool g, bool b, bool a) override;

    // The screen as it is now, rows top to bottom, RGBA.
    bool readPixels(std::vector<uint8_t>& rgba, int& width, int& height);
    // The screen as an RGB PNG; false (and one log line) on failure.
    bool saveScreenshot(const std::string& path);

    // Draw calls of the last frame drawn: what batching saves.
    int lastFrameDrawCalls() const { return lastDrawCalls_; }
    long long framesDrawn() const;

    struct Impl;

private:
    GlRenderer();
    std::unique_ptr<Impl> impl_;
    bool drawing_ = true;
    int lastDrawCalls_ = 0;
    unsigned generation_ = 0;
};

}  // namespace engine::gl
