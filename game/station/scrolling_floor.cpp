#include "station/scrolling_floor.h"

#include <algorithm>

#include "engine/scene/director.h"

ScrollingFloor addScrollingFloor(engine::Layer* floor, engine::ScrollViewDelegate* delegate, float floorWidth,
                                 bool openAtRightEnd) {
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    ScrollingFloor out;

    engine::Layer* content = engine::Layer::create();
    engine::ScrollView* view = engine::ScrollView::create(size);
    if (!content || !view) return out;
    content->setContentSize(size);
    content->setAnchorPoint(engine::Vec2(0, 0));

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
    view->setContentOffset(engine::Vec2(offset, 0), false);
    floor->addChild(view, 5);

    out.content = content;
    out.view = view;
    return out;
}
