// The GL backend, headless: small screenshots of known scenes compared with
// the pixels a player would see.
//
// The frame is 128 x 96 pixels for the 1024 x 768 design, so one pixel is
// 8 x 8 points and edges on multiples of 8 points are exact.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/graphics/clipping_node.h"
#include "engine/graphics/gl/gl_renderer.h"
#include "engine/graphics/gl/gpu_textures.h"
#include "engine/graphics/gl/headless_renderer.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/graphics/layer_color.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/video_player.h"

using namespace engine;

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

::testing::AssertionResult near(Rgb want, Rgb got, int tolerance = 2) {
    if (std::abs(want.r - got.r) <= tolerance && std::abs(want.g - got.g) <= tolerance &&
        std::abs(want.b - got.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "want (" << want.r << ", " << want.g << ", " << want.b << ") got ("
                                         << got.r << ", " << got.g << ", " << got.b << ")";
}

// A picture drawn by a function of the pixel (top-left origin).
template <typename F>
Texture* picture(int w, int h, F colourAt) {
    Image img;
    img.width = w;
    img.height = h;
    img.pixels.resize(static_cast<size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color4B c = colourAt(x, y);
            uint8_t* p = &img.pixels[static_cast<size_t>((y * w + x) * 4)];
            p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
        }
    return Texture::create(std::move(img), "test picture");
}

Texture* solid(int w, int h, Color4B c) { return picture(w, h, [c](int, int) { return c; }); }

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kW = 128, kH = 96;

    void SetUp() override {
        gfx_ = gl::HeadlessRenderer::create(kW, kH);
        ASSERT_TRUE(gfx_) << "headless EGL with GLES 2 is needed for the pixel tests";
        d()->setOpenGLView(&view_);
        d()->setDesignResolutionSize(1024, 768, ResolutionPolicy::FixedHeight);
        gfx_->attach();
        scene_ = Scene::create();
        d()->runWithScene(scene_);
    }
    void TearDown() override {
        if (gfx_) gfx_->detach();
        Director::purge();
        gfx_.reset();
    }

    Director* d() { return Director::getInstance(); }
    void frame() { d()->frame(); }
    // The colour at a point of the design (y up), read from the last frame.
    Rgb at(float x, float y) {
        if (pixels_frame_ != d()->ticks() || pixels_.empty()) {
            gfx_->readPixels(pixels_);
            pixels_frame_ = d()->ticks();
        }
        int px = static_cast<int>(x / 8), py = kH - 1 - static_cast<int>(y / 8);
        const uint8_t* p = &pixels_[static_cast<size_t>((py * kW + px) * 4)];
        return {p[0], p[1], p[2]};
    }
    void invalidate() { pixels_.clear(); }
    // Pixels of a region (points) whose red stands out from the rest.
    int inkIn(float x0, float y0, float x1, float y1) {
        int n = 0;
        for (float y = y0 + 4; y < y1; y += 8)
            for (float x = x0 + 4; x < x1; x += 8) {
                Rgb c = at(x, y);
                if (c.r > 60 && c.g < 40) ++n;
            }
        return n;
    }

    View view_{"render test", Size(kW, kH)};
    std::unique_ptr<gl::HeadlessRenderer> gfx_;
    Scene* scene_ = nullptr;
    std::vector<uint8_t> pixels_;
    long long pixels_frame_ = -1;
};

const Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// --- colour layers and the fade ------------------------------------------------

TEST_F(RenderTest, ColourLayersCoverTheirRectangleAndBlendByOpacity) {
    scene_->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    LayerColor* half = LayerColor::create(Color4B(255, 0, 0, 128), 256, 128);
    half->setPosition(256, 512);
    scene_->addChild(half);
    frame();
    EXPECT_TRUE(near(kBlue, at(4, 4)));
    EXPECT_TRUE(near(kBlue, at(1020, 764)));
    EXPECT_TRUE(near({128, 0, 127}, at(260, 516)));   // first pixel inside
    EXPECT_TRUE(near({128, 0, 127}, at(508, 636)));   // last pixel inside
    EXPECT_TRUE(near(kBlue, at(252, 516)));           // just left of it
    EXPECT_TRUE(near(kBlue, at(260, 644)));           // just above it
    EXPECT_GE(d()->getVisibleSize().width, 1024);
}

TEST_F(RenderTest, FadeDarkensTheOldSceneThenUncoversTheNewOne) {
    scene_->addChild(LayerColor::create(Color4B(255, 255, 255, 255)));
    frame();
    Scene* next = Scene::create();
    next->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    RefPtr<TransitionFade> fade = TransitionFade::create(1.0f, next);
    d()->replaceScene(fade.get());
    // What shows is the fade's own state: the old scene (white) or the new
    // one (red) under the colour at the cover's strength.
    int seen[3] = {0, 0, 0};  // old half covered, all colour, new half covered
    for (int i = 0; i < 70; ++i) {
        frame();
        if (d()->getRunningScene() != fade.get()) break;
        const float cover = fade->coverAlpha();
        const int keep = static_cast<int>(std::lround(255 * (1 - cover)));
        Rgb want = fade->showsOutgoing() ? Rgb{keep, keep, keep} : Rgb{keep, 0, 0};
        ASSERT_TRUE(near(want, at(500, 400), 3)) << "progress " << fade->progress();
        if (fade->showsOutgoing() && cover > 0.4f && cover < 0.6f) ++seen[0];
        if (cover > 0.98f) ++seen[1];
        if (!fade->showsOutgoing() && cover > 0.4f && cover < 0.6f) ++seen[2];
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    frame();
    EXPECT_EQ(next, d()->getRunningScene());
    EXPECT_TRUE(near(kRed, at(500, 400)));
}

// Any window shape: the 768 points fill its height and the visible width
// follows its aspect, so what sits at the visible right edge is drawn there.
class WindowShapeTest : public ::testing::TestWithParam<int> {};

TEST_P(WindowShapeTest, VisibleHeightFillsTheFrameAndWidthFollowsItsAspect) {
    const int w = GetParam(), h = 96;  // 8 points a pixel
    auto gfx = gl::HeadlessRenderer::create(w, h);
    ASSERT_TRUE(gfx);
    View view("shape", Size(float(w), float(h)));
    Director* d = Director::getInstance();
    d->setOpenGLView(&view);
    d->setDesignResolutionSize(1024, 768, ResolutionPolicy::FixedHeight);
    gfx->attach();
    Scene* scene = Scene::create();
    d->runWithScene(scene);
    const float visibleW = d->getVisibleSize().width;
    EXPECT_FLOAT_EQ(768.0f * w / h, visibleW);
    LayerColor* right = LayerColor::create(Color4B(255, 0, 0, 255), 64, 768);  // the last 8 pixels
    right->setPosition(visibleW - 64, 0);
    scene->addChild(right);
    LayerColor* topLeft = LayerColor::create(Color4B(0, 255, 0, 255), 64, 64);
    topLeft->setPosition(0, 704);
    scene->addChild(topLeft);
    d->frame();
    EXPECT_EQ(0xFF0000FFu, gfx->pixelAt(w - 1, h - 1));
    EXPECT_EQ(0xFF0000FFu, gfx->pixelAt(w - 8, 0));
    EXPECT_EQ(0x000000FFu, gfx->pixelAt(w - 9, h / 2));
    EXPECT_EQ(0x00FF00FFu, gfx->pixelAt(0, 0));
    EXPECT_EQ(0x00FF00FFu, gfx->pixelAt(7, 7));
    EXPECT_EQ(0x000000FFu, gfx->pixelAt(8, 8));
    gfx->detach();
    Director::purge();
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapeTest, ::testing::Values(128, 256, 48));  // 4:3, 8:3, 1:2

// --- sprites ---------------------------------------------------------------------

TEST_F(RenderTest, SpriteShowsItsPictureTintedUnderAColourLayer) {
    scene_->addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
    // Left half green, right half white; the tint keeps only red and green.
    Texture* t = picture(64, 32, [](int x, int) {
        return x < 32 ? Color4B(0, 255, 0, 255) : Color4B(255, 255, 255, 255);
    });
    Sprite* s = Sprite::createWithTexture(t);
    s->setScale(8);  // 512 x 256 points
    s->setPosition(512, 384);
    s->setColor(Color3B(255, 255, 0));
    scene_->addChild(s);
    LayerColor* veil = LayerColor::create(Color4B(0, 0, 255, 128), 1024, 128);  // over the top band
    veil->setPosition(0, 448);
    scene_->addChild(veil);
    frame();
    EXPECT_TRUE(near(kGreen, at(300, 300)));
    EXPECT_TRUE(near({255, 255, 0}, at(700, 300)));
    EXPECT_TRUE(near({0, 127, 128}, at(300, 500)));   // green under the blue veil
    EXPECT_TRUE(near(kBlack, at(200, 300)));          // left of the sprite
    EXPECT_TRUE(near({0, 0, 128}, at(200, 500)));     // the veil over black
}

TEST_F(RenderTest, RotatedSheetFrameAndFlipShowThePictureUpright) {
    // The picture (left red, right blue, 16 x 8) stored turned a quarter
    // clockwise: 8 wide, 16 high; its left half is the stored top half.
    Texture* sheet = picture(8, 16, [](int, int y) {
        return y < 8 ? Color4B(255, 0, 0, 255) : Color4B(0, 0, 255, 255);
    });
    Sprite* s = Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, Rect(0, 0, 16, 8), true));
    s->setScale(32);  // 512 x 256
    s->setPosition(512, 384);
    scene_->addChild(s);
    frame();
    EXPECT_TRUE(near(kRed, at(300, 384)));
    EXPECT_TRUE(near(kBlue, at(700, 384)));
    s->setFlippedX(true);
    frame();
    EXPECT_TRUE(near(kBlue, at(300, 384)));
    EXPECT_TRUE(near(kRed, at(700, 384)));
}

TEST_F(RenderTest, SpritesOfOnePictureDrawInOneBatchAndItIsUploadedOnce) {
    Texture* t = solid(8, 8, Color4B(255, 0, 0, 255));
    for (int i = 0; i < 50; ++i) {
        Sprite* s = Sprite::createWithTexture(t);
        s->setPosition(20.0f * i + 8, 100);
        scene_->addChild(s);
    }
    const long long uploadsBefore = gl::GpuTextures::uploads();
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(1, gfx_->renderer()->lastFrameDrawCalls());
    EXPECT_EQ(1, gl::GpuTextures::uploads() - uploadsBefore);
    // Another picture between them breaks the run, and only there.
    Sprite* other = Sprite::createWithTexture(solid(8, 8, Color4B(0, 255, 0, 255)));
    scene_->addChild(other);
    scene_->addChild(Sprite::createWithTexture(t));
    frame();
    EXPECT_EQ(3, gfx_->renderer()->lastFrameDrawCalls());
}

TEST_F(RenderTest, GlobalZOrderDrawsAboveLaterSiblings) {
    LayerColor* top = LayerColor::create(Color4B(255, 0, 0, 255), 512, 512);
    top->setGlobalZOrder(10);
    scene_->addChild(top);
    scene_->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 1024, 768));
    LayerColor* bottom = LayerColor::create(Color4B(0, 0, 255, 255), 1024, 768);
    bottom->setGlobalZOrder(-1);
    scene_->addChild(bottom);
    frame();
    EXPECT_TRUE(near(kRed, at(100, 100)));
    EXPECT_TRUE(near(kGreen, at(900, 700)));
}

// The title's player sits at z 0 under its buttons; playing full screen it
// lies over everything, as the phone's video view does, and goes when it stops.
TEST_F(RenderTest, FullScreenVideoPlayingCoversTheWholeScreenAboveTheScene) {
    VideoPlayer* video = VideoPlayer::create();
    video->setFileName("mivo_final.mp4");
    video->setContentSize(Size(1024, 768));
    scene_->addChild(video, 0);
    LayerColor* button = LayerColor::create(Color4B(255, 0, 0, 255), 128, 128);
    button->setPosition(800, 40);
    scene_->addChild(button, 12);
    LayerColor* raised = LayerColor::create(Color4B(0, 255, 0, 255), 128, 128);
    raised->setGlobalZOrder(10);
    scene_->addChild(raised);
    video->setFullScreenEnabled(true);
    video->play();
    frame();
    const Rgb dark{16, 16, 24};
    EXPECT_TRUE(near(dark, at(860, 100), 4)) << "over the later sibling";
    EXPECT_TRUE(near(dark, at(60, 60), 4)) << "over a raised one";
    EXPECT_TRUE(near(dark, at(1020, 764), 4));

    video->stop();
    frame();
    EXPECT_TRUE(near(kRed, at(860, 100)));
    EXPECT_TRUE(near(kGreen, at(60, 60)));
}

// --- clipping ----------------------------------------------------------------------

// The iris: dark everywhere except where the hole picture has alpha.
class IrisTest : public RenderTest {
protected:
    ClippingNode* iris(float threshold, float holeScale) {
        scene_->addChild(LayerColor::create(Color4B(0, 255, 0, 255)));
        // A 32 x 32 disc of radius 16, transparent around it.
        Texture* disc = picture(32, 32, [](int x, int y) {
            float dx = x + 0.5f - 16, dy = y + 0.5f - 16;
            return dx * dx + dy * dy <= 256 ? Color4B(255, 255, 255, 255) : Color4B(255, 255, 255, 0);
        });
        hole_ = Sprite::createWithTexture(disc);
        hole_->setPosition(512, 384);
        hole_->setScale(holeScale);
        Node* stencil = Node::create();
        stencil->addChild(hole_);
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setInverted(true);
        clip->setAlphaThreshold(threshold);
        clip->addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
        scene_->addChild(clip, 1000);
        return clip;
    }
    Sprite* hole_ = nullptr;
};

TEST_F(IrisTest, InvertedClipShowsTheSceneThroughTheHoleOnly) {
    iris(0, 8);  // a disc of radius 128 points
    frame();
    EXPECT_TRUE(near(kGreen, at(512, 384)));
    EXPECT_TRUE(near(kGreen, at(600, 450)));
    EXPECT_TRUE(near(kBlack, at(20, 20)));
    EXPECT_TRUE(near(kBlack, at(512 + 120, 384 + 120)));  // inside the square, outside the disc
}

TEST_F(IrisTest, WithoutAlphaThresholdTheWholePictureIsTheHole) {
    iris(1, 8);
    frame();
    EXPECT_TRUE(near(kGreen, at(512 + 120, 384 + 120)));
    EXPECT_TRUE(near(kBlack, at(512 + 136, 384)));
}

TEST_F(IrisTest, ClosedHoleIsAllDarkAndOpensWithItsScale) {
    iris(0, 0);
    frame();
    EXPECT_TRUE(near(kBlack, at(512, 384)));
    hole_->setScale(4);
    frame();
    EXPECT_TRUE(near(kGreen, at(512, 384)));
    EXPECT_TRUE(near(kBlack, at(512 + 80, 384)));
}

TEST_F(IrisTest, AnUnseenStencilStillCountsItsShapeUnlessAThresholdSaysNo) {
    iris(1, 8);
    hole_->setOpacity(0);
    frame();
    EXPECT_TRUE(near(kGreen, at(512, 384)));
    static_cast<ClippingNode*>(scene_->getChildren().back())->setAlphaThreshold(0);
    frame();
    EXPECT_TRUE(near(kBlack, at(512, 384)));
}

TEST_F(IrisTest, PlainClipShowsItsContentInsideTheStencilOnly) {
    ClippingNode* clip = iris(0, 8);
    clip->setInverted(false);
    frame();
    EXPECT_TRUE(near(kBlack, at(512, 384)));
    EXPECT_TRUE(near(kGreen, at(20, 20)));
}

TEST_F(RenderTest, ScrollViewClipsItsContentToTheView) {
    scene_->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    ScrollView* sv = ScrollView::create(Size(256, 256));
    sv->setPosition(128, 128);
    sv->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 2048, 768));
    scene_->addChild(sv);
    frame();
    EXPECT_TRUE(near(kRed, at(132, 132)));
    EXPECT_TRUE(near(kRed, at(380, 380)));
    EXPECT_TRUE(near(kBlue, at(388, 200)));
    EXPECT_TRUE(near(kBlue, at(200, 388)));
    sv->setClippingToBounds(false);
    frame();
    EXPECT_TRUE(near(kRed, at(900, 700)));
}

// --- culling ---------------------------------------------------------------------------

// What cannot be seen costs no drawing; what shows by as much as a pixel is
// drawn. Each sprite has a picture of its own, so each one drawn is a draw
// call of its own. The cases stand straight in the scene and again inside a
// clipping node (whose full-screen stencil is one more draw).
class CullingTest : public RenderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CullingTest, OnlyQuadsThatReachTheScreenAreDrawn) {
    struct Case {
        const char* what;
        Vec2 centre;  // of a 64 x 64 sprite
        float rotation;
        bool seen;
        Vec2 probe;  // a point of it on screen
    };
    const Case cases[] = {
        {"left of the screen", {-40, 300}, 0, false, {}},
        {"touching the left edge from outside", {-32, 400}, 0, false, {}},
        {"a pixel over the left edge", {-24, 200}, 0, true, {4, 200}},
        {"above the screen", {500, 800}, 0, false, {}},
        {"a pixel into the top", {600, 792}, 0, true, {600, 764}},
        {"right of the visible width", {1056, 300}, 0, false, {}},
        {"below, its box alone out of sight", {300, -36}, 0, false, {}},
        {"below, turned so that a corner comes in", {512, -36}, 45, true, {512, 4}},
    };
    Node* parent = scene_;
    if (GetParam()) {
        ClippingNode* clip = ClippingNode::create(LayerColor::create(Color4B(255, 255, 255, 255)));
        scene_->addChild(clip);
        parent = clip;
    }
    int seen = GetParam() ? 1 : 0;
    for (const Case& c : cases) {
        Sprite* s = Sprite::createWithTexture(solid(8, 8, Color4B(255, 0, 0, 255)));
        s->setScale(8);
        s->setPosition(c.centre);
        s->setRotation(c.rotation);
        parent->addChild(s);
        seen += c.seen ? 1 : 0;
    }
    frame();
    EXPECT_EQ(seen, gfx_->renderer()->lastFrameDrawCalls());
    for (const Case& c : cases) {
        if (!c.seen) continue;
        EXPECT_TRUE(near(kRed, at(c.probe.x, c.probe.y))) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(InTheSceneAndInAClip, CullingTest, ::testing::Bool());

TEST_F(RenderTest, InsideAScrollViewOnlyWhatReachesItsViewIsDrawn) {
    ScrollView* sv = ScrollView::create(Size(256, 256));
    sv->setPosition(128, 128);
    scene_->addChild(sv);
    auto add = [&](Vec2 centre) {
        Sprite* s = Sprite::createWithTexture(solid(8, 8, Color4B(255, 0, 0, 255)));
        s->setScale(8);
        s->setPosition(centre);
        sv->addChild(s);
    };
    add({100, 100});  // inside the view
    add({280, 100});  // a pixel over the view's right edge (248 .. 312 against 256)
    add({400, 100});  // on screen, but outside the view
    add({100, -200});  // below the view and the screen
    frame();
    EXPECT_EQ(2, gfx_->renderer()->lastFrameDrawCalls());
    EXPECT_TRUE(near(kRed, at(228, 228)));
    EXPECT_TRUE(near(kRed, at(380, 228)));  // the last pixel of the view
    EXPECT_TRUE(near(kBlack, at(388, 228)));
    sv->setClippingToBounds(false);
    frame();
    EXPECT_EQ(3, gfx_->renderer()->lastFrameDrawCalls());
    EXPECT_TRUE(near(kRed, at(528, 228)));
}

// --- render textures -----------------------------------------------------------------

// Mission 3's veil: black at alpha A, with the light's alpha punched out of
// it through the alpha-only colour mask.
TEST_F(RenderTest, RenderTextureVeilDarkensAllButTheMaskedLight) {
    scene_->addChild(LayerColor::create(Color4B(255, 255, 255, 255)));
    RenderTexture* veil = RenderTexture::create(1024, 768);
    veil->setPosition(512, 384);
    scene_->addChild(veil, 100);
    RefPtr<Sprite> light = Sprite::createWithTexture(solid(32, 32, Color4B(255, 255, 255, 255)));
    light->setScale(8);  // 256 x 256
    light->setPosition(256, 576);  // upper left
    light->setBlendFunc(BlendFunc(BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha));

    auto drawVeil = [&](bool withLight) {
        veil->clear(0, 0, 0, 0.5f);
        veil->begin();
        setColorMask(false, false, false, true);
        if (withLight) veil->visit(light.get());
        setColorMask(true, true, true, true);
        veil->end();
    };
    drawVeil(true);
    frame();
    EXPECT_TRUE(near(kWhite, at(256, 576)));          // through the light
    EXPECT_TRUE(near({128, 128, 128}, at(256, 192)));  // below it: darkened
    EXPECT_TRUE(near({128, 128, 128}, at(800, 576)));
    EXPECT_TRUE(near({128, 128, 128}, at(396, 576)));  // just right of the light

    drawVeil(false);
    frame();
    EXPECT_TRUE(near({128, 128, 128}, at(256, 576)));
    veil->clear(0, 0, 0, 0);  // lights on: the veil vanishes
    frame();
    EXPECT_TRUE(near(kWhite, at(800, 192)));
}

// A scene with a veil can leave in the very tick its veil was drawn into: the
// pass already recorded must not run into a deleted framebuffer, and the
// screen must still be readable and right.
TEST_F(RenderTest, RenderTextureGoneBeforeItsPassIsDrawnLeavesTheFrameWhole) {
    scene_->addChild(LayerColor::create(Color4B(255, 255, 255, 255)));
    RefPtr<RenderTexture> veil(RenderTexture::create(1024, 768));
    veil->setPosition(512, 384);
    scene_->addChild(veil.get(), 100);
    veil->clear(0, 0, 0, 0.5f);
    frame();
    ASSERT_TRUE(near({128, 128, 128}, at(256, 192)));

    veil->clear(0, 0, 0, 1);
    veil->begin();
    veil->visit(LayerColor::create(Color4B(255, 0, 0, 255)));
    veil->end();
    veil->removeFromParent();
    veil = nullptr;
    frame();
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(gfx_->readPixels(rgba));
    EXPECT_TRUE(near(kWhite, at(256, 192)));

    // A new veil, which may get the old one's names, draws as the first did.
    RenderTexture* again = RenderTexture::create(1024, 768);
    again->setPosition(512, 384);
    scene_->addChild(again, 100);
    again->clear(0, 0, 0, 0.5f);
    frame();
    EXPECT_TRUE(near({128, 128, 128}, at(800, 576)));
}

// --- labels ----------------------------------------------------------------------------

struct BoxCase {
    TextHAlignment h;
    TextVAlignment v;
    int column;  // where the ink is, in thirds of the box: 0, 1, 2
    int row;     // 0 top, 2 bottom
};

class LabelBoxTest : public RenderTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(LabelBoxTest, TextSitsInTheBoxWhereItsAlignmentSays) {
    const BoxCase c = GetParam();
    // A 768 x 576 box at (128, 96): thirds of 256 x 192 points.
    Label* l = Label::createWithSystemFont("HH", "DejaVu Sans", 96, Size(768, 576), c.h, c.v);
    l->setTextColor(Color4B(255, 0, 0, 255));
    l->setAnchorPoint({0, 0});
    l->setPosition(128, 96);
    scene_->addChild(l);
    frame();
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            float x0 = 128 + 256.0f * col, y0 = 96 + 192.0f * (2 - row);
            int ink = inkIn(x0, y0, x0 + 256, y0 + 192);
            if (row == c.row && col == c.column) EXPECT_GT(ink, 4) << "row " << row << " column " << col;
            else EXPECT_EQ(0, ink) << "row " << row << " column " << col;
        }
    EXPECT_EQ(0, inkIn(0, 0, 1024, 96));  // nothing outside the box
}

INSTANTIATE_TEST_SUITE_P(Alignments, LabelBoxTest,
                         ::testing::Values(BoxCase{TextHAlignment::LEFT, TextVAlignment::TOP, 0, 0},
                                           BoxCase{TextHAlignment::CENTER, TextVAlignment::CENTER, 1, 1},
                                           BoxCase{TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 2, 2}));

TEST_F(RenderTest, LabelsWithMissingOrForeignFontsStillShowTheirText) {
    struct Case { const char* text; bool ttf; const char* font; } cases[] = {
        {"HH", true, "fonts/not-there.ttf"},
        {"확인", false, "Arial"},
        {"中文", false, "No Such Font Family"},
    };
    for (const Case& c : cases) {
        scene_->removeAllChildren();
        Label* l = c.ttf ? Label::createWithTTF(c.text, c.font, 120) : Label::createWithSystemFont(c.text, c.font, 120);
        l->setTextColor(Color4B(255, 0, 0, 255));
        l->setAnchorPoint({0.5f, 0.5f});
        l->setPosition(512, 384);
        scene_->addChild(l);
        frame();
        invalidate();
        frame();  // measured on the first frame, centred from then on
        EXPECT_GT(inkIn(256, 192, 768, 576), 4) << c.text << " in " << c.font;
        EXPECT_GT(l->getContentSize().width, 60) << c.text;
    }
}

// --- screenshots -------------------------------------------------------------------------

TEST_F(RenderTest, ScreenshotIsAPngOfTheFrame) {
    scene_->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    LayerColor* corner = LayerColor::create(Color4B(255, 0, 0, 255), 8, 8);  // the top-left pixel
    corner->setPosition(0, 760);
    scene_->addChild(corner);
    frame();
    std::string file = ::testing::TempDir() + "render_test_shot-" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(gfx_->saveScreenshot(file));
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Image img;
    std::string error;
    ASSERT_TRUE(decodePng(bytes.data(), bytes.size(), img, error)) << error;
    EXPECT_EQ(kW, img.width);
    EXPECT_EQ(kH, img.height);
    EXPECT_EQ(0xFF0000FFu, img.rgbaAt(0, 0));
    EXPECT_EQ(0x0000FFFFu, img.rgbaAt(1, 0));
    EXPECT_EQ(0x0000FFFFu, img.rgbaAt(kW - 1, kH - 1));
    std::remove(file.c_str());
    EXPECT_FALSE(gfx_->saveScreenshot("/nonexistent-folder/shot.png"));
}

}  // namespace
