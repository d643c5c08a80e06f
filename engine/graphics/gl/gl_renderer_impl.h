#pragma once
// Inside the GL renderer: the frame's command list and the state shared by
// the tree walk (gl_renderer.cpp) and the drawing of each kind of node
// (node_drawing.cpp). Not for use outside engine/graphics/gl.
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

// A texture of our own making (labels, placeholders), owned by the renderer.
struct OwnTexture {
    unsigned id = 0;
    int width = 0;
    int height = 0;
    std::string key;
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
    // What a render texture being drawn covers, restored at its end.
    struct Saved {
        Target target;
        std::vector<int> scissors;
        int stencilDepth = 0;
        bool discards = false;  // the target was itself a render texture with no framebuffer
    };
    std::vector<Saved> saved;
    bool currentDiscards = false;  // a render texture with no framebuffer
    bool colourMask[4] = {true, true, true, true};

    std::vector<Command> commands;
    struct Deferred {
        float z = 0;
        std::vector<Command> commands;
    };
    std::vector<Deferred> deferred;

    int stencilDepth = 0;  // clipping nodes open around the current command
    int recordClipDepth = 0;  // the same while recording
    bool drawingStencil = false;  // between a clip's begin and its content
    std::vector<int> scissors;  // x, y, w, h in pixels, four ints an entry

    long long frame = 0;
    std::map<const Node*, OwnTexture> nodeTextures;  // label text, placeholder captions
    struct Measured {
        std::string key;  // the settings the label was measured with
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
    // A node's own texture of our making, re-made only when `key` changes.
    OwnTexture* textTexture(const Node* node, const std::string& key, const std::string& text,
                            const TextStyle& style, float scale);
    bool hasTextTexture(const Node* node, const std::string& key) const;
    void dropUnusedNodeTextures();
    void releaseAll();
};

}  // namespace engine::gl
