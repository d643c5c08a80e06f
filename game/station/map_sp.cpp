#include "station/map_sp.h"

#include "engine/audio/audio.h"
#include "shell/Management.h"
#include "station/b1_main.h"

map_sp* map_sp::gameWithName(const char* picture) { return makeProp<map_sp>(picture); }

bool map_sp::createWithName(const char* picture) {
    initPictureProp(this, picture);
    return true;
}

void map_sp::onEnter() {
    engine::Sprite::onEnter();
    listenAsProp(this, /*swallow=*/false, [this](engine::Touch* t, engine::Event*) {
        if (Management::sharedManagement()->isModalOpen || !touchDown(this, t)) return false;
        // The pop sounds even while the fireman is busy and ignores the map.
        engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
        if (b1_main* floor = b1_main::sharedb1_main()) floor->playAniChar(1);
        return false;  // the same finger scrolls the floor
    });
}

void map_sp::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
