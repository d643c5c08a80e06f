#pragma once
// A node over one picture whose children are sprites of that picture, so
// the backend can draw them in one go.
#include <string>

#include "engine/graphics/blend.h"
#include "engine/graphics/texture.h"
#include "engine/scene/node.h"

namespace engine {

class SpriteBatchNode : public Node {
public:
    static constexpr int kDefaultCapacity = 29;
    // A missing picture gives a batch node with no texture (one warning).
    static SpriteBatchNode* create(const std::string& file, int capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture* texture, int capacity = kDefaultCapacity);

    bool init() override;
    virtual bool initWithFile(const std::string& file, int capacity = kDefaultCapacity);
    virtual bool initWithTexture(Texture* texture, int capacity = kDefaultCapacity);

    Texture* getTexture() const { return texture_.get(); }
    void setTexture(Texture* texture) { texture_ = texture; }
    const std::string& getFile() const { return file_; }
    int getCapacity() const { return capacity_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    SpriteBatchNode() = default;

private:
    RefPtr<Texture> texture_;
    std::string file_;
    int capacity_ = kDefaultCapacity;
    BlendFunc blend_;
};

}  // namespace engine
