#include "shell/PagedScrollLayer.h"

#include <algorithm>

#include "engine/action/actions.h"
#include "engine/action/easing.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"

namespace {
// The one page move the layer runs at a time.
constexpr int kSlideTag = 0x5041;
constexpr float kEaseRate = 0.3f;
}  // namespace

PagedScrollLayer* PagedScrollLayer::create(const Pages& pages, int widthOffset) {
    return engine::createAutoreleased<PagedScrollLayer>(pages, widthOffset);
}

bool PagedScrollLayer::init(const Pages& pages, int widthOffset) {
    if (!engine::Layer::init()) return false;
    currentPage_ = 1;
    winSize_ = engine::Director::getInstance()->getWinSize();
    scrollWidth_ = static_cast<int>(winSize_.width - widthOffset);

    int i = 0;
    for (const auto& page : pages) {
        if (!page) continue;
        pages_.push_back(page);
        page->setAnchorPoint(engine::Vec2(0, 0));
        page->setPosition(i * winSize_.width, 0);
        addChild(page.get(), 10 - i);  // the first page on top
        ++i;
    }
    pageCount_ = static_cast<int>(pages_.size());

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    // A finger taken away by the system leaves no layer stranded between pages.
    listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { moveToPage(currentPage_); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

// --- input -------------------------------------------------------------------

float PagedScrollLayer::touchX(const engine::Touch* touch) const {
    engine::Vec2 location = touch->getLocation();
    return getParent() ? getParent()->convertToNodeSpace(location).x : location.x;
}

bool PagedScrollLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // The finger takes over from a page move still running: moves add up, so
    // one left running would carry the layer past the page it aims at.
    stopActionByTag(kSlideTag);
    swipeStart_ = static_cast<int>(touchX(touch));
    return true;
}

void PagedScrollLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    float x = touchX(touch);
    setPosition(static_cast<float>(scrollWidth_ * (1 - currentPage_)) + (x - swipeStart_), 0);
}

void PagedScrollLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    int d = static_cast<int>(touchX(touch)) - swipeStart_;
    if (d < -scrollWidth_ / 8 && currentPage_ + 1 <= pageCount_)
        moveToNextPage();
    else if (d > scrollWidth_ / 8 && currentPage_ - 1 > 0)
        moveToPreviousPage();
    else
        moveToPage(currentPage_);
}

// --- the moves -----------------------------------------------------------------

void PagedScrollLayer::moveToPage(int page) {
    slideTo(std::clamp(page, 1, std::max(pageCount_, 1)), 0.3f);
}

void PagedScrollLayer::moveToNextPage() {
    if (currentPage_ >= pageCount_) {
        moveToPage(currentPage_);
        return;
    }
    slideTo(currentPage_ + 1, 0.2f);
}

void PagedScrollLayer::moveToPreviousPage() {
    if (currentPage_ <= 1) {
        moveToPage(currentPage_);
        return;
    }
    slideTo(currentPage_ - 1, 0.2f);
}

void PagedScrollLayer::slideTo(int page, float seconds) {
    // Moves add up in this engine: the new one replaces any still running,
    // so the layer ends exactly on its page.
    stopActionByTag(kSlideTag);
    engine::Action* slide = engine::EaseIn::create(
        engine::MoveTo::create(seconds, engine::Vec2(-(page - 1) * winSize_.width, 0)), kEaseRate);
    if (slide) {
        slide->setTag(kSlideTag);
        runAction(slide);
    }
    currentPage_ = page;
    raiseCurrentPage();
}

void PagedScrollLayer::raiseCurrentPage() {
    for (int i = 0; i < pageCount_; ++i) reorderChild(pages_[i].get(), i == currentPage_ - 1 ? 100 : 1);
}
