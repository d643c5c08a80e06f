/*
 * Keeps one shared texture per asset root and path. A file is read in full and its PNG header
 * checked at once, while its pixels are left to a decoding job that Texture::image() collects
 * later. Each map entry owns one reference, and the removal methods give it back.
 */
#include "engine/graphics/texture_cache.h"

#include "engine/base/asset_root.h"
#include "engine/base/freed_memory.h"
#include "engine/base/log.h"
#include "engine/base/shortfall.h"
#include "engine/graphics/picture_decoder.h"

namespace engine {

namespace {
TextureCache*& instance() {
    static TextureCache* cache = nullptr;
    return cache;
}

std::string keyFor(const std::string& path) { return assetRoot() + "\n" + path; }
}  // namespace

// One tally shared by load(), for files that fail up front, and Texture::image(), for those whose
// pixels fail later.
Shortfall& unusablePictures() {
    static Shortfall pictures{"picture", "pictures", "stay blank"};
    return pictures;
}

TextureCache* TextureCache::getInstance() {
    if (!instance()) instance() = new TextureCache();
    return instance();
}

void TextureCache::purge() {
    delete instance();
    instance() = nullptr;
}

TextureCache::~TextureCache() { removeAllTextures(); }

Texture* TextureCache::addImage(const std::string& path) { return load(path, true); }
Texture* TextureCache::tryAddImage(const std::string& path) { return load(path, false); }

Texture* TextureCache::load(const std::string& path, bool warn) {
    std::string key = keyFor(path);
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    std::string error, bytes;
    int width = 0, height = 0;
    // Tells a file that could not be read from one that was read but has no usable PNG header;
    // only the former can be counted as missing.
    bool read = false;
    if (path.empty()) {
        error = "no file name";
    } else if ((read = readAssetFile(path, bytes, error)) &&
               readPngSize(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), width, height, error)) {
        // Its size now, its pixels decoded beside the scene's other pictures.
        Texture* t = Texture::createDecoding(width, height, PictureDecoder::start(std::move(bytes)), path);
        // The cache's own reference, which keeps the texture alive after its pending autorelease
        // is carried out.
        t->retain();
        textures_[key] = t;
        return t;
    }
    // Failures are not stored in textures_, so each call tries the file again; warned_ only limits
    // the message to one per key.
    if (warn && warned_.insert(key).second) {
        log("warning: cannot load picture \"%s\": %s", path.c_str(), error.c_str());
        unusablePictures().add(path, !read && assetMissing(path));
    }
    return nullptr;
}

Texture* TextureCache::addImage(Image image, const std::string& key) {
    std::string k = keyFor(key);
    auto it = textures_.find(k);
    // The lookup comes before the empty check, so a known key returns its texture even when the
    // given image is empty.
    if (it != textures_.end()) return it->second;
    if (image.empty()) return nullptr;
    Texture* t = Texture::create(std::move(image), key);
    t->retain();
    textures_[k] = t;
    return t;
}

Texture* TextureCache::getTextureForKey(const std::string& path) const {
    auto it = textures_.find(keyFor(path));
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeUnusedTextures() {
    // A texture only the cache refers to has a count of one (a pending
    // autorelease counts as a user until the pool drains).
    bool dropped = false;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->referenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    // Asked for only when something was dropped, so a pass that finds nothing skips the call.
    if (dropped) returnFreedMemory();
}

void TextureCache::removeTexture(Texture* texture) {
    // Searches by pointer, as the key is not known here; a texture the cache does not hold is left
    // untouched.
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            texture->release();
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeAllTextures() {
    for (auto& entry : textures_) entry.second->release();
    textures_.clear();
    warned_.clear();
}

}  // namespace engine
