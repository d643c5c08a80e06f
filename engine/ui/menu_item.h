#pragma once
// Menu items: buttons a Menu presses and activates.
//
// A MenuItem is a node centred on its anchor; its content size is its
// hit area (scaled with the item, so a pulsing item has a pulsing area).
// MenuItemImage shows one of three pictures as a child: the normal one, the
// selected one while a finger holds it, the disabled one while disabled.
#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(Callback callback);
    bool init(Callback callback);

    // Calls the callback with this item, if enabled. The item stays alive for
    // the whole call even when the callback removes it (or its popup).
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(const std::string& normalPath, const std::string& selectedPath,
                                 Callback callback);
    // An empty path leaves that picture out: no selected picture shows the
    // normal one while pressed, no disabled picture shows the normal one.
    static MenuItemImage* create(const std::string& normalPath, const std::string& selectedPath,
                                 const std::string& disabledPath, Callback callback);
    bool init(const std::string& normalPath, const std::string& selectedPath,
              const std::string& disabledPath, Callback callback);

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabled_; }
    // Replace a picture (null removes it). The normal picture sets the size.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    // The item's opacity is its pictures' opacity: a menu faded to 0 is an
    // invisible but live touch area.
    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateImages();

    Node* normal_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace engine
