#pragma once
// A picture the game draws into between frames (mission 3's darkness
// veil), shown through its sprite.
//
// Every call goes to the drawing backend when there is one and is also kept
// in a short readable log, so headless runs and traces can see what was
// drawn into it.
#include <array>
#include <deque>
#include <string>
#include <vector>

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
    // Kept in a ring of reused strings, so a texture redrawn every frame
    // allocates nothing for it.
    std::deque<std::string> callLog() const;
    void clearCallLog() { logCount_ = 0; }
    static constexpr size_t kCallLogSize = 64;

    // What the last finished pass drew and where, in the order visited: the
    // picture (a sprite's file or frame, else the node's engine kind) and the
    // node's place in the texture, whose (0, 0) is the world's origin. A
    // clear outside a pass wipes it: nothing drawn shows any more.
    struct Drawn {
        std::string picture;
        Vec2 at;
    };
    std::vector<Drawn> lastPassDrawn() const;

    // The render texture between begin() and end(), if any (colour-mask
    // calls are logged on it).
    static RenderTexture* current();
    void record(const std::string& call);
    void record(const char* call);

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
    std::array<std::string, kCallLogSize> log_;
    size_t logStart_ = 0;
    size_t logCount_ = 0;
    // The pass being drawn and the last finished one; their slots are
    // reused (only the first `count` of each are meaningful).
    std::vector<Drawn> passDrawn_, lastDrawn_;
    size_t passCount_ = 0, lastCount_ = 0;
};

// Which colour channels drawing writes: the game masks all but alpha while
// it punches the flashlight's hole. Goes to the backend when there is one.
struct ColorMask {
    bool r = true, g = true, b = true, a = true;
};
void setColorMask(bool r, bool g, bool b, bool a);
ColorMask getColorMask();

}  // namespace engine
