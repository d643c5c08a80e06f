#pragma once
// Inside the GL renderer: the frame's command list and the state shared by
// the tree walk (gl_renderer.cpp) and the drawing of each kind of node
// (node_drawing.cpp). Not for use outside engine/graphics/gl.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/graphics/gl/gl_renderer.h"
#include "engine/graphics/gl/quad_batch.h"
#include "engine/graphics/gl/text_rasterizer.h"

namespace engine {
class Label;
class Node;
}

namespace engine::gl {

// One step of a frame, in drawing order. The walk records them; global
// z-orders are sorted in; then they are carried out.
struct Command {
    enum class Kind {
        Draw,          // the node's own content
        ClipBegin,     // stencil drawing starts: the commands up to ClipContent draw the stencil
        ClipContent,   // the stencil is done: the clipped content follows
        ClipEnd,       // back to the enclosing clip
        ScissorPush,   // the node's rectangle clips what follows
        ScissorPop,
    };
    Kind kind = Kind::Draw;
    Node* node = nullptr;
    Transform world;
};

// What a clipping node asks of the stencil.
struct StencilClip {
    Node* stencil = nullptr;
    bool inverted = false;
    float alphaThreshold = 1;  // 1: every drawn fragment counts
};

// What a texture of our own making shows: when it differs, the texture is
// made again. `what` is a revision (labels, movies) or a digest of the text.
struct OwnKey {
    unsigned long long what = 0;
    float scale = 0;
    float width = 0, height = 0;
    bool operator==(const OwnKey& o) const {
        return what == o.what && scale == o.scale && width == o.width && height == o.height;
    }
    bool operator!=(const OwnKey& o) const { return !(*this == o); }
};

// A texture of our own making (labels, placeholder captions), owned by the renderer.
struct OwnTexture {
    unsigned id = 0;
    int width = 0;
    int height = 0;
    OwnKey key;
    bool made = false;
    long long lastUsed = 0;
};

struct GlRenderer::Impl {
    QuadBatch batch;

    // Where drawing goes now: the screen or a render texture.
    struct Target {
        unsigned framebuffer = 0;
        int pixelWidth = 0, pixelHeight = 0;
        float pointsWidth = 0, pointsHeight = 0;
    };
    Target screen;
    Target current;
    struct ScissorBox {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // What a render texture being drawn covers, restored at its end.
    struct Saved {
        Target target;
        Pipeline pipeline;
        size_t scissorBase = 0;
        int stencilDepth = 0;
        bool discards = false;  // the target was itself a render texture with no framebuffer
    };
    std::vector<Saved> saved;
    bool currentDiscards = false;  // a render texture with no framebuffer
    bool colourMask[4] = {true, true, true, true};

    std::vector<Command> commands;
    // Subtrees with a global z-order, recorded apart and sorted in.
    struct Deferred {
        float z = 0;
        size_t order = 0;
        size_t begin = 0, end = 0;  // into deferredCommands
    };
    std::vector<Deferred> deferred;
    std::vector<Command> deferredCommands;
    std::vector<Command> sorted;
    std::vector<Command> visitCommands;  // a render texture's visit

    int stencilDepth = 0;  // clipping nodes open around the current command
    int recordClipDepth = 0;  // the same while recording
    bool drawingStencil = false;  // between a clip's begin and its content
    // The scroll views' rectangles, nested; a render texture's drawing
    // starts a fresh stack above scissorBase.
    std::vector<ScissorBox> scissors;
    size_t scissorBase = 0;

    long long frame = 0;
    std::map<const Node*, OwnTexture> nodeTextures;  // label text, placeholder captions
    std::vector<unsigned> retiredTextures;  // replaced this frame, deleted once it is drawn
    struct Measured {
        unsigned long long revision = 0;  // of the label when measured
        Size size;
        long long lastSeen = 0;
    };
    std::map<const Node*, Measured> measuredLabels;

    // --- the tree walk (gl_renderer.cpp) ---------------------------------
    void record(Node* node, const Transform& parentWorld, std::vector<Command>& out, bool inStencil);
    void recordTree(Node* root, const Transform& parentWorld);
    void execute(const std::vector<Command>& list);
    void applyTarget(const Target& t);
    void beginClip(const StencilClip& clip);
    void clipContent();
    void endClip();
    void pushScissor(const Rect& worldRect);
    void popScissor();
    void applyScissor();
    void fillRect(const Transform& world, const Rect& rect, Color4B colour);

    // --- the kinds of node (node_drawing.cpp) -----------------------------
    void drawContent(Node* node, const Transform& world);
    // The full-screen video that is showing, over the whole screen.
    void drawVideoOverScreen();
    // Before a node's transform is taken: a label learns its true size.
    void prepare(Node* node);
    void measureLabel(Label* label);
    static bool stencilClipOf(Node* node, StencilClip& clip);
    // A node whose subtree is clipped to a rectangle (the scroll view's view).
    static bool scissorOf(Node* node, const Transform& world, Rect& worldRect);
    // A node's own texture, marked as used this frame. It must be made
    // (again) with makeOwnTexture when it is not made or its key differs.
    OwnTexture& ownTexture(const Node* node);
    void makeOwnTexture(OwnTexture& own, const OwnKey& key, const std::vector<uint8_t>& rgba, int width,
                        int height);
    void dropUnusedNodeTextures();
    void releaseAll();
};

}  // namespace engine::gl
