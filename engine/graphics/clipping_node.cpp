/*
 * Passes each stage of a node's life on to the stencil, which is no child and so would not be
 * reached otherwise. On the way in the node goes first and the stencil follows; on the way out the
 * stencil goes first.
 */
#include "engine/graphics/clipping_node.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) { return createAutoreleased<ClippingNode>(stencil); }

bool ClippingNode::init() { return ClippingNode::init(nullptr); }

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_.get()) return;
    // Keeps the old stencil alive through its exit calls; the next assignment may drop the last
    // other reference.
    RefPtr<Node> old = stencil_;
    stencil_ = stencil;
    if (old && isRunning() && old->isRunning()) {
        old->onExitTransitionDidStart();
        old->onExit();
    }
    // This node's own enter calls have already passed, so a stencil set now has to be brought on
    // stage here.
    if (stencil_ && isRunning() && !stencil_->isRunning()) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

ClippingNode::~ClippingNode() {
    // Covers a node destroyed while its stencil is still running.
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
}

}  // namespace engine
