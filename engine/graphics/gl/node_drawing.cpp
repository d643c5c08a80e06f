// How each kind of node looks: the quads the tree walk asks for.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/base/asset_root.h"
#include "engine/base/log.h"
#include "engine/graphics/clipping_node.h"
#include "engine/graphics/gl/gl_renderer_impl.h"
#include "engine/graphics/gl/gpu_textures.h"
#include "engine/graphics/label.h"
#include "engine/graphics/layer_color.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite.h"
#include "engine/movie/movie.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/video_player.h"

namespace engine::gl {

namespace {

Blend glBlend(const BlendFunc& f) { return Blend{static_cast<unsigned>(f.src), static_cast<unsigned>(f.dst)}; }

// A texture-mapped rectangle: corners of `local` (bottom-left, bottom-right,
// top-right, top-left) with their texture coordinates.
void emitQuad(QuadBatch& batch, unsigned texture, Blend blend, const Transform& world, const Rect& local,
              const float uv[8], Color3B colour, uint8_t opacity) {
    const Vec2 corners[4] = {{local.minX(), local.minY()}, {local.maxX(), local.minY()},
                             {local.maxX(), local.maxY()}, {local.minX(), local.maxY()}};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = world.apply(corners[i]);
        v[i].x = p.x;
        v[i].y = p.y;
        v[i].u = uv[i * 2];
        v[i].v = uv[i * 2 + 1];
        v[i].r = colour.r;
        v[i].g = colour.g;
        v[i].b = colour.b;
        v[i].a = opacity;
    }
    batch.quad(texture, blend, v);
}

// An opacity of 0 under the usual blend changes no pixel: skip the work.
// A stencil counts its whole shape, seen or not, unless an alpha threshold
// says otherwise (the fragment test does that).
bool invisible(const GlRenderer::Impl& m, uint8_t opacity, const BlendFunc& blend) {
    return opacity == 0 && blend.src == BlendFactor::SrcAlpha && !m.drawingStencil;
}

}  // namespace

// --- sprites -----------------------------------------------------------------

static void drawSprite(GlRenderer::Impl& m, Sprite* s, const Transform& world) {
    Texture* t = s->getTexture();
    const Rect& r = s->getTextureRect();
    if (!t || r.size.width <= 0 || r.size.height <= 0 || invisible(m, s->getOpacity(), s->getBlendFunc())) return;
    const unsigned name = GpuTextures::name(t);
    if (!name) return;

    // A trimmed frame sits inside its untrimmed box, moved by its offset.
    const Size box = s->getContentSize();
    const Vec2 off = s->getOffsetPosition();
    const float x0 = off.x + (box.width - r.size.width) / 2;
    const float y0 = off.y + (box.height - r.size.height) / 2;
    const Rect local(x0, y0, r.size.width, r.size.height);

    const float tw = static_cast<float>(t->width());
    const float th = static_cast<float>(t->height());
    // Texture coordinates of the picture's corners: top-left, top-right,
    // bottom-right, bottom-left, in texture space (v down).
    Vec2 tl, tr, br, bl;
    if (!s->isTextureRectRotated()) {
        tl = {r.minX(), r.minY()};
        tr = {r.maxX(), r.minY()};
        br = {r.maxX(), r.maxY()};
        bl = {r.minX(), r.maxY()};
    } else {
        // Stored turned a quarter clockwise: rect.height wide, rect.width high.
        const float rx = r.minX(), ry = r.minY(), rw = r.size.width, rh = r.size.height;
        tl = {rx + rh, ry};
        tr = {rx + rh, ry + rw};
        br = {rx, ry + rw};
        bl = {rx, ry};
    }
    if (s->isFlippedX()) {
        std::swap(tl, tr);
        std::swap(bl, br);
    }
    // A texture with no pixels of ours was drawn by GL (a render texture):
    // its rows run bottom to top.
    if (s->isFlippedY() != !t->hasPixels()) {
        std::swap(tl, bl);
        std::swap(tr, br);
    }
    const float uv[8] = {bl.x / tw, bl.y / th, br.x / tw, br.y / th, tr.x / tw, tr.y / th, tl.x / tw, tl.y / th};
    emitQuad(m.batch, name, glBlend(s->getBlendFunc()), world, local, uv, s->getColor(), s->getOpacity());
}

// --- colour layers -------------------------------------------------------------

static void drawLayerColor(GlRenderer::Impl& m, LayerColor* l, const Transform& world) {
    const Size size = l->getContentSize();
    if (size.width <= 0 || size.height <= 0 || invisible(m, l->getOpacity(), l->getBlendFunc())) return;
    const float uv[8] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    emitQuad(m.batch, m.batch.whiteTexture(), glBlend(l->getBlendFunc()), world, Rect(0, 0, size.width, size.height),
             uv, l->getColor(), l->getOpacity());
}

// --- labels --------------------------------------------------------------------

static TextStyle styleOf(const Label* l) {
    TextStyle style;
    style.font = l->isSystemFont() ? l->getFontName() : assetPath(l->getFontName());
    style.size = l->getFontSize();
    style.boxWidth = l->getDimensions().width;
    style.boxHeight = l->getDimensions().height;
    switch (l->getHorizontalAlignment()) {
    case TextHAlignment::LEFT: style.hAlign = HAlign::Left; break;
    case TextHAlignment::CENTER: style.hAlign = HAlign::Center; break;
    case TextHAlignment::RIGHT: style.hAlign = HAlign::Right; break;
    }
    switch (l->getVerticalAlignment()) {
    case TextVAlignment::TOP: style.vAlign = VAlign::Top; break;
    case TextVAlignment::CENTER: style.vAlign = VAlign::Center; break;
    case TextVAlignment::BOTTOM: style.vAlign = VAlign::Bottom; break;
    }
    return style;
}

void GlRenderer::Impl::measureLabel(Label* l) {
    const Size dims = l->getDimensions();
    if (dims.width > 0 && dims.height > 0) return;  // the box is its size
    Measured& known = measuredLabels[l];
    known.lastSeen = frame;
    if (known.revision == l->revision() && known.size == l->getContentSize()) return;
    known.revision = l->revision();
    float w = 0, h = 0;
    TextRasterizer::shared().measure(l->getString(), styleOf(l), w, h);
    known.size = Size(dims.width > 0 ? dims.width : w, dims.height > 0 ? dims.height : h);
    l->setMeasuredSize(known.size);
}

// White with the glyphs' coverage as alpha: the node's colour tints it.
static std::vector<uint8_t> whiteWithCoverage(const TextBitmap& bm) {
    std::vector<uint8_t> rgba(bm.coverage.size() * 4);
    for (size_t i = 0; i < bm.coverage.size(); ++i) {
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
        rgba[i * 4 + 3] = bm.coverage[i];
    }
    return rgba;
}

static void drawLabel(GlRenderer::Impl& m, Label* l, const Transform& world) {
    const Size size = l->getContentSize();
    if (l->getString().empty() || size.width <= 0 || size.height <= 0 || l->getOpacity() == 0) return;
    // Glyphs are shaped for the pixels they land on, so text stays sharp
    // in a big window.
    const float scale = m.current.pixelHeight / std::max(1.0f, m.current.pointsHeight);
    const Size dims = l->getDimensions();
    const float boxWidth = dims.width;
    const float boxHeight = dims.width > 0 && dims.height <= 0 ? size.height : dims.height;
    const OwnKey key{l->revision(), scale, boxWidth, boxHeight};
    OwnTexture& own = m.ownTexture(l);
    if (!own.made || own.key != key) {
        TextStyle style = styleOf(l);
        style.boxHeight = boxHeight;
        TextBitmap bm = TextRasterizer::shared().render(l->getString(), style, scale);
        m.makeOwnTexture(own, key, whiteWithCoverage(bm), bm.width, bm.height);
    }
    if (!own.id || own.width == 0) return;
    const Color4B tc = l->getTextColor();
    const Color3B nc = l->getColor();
    const Color3B colour(static_cast<uint8_t>(tc.r * nc.r / 255), static_cast<uint8_t>(tc.g * nc.g / 255),
                         static_cast<uint8_t>(tc.b * nc.b / 255));
    const auto opacity = static_cast<uint8_t>(tc.a * l->getOpacity() / 255);
    // Without a box the bitmap is the text's extent; with one, the box.
    const float w = boxWidth > 0 ? boxWidth : own.width / scale;
    const float h = boxHeight > 0 ? boxHeight : own.height / scale;
    const float uv[8] = {0, 1, 1, 1, 1, 0, 0, 0};
    emitQuad(m.batch, own.id, Blend{}, world, Rect(0, size.height - h, w, h), uv, colour, opacity);
}

// --- particles -------------------------------------------------------------------

static uint8_t byteOf(float unit) { return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255)); }

static void drawParticles(GlRenderer::Impl& m, ParticleSystem* p, const Transform& world) {
    const std::vector<Particle>& particles = p->getParticles();
    if (particles.empty()) return;
    Texture* t = p->getTexture();
    unsigned name = t ? GpuTextures::name(t) : 0;
    if (!name) name = m.batch.whiteTexture();
    // Particle files are written for premultiplied pictures; ours keep
    // straight alpha, for which the same look is source-alpha blending.
    BlendFunc bf = p->getBlendFunc();
    if (bf.src == BlendFactor::One && bf.dst == BlendFactor::OneMinusSrcAlpha) bf.src = BlendFactor::SrcAlpha;
    const Blend blend = glBlend(bf);
    const bool flip = t && !t->hasPixels();
    const float v0 = flip ? 1.0f : 0.0f, v1 = flip ? 0.0f : 1.0f;
    for (const Particle& q : particles) {
        if (q.size <= 0) continue;
        const float h = q.size / 2;
        const float rad = -q.rotation * 3.14159265f / 180.0f;  // clockwise degrees
        const float c = std::cos(rad), sn = std::sin(rad);
        const Vec2 local[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
        const float uv[8] = {0, v1, 1, v1, 1, v0, 0, v0};
        Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            Vec2 r(local[i].x * c - local[i].y * sn + q.pos.x, local[i].x * sn + local[i].y * c + q.pos.y);
            Vec2 w = world.apply(r);
            v[i].x = w.x;
            v[i].y = w.y;
            v[i].u = uv[i * 2];
            v[i].v = uv[i * 2 + 1];
            v[i].r = byteOf(q.color.r);
            v[i].g = byteOf(q.color.g);
            v[i].b = byteOf(q.color.b);
            v[i].a = byteOf(q.color.a * p->getOpacity() / 255.0f);
        }
        m.batch.quad(name, blend, v);
    }
}

// --- stand-ins: movies and the video ------------------------------------------------

// A caption: the text in `ink` with a light or dark halo a point wide, so
// it reads on any background, as one picture the size of the text.
static std::vector<uint8_t> haloed(const TextBitmap& bm, int d, Color3B ink, int& width, int& height) {
    width = bm.width + 2 * d;
    height = bm.height + 2 * d;
    const bool darkInk = ink.r + ink.g + ink.b < 384;
    const float halo = darkInk ? 255.0f : 0.0f;
    auto cov = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= bm.width || y >= bm.height) return 0.0f;
        return bm.coverage[static_cast<size_t>(y) * static_cast<size_t>(bm.width) + static_cast<size_t>(x)] / 255.0f;
    };
    const int off[4][2] = {{-d, 0}, {d, 0}, {0, -d}, {0, d}};
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int tx = x - d, ty = y - d;
            // Four copies, each moved by d pixels, at 160 of 255.
            float keep = 1;
            for (const auto& o : off) keep *= 1 - 160.0f / 255.0f * cov(tx - o[0], ty - o[1]);
            const float ah = 1 - keep, at = cov(tx, ty);
            const float a = at + ah * (1 - at);
            uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            if (a <= 0) continue;
            auto mix = [&](float c) { return static_cast<uint8_t>(std::lround((c * at + halo * ah * (1 - at)) / a)); };
            p[0] = mix(ink.r);
            p[1] = mix(ink.g);
            p[2] = mix(ink.b);
            p[3] = static_cast<uint8_t>(std::lround(a * 255));
        }
    return rgba;
}

// A caption of our own making in the middle of a local rectangle, shrunk
// to fit it. `what` changes whenever the text does; `text()` makes the text,
// called only then.
template <typename MakeText>
static void drawCaption(GlRenderer::Impl& m, const Node* node, unsigned long long what, MakeText text,
                        const Rect& box, float fontSize, Color3B ink, const Transform& world) {
    if (box.size.width < 8 || box.size.height < 8) return;
    const float scale = m.current.pixelHeight / std::max(1.0f, m.current.pointsHeight);
    const OwnKey key{what, scale, box.size.width, box.size.height};
    OwnTexture& own = m.ownTexture(node);
    if (!own.made || own.key != key) {
        const std::string caption = text();
        TextStyle style;
        style.font = "DejaVu Sans";
        style.size = std::min(fontSize, box.size.height * 0.8f);
        style.hAlign = HAlign::Center;
        float w = 0, h = 0;
        TextRasterizer::shared().measure(caption, style, w, h);
        const float room = box.size.width - 4, roomHigh = box.size.height - 4;
        if (w > room || h > roomHigh)
            style.size = std::max(6.0f, style.size * std::min(room / std::max(w, 1.0f), roomHigh / std::max(h, 1.0f)));
        TextBitmap bm = TextRasterizer::shared().render(caption, style, scale);
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        if (bm.width > 0) rgba = haloed(bm, std::max(1, static_cast<int>(std::lround(scale))), ink, width, height);
        m.makeOwnTexture(own, key, rgba, width, height);
    }
    if (!own.id || own.width == 0) return;
    const float uv[8] = {0, 1, 1, 1, 1, 0, 0, 0};
    const float w = own.width / scale, h = own.height / scale;
    const Rect at(box.midX() - w / 2, box.midY() - h / 2, w, h);
    emitQuad(m.batch, own.id, Blend{}, world, at, uv, Color3B(255, 255, 255), 255);
}

static void strokeRect(GlRenderer::Impl& m, const Transform& world, const Rect& r, float w, Color4B colour) {
    m.fillRect(world, Rect(r.minX(), r.minY(), r.size.width, w), colour);
    m.fillRect(world, Rect(r.minX(), r.maxY() - w, r.size.width, w), colour);
    m.fillRect(world, Rect(r.minX(), r.minY() + w, w, r.size.height - 2 * w), colour);
    m.fillRect(world, Rect(r.maxX() - w, r.minY() + w, w, r.size.height - 2 * w), colour);
}

static std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// We play no movie pictures: a movie shows as a see-through box of its
// stage size with its file and what each instance plays, so a person can
// see where it is and that it runs.
static void drawMovie(GlRenderer::Impl& m, Movie* movie, const Transform& world) {
    Size size = movie->getContentSize();
    if (size.width <= 0 || size.height <= 0) size = Size(200, 60);  // no stage size: a tag
    const Rect box(0, 0, size.width, size.height);
    unsigned h = 2166136261u;
    for (char c : movie->getPath()) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    const Color4B tint(static_cast<uint8_t>(120 + h % 100), static_cast<uint8_t>(120 + (h >> 8) % 100),
                       static_cast<uint8_t>(120 + (h >> 16) % 100), movie->isLoaded() ? 70 : 170);
    m.fillRect(world, box, tint);
    strokeRect(m, world, box, 2, Color4B(tint.r / 2, tint.g / 2, tint.b / 2, 200));
    auto caption = [movie] {
        std::string text = baseName(movie->getPath());
        if (!movie->isLoaded()) {
            text += "\n(no description)";
        } else {
            for (const Movie::InstanceState& i : movie->getInstances())
                if (i.present && !i.label.empty()) text += "\n" + i.name + ": " + i.label;
        }
        return text;
    };
    drawCaption(m, movie, movie->revision(), caption, box, 18, Color3B(40, 40, 40), world);
}

// We decode no video: a player is a dark screen with its file name. A
// full-screen one is drawn over everything instead (drawVideoOverScreen).
static void drawVideo(GlRenderer::Impl& m, VideoPlayer* v, const Transform& world) {
    Size size = v->getContentSize();
    Transform where = world;
    if (v->isFullScreenEnabled()) {
        where = Transform::identity();
        size = Size(m.current.pointsWidth, m.current.pointsHeight);
    }
    if (size.width <= 0 || size.height <= 0) return;
    const Rect box(0, 0, size.width, size.height);
    m.fillRect(where, box, Color4B(16, 16, 24, 255));
    // What it says: its file and its state, as a digest (nothing made a frame).
    unsigned long long what = 1469598103934665603ull;
    for (char c : v->getFileName()) what = (what ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    what = (what ^ static_cast<unsigned>(v->getState())) * 1099511628211ull;
    auto caption = [v] {
        return (v->getFileName().empty() ? std::string("video") : v->getFileName()) +
               engine::format("\n(video, %s)", videoStateName(v->getState()));
    };
    drawCaption(m, v, what, caption, box, 28, Color3B(200, 200, 210), where);
}

// --- dispatch ------------------------------------------------------------------

void GlRenderer::Impl::drawContent(Node* node, const Transform& world) {
    if (auto* s = dynamic_cast<Sprite*>(node)) {
        drawSprite(*this, s, world);
    } else if (auto* l = dynamic_cast<LayerColor*>(node)) {
        drawLayerColor(*this, l, world);
    } else if (auto* t = dynamic_cast<Label*>(node)) {
        drawLabel(*this, t, world);
    } else if (auto* p = dynamic_cast<ParticleSystem*>(node)) {
        drawParticles(*this, p, world);
    } else if (auto* mv = dynamic_cast<Movie*>(node)) {
        drawMovie(*this, mv, world);
    } else if (auto* v = dynamic_cast<VideoPlayer*>(node)) {
        if (!v->isFullScreenEnabled()) drawVideo(*this, v, world);
    }
}

void GlRenderer::Impl::drawVideoOverScreen() {
    if (VideoPlayer* v = VideoPlayer::shownFullScreen()) drawVideo(*this, v, Transform::identity());
}

void GlRenderer::Impl::prepare(Node* node) {
    if (auto* l = dynamic_cast<Label*>(node)) measureLabel(l);
}

bool GlRenderer::Impl::stencilClipOf(Node* node, StencilClip& clip) {
    auto* c = dynamic_cast<ClippingNode*>(node);
    if (!c) return false;
    clip.stencil = c->getStencil();
    clip.inverted = c->isInverted();
    clip.alphaThreshold = c->getAlphaThreshold();
    return true;
}

bool GlRenderer::Impl::scissorOf(Node* node, const Transform& world, Rect& worldRect) {
    auto* sv = dynamic_cast<ScrollView*>(node);
    if (!sv || !sv->isClippingToBounds()) return false;
    const Size view = sv->getViewSize();
    worldRect = world.applyToRect(Rect(0, 0, view.width, view.height));
    return true;
}

// --- textures of our own ---------------------------------------------------------

OwnTexture& GlRenderer::Impl::ownTexture(const Node* node) {
    auto it = nodeTextures.find(node);
    if (it == nodeTextures.end()) it = nodeTextures.emplace(node, OwnTexture()).first;
    it->second.lastUsed = frame;
    return it->second;
}

void GlRenderer::Impl::makeOwnTexture(OwnTexture& own, const OwnKey& key, const std::vector<uint8_t>& rgba,
                                      int width, int height) {
    own.key = key;
    own.made = true;
    if (width <= 0 || height <= 0) {
        own.width = own.height = 0;
        return;
    }
    // A new name: draws recorded but not yet sent may still show the old
    // one, which goes once they are.
    if (own.id) retiredTextures.push_back(own.id);
    glGenTextures(1, &own.id);
    glBindTexture(GL_TEXTURE_2D, own.id);
    batch.forgetTexture();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    own.width = width;
    own.height = height;
}

void GlRenderer::Impl::dropUnusedNodeTextures() {
    if (!retiredTextures.empty()) {
        glDeleteTextures(static_cast<GLsizei>(retiredTextures.size()), retiredTextures.data());
        retiredTextures.clear();
    }
    // A node not drawn this frame (hidden, gone) gives its texture back; a
    // node that shows again re-makes it.
    for (auto it = nodeTextures.begin(); it != nodeTextures.end();) {
        if (it->second.lastUsed < frame) {
            if (it->second.id) glDeleteTextures(1, &it->second.id);
            it = nodeTextures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = measuredLabels.begin(); it != measuredLabels.end();) {
        if (it->second.lastSeen < frame) it = measuredLabels.erase(it);
        else ++it;
    }
}

void GlRenderer::Impl::releaseAll() {
    for (auto& [node, own] : nodeTextures)
        if (own.id) glDeleteTextures(1, &own.id);
    nodeTextures.clear();
    if (!retiredTextures.empty())
        glDeleteTextures(static_cast<GLsizei>(retiredTextures.size()), retiredTextures.data());
    retiredTextures.clear();
}

}  // namespace engine::gl
