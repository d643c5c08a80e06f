/*
 * Makes each delayed call check for a pending scene change only when it falls due, and empties a
 * layer before its textures are dropped.
 */
#include "shell/scene_pattern.h"

#include "engine/action/actions.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/director.h"

engine::CallFunc* unlessLeaving(std::function<void()> call) {
    return engine::CallFunc::create([call = std::move(call)] {
        if (!engine::Director::getInstance()->hasPendingScene()) call();
    });
}

void runAfter(engine::Node* node, float seconds, std::function<void()> call) {
    node->runAction(engine::Sequence::create({
        engine::DelayTime::create(seconds),
        unlessLeaving(std::move(call)),
    }));
}

void leaveStageCleanup(engine::Node* layer) {
    layer->unscheduleAllCallbacks();
    // Children go first: a texture their sprites still hold counts as used and would stay cached.
    layer->removeAllChildren();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}
