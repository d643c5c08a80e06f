/*
 * Places the back control 60 units in from the top left corner, whatever the visible height: at
 * 640, y is 580.
 */
#include "station/back_button.h"

#include "engine/scene/director.h"
#include "shell/image_button.h"

engine::MenuItemImage* addBackButton(engine::Node* screen, engine::MenuItem::Callback callback, int z) {
    const float H = engine::Director::getInstance()->getVisibleSize().height;
    engine::MenuItemImage* item =
        addImageButton(screen, "img/btn/bt_back.png", engine::Vec2(60, H - 60), z, std::move(callback));
    if (item) item->setTag(1);
    return item;
}
