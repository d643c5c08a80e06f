#pragma once
// Puts a test straight onto a title screen (through the scene loader, as the
// intro does) and finds what a finger would touch there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"
#include "game_fixture.h"
#include "shell/LoadingScene.h"
#include "shell/index_page.h"
#include "shell/index_xmas.h"

class TitleFixture : public GameFixture {
protected:
    // Frames from the loader's request to the end of its fade into the title.
    static constexpr int kOpenFrames = 62;

    // Launches the game when it is not running, seeds the system library's
    // generator (the promotion draws) and shows title T once its fade is over.
    template <typename T>
    void openTitle(unsigned seed = 1) {
        if (!session) launch();
        std::srand(seed);
        engine::Director::getInstance()->replaceScene(LoadingScene<T>::scene());
        frames(kOpenFrames);
    }

    // The first sprite in the running scene showing `file`; null if none.
    static engine::Sprite* spriteShowing(const std::string& file) {
        for (int i = 0;; ++i) {
            auto* sprite = dynamic_cast<engine::Sprite*>(find("Sprite", i));
            if (!sprite) return nullptr;
            if (sprite->getFile() == file) return sprite;
        }
    }

    // The first image button showing `file` in the running scene, or only
    // under `within`; null if none.
    static engine::MenuItemImage* buttonShowing(const std::string& file, engine::Node* within = nullptr) {
        if (!within) within = engine::Director::getInstance()->getRunningScene();
        engine::MenuItemImage* found = nullptr;
        if (!within) return found;
        within->visitInDrawOrder(
            [&](engine::Node* node) {
                auto* item = dynamic_cast<engine::MenuItemImage*>(node);
                if (found || !item) return;
                auto* picture = dynamic_cast<engine::Sprite*>(item->getNormalImage());
                if (picture && picture->getFile() == file) found = item;
            },
            false);
        return found;
    }

    // Puts a widget of class T on the running title, as the title places its
    // promotion widget: at (0, 0), z 990.
    template <typename T>
    T* placeWidget() {
        T* widget = T::create();
        EXPECT_NE(widget, nullptr);
        if (!widget) return nullptr;
        widget->setPosition(0, 0);
        engine::Director::getInstance()->getRunningScene()->getChildren().front()->addChild(widget, 990);
        return widget;
    }
    // The icon button of a widget: the first image button in its menus.
    static engine::MenuItemImage* iconOf(engine::Node* widget) {
        for (engine::Node* menu : widget->getChildren())
            for (engine::Node* item : menu->getChildren())
                if (auto* button = dynamic_cast<engine::MenuItemImage*>(item)) return button;
        return nullptr;
    }

    void tapButton(const std::string& file, engine::Node* within = nullptr) {
        engine::MenuItemImage* item = buttonShowing(file, within);
        ASSERT_NE(item, nullptr) << "no button showing " << file;
        tap(centreOf(item));
        frames(1);
    }

    int sfxCount(const std::string& path) const { return static_cast<int>(eventsStartingWith({"sfx " + path + " "}).size()); }
    long long sfxFrame(const std::string& path) const {
        for (const std::string& line : session->trace()) {
            std::string rest = line.substr(line.find(' ') + 1);
            if (rest.rfind("sfx " + path + " ", 0) == 0) return std::stoll(line.substr(0, line.find(' ')));
        }
        return -1;
    }
};
