/*
 * Builds a filled layer from plain node properties: red, green and blue become the node's colour,
 * alpha its opacity, and the filled area its content size. The create and init forms all lead to
 * the initWithColor that takes a size.
 */
#include "engine/graphics/layer_color.h"

#include "engine/scene/director.h"

namespace engine {

namespace {
template <typename Init>
LayerColor* make(Init init) {
    auto* l = new LayerColor();
    if (!init(l)) {
        // A failed init gives up the creation reference, and the caller gets null.
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}
}  // namespace

LayerColor* LayerColor::create() {
    return make([](LayerColor* l) { return l->init(); });
}
LayerColor* LayerColor::create(const Color4B& color) {
    return make([&](LayerColor* l) { return l->initWithColor(color); });
}
LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return make([&](LayerColor* l) { return l->initWithColor(color, width, height); });
}

bool LayerColor::init() { return LayerColor::initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    // Read once, at init: a later change of the visible size does not resize the layer.
    Size s = Director::getInstance()->getVisibleSize();
    return LayerColor::initWithColor(color, s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize({width, height});
    return true;
}

Color4B LayerColor::getColor4B() const {
    const Color3B& c = getColor();
    return {c.r, c.g, c.b, getOpacity()};
}

}  // namespace engine
