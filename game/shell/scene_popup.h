#pragma once
// What every scene popup of the game does the same way.
//
// A scene popup is a layer that holds its own reference (create() does not
// hand it to the automatic release), remembers the scene running when it
// was made, claims the touches beneath it while it is up, and frees itself
// in dismiss(). If its scene is replaced while it is still up, it lets go of
// its own reference as it leaves the stage, so it dies with the scene.
//
//   popup_x* popup_x::create() { return makePopup<popup_x>(); }
//   bool popup_x::init() {
//       if (!engine::Layer::init()) return false;
//       scene_ = runningScene();
//       listenClaimingEveryTouch(this);
//       return true;
//   }
//   void popup_x::dismiss() { closePopup(this, closed_); }   // last thing
//   void popup_x::onExit() { engine::Layer::onExit(); popupLeftStage(this, closed_); }
#include <cstdint>
#include <string>

#include "engine/base/geometry.h"
#include "engine/graphics/label.h"
#include "engine/input/touch.h"
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"

// Allocates and prepares a popup of class T; the caller gets the popup's
// own reference. Null, with nothing left behind, when T::init() fails.
template <typename T>
T* makePopup() {
    T* popup = new T();
    if (!popup->init()) {
        popup->release();
        return nullptr;
    }
    return popup;
}

// The scene running now, the one a popup made now belongs to.
engine::Scene* runningScene();

// A swallowing one-by-one listener on the popup that claims every touch
// that begins anywhere, so nothing beneath it gets one. Its move and end
// handlers do nothing until the caller sets them.
engine::EventListenerTouchOneByOne* listenClaimingEveryTouch(engine::Node* popup);

// Button menus of a popup draw above, and take touches before, everything
// else.
constexpr float kPopupButtonGlobalZ = 2147483648.0f;

// An image button of one picture (pressed or not) that the popup holds its
// own reference to from init() to its destructor, where it releases it.
// Null when the button could not be made.
engine::MenuItemImage* holdImageButton(const std::string& picture, engine::MenuItem::Callback callback);

// Puts the item alone in a menu raised to kPopupButtonGlobalZ, at `place`
// in `parent`, z `z`. Nothing happens for a null item.
void addRaisedButton(engine::Node* parent, engine::MenuItem* item, engine::Vec2 place, int z = 0);

// A colour layer over the whole window at the given alpha, z `z` in the
// popup: black unless the popup asks for another colour (some veil the
// scene in white instead).
void addDim(engine::Node* popup, uint8_t alpha, engine::Color3B colour = engine::Color3B::black(), int z = 0);

// Entry actions of the panel, which also place it: drop in from above the
// window to its centre (0.8 s, bounce-out); or scale in at the centre from
// half size while fading in (0.3 s unless the popup wants it quicker,
// back-out).
void dropIn(engine::Node* panel);
void scaleIn(engine::Node* panel, float seconds = 0.3f);

// The box a panel's message is laid out in: the panel less a 50-point margin
// all round.
engine::Size messageBox(const engine::Node* panel);
// Centres a message label on its panel, `raise` points above the middle, in
// its colour. A null label (the font could not be made) is skipped.
void placeMessage(engine::Node* panel, engine::Label* label, float raise, engine::Color4B colour);

// Puts the popup on its remembered scene, above everything in it. Without
// a scene the popup stays off the stage (and still frees itself in dismiss()).
void presentPopup(engine::Node* popup, engine::Scene* scene);

// dismiss(): removes the popup's children and the popup, then drops its own
// reference. The popup may be gone when this returns: call it last.
void closePopup(engine::Node* popup, bool& closed);

// From the popup's onExit(): a popup that leaves the stage without having
// been dismissed (its scene was replaced) drops its own reference, so the
// scene's release frees it.
void popupLeftStage(engine::Node* popup, bool& closed);
