#include "shell/scene_pattern.h"

#include "engine/action/actions.h"
#include "engine/graphics/texture_cache.h"

void runAfter(engine::Node* node, float seconds, std::function<void()> call) {
    node->runAction(engine::Sequence::create({
        engine::DelayTime::create(seconds),
        engine::CallFunc::create(std::move(call)),
    }));
}

void leaveStageCleanup(engine::Node* layer) {
    layer->unscheduleAllCallbacks();
    layer->removeAllChildren();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}
