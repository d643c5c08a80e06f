#pragma once
// One picture out of a sheet: a rectangle of a texture, perhaps stored
// turned a quarter and trimmed of its transparent border.
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/graphics/texture.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // `rect` is in the texture's pixels, top-left origin, as sheets give it;
    // its size is the picture's own (unturned) size. A rotated frame is
    // stored turned a quarter clockwise, so it occupies rect.height x
    // rect.width pixels from rect.origin, and the picture's top-left corner
    // is that region's top-right corner.
    // `originalSize` is the picture before its transparent border was
    // trimmed; `offset` (y up) moves the trimmed picture's centre from the
    // centre of `originalSize`.
    // The texture may be null (a sheet whose picture is missing): the frame
    // keeps its size and shows nothing.
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated = false,
                               const Vec2& offset = {}, const Size& originalSize = {});

    Texture* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }
    // The name it has in the frame cache, if any.
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    // The sheet it came from, if any.
    const std::string& getSheet() const { return sheet_; }
    void setSheet(const std::string& sheet) { sheet_ = sheet; }

    SpriteFrame() = default;

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
    std::string sheet_;
};

}  // namespace engine
