#pragma once
// The parents area: a full-screen layer that a title builds above the
// screen and slides down over itself when its parents button is tapped. Two
// information pictures in a vertical scroll view, four links to the maker's
// pages (acting only while the titles are busy) and a close button that
// slides it back up.
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"

namespace engine {
class Ref;
class Layer;
class MenuItemImage;
}  // namespace engine

class parents : public engine::Layer, public engine::ScrollViewDelegate {
public:
    // Null only when the layer base could not be set up.
    static parents* create();

    void createScroll();

    void callbackClose(engine::Ref* sender);
    void callbackReview(engine::Ref* sender);
    void callbackapp(engine::Ref* sender);
    void callbackface(engine::Ref* sender);
    void callbackhome(engine::Ref* sender);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    parents() = default;
    ~parents() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Where the list opens: the top of its content 25 points below the top
    // of the view.
    static constexpr float kStartOffsetY = -2370;

private:
    engine::MenuItemImage* addLink(const char* picture, float x, float y, void (parents::*handler)(engine::Ref*));

    engine::Size visibleSize;
    engine::Layer* contentLayer = nullptr;      // owned by the scroll view
    engine::ScrollView* scrollView = nullptr;   // our child
};
