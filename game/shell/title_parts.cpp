#include "shell/title_parts.h"

#include "engine/action/actions.h"
#include "engine/action/animation.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/menu.h"
#include "parents/parents.h"
#include "shell/popup_message.h"

engine::Action* makeTitleDoorAnimation(const char* plist, int first) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(plist);
    std::vector<engine::SpriteFrame*> frames;
    for (int n = first; n < first + 5; ++n)
        frames.push_back(cache->getSpriteFrameByName(engine::format("fire_index_door0%d.png", n)));
    engine::Animation* animation = engine::Animation::create(frames, 0.1f);
    if (!animation) return nullptr;
    animation->setRestoreOriginalFrame(false);
    return engine::Animate::create(animation);
}

void addTitleParentsButton(engine::Layer* title, engine::MenuItem::Callback callback) {
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    const char* picture = "img/index/fire_index_parents.png";
    auto* item = engine::MenuItemImage::create(picture, picture, std::move(callback));
    if (auto* menu = engine::Menu::createWithItem(item)) {
        menu->setPosition(size.width / 2 - 430, size.height - 80);
        title->addChild(menu, 12);
    }
}

engine::Node* addTitleParentsArea(engine::Layer* title) {
    parents* area = parents::create();
    if (!area) return nullptr;
    area->setPosition(0, engine::Director::getInstance()->getVisibleSize().height);
    title->addChild(area, 100);
    return area;
}

void slideParentsDown(engine::Node* parentsLayer) {
    if (!parentsLayer) return;
    // Moves add up: a slide up still running would carry the area past its place.
    parentsLayer->stopAllActions();
    parentsLayer->runAction(engine::MoveTo::create(0.15f, engine::Vec2(0, 0)));
}

void askToQuit(popup_message_Delegate* title, const std::string& text) {
    playTitleEffect("snd/sfx/pop_small.wav");
    popup_message* popup = popup_message::create();
    if (!popup) return;
    popup->setIndex(2);
    popup->setMesasge(text);
    popup->setDelegate(title);
    popup->show();
}

void answerQuitQuestion(popup_message* popup, bool quit) {
    playTitleEffect("snd/sfx/pop_small.wav");
    if (popup) popup->dismiss();
    if (quit) engine::Director::getInstance()->end();
}

void playTitleEffect(const std::string& path) { engine::Audio::get().playEffect(path); }
