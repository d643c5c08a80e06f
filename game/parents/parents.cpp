/*
 * Builds a full-screen background with a scrolling list of pictures and links over it, and turns
 * taps on the links into calls on Management. init() measures the screen and adds the fixed parts,
 * then createScroll() fills the list. The modal flag goes up while the list is built and comes
 * down in callbackClose(); the titles' busy flag decides whether a link acts. Closing removes
 * nothing: it moves the layer up out of view and rewinds the list.
 */
#include "parents/parents.h"

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/settings.h"
#include "engine/scene/director.h"
#include "parents/title_busy.h"
#include "shell/Management.h"
#include "shell/image_button.h"
#include "shell/language.h"
#include "shell/scene_pattern.h"

namespace {
const char* const kPopSound = "snd/sfx/pop_small.wav";

// The links act only while the area is down, which the titles' busy flag
// tells: not during the slide back up.
void followLink(void (Management::*open)()) {
    if (!everyLiveTitleBusy()) return;
    engine::Audio::get().playEffect(kPopSound);
    (Management::sharedManagement()->*open)();
}
}  // namespace

parents* parents::create() { return engine::createAutoreleased<parents>(); }

bool parents::init() {
    if (!engine::Layer::init()) return false;
    // Must be stored before createScroll(), which centres the list on this width; callbackClose()
    // later uses the height as its slide target.
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    const float vw = visibleSize.width, vh = visibleSize.height;

    if (auto* logo = engine::Sprite::create("img/logo/logo.png")) {
        logo->setPosition(vw / 2, vh / 2);
        addChild(logo, 0);
    }

    addImageButton(this, "img/parents/btn_x.png", engine::Vec2(50, vh - 50), 12,
                   [this](engine::Ref* s) { callbackClose(s); });

    // Added after the logo at the same z, so it covers it.
    if (auto* bg = engine::Sprite::create("img/parents/fire_parents_gb.png")) {
        bg->setPosition(vw / 2, vh / 2);
        addChild(bg, 0);
    }

    createScroll();
    return true;
}

void parents::createScroll() {
    // Raised ahead of both early returns below, so the flag is set even when no list could be
    // made.
    Management::sharedManagement()->isModalOpen = true;
    const float vw = visibleSize.width;

    contentLayer = engine::Layer::create();
    // The area still works without its list: init() returns true, and the background and close
    // button stay.
    if (!contentLayer) return;
    contentLayer->setContentSize(engine::Size(vw, 655));
    contentLayer->setAnchorPoint(engine::Vec2(0, 0));

    scrollView = engine::ScrollView::create(engine::Size(vw, 655), contentLayer);
    if (!scrollView) {
        // No scroll view took the layer in, so nothing here owns it and the pointer must not be
        // kept.
        contentLayer = nullptr;
        return;
    }
    // The content is 3000 high in a view of 655. At the starting offset of -2370 its top edge lies
    // at 3000 - 2370 = 630 in the view.
    scrollView->setContentSize(engine::Size(contentLayer->getContentSize().width, 3000));
    scrollView->setContentOffset(engine::Vec2(0, kStartOffsetY), false);
    scrollView->setDelegate(this);
    scrollView->setBounceable(true);
    scrollView->setAnchorPoint(engine::Vec2(0, 0));
    scrollView->setPosition(0, 0);
    scrollView->setClippingToBounds(true);
    scrollView->setDirection(engine::ScrollView::Direction::Vertical);
    addChild(scrollView, 1);

    engine::Settings& settings = engine::Settings::get();
    const bool china = settings.getBool("ChinaMarket");
    // The number and the file names switch together: on the Chinese market a stored language of 1
    // loads fire_parents1_1_c.png, elsewhere languageIndex() picks among the names without _c.
    const int number = china ? settings.getInt("Chinalanguage") : languageIndex();
    const char* first = china ? "img/parents/fire_parents1_%d_c.png" : "img/parents/fire_parents1_%d.png";
    const char* second = china ? "img/parents/fire_parents2_%d_c.png" : "img/parents/fire_parents2_%d.png";
    const struct {
        const char* pattern;
        float y;
    } pictures[] = {{first, 2120}, {second, 890}};
    // Heights count up from the bottom of the content, so the picture at 2120 stands above the one
    // at 890, and the links at 140 to 430 are reached by scrolling to the end. A picture that
    // fails to load is skipped without losing the other.
    for (const auto& picture : pictures) {
        if (auto* sprite = engine::Sprite::create(engine::format(picture.pattern, number))) {
            sprite->setPosition(vw / 2, picture.y);
            contentLayer->addChild(sprite, 1);
        }
    }

    // Only these two results are kept, since they may have to be hidden below; either can be null.
    engine::MenuItemImage* review = addLink("img/parents/banner02.png", vw / 2, 140, &parents::callbackReview);
    engine::MenuItemImage* apps = addLink("img/parents/banner01.png", vw / 2, 295, &parents::callbackapp);
    addLink("img/parents/parents_bt_facebook.png", vw / 2 - 80, 430, &parents::callbackface);
    addLink("img/parents/parents_bt_home.png", vw / 2 + 80, 430, &parents::callbackhome);

    // The store review and the maker's app list are not offered there.
    if (china) {
        if (review) review->setVisible(false);
        if (apps) apps->setVisible(false);
    }
}

engine::MenuItemImage* parents::addLink(const char* picture, float x, float y,
                                        void (parents::*handler)(engine::Ref*)) {
    // The links hang on the content layer, so they scroll with the pictures. The handler is
    // captured by value because the callback runs long after this call has returned.
    return addImageButton(contentLayer, picture, engine::Vec2(x, y), 12,
                          [this, handler](engine::Ref* s) { (this->*handler)(s); });
}

void parents::onEnter() {
    engine::Layer::onEnter();
    // The area takes no touches of its own; what its buttons and list leave
    // goes on to the title, which ignores it while busy.
    auto* listener = engine::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [](const std::vector<engine::Touch*>&, engine::Event*) {};
    listener->onTouchesMoved = [](const std::vector<engine::Touch*>&, engine::Event*) {};
    listener->onTouchesEnded = [](const std::vector<engine::Touch*>&, engine::Event*) {};
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// --- the buttons ----------------------------------------------------------------

void parents::callbackClose(engine::Ref*) {
    Management::sharedManagement()->isModalOpen = false;
    engine::Audio::get().playEffect(kPopSound);
    // Moves add up: a slide down still running would carry the area past its place.
    stopAllActions();
    // The target is a fixed place, one screen height up, so closing halfway through the slide down
    // ends at the same spot.
    runAction(engine::MoveTo::create(0.15f, engine::Vec2(0, visibleSize.height)));
    // Cleared at once, not when the slide ends: from here on followLink() turns taps away.
    clearBusyOnLiveTitles();
    // The next opening starts at the top again. The list is null if createScroll() gave up early.
    if (scrollView) scrollView->setContentOffset(engine::Vec2(0, kStartOffsetY), false);
}

// The four links differ only in the Management method they pass on; followLink() makes the busy
// check and plays the sound for them all.
void parents::callbackReview(engine::Ref*) { followLink(&Management::openReview); }

void parents::callbackapp(engine::Ref*) { followLink(&Management::openCompanyApp); }

void parents::callbackface(engine::Ref*) { followLink(&Management::openCompanyFace); }

void parents::callbackhome(engine::Ref*) { followLink(&Management::openCompanyHome); }

// --- leaving ----------------------------------------------------------------------

void parents::onExit() {
    engine::Layer::onExit();
    leaveStageCleanup(this);
    // Emptied so that a later callbackClose() finds null instead of a list that may be gone.
    scrollView = nullptr;
    contentLayer = nullptr;
}

parents::~parents() { engine::log("parents::~parents()"); }
