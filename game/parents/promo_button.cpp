#include "parents/promo_button.h"

#include "engine/action/actions.h"
#include "engine/scene/director.h"
#include "engine/ui/menu.h"

engine::MenuItemImage* addRisingPromoButton(engine::Node* widget, const std::string& picture,
                                            engine::MenuItem::Callback callback) {
    engine::MenuItemImage* item = engine::MenuItemImage::create(picture, picture, std::move(callback));
    if (!item) return nullptr;
    engine::Menu* menu = engine::Menu::createWithItem(item);
    if (!menu) return nullptr;
    menu->setPosition(engine::Director::getInstance()->getVisibleSize().width - 90, -110);
    widget->addChild(menu, 12);
    item->setScale(1);
    // Actions wait while the widget is off the stage, so the second of waiting
    // counts from the moment it is placed.
    item->runAction(engine::Sequence::create({
        engine::DelayTime::create(1.0f),
        engine::MoveBy::create(1.0f, engine::Vec2(0, 210)),
        engine::MoveBy::create(0.2f, engine::Vec2(0, -10)),
    }));
    return item;
}
