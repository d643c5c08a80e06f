#include "mission3/darkness_veil.h"

engine::RenderTexture* addDarknessVeil(engine::Node* scene, engine::Size visible) {
    engine::RenderTexture* veil =
        engine::RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height));
    if (!veil) return nullptr;
    veil->setPosition(visible.width / 2, visible.height / 2);
    scene->addChild(veil, 100);
    return veil;
}

void setUpLight(engine::Sprite* light, engine::Vec2 place) {
    if (!light) return;
    light->setPosition(place);
    light->setScale(1.3f);
    light->setBlendFunc({engine::BlendFactor::Zero, engine::BlendFactor::OneMinusSrcAlpha});
}

void drawDarknessVeil(engine::RenderTexture* veil, engine::Sprite* light, float alpha, bool withLight) {
    if (!veil) return;
    veil->clear(0, 0, 0, alpha);
    veil->begin();
    engine::setColorMask(false, false, false, true);
    if (withLight && light) veil->visit(light);
    engine::setColorMask(true, true, true, true);
    veil->end();
}
