/*
 * Builds what the station floors share: the scroll view with its content layer, the background
 * row, the music, the door animation, the back key and the way to the title. addPictureFloor()
 * measures its pictures and hands the total width to addScrollingFloor(), then fills the content
 * layer it gets back. Nothing is kept here between calls, so a floor holds on to the returned
 * pointers itself.
 */
#include "station/scrolling_floor.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_frame_cache.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/settings.h"
#include "engine/scene/director.h"
#include "shell/LoadingScene.h"
#include "shell/index_page.h"
#include "shell/index_xmas.h"

ScrollingFloor addScrollingFloor(engine::Layer* floor, engine::ScrollViewDelegate* delegate, float floorWidth,
                                 bool openAtRightEnd) {
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    ScrollingFloor out;

    engine::Layer* content = engine::Layer::create();
    engine::ScrollView* view = engine::ScrollView::create(size);
    // Returning before anything is attached leaves the floor layer as it was, and the caller sees
    // two null fields.
    if (!content || !view) return out;
    content->setContentSize(size);
    content->setAnchorPoint(engine::Vec2(0, 0));

    // The scrollable width is set here, on the view. The content layer keeps the screen's size,
    // and props placed further right lie outside its box.
    view->setContentSize(engine::Size(floorWidth, size.height));
    view->setDelegate(delegate);
    view->setBounceable(false);
    view->setAnchorPoint(engine::Vec2(0, 0));
    view->setPosition(0, 0);
    view->setClippingToBounds(true);
    view->addChild(content);
    view->setDirection(engine::ScrollView::Direction::Horizontal);
    // The right end: the content's right edge on the screen's; never past 0.
    const float offset = openAtRightEnd ? std::min(0.0f, size.width - floorWidth) : 0.0f;
    // On a screen 1024 wide, a floor of 3000 opens at -1976 for its right end. A floor of 800
    // would give 224, which the minimum turns into 0.
    view->setContentOffset(engine::Vec2(offset, 0), false);
    floor->addChild(view, 5);

    out.content = content;
    out.view = view;
    return out;
}

ScrollingFloor addPictureFloor(engine::Layer* floor, engine::ScrollViewDelegate* delegate,
                               std::initializer_list<const char*> pictures, bool openAtRightEnd) {
    // Two passes are needed because the view wants the full width before there is a content layer
    // to add pictures to. Failed pictures stay in the list as null and are skipped in the second
    // pass.
    std::vector<engine::Sprite*> backgrounds;
    float width = 0;
    for (const char* picture : pictures) {
        engine::Sprite* background = engine::Sprite::create(picture);
        backgrounds.push_back(background);
        if (background) width += background->getContentSize().width;
    }
    ScrollingFloor out = addScrollingFloor(floor, delegate, width, openAtRightEnd);
    if (!out.content) return out;
    const float H = engine::Director::getInstance()->getVisibleSize().height;
    float left = 0;
    for (engine::Sprite* background : backgrounds) {
        if (!background) continue;
        const float w = background->getContentSize().width;
        // The position is the picture's centre, hence the half width: pictures 1000 and 800 wide
        // stand at x 500 and 1400, edge to edge.
        background->setPosition(left + w / 2, H / 2);
        out.content->addChild(background, 1);
        left += w;
    }
    return out;
}

void startFloorMusic() {
    engine::Audio& audio = engine::Audio::get();
    if (audio.isBackgroundMusicPlaying()) return;
    audio.playBackgroundMusic("snd/bgm/bgm_1.mp3", true);
    audio.setBackgroundMusicVolume(0.3f);
}

engine::Animate* makeFloorDoorAnimation(const char* plist, const char* framePattern) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(plist);
    std::vector<engine::SpriteFrame*> frames;
    // The pattern takes one integer, so "door_%d.png" would ask for door_1.png to door_4.png.
    for (int n = 1; n <= 4; ++n) frames.push_back(cache->getSpriteFrameByName(engine::format(framePattern, n)));
    engine::Animation* animation = engine::Animation::create(frames, 0.1f);
    if (!animation) return nullptr;
    animation->setRestoreOriginalFrame(false);
    return engine::Animate::create(animation);
}

void listenForFloorBackKey(engine::Layer* floor, std::function<void()> pressed) {
    auto* keys = engine::EventListenerKeyboard::create();
    // The callback is moved into the listener and lives as long as it does, so whatever it
    // captures must stay valid that long.
    keys->onKeyReleased = [pressed = std::move(pressed)](int code, engine::Event*) {
        if (code == engine::kKeyBack) pressed();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, floor);
}

void goToTitle() {
    if (engine::Settings::get().getBool("xmas"))
        changeScene<index_xmas>();
    else
        changeScene<index_page>();
}
