#pragma once
// The GL objects behind engine textures: one texture name each, uploaded
// once, plus a framebuffer for render textures. Kept in the texture's
// backend slot; a texture that goes retires its names, and they are deleted
// once the commands recorded before it went have run.
//
// A context that ends leaves every name it made stale; each renderer has a
// generation, and a texture from an older one is uploaded again.
namespace engine {
class Texture;
}

namespace engine::gl {

struct GpuTexture {
    unsigned texture = 0;
    unsigned framebuffer = 0;  // render textures only
    unsigned generation = 0;
};

class GpuTextures {
public:
    // A new renderer's context is live; names of older ones are stale.
    static unsigned beginGeneration();
    static void endGeneration(unsigned generation);

    // The texture's GL name, uploading its pixels on first use (a blank
    // texture gets storage of its size); 0 for null or an empty texture.
    static unsigned name(Texture* texture);
    // The framebuffer drawing into the texture (made on first use); 0 if it
    // cannot be made.
    static unsigned framebuffer(Texture* texture);
    // Pictures sent to GL so far in this process: what uploading once saves.
    static long long uploads();
    // Deletes the names of textures gone since the last call (the context
    // must be current); true if there were any, whose bindings GL dropped.
    static bool deleteRetired();
};

}  // namespace engine::gl
