#pragma once
// A layer filled with one colour: the popups' dim, the logo's white.
#include "engine/graphics/blend.h"
#include "engine/scene/scene.h"

namespace engine {

class LayerColor : public Layer {
public:
    // Without a size the layer covers the visible size.
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    // The colour is the node's colour and the alpha its opacity.
    Color4B getColor4B() const;
    void changeWidth(float w) { setContentSize({w, getContentSize().height}); }
    void changeHeight(float h) { setContentSize({getContentSize().width, h}); }
    void changeWidthAndHeight(float w, float h) { setContentSize({w, h}); }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    LayerColor() = default;

private:
    BlendFunc blend_;
};

}  // namespace engine
