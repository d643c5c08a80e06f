#pragma once
// A picture the game draws into between frames (mission 3's darkness
// veil), shown through its sprite.
//
// Every call goes to the drawing backend when there is one and is also kept
// in a short readable log, so headless runs and traces can see what was
// drawn into it.
#include <deque>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/scene/node.h"

namespace engine {

class RenderTexture : public Node {
public:
    // w x h pixels (one pixel a point); centred on its anchor like a sprite.
    static RenderTexture* create(int width, int height);
    virtual bool initWithWidthAndHeight(int width, int height);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // The picture, shown by the sprite; the backend keeps its framebuffer
    // in the texture's handle slot.
    Texture* getTexture() const { return texture_.get(); }
    Sprite* getSprite() const { return sprite_; }

    // Clearing is a drawing pass of its own; inside begin/end it clears the
    // pass that is open.
    void clear(float r, float g, float b, float a);
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Draws `node` (and its subtree) into the texture at its own position,
    // between begin() and end(); outside them it is logged and ignored.
    void visit(Node* node);
    void end();

    bool isDrawing() const { return drawing_; }
    const Color4F& getClearColor() const { return clearColor_; }
    // begin/end pairs completed so far.
    long long passes() const { return passes_; }
    // The most recent calls, oldest first: "clear 0 0 0 0.85", "begin",
    // "colorMask 0 0 0 1", "visit Sprite img/dummy/fire.png", "end".
    const std::deque<std::string>& callLog() const { return log_; }
    void clearCallLog() { log_.clear(); }
    static constexpr size_t kCallLogSize = 64;

    // The render texture between begin() and end(), if any (colour-mask
    // calls are logged on it).
    static RenderTexture* current();
    void record(const std::string& call);

    RenderTexture() = default;
    ~RenderTexture() override;

private:
    int width_ = 0;
    int height_ = 0;
    RefPtr<Texture> texture_;
    Sprite* sprite_ = nullptr;  // a child
    bool drawing_ = false;
    Color4F clearColor_{0, 0, 0, 0};
    long long passes_ = 0;
    std::deque<std::string> log_;
};

// Which colour channels drawing writes: the game masks all but alpha while
// it punches the flashlight's hole. Goes to the backend when there is one.
struct ColorMask {
    bool r = true, g = true, b = true, a = true;
};
void setColorMask(bool r, bool g, bool b, bool a);
ColorMask getColorMask();

}  // namespace engine
