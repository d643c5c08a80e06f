#include "engine/graphics/texture.h"

namespace engine {

Texture* Texture::create(Image image, const std::string& path) {
    auto* t = new Texture();
    t->width_ = image.width;
    t->height_ = image.height;
    t->path_ = path;
    t->image_ = std::move(image);
    t->autorelease();
    return t;
}

Texture* Texture::createBlank(int width, int height, const std::string& name) {
    auto* t = new Texture();
    t->width_ = width > 0 ? width : 0;
    t->height_ = height > 0 ? height : 0;
    t->path_ = name;
    t->autorelease();
    return t;
}

Texture::~Texture() {
    if (gpuHandle && gpuRelease) gpuRelease(gpuHandle);
}

}  // namespace engine
