#pragma once
// A picture the drawing backend can show: the decoded pixels, their size
// and the path they came from, plus one slot where the backend keeps its own
// object for it (a GL texture name, a framebuffer).
#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/graphics/image.h"

namespace engine {

class Texture : public Ref {
public:
    // An autoreleased texture over decoded pixels; `path` names it (the
    // asset path, or a made-up key for embedded pictures).
    static Texture* create(Image image, const std::string& path);
    // A texture with a size but no pixels of ours: the backend fills it
    // (render textures).
    static Texture* createBlank(int width, int height, const std::string& name);

    int width() const { return width_; }
    int height() const { return height_; }
    Size getContentSize() const { return {float(width_), float(height_)}; }
    const std::string& path() const { return path_; }
    // Empty for blank textures.
    const Image& image() const { return image_; }
    bool hasPixels() const { return !image_.empty(); }

    // --- for the drawing backend ------------------------------------------
    // Whatever the backend made for this texture; released with `gpuRelease`
    // when the texture goes, so the engine need not know what it is.
    void* gpuHandle = nullptr;
    std::function<void(void*)> gpuRelease;
    // Lets a backend drop its pixel copy once uploaded (it keeps the size).
    void dropPixels() { image_.pixels.clear(); image_.pixels.shrink_to_fit(); }

    Texture() = default;
    ~Texture() override;

private:
    int width_ = 0;
    int height_ = 0;
    std::string path_;
    Image image_;
};

}  // namespace engine
