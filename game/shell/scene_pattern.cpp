#include "shell/scene_pattern.h"

#include "engine/graphics/texture_cache.h"

void leaveStageCleanup(engine::Node* layer) {
    layer->unscheduleAllCallbacks();
    layer->removeAllChildren();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}
