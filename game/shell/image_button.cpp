/*
 * Puts a button in a menu of its own, using one picture for both states.
 */
#include "shell/image_button.h"

#include "engine/scene/node.h"
#include "engine/ui/menu.h"

engine::MenuItemImage* addImageButton(engine::Node* parent, const std::string& picture, engine::Vec2 place, int z,
                                      engine::MenuItem::Callback callback) {
    auto* item = engine::MenuItemImage::create(picture, picture, std::move(callback));
    engine::Menu* menu = engine::Menu::createWithItem(item);
    if (!menu) return nullptr;
    // The menu takes the place, leaving the item's own position free for movement.
    menu->setPosition(place);
    parent->addChild(menu, z);
    return item;
}
