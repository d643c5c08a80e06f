/*
 * Reads plist sheets into SpriteFrame objects and serves them by name from one shared map. Both
 * public loaders go through load(), which parses the plist, fetches a single texture for the whole
 * sheet, turns each entry into a frame and registers it under its name and aliases. The map holds
 * one reference per name, so every path that drops or replaces a name releases the frame once. A
 * second map records which sheets were read, and the removal methods keep it in step so that a
 * dropped sheet can be loaded again.
 */
#include "engine/graphics/sprite_frame_cache.h"

#include "engine/base/asset_root.h"
#include "engine/base/log.h"
#include "engine/base/shortfall.h"
#include "engine/graphics/plist.h"
#include "engine/graphics/texture_cache.h"

namespace engine {

namespace {
SpriteFrameCache*& instance() {
    static SpriteFrameCache* cache = nullptr;
    return cache;
}

// Joins the asset root and the plist path with a newline, so the same path under another root
// counts as a different sheet. removeUnusedSpriteFrames() splits the key at that newline.
std::string sheetKey(const std::string& plist) { return assetRoot() + "\n" + plist; }

std::string withPngExtension(const std::string& plist) {
    size_t dot = plist.find_last_of('.');
    size_t slash = plist.find_last_of('/');
    // A dot before the last slash belongs to a folder name, not an extension: "ui.v2/hero" becomes
    // "ui.v2/hero.png", while "ui/hero.plist" becomes "ui/hero.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return plist + ".png";
    return plist.substr(0, dot) + ".png";
}

// One frame entry in any of the layouts; false when it makes no sense.
bool readFrame(const PlistValue& d, int format, Rect& rect, bool& rotated, Vec2& offset, Size& source) {
    rotated = false;
    offset = {};
    source = {};
    if (format == 0) {
        rect = Rect(float(d["x"].asNumber()), float(d["y"].asNumber()), float(d["width"].asNumber()),
                    float(d["height"].asNumber()));
        offset = {float(d["offsetX"].asNumber()), float(d["offsetY"].asNumber())};
        source = {float(d["originalWidth"].asNumber()), float(d["originalHeight"].asNumber())};
        // Only this layout has the sign of its original size dropped; the others pass on what the
        // string held.
        if (source.width < 0) source.width = -source.width;
        if (source.height < 0) source.height = -source.height;
    } else if (d.find("textureRect")) {
        // The layout that spells everything out: the rect is the picture's
        // own size, not the space it takes in the turned sheet.
        if (!parseRectString(d["textureRect"].asString(), rect)) return false;
        parseVec2String(d["spriteOffset"].asString("{0,0}"), offset);
        parseSizeString(d["spriteSourceSize"].asString(), source);
        rotated = d["textureRotated"].asBool();
    } else {
        if (!parseRectString(d["frame"].asString(), rect)) return false;
        parseVec2String(d["offset"].asString("{0,0}"), offset);
        parseSizeString(d["sourceSize"].asString(), source);
        rotated = d["rotated"].asBool();
    }
    // A zero size is accepted; a negative width or height makes load() count the entry as
    // unreadable.
    return rect.size.width >= 0 && rect.size.height >= 0;
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!instance()) instance() = new SpriteFrameCache();
    return instance();
}

void SpriteFrameCache::purge() {
    delete instance();
    instance() = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return load(plist, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return load(plist, &textureFile);
}

bool SpriteFrameCache::load(const std::string& plist, const std::string* textureFile) {
    // Checked before textureFile is looked at: asking for a loaded sheet with a different picture
    // changes nothing until the sheet is removed.
    if (sheets_.count(sheetKey(plist))) return true;
    PlistValue root;
    std::string error;
    static Shortfall sheets{"sprite sheet", "sprite sheets", "are left out"};
    if (!loadPlistFile(plist, root, error)) {
        log("warning: cannot load sprite sheet \"%s\": %s", plist.c_str(), error.c_str());
        sheets.add(plist, assetMissing(plist));
        return false;
    }
    const PlistValue* frames = root.find("frames");
    if (!root.isDict() || !frames || !frames->isDict()) {
        log("warning: cannot load sprite sheet \"%s\": no frames", plist.c_str());
        sheets.add(plist, /*missing=*/false);
        return false;
    }
    const PlistValue& meta = root["metadata"];
    // Only format 0 selects a layout by number. For any other value readFrame() goes by whether
    // the entry has a textureRect key.
    int format = meta["format"].asInt(2);

    std::string picture;
    if (textureFile) {
        picture = *textureFile;
    } else {
        // realTextureFileName wins over textureFileName. A name starting with a slash is used as
        // it stands, any other is taken relative to the plist's folder, and with neither the
        // plist's own name is used.
        std::string named = meta["realTextureFileName"].asString();
        if (named.empty()) named = meta["textureFileName"].asString();
        picture = named.empty() ? withPngExtension(plist)
                                : (named[0] == '/' ? named : assetFolder(plist) + named);
    }
    Texture* texture = TextureCache::getInstance()->addImage(picture);

    size_t bad = 0;
    for (const auto& entry : frames->members()) {
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size source;
        // One bad entry is skipped and counted, so the remaining frames of the sheet still load
        // and a single warning covers them all.
        if (!entry.second.isDict() || !readFrame(entry.second, format, rect, rotated, offset, source)) {
            ++bad;
            continue;
        }
        SpriteFrame* frame = SpriteFrame::create(texture, rect, rotated, offset, source);
        frame->setSheet(plist);
        addSpriteFrame(frame, entry.first);
        // The newer layout lists other names for the same frame.
        for (const PlistValue& alias : entry.second["aliases"].items()) {
            std::string name = alias.asString();
            if (!name.empty()) addSpriteFrame(frame, name);
        }
    }
    if (bad) log("warning: sprite sheet \"%s\": %zu unreadable frames skipped", plist.c_str(), bad);
    // Recorded only once the frames are in, so a sheet that failed above is read again on the next
    // call.
    sheets_[sheetKey(plist)] = true;
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old entry is released: when the same frame is added again under the same
    // name, releasing first could free it.
    frame->retain();
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        it->second->release();
        it->second = frame;
    } else {
        frames_[name] = frame;
    }
    // The first name sticks. Aliases are added after the main name, so getName() keeps giving the
    // main one.
    if (frame->getName().empty()) frame->setName(name);
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    SpriteFrame* f = findSpriteFrame(name);
    // insert().second is true only the first time a name is missing, which keeps a lookup repeated
    // every frame from flooding the log.
    if (!f && warned_.insert(name).second) log("warning: no sprite frame \"%s\" in the loaded sheets", name.c_str());
    return f;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    it->second->release();
    frames_.erase(it);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // Matches on the sheet stored in the frame, not on names, so aliases go too, while a name
        // since taken over by another sheet's frame stays.
        if (it->second->getSheet() == plist) {
            it->second->release();
            it = frames_.erase(it);
        } else {
            ++it;
        }
    }
    sheets_.erase(sheetKey(plist));
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A frame listed under several names is held once per name.
    std::map<SpriteFrame*, int> listed;
    // Counts the names per frame first, since a frame's reference count can only be judged against
    // all the references this map holds.
    for (auto& e : frames_) ++listed[e.second];
    for (auto it = frames_.begin(); it != frames_.end();) {
        SpriteFrame* f = it->second;
        // Equal counts mean that nobody outside the map holds the frame. With two names and a
        // count of 2, the first pass drops both numbers to 1, so the second name still matches and
        // goes as well. Lowering only one of them would leave the frame behind.
        if (f->referenceCount() == listed[f]) {
            --listed[f];
            it = frames_.erase(it);
            f->release();
        } else {
            ++it;
        }
    }
    // Sheets whose frames are gone may be loaded again.
    for (auto it = sheets_.begin(); it != sheets_.end();) {
        bool any = false;
        // Takes the plist path back out of the key, because frames store their sheet without the
        // asset root.
        std::string plist = it->first.substr(it->first.find('\n') + 1);
        for (auto& e : frames_)
            if (e.second->getSheet() == plist) { any = true; break; }
        it = any ? std::next(it) : sheets_.erase(it);
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& e : frames_) e.second->release();
    frames_.clear();
    sheets_.clear();
    // Forgetting the warned names lets a frame that is still missing be reported again.
    warned_.clear();
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plist) const { return sheets_.count(sheetKey(plist)) > 0; }

}  // namespace engine
