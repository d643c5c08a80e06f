#pragma once
// Pictures loaded once by path and shared by every sprite that shows them.
#include <map>
#include <set>
#include <string>

#include "engine/base/ref.h"
#include "engine/graphics/texture.h"

namespace engine {

class Shortfall;

// The pictures that could not be loaded or decoded, counted for the player.
Shortfall& unusablePictures();

class TextureCache {
public:
    static TextureCache* getInstance();
    // Drops every texture and the cache itself (tests, end of a run).
    static void purge();

    // The texture for an asset path, loading it the first time. A missing
    // or broken file gives null and a warning line naming the path, once per
    // path until the cache is emptied; a later call tries the file again.
    Texture* addImage(const std::string& path);
    // As addImage, but silent on failure: for callers with a fallback.
    Texture* tryAddImage(const std::string& path);
    // Adds decoded pixels under a key of the caller's (embedded pictures);
    // an existing texture of that key is kept and returned.
    Texture* addImage(Image image, const std::string& key);
    Texture* getTextureForKey(const std::string& path) const;

    // Drops every texture that nothing but the cache holds.
    void removeUnusedTextures();
    void removeTexture(Texture* texture);
    void removeAllTextures();
    size_t count() const { return textures_.size(); }

private:
    TextureCache() = default;
    ~TextureCache();
    Texture* load(const std::string& path, bool warn);

    // Keyed by the path as the game names it; the asset root is part of the
    // key so that a changed root never serves a stale picture.
    std::map<std::string, Texture*> textures_;  // each retained once
    std::set<std::string> warned_;
};

}  // namespace engine
