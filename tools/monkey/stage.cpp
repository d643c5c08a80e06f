/*
 * Answers questions about the running scene by walking its node tree afresh on each call; nothing
 * is cached here. The game's own nodes are told from the engine's by their C++ class, and the
 * order of the scene's children decides the rest: the first game-class child is the screen's layer
 * and later ones are popups. The searches under a node share one pattern, a walk in drawing order
 * that skips what does not show, with a filter on class, picture or position. The pointers
 * returned belong to the scene, so they hold only while it keeps those nodes.
 */
#include "stage.h"

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <typeinfo>

#include "engine/graphics/sprite.h"
#include "engine/movie/movie.h"
#include "engine/platform/headless_session.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/ui/menu_item.h"

namespace monkey {

// The node's own box starts at 0,0 whatever its anchor; the transform to the world brings in its
// place and scale and those of its parents.
engine::Rect boxOnScreen(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->getNodeToWorldTransform().applyToRect(engine::Rect(0, 0, size.width, size.height));
}

// Only the middle counts: a node hanging half off the edge is still in while its centre is inside,
// and a wide one whose centre is outside is not.
bool onScreen(const engine::Node* node) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    return engine::Rect(0, 0, visible.width, visible.height).containsPoint(centreOf(node));
}

std::string gameClassOf(const engine::Node* node) {
    if (!node) return "";
    int status = 0;
    // Dereferencing the node makes typeid give its real class rather than Node, and the demangled
    // name carries the namespace to test. The demangler allocates that name with malloc, hence the
    // free below, which also accepts null when demangling fails.
    char* name = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
    const bool engines = status == 0 && name && std::string(name).rfind("engine::", 0) == 0;
    std::free(name);
    return engines ? "" : engine::nodeClassName(node);
}

engine::Node* screenLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The running scene is the transition itself during a fade, so its children are not taken for
    // a screen's layer.
    if (!scene || dynamic_cast<engine::TransitionFade*>(scene)) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (!gameClassOf(child).empty()) return child;
    return nullptr;
}

std::string screen() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return "(none)";
    if (dynamic_cast<engine::TransitionFade*>(scene)) return "(fade)";
    engine::Node* layer = screenLayer();
    return layer ? gameClassOf(layer) : "(none)";
}

engine::Node* front() {
    std::vector<engine::Node*> open = popups();
    return open.empty() ? screenLayer() : open.back();
}

std::vector<engine::Node*> popups() {
    std::vector<engine::Node*> out;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || dynamic_cast<engine::TransitionFade*>(scene)) return out;
    // With children engine node, game layer, popup A, popup B, the engine node is passed over, the
    // layer uses up this flag, and A and B are returned, B being the one front() picks.
    bool ownLayer = true;
    for (engine::Node* child : scene->getChildren()) {
        if (gameClassOf(child).empty()) continue;
        if (ownLayer) {
            ownLayer = false;
            continue;
        }
        out.push_back(child);
    }
    return out;
}

engine::Vec2 centreOf(const engine::Node* node) {
    engine::Rect box = boxOnScreen(node);
    return {box.midX(), box.midY()};
}

std::vector<engine::MenuItemImage*> buttonsIn(engine::Node* within) {
    std::vector<engine::MenuItemImage*> out;
    if (!within) return out;
    within->visitInDrawOrder(
        [&out](engine::Node* node) {
            auto* item = dynamic_cast<engine::MenuItemImage*>(node);
            // The walk starts at `within`, so a hidden parent above it is caught only by the check
            // up to the root.
            if (item && item->isEnabled() && item->isVisibleUpToRoot()) out.push_back(item);
        },
        true);
    return out;
}

engine::MenuItemImage* buttonShowing(engine::Node* within, const std::string& prefix) {
    for (engine::MenuItemImage* item : buttonsIn(within)) {
        auto* picture = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        // Finding the prefix at position 0 means the path starts with it; an empty prefix matches
        // every path.
        if (picture && picture->getFile().rfind(prefix, 0) == 0) return item;
    }
    return nullptr;
}

engine::Node* spriteShowing(const std::string& picture) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* found = nullptr;
    if (!scene) return found;
    scene->visitInDrawOrder(
        [&](engine::Node* node) {
            auto* sprite = dynamic_cast<engine::Sprite*>(node);
            // The walk cannot be stopped early, so the first match is kept and later ones are
            // ignored. The path must match whole here, not by prefix.
            if (!found && sprite && sprite->getFile() == picture) found = sprite;
        },
        true);
    return found;
}

namespace {

// What `keep` makes of each showing node under `within` (itself included):
// the node to go for, or null; in drawing order.
std::vector<engine::Node*> collectShowing(engine::Node* within,
                                          const std::function<engine::Node*(engine::Node*)>& keep) {
    std::vector<engine::Node*> out;
    if (!within) return out;
    within->visitInDrawOrder(
        [&](engine::Node* node) {
            if (engine::Node* kept = keep(node)) out.push_back(kept);
        },
        true);
    return out;
}

}  // namespace

std::vector<engine::Node*> showingOfClass(engine::Node* within, const std::string& gameClass) {
    return collectShowing(within, [&](engine::Node* node) {
        return gameClassOf(node) == gameClass && onScreen(node) ? node : nullptr;
    });
}

std::vector<engine::Node*> showingPicture(engine::Node* within, const std::string& prefix) {
    return collectShowing(within, [&](engine::Node* node) -> engine::Node* {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (!sprite || sprite->getFile().rfind(prefix, 0) != 0) return nullptr;
        engine::Node* shown = sprite;
        // A button's picture stands for its button, so the caller gets the node that takes the
        // touch, and the position test is made on the button's box. A disabled button yields
        // nothing.
        if (auto* button = dynamic_cast<engine::MenuItem*>(sprite->getParent())) {
            if (!button->isEnabled()) return nullptr;
            shown = button;
        }
        return onScreen(shown) ? shown : nullptr;
    });
}

bool endsTheGame(engine::Vec2 p) {
    const std::string s = screen();
    // The same popup class on another screen does not count; during a fade screen() gives
    // "(fade)", so the answer is false then too.
    if (s != "index_page" && s != "index_xmas") return false;
    for (engine::Node* popup : popups()) {
        if (gameClassOf(popup) != "popup_message") continue;
        engine::MenuItemImage* ok = buttonShowing(popup, "img/popup/popup_bt_ok01_");
        if (ok && boxOnScreen(ok).containsPoint(p)) return true;
    }
    return false;
}

std::vector<engine::Vec2> targets(engine::Size visible) {
    std::vector<engine::Vec2> out;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return out;
    // A popup takes every touch: what lies under it is no target.
    std::vector<engine::Node*> open = popups();
    // Without a popup the walk starts at the scene, not at its layer as in front(), so aimable
    // nodes beside the layer are included.
    engine::Node* front = open.empty() ? scene : open.back();
    const engine::Rect screenBox(0, 0, visible.width, visible.height);
    front->visitInDrawOrder(
        [&](engine::Node* node) {
            const bool aimable = dynamic_cast<engine::MenuItem*>(node) || dynamic_cast<engine::Sprite*>(node) ||
                                 dynamic_cast<engine::Movie*>(node);
            if (!aimable || node == front) return;
            // A button's picture is the button: one target, not two.
            if (dynamic_cast<engine::MenuItem*>(node->getParent())) return;
            const engine::Size size = node->getContentSize();
            if (size.width <= 0 || size.height <= 0) return;
            // Whole-screen backgrounds are aimed at by the random taps anyway.
            if (size.width >= visible.width && size.height >= visible.height) return;
            const engine::Vec2 middle = centreOf(node);
            if (screenBox.containsPoint(middle)) out.push_back(middle);
        },
        true);
    return out;
}

}  // namespace monkey
