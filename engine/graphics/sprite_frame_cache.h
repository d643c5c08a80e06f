#pragma once
// Named frames of the sprite sheets loaded so far.
#include <map>
#include <set>
#include <string>

#include "engine/graphics/sprite_frame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static SpriteFrameCache* get() { return getInstance(); }
    static void purge();

    // Loads a plist sheet (asset path). Its picture is the one the metadata
    // names (textureFileName or realTextureFileName), beside the plist, or
    // the plist's own name with ".png". Understands both common layouts of
    // a frame entry: frame / offset / rotated / sourceSize, and textureRect /
    // spriteOffset / textureRotated / spriteSourceSize (plus the oldest
    // x / y / width / height form). A sheet loaded before is not read again.
    // Returns false with one warning when the plist cannot be read; a missing
    // picture still adds the frames (they keep their sizes and show nothing).
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the picture named by the caller.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when no loaded sheet has the frame, with a warning (once per name
    // until the frames are removed).
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // Null and silent.
    SpriteFrame* findSpriteFrame(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    // Frames nothing else holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    bool isSheetLoaded(const std::string& plist) const;
    size_t count() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    bool load(const std::string& plist, const std::string* textureFile);

    std::map<std::string, SpriteFrame*> frames_;  // each retained once
    std::map<std::string, bool> sheets_;
    mutable std::set<std::string> warned_;
};

}  // namespace engine
