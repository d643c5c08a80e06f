#pragma once
// Shows its children only where its stencil node draws (or, inverted,
// everywhere but there): the iris over every floor.
//
// The stencil is not a child: it is drawn into the stencil buffer with this
// node's transform, but it is on the stage with this node, so actions on it
// (the iris's hole scaling) run.
#include "engine/scene/node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    bool init() override;
    virtual bool init(Node* stencil);

    Node* getStencil() const { return stencil_.get(); }
    void setStencil(Node* stencil);
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    // Stencil pixels whose alpha is above this count (0..1); 1 uses the
    // stencil's whole shape, alpha ignored.
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

    ClippingNode() = default;
    ~ClippingNode() override;

private:
    RefPtr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace engine
