#include "engine/ui/menu_item.h"

#include "engine/base/log.h"
#include "engine/graphics/sprite.h"

namespace engine {

namespace {

// The touch box of a button whose picture is missing (an incomplete asset
// folder): big enough for a finger, small enough not to cover its neighbours.
constexpr float kMissingPictureBox = 100;

// A picture for one of the item's looks; null for an empty path.
Node* makePicture(const std::string& path) {
    if (path.empty()) return nullptr;
    return Sprite::create(path);
}

}  // namespace

// --- MenuItem ------------------------------------------------------------------

MenuItem* MenuItem::create(Callback callback) { return createAutoreleased<MenuItem>(std::move(callback)); }

bool MenuItem::init(Callback callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItem> self(this);
    // A copy: the callback may replace itself or free the item's owner.
    Callback callback = callback_;
    callback(this);
}

void MenuItem::selected() { selected_ = true; }
void MenuItem::unselected() { selected_ = false; }
void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

// --- MenuItemImage ---------------------------------------------------------------

MenuItemImage* MenuItemImage::create(const std::string& normalPath, const std::string& selectedPath,
                                     Callback callback) {
    return create(normalPath, selectedPath, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalPath, const std::string& selectedPath,
                                     const std::string& disabledPath, Callback callback) {
    return createAutoreleased<MenuItemImage>(normalPath, selectedPath, disabledPath, std::move(callback));
}

bool MenuItemImage::init(const std::string& normalPath, const std::string& selectedPath,
                         const std::string& disabledPath, Callback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    setNormalImage(makePicture(normalPath));
    setSelectedImage(makePicture(selectedPath));
    setDisabledImage(makePicture(disabledPath));
    return true;
}

void MenuItemImage::replaceImage(Node*& slot, Node* image) {
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // The pictures fill the item's box from its lower-left corner.
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(Vec2(0, 0));
        addChild(image);
    }
    updateImages();
}

void MenuItemImage::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    Size size = normal_ ? normal_->getContentSize() : Size();
    // A button must stay answerable without its picture: a popup whose
    // buttons had no box would swallow every touch for ever.
    auto* picture = dynamic_cast<Sprite*>(normal_);
    if (picture && !picture->getTexture() && size.width <= 0 && size.height <= 0) {
        size = Size(kMissingPictureBox, kMissingPictureBox);
        log("warning: button picture \"%s\" is missing; the button answers touches over %g x %g points",
            picture->getFile().c_str(), size.width, size.height);
    }
    setContentSize(size);
}

void MenuItemImage::setSelectedImage(Node* image) { replaceImage(selectedImage_, image); }
void MenuItemImage::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

void MenuItemImage::selected() {
    MenuItem::selected();
    updateImages();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}

void MenuItemImage::updateImages() {
    Node* shown = normal_;
    if (!isEnabled()) {
        if (disabled_) shown = disabled_;
    } else if (isSelected() && selectedImage_) {
        shown = selectedImage_;
    }
    for (Node* image : {normal_, selectedImage_, disabled_})
        if (image) image->setVisible(image == shown);
}

void MenuItemImage::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Node* image : {normal_, selectedImage_, disabled_})
        if (image) image->setOpacity(opacity);
}

void MenuItemImage::setColor(const Color3B& color) {
    Node::setColor(color);
    for (Node* image : {normal_, selectedImage_, disabled_})
        if (image) image->setColor(color);
}

}  // namespace engine
