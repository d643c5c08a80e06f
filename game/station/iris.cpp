/*
 * Builds a full-screen cover with a hole cut by an inverted clipping node, and animates the hole
 * by scaling the stencil's sprite. addIris() returns that sprite, which callers pass to openIris()
 * and closeIris().
 */
#include "station/iris.h"

#include "engine/action/actions.h"
#include "engine/graphics/clipping_node.h"
#include "engine/scene/director.h"

engine::Sprite* addIris(engine::Node* layer, float holeScale) {
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);

    engine::Sprite* cover = engine::Sprite::create("img/dummy/effect_03.png");
    engine::Sprite* hole = engine::Sprite::create("img/dummy/effect_04.png");
    engine::Node* stencil = engine::Node::create();
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    // A missing picture or node gives null before anything is added to the layer; both functions
    // below accept that null.
    if (!clip || !cover || !hole || !stencil) return nullptr;

    cover->setPosition(centre);
    hole->setPosition(centre);
    hole->setScale(holeScale);
    stencil->addChild(hole);
    // Inverted, the cover is drawn only outside the stencil: at hole scale 0 it hides the whole
    // scene, and a growing hole uncovers it.
    clip->setInverted(true);
    clip->setAlphaThreshold(0);
    clip->addChild(cover);
    layer->addChild(clip, kIrisZ);
    return hole;
}

void openIris(engine::Sprite* hole, float delay) {
    if (!hole) return;
    // The delay comes before the growth, so a delay of 1 leaves the iris fully open after 2.25 s.
    hole->runAction(engine::Sequence::create({
        engine::DelayTime::create(delay),
        engine::ScaleTo::create(kIrisSeconds, kIrisOpen),
    }));
}

void closeIris(engine::Sprite* hole) {
    if (hole) hole->runAction(engine::ScaleTo::create(kIrisSeconds, 0));
}
