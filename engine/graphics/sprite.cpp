/*
 * Gives a node its picture: a texture, the rectangle of it to show, and the content size that
 * follows from them. Picture changes mostly go through apply(), which replaces these together;
 * file_ and frameName_ are left to its callers. frame_ holds the current picture as a frame: a
 * change drops it, and getSpriteFrame() builds it again when asked.
 */
#include "engine/graphics/sprite.h"

#include "engine/graphics/sprite_frame_cache.h"
#include "engine/graphics/texture_cache.h"

namespace engine {

namespace {
// The initialiser's result is not looked at, so the create functions return a sprite even when
// there is no picture to show.
template <typename Init>
Sprite* make(Init init) {
    auto* s = new Sprite();
    init(s);
    s->autorelease();
    return s;
}

Rect wholeOf(Texture* t) { return t ? Rect(0, 0, float(t->width()), float(t->height())) : Rect(); }
}  // namespace

Sprite* Sprite::create() { return make([](Sprite* s) { s->init(); }); }
Sprite* Sprite::create(const std::string& file) {
    return make([&](Sprite* s) { s->initWithFile(file); });
}
Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return make([&](Sprite* s) { s->initWithFile(file, rect); });
}
Sprite* Sprite::createWithTexture(Texture* texture) {
    return make([&](Sprite* s) { s->initWithTexture(texture); });
}
Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    return make([&](Sprite* s) { s->initWithTexture(texture, rect, rotated); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make([&](Sprite* s) { s->initWithSpriteFrame(frame); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return make([&](Sprite* s) { s->initWithSpriteFrameName(name); });
}

// The initialisers call each other by their qualified names: a game class
// whose own init() calls initWithFile must not be called back.
bool Sprite::init() {
    Node::init();
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Sprite::init();
    setTexture(file);
    return true;
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Sprite::init();
    Texture* t = TextureCache::getInstance()->addImage(file);
    file_ = file;
    apply(t, rect, false, {}, rect.size);
    return true;
}

bool Sprite::initWithTexture(Texture* texture) {
    return Sprite::initWithTexture(texture, wholeOf(texture), false);
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    Sprite::init();
    file_ = texture ? texture->path() : std::string();
    apply(texture, rect, rotated, {}, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    Sprite::init();
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    Sprite::init();
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
    // A frame that was not found leaves frameName_ empty. Keeping the name asked for lets
    // getFrameName() still tell what was wanted.
    if (frameName_.empty()) frameName_ = name;
    return true;
}

void Sprite::apply(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& size) {
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    // frame_ describes the picture being replaced; if it stayed, getSpriteFrame() would go on
    // returning the old one.
    frame_.reset();
    setContentSize(size);
}

void Sprite::setTexture(const std::string& file) {
    Texture* t = file.empty() ? nullptr : TextureCache::getInstance()->addImage(file);
    file_ = file;
    frameName_.clear();
    apply(t, wholeOf(t), false, {}, wholeOf(t).size);
}

void Sprite::setTexture(Texture* texture) {
    if (texture == texture_.get()) return;
    // Read before texture_ changes. A sprite with a 32 x 32 rectangle keeps it and shows the same
    // area of the new texture. Setting null keeps the rectangle too, so a later texture still uses
    // it.
    bool hadNone = !texture_ && rect_.size == Size();
    texture_ = texture;
    file_ = texture ? texture->path() : std::string();
    frameName_.clear();
    frame_.reset();
    if (hadNone && texture) apply(texture, wholeOf(texture), false, {}, wholeOf(texture).size);
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, rotated_, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    frameName_.clear();
    // The offset goes back to zero, and the node takes the untrimmed size: a 20 x 10 rectangle
    // with 32 x 32 makes a 32 x 32 node.
    apply(texture_.get(), rect, rotated, {}, untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // apply() drops frame_, which may be the last reference to this very frame when a caller
    // passes getSpriteFrame()'s result back in. `keep` holds it until frame_ takes it again below.
    RefPtr<SpriteFrame> keep(frame);
    apply(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(),
          frame->getOriginalSize());
    file_ = frame->getTexture() ? frame->getTexture()->path() : std::string();
    frameName_ = frame->getName();
    frame_ = frame;
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // Built on the first request and kept until the picture changes, which is why frame_ is
    // mutable. The content size serves as the frame's untrimmed size.
    if (!frame_ && (texture_ || getContentSize() != Size())) {
        frame_ = SpriteFrame::create(texture_.get(), rect_, rotated_, offset_, getContentSize());
        frame_->setName(frameName_);
    }
    return frame_.get();
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (!frame) return false;
    if (frame == frame_.get()) return true;
    // An equal picture counts too, whatever the frame's name or untrimmed size.
    return frame->getTexture() == texture_.get() && frame->getRect() == rect_ &&
           frame->isRotated() == rotated_ && frame->getOffset() == offset_;
}

}  // namespace engine
