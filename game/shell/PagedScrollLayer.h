#pragma once
// A horizontal, paged scroller: page layers stand side by side one window
// width apart and the whole layer follows the finger sideways. On release it
// turns to the next or the previous page when the drag went beyond an eighth
// of the scroll width, else it springs back to the page it was on. It takes
// every touch, wherever it begins.
//   std::vector<engine::RefPtr<engine::Layer>> pages = {a, b, c};
//   if (auto* pager = PagedScrollLayer::create(pages, 0)) scene->addChild(pager);
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/scene.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class PagedScrollLayer : public engine::Layer {
public:
    using Pages = std::vector<engine::RefPtr<engine::Layer>>;

    // Autoreleased like any node. Null entries in the list are left out.
    // The scroll width is the window width less widthOffset.
    static PagedScrollLayer* create(const Pages& pages, int widthOffset);

    // 1-based. A page outside 1 .. page count is taken as the nearest one,
    // and there is no next page after the last nor a previous one before
    // the first: such a move springs back to the current page.
    void moveToPage(int page);
    void moveToNextPage();
    void moveToPreviousPage();

    int getCurrentPage() const { return currentPage_; }
    int getPageCount() const { return pageCount_; }
    int getScrollWidth() const { return scrollWidth_; }
    const Pages& getPages() const { return pages_; }

    PagedScrollLayer() = default;
    bool init(const Pages& pages, int widthOffset);

private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // The touch's x in the parent's coordinates, where the layer is placed.
    float touchX(const engine::Touch* touch) const;
    // Slides to page `page` (already in range) over `seconds`.
    void slideTo(int page, float seconds);
    // Brings the current page above the others.
    void raiseCurrentPage();

    Pages pages_;  // each also our child
    engine::Size winSize_;
    int scrollWidth_ = 0;
    int currentPage_ = 1;
    int pageCount_ = 0;
    int swipeStart_ = 0;
};
