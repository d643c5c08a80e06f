#pragma once
// A picture the drawing backend can show: the decoded pixels, their size
// and the path they came from, plus one slot where the backend keeps its own
// object for it (a GL texture name, a framebuffer).
#include <functional>
#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/graphics/image.h"
#include "engine/graphics/picture_decoder.h"

namespace engine {

class Texture : public Ref {
public:
    // An autoreleased texture over decoded pixels; `path` names it (the
    // asset path, or a made-up key for embedded pictures).
    static Texture* create(Image image, const std::string& path);
    // A picture of that size still decoding: its pixels come when first
    // asked for.
    static Texture* createDecoding(int width, int height, std::shared_ptr<PictureDecoder::Job> job,
                                   const std::string& path);
    // A texture with a size but no pixels of ours: the backend fills it
    // (render textures).
    static Texture* createBlank(int width, int height, const std::string& name);

    int width() const { return width_; }
    int height() const { return height_; }
    Size getContentSize() const { return {float(width_), float(height_)}; }
    const std::string& path() const { return path_; }
    // Empty for blank textures, and for a picture whose data turned out
    // broken (one warning then). Waits for a picture still decoding.
    const Image& image() const;
    // False for blank textures only, which the backend draws.
    bool hasPixels() const { return !blank_; }

    // --- for the drawing backend ------------------------------------------
    // Whatever the backend made for this texture; released with `gpuRelease`
    // when the texture goes, so the engine need not know what it is.
    void* gpuHandle = nullptr;
    std::function<void(void*)> gpuRelease;
    // Lets a backend drop its pixel copy once uploaded (it keeps the size).
    void dropPixels() { image_.pixels.clear(); }

    Texture() = default;
    ~Texture() override;

private:
    int width_ = 0;
    int height_ = 0;
    std::string path_;
    mutable Image image_;
    mutable std::shared_ptr<PictureDecoder::Job> decoding_;
    bool blank_ = false;
};

}  // namespace engine
