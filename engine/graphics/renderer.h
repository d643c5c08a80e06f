#pragma once
// What the director and the render textures need of a drawing backend.
// Headless test runs have none; the GL backend draws the tree.
namespace engine {

class Node;
class RenderTexture;

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws one whole frame of the running scene (a transition included).
    virtual void drawFrame(Node* runningScene) = 0;

    // Render textures: the game draws into them between frames.
    virtual void renderTextureClear(RenderTexture& target, float r, float g, float b, float a) = 0;
    virtual void renderTextureBegin(RenderTexture& target) = 0;
    virtual void renderTextureVisit(RenderTexture& target, Node* node) = 0;
    virtual void renderTextureEnd(RenderTexture& target) = 0;
    // The colour mask the game sets around its render-texture drawing.
    virtual void setColorMask(bool r, bool g, bool b, bool a) = 0;
};

}  // namespace engine
