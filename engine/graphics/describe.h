#pragma once
// How the content nodes (pictures, sheets, labels, clipping, render
// textures, particles, video, movies) describe themselves for the runner's
// `tree`.
#include <string>

namespace engine {

class Node;

// The engine kind of a content node ("Sprite", "LayerColor", "Label",
// "ClippingNode", "RenderTexture", "ParticleSystem", "SpriteBatchNode",
// "VideoPlayer", "Movie"), or null for any other node.
const char* contentNodeKind(const Node* node);

// The key=value pairs that only a content node has, space-separated, with
// no leading space; "" for other nodes. Values hold no spaces except the
// label text, which is quoted and comes last:
//   file=img/x.png frame=fire_index_door01.png rect=0,0,70,70 rotated=1
//   movie=lwf/a/a.lwf[main:breath@3:playing] text="Hello"
std::string describeNodeExtras(const Node* node);

// A string in double quotes with \" \\ \n escaped.
std::string quoteText(const std::string& text);

}  // namespace engine
