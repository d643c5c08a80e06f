#pragma once
// A menu that lets the scroll view under it scroll with the same finger, and
// cancels a press whose finger ended more than 25 points from where it began
// on either axis.
//
// Use: ScrollMenu::create(item, nullptr) (or without the trailing null).
#include <vector>

#include "engine/ui/menu.h"

class ScrollMenu : public engine::Menu {
public:
    // Gathers the items up to the first null, in order. Null if the menu
    // could not be set up.
    template <typename... Items>
    static ScrollMenu* create(Items... items) {
        std::vector<engine::MenuItem*> list;
        bool ended = false;
        auto gather = [&](engine::MenuItem* item) {
            if (!item) ended = true;
            if (!ended) list.push_back(item);
        };
        (gather(items), ...);
        return createWithArray(list);
    }
    static ScrollMenu* createWithArray(const std::vector<engine::MenuItem*>& items);

    bool initWithArray(const std::vector<engine::MenuItem*>& items);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Beyond this many points on either axis a press is a drag.
    static constexpr float kDragLimit = 25;

private:
    engine::Vec2 touchStart;
    engine::Vec2 touchEnd;
};
