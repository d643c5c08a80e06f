/*
 * Builds autoreleased batch nodes from a path or a ready texture; the path route fetches its
 * picture from TextureCache and then shares the texture route's setup.
 */
#include "engine/graphics/sprite_batch_node.h"

#include "engine/graphics/texture_cache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, int capacity) {
    auto* b = new SpriteBatchNode();
    b->initWithFile(file, capacity);
    b->autorelease();
    return b;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture, int capacity) {
    auto* b = new SpriteBatchNode();
    b->initWithTexture(texture, capacity);
    b->autorelease();
    return b;
}

bool SpriteBatchNode::init() { return Node::init(); }

bool SpriteBatchNode::initWithFile(const std::string& file, int capacity) {
    SpriteBatchNode::initWithTexture(TextureCache::getInstance()->addImage(file), capacity);
    // Overwrites the name initWithTexture took from the texture, which is empty when the picture
    // failed to load, so getFile() still gives the requested path.
    file_ = file;
    return true;
}

bool SpriteBatchNode::initWithTexture(Texture* texture, int capacity) {
    SpriteBatchNode::init();
    texture_ = texture;
    file_ = texture ? texture->path() : std::string();
    capacity_ = capacity > 0 ? capacity : kDefaultCapacity;
    return true;
}

}  // namespace engine
