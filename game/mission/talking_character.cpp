/*
 * Gives a dialogue figure its movie and its touch response, with the role supplying the instance
 * and label names.
 */
#include "mission/talking_character.h"

#include <string>

#include "station/prop.h"

engine::Movie* initTalkingCharacter(engine::Sprite* self, const TalkingRole& role, const char* movie, int width,
                                    int height) {
    engine::Movie* node = initLwfProp(self, movie, width, height);
    loopLabel(node, "breath_done", role.instance, "breath");
    // With the reaction "point", the event "point_done" leads back to "breath", so one touch plays
    // the reaction once.
    if (role.reaction) loopLabel(node, std::string(role.reaction) + "_done", role.instance, "breath");
    return node;
}

void listenAsTalkingCharacter(engine::Sprite* self, engine::Movie* movie, const TalkingRole& role) {
    // The role is copied into the handler, which outlives this call.
    listenAsProp(self, /*swallow=*/false, [self, movie, role](engine::Touch* touch, engine::Event*) {
        if (!propContains(self, touch)) return false;
        if (role.reaction && movie) movie->gotoAndPlay(role.instance, role.reaction);
        return false;
    });
}
