/*
 * Writes a node's kind-specific state as key=value pairs with spaces between, for text dumps of a
 * scene. The kind is found by dynamic_cast, and a node of no listed kind gives an empty text. Many
 * pairs appear only when they differ from a default, so a pair that is absent carries meaning too.
 * A clipping node's stencil is folded into a single value, since it is not among the node's
 * children.
 */
#include "engine/graphics/describe.h"

#include "engine/base/log.h"
#include "engine/graphics/clipping_node.h"
#include "engine/graphics/label.h"
#include "engine/graphics/layer_color.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_batch_node.h"
#include "engine/movie/movie.h"
#include "engine/ui/video_player.h"

namespace engine {

namespace {
// %g keeps six significant digits and drops trailing zeros: 1.0 gives "1" and 0.50 gives "0.5".
std::string num(float v) { return format("%g", double(v)); }

std::string rgb(const Color3B& c) { return format("%d,%d,%d", c.r, c.g, c.b); }

void add(std::string& out, const std::string& pair) {
    if (!out.empty()) out += " ";
    out += pair;
}

void colorUnlessWhite(std::string& out, const Node* n) {
    if (!(n->getColor() == Color3B::white())) add(out, "color=" + rgb(n->getColor()));
}

void blendUnlessDefault(std::string& out, BlendFunc b) {
    if (b != BlendFunc()) add(out, "blend=" + describeBlend(b));
}

std::string stencilSummary(const Node* stencil) {
    if (!stencil) return "none";
    const char* k = contentNodeKind(stencil);
    std::string out = k ? k : "Node";
    if (stencil->getChildrenCount() == 0) {
        if (auto* s = dynamic_cast<const Sprite*>(stencil)) out += ":" + s->getFile() + "@" + num(s->getScaleX());
        return out;
    }
    out += "[";
    bool first = true;
    for (const Node* c : stencil->getChildren()) {
        if (!first) out += ",";
        first = false;
        const char* ck = contentNodeKind(c);
        out += ck ? ck : "Node";
        if (auto* s = dynamic_cast<const Sprite*>(c)) out += ":" + s->getFile();
        out += "@" + num(c->getScaleX());
    }
    return out + "]";
}
}  // namespace

// The first match wins, so a class that derives from another one listed has to be tested before
// it. Null means a null node or a kind not listed; stencilSummary writes "Node" for the latter.
const char* contentNodeKind(const Node* node) {
    if (!node) return nullptr;
    if (dynamic_cast<const RenderTexture*>(node)) return "RenderTexture";
    if (dynamic_cast<const Sprite*>(node)) return "Sprite";
    if (dynamic_cast<const SpriteBatchNode*>(node)) return "SpriteBatchNode";
    if (dynamic_cast<const LayerColor*>(node)) return "LayerColor";
    if (dynamic_cast<const Label*>(node)) return "Label";
    if (dynamic_cast<const ClippingNode*>(node)) return "ClippingNode";
    if (dynamic_cast<const ParticleSystem*>(node)) return "ParticleSystem";
    if (dynamic_cast<const VideoPlayer*>(node)) return "VideoPlayer";
    if (dynamic_cast<const Movie*>(node)) return "Movie";
    return nullptr;
}

// A line break becomes a backslash and an n, so a label's text stays on one line; quotes and
// backslashes are escaped so that the closing quote can be told from the text. All other bytes
// pass through unchanged.
std::string quoteText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string describeNodeExtras(const Node* node) {
    std::string out;
    if (!node) return out;
    if (auto* s = dynamic_cast<const Sprite*>(node)) {
        if (!s->getFile().empty()) add(out, "file=" + s->getFile());
        if (!s->getFrameName().empty()) add(out, "frame=" + s->getFrameName());
        // Reported only when a file or frame was named; a sprite that names neither is not short
        // of a picture.
        if (!s->getTexture() && (!s->getFile().empty() || !s->getFrameName().empty()))
            add(out, "texture=missing");
        Texture* t = s->getTexture();
        const Rect& r = s->getTextureRect();
        // On a 64x32 texture the rectangle (0,0,64,32) is left out, while (0,0,32,32) is written
        // as "rect=0,0,32,32". Without a texture nothing counts as whole, so any rectangle with a
        // size is written.
        bool whole = t && r == Rect(0, 0, float(t->width()), float(t->height()));
        if (!whole && r.size != Size())
            add(out, "rect=" + num(r.origin.x) + "," + num(r.origin.y) + "," + num(r.size.width) + "," +
                         num(r.size.height));
        if (s->isTextureRectRotated()) add(out, "rotated=1");
        if (s->isFlippedX()) add(out, "flipx=1");
        if (s->isFlippedY()) add(out, "flipy=1");
        blendUnlessDefault(out, s->getBlendFunc());
        colorUnlessWhite(out, s);
    } else if (auto* b = dynamic_cast<const SpriteBatchNode*>(node)) {
        add(out, "file=" + b->getFile());
        if (!b->getTexture()) add(out, "texture=missing");
    } else if (auto* l = dynamic_cast<const LayerColor*>(node)) {
        // Written even when white, unlike the colour of sprites and labels.
        add(out, "color=" + rgb(l->getColor()));
    } else if (auto* lb = dynamic_cast<const Label*>(node)) {
        add(out, std::string(lb->isSystemFont() ? "sysfont=" : "font=") + lb->getFontName());
        add(out, "fontsize=" + num(lb->getFontSize()));
        Size d = lb->getDimensions();
        // One side is enough: a width of 200 with a free height gives "dims=200x0".
        if (d != Size()) add(out, "dims=" + num(d.width) + "x" + num(d.height));
        add(out, std::string("align=") + alignmentName(lb->getHorizontalAlignment()) + "," +
                     alignmentName(lb->getVerticalAlignment()));
        const Color4B& tc = lb->getTextColor();
        // The text colour and the node's own colour are separate values, so a label can show both.
        if (!(tc == Color4B(255, 255, 255, 255))) add(out, format("textcolor=%d,%d,%d,%d", tc.r, tc.g, tc.b, tc.a));
        colorUnlessWhite(out, lb);
        add(out, "text=" + quoteText(lb->getString()));
    } else if (auto* c = dynamic_cast<const ClippingNode*>(node)) {
        add(out, std::string("inverted=") + (c->isInverted() ? "1" : "0"));
        add(out, "alpha=" + num(c->getAlphaThreshold()));
        add(out, "stencil=" + stencilSummary(c->getStencil()));
    } else if (auto* p = dynamic_cast<const ParticleSystem*>(node)) {
        add(out, "particles=" + p->getFile());
        if (!p->isLoaded()) add(out, "missing=1");
        // Changes from frame to frame as particles come and go, so two dumps match only if taken
        // at the same point of a run.
        add(out, "live=" + std::to_string(p->getParticleCount()));
        add(out, std::string("active=") + (p->isActive() ? "1" : "0"));
        if (p->getTexture()) add(out, "texture=" + p->getTexture()->path());
        blendUnlessDefault(out, p->getBlendFunc());
    } else if (auto* v = dynamic_cast<const VideoPlayer*>(node)) {
        add(out, "video=" + v->getFileName());
        add(out, std::string("state=") + videoStateName(v->getState()));
        if (v->isFullScreenEnabled()) add(out, "fullscreen=1");
        if (v->isKeepAspectRatioEnabled()) add(out, "keepaspect=1");
    } else if (auto* m = dynamic_cast<const Movie*>(node)) {
        add(out, "movie=" + m->describe());
    }
    // Stands outside the chain above, so a render texture gets these pairs whether or not an
    // earlier branch has matched it too.
    if (auto* rt = dynamic_cast<const RenderTexture*>(node)) {
        const Color4F& cc = rt->getClearColor();
        add(out, "rt=" + std::to_string(rt->getWidth()) + "x" + std::to_string(rt->getHeight()));
        add(out, "clear=" + num(cc.r) + "," + num(cc.g) + "," + num(cc.b) + "," + num(cc.a));
        add(out, "passes=" + std::to_string(rt->passes()));
        std::string drew;
        // Pictures of the last pass are joined by semicolons, as in "drew=a.png@0,0;b.png@10,5"; a
        // pass that drew nothing gives "-", so the key never stands without a value.
        for (const RenderTexture::Drawn& d : rt->lastPassDrawn())
            drew += (drew.empty() ? "" : ";") + d.picture + "@" + num(d.at.x) + "," + num(d.at.y);
        add(out, "drew=" + (drew.empty() ? std::string("-") : drew));
    }
    return out;
}

}  // namespace engine
