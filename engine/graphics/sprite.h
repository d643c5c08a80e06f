#pragma once
// A picture on the stage: a texture rectangle, centred on its anchor.
//
// A picture that cannot be loaded leaves an empty sprite of size 0 (the
// cache has logged one warning); the sprite still works in every other way.
// Its opacity and colour are its own and do not pass to its children.
#include <string>

#include "engine/graphics/blend.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/graphics/texture.h"
#include "engine/scene/node.h"

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    // Every initialiser reports success: a missing picture or frame is an
    // empty sprite, not a failed one.
    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithTexture(Texture* texture);
    virtual bool initWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    // --- the picture ------------------------------------------------------
    // Shows the whole of another picture (size 0 when it cannot be loaded).
    void setTexture(const std::string& file);
    // Swaps the texture; the rectangle stays, or becomes the whole texture
    // when the sprite had none.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    // The part of the texture shown, in its pixels (top-left origin). The
    // sprite becomes that size, whatever the texture's size: a 1 x 1 blank
    // picture with a (0, 0, w, h) rect is a w x h box.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }
    // A trimmed frame's offset (y up) from the centre of the content.
    const Vec2& getOffsetPosition() const { return offset_; }

    void setSpriteFrame(SpriteFrame* frame);
    // By name from the frame cache; an unknown name changes nothing.
    void setSpriteFrame(const std::string& name);
    // The frame shown now (made from the current picture if it was not set
    // as a frame); null when the sprite shows nothing at all.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    // The asset path of the picture shown or asked for ("" if none), and the
    // frame name when the picture came from a sheet.
    const std::string& getFile() const { return file_; }
    const std::string& getFrameName() const { return frameName_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    Sprite() = default;

private:
    void apply(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& size);

    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    std::string file_;
    std::string frameName_;
    mutable RefPtr<SpriteFrame> frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blend_;
};

}  // namespace engine
