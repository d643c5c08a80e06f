#pragma once
// Pictures decoded on worker threads. A scene's pictures are asked for one
// after another while it is built, each only for its size at first: here
// they decode side by side, and each is waited for only when its pixels are
// first needed (their upload, when the scene is first drawn).
#include <memory>
#include <string>

#include "engine/graphics/image.h"

namespace engine {

class PictureDecoder {
public:
    struct Job;

    // Starts decoding a PNG file's bytes.
    static std::shared_ptr<Job> start(std::string bytes);
    // Waits for the job: its picture, or false with why.
    static bool finish(Job& job, Image& out, std::string& error);
};

}  // namespace engine
