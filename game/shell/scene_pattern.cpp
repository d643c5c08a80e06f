#include "shell/scene_pattern.h"

void leaveStageCleanup(engine::Node* layer) {
    layer->unscheduleAllCallbacks();
    layer->removeAllChildren();
}
