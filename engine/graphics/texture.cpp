/*
 * Creates textures in three forms: with pixels ready, with a decoding job still to be collected,
 * or blank with only a size. The job's result is fetched by the first image() call, which is why
 * the pixels and the job are mutable.
 */
#include "engine/graphics/texture.h"

#include "engine/base/log.h"
#include "engine/base/shortfall.h"
#include "engine/graphics/texture_cache.h"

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

Texture* Texture::createDecoding(int width, int height, std::shared_ptr<PictureDecoder::Job> job,
                                 const std::string& path) {
    auto* t = new Texture();
    t->width_ = width;
    t->height_ = height;
    t->path_ = path;
    t->decoding_ = std::move(job);
    t->autorelease();
    return t;
}

const Image& Texture::image() const {
    if (!decoding_) return image_;
    std::string error;
    Image decoded;
    // The decoded size must equal the one given at creation, since width() and height() have
    // already been handed out; a mismatch leaves the image empty.
    if (PictureDecoder::finish(*decoding_, decoded, error) && decoded.width == width_ && decoded.height == height_)
        image_ = std::move(decoded);
    else {
        log("warning: cannot load picture \"%s\": %s", path_.c_str(), error.empty() ? "broken PNG picture" : error.c_str());
        unusablePictures().add(path_, /*missing=*/false);
    }
    // Dropped after success and failure alike, so later calls return at once and a broken picture
    // is reported once.
    decoding_.reset();
    return image_;
}

Texture* Texture::createBlank(int width, int height, const std::string& name) {
    auto* t = new Texture();
    t->width_ = width > 0 ? width : 0;
    t->height_ = height > 0 ? height : 0;
    t->path_ = name;
    t->blank_ = true;
    t->autorelease();
    return t;
}

Texture::~Texture() {
    if (gpuHandle && gpuRelease) gpuRelease(gpuHandle);
}

}  // namespace engine
