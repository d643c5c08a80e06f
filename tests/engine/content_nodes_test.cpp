// Labels, clipping, render textures and the video player: their settings
// and calls are readable headless, as the runner's tree and trace need.
#include <memory>

#include "engine/action/actions.h"
#include "engine/graphics/clipping_node.h"
#include "engine/graphics/describe.h"
#include "engine/graphics/label.h"
#include "engine/graphics/layer_color.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/video_player.h"
#include "content_fixture.h"

using namespace engine;
using content_test::ContentTest;

namespace {

// Nodes are set up through their setters, run for a counted number of frames, and read back
// through getters and describeNodeExtras. Render textures are checked from two sides: their own
// call log, and a recording backend installed in the Director for one pass. The video tests share
// a list of event codes filled by the listener that player() attaches, with small MP4 files built
// in memory to give known lengths. The renderer and the switch that lets videos end by themselves
// outlive a test, so the tests that change them put them back.
class NodesTest : public ContentTest {};

TEST_F(NodesTest, LabelKeepsItsFontBoxAlignmentColourAndText) {
    Label* msg = Label::createWithTTF("Are you sure want to exit?", "fonts/HYKANB.TTF", 35, Size(500, 300),
                                      TextHAlignment::CENTER, TextVAlignment::CENTER);
    msg->setColor(Color3B(102, 102, 102));
    EXPECT_FALSE(msg->isSystemFont());
    EXPECT_EQ(msg->getFontName(), "fonts/HYKANB.TTF");
    EXPECT_EQ(msg->getFontSize(), 35);
    EXPECT_EQ(msg->getDimensions(), Size(500, 300));
    EXPECT_EQ(msg->getContentSize(), Size(500, 300));
    EXPECT_EQ(msg->getHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(msg->getVerticalAlignment(), TextVAlignment::CENTER);
    EXPECT_EQ(msg->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(describeNodeExtras(msg), "font=fonts/HYKANB.TTF fontsize=35 dims=500x300 align=CENTER,CENTER "
                                       "color=102,102,102 text=\"Are you sure want to exit?\"");

    // Without a box the size follows the text: one line at size 60 is 72 high, 1.2 times the font
    // size, so two lines give 144.
    Label* sum = Label::createWithSystemFont("3 X 4 = ?", "Arial", 60);
    EXPECT_TRUE(sum->isSystemFont());
    EXPECT_GT(sum->getContentSize().width, 0);
    EXPECT_EQ(sum->getContentSize().height, 72);
    float oneLine = sum->getContentSize().width;
    sum->setString("3 X 4 = ?\n\"12\"");
    EXPECT_EQ(sum->getString(), "3 X 4 = ?\n\"12\"");
    EXPECT_EQ(sum->getContentSize().height, 144) << "two lines";
    // The width is that of the widest line; the added "12" in quotes is shorter than the sum above
    // it.
    EXPECT_EQ(sum->getContentSize().width, oneLine);
    // Line breaks and quotes come out escaped, which keeps the description on a single line. The
    // box and the colour, not set here, are left out.
    EXPECT_EQ(describeNodeExtras(sum), "sysfont=Arial fontsize=60 align=LEFT,TOP text=\"3 X 4 = ?\\n\\\"12\\\"\"");
}

// The iris: the hole is in the stencil, not a child, and must still animate.
TEST_F(NodesTest, ClippingStencilIsOnStageWithItsNodeSoItsActionsRun) {
    writePng("img/dummy/effect_04.png", 16, 16);
    Node* stencil = Node::create();
    Sprite* hole = Sprite::create("img/dummy/effect_04.png");
    hole->setScale(0);
    stencil->addChild(hole);
    ClippingNode* iris = ClippingNode::create(stencil);
    iris->setInverted(true);
    iris->setAlphaThreshold(0);
    hole->runAction(ScaleTo::create(0.5f, 2.2f));
    // A created node belongs to the pool until something retains it, so without this reference the
    // frames below would free it. It also keeps the hole readable after the iris leaves its
    // parent.
    RefPtr<ClippingNode> keep(iris);  // built before it is shown
    frames(10);
    EXPECT_EQ(hole->getScale(), 0) << "not on the stage yet";

    scene_->addChild(iris, 1000);
    // Half a second is 30 frames at 60 a second; one more makes sure the scaling has ended.
    frames(31);
    EXPECT_FLOAT_EQ(hole->getScale(), 2.2f);
    EXPECT_EQ(iris->getStencil(), stencil);
    EXPECT_EQ(describeNodeExtras(iris), "inverted=1 alpha=0 stencil=Node[Sprite:img/dummy/effect_04.png@2.2]");

    // The shrinking would need 30 frames, so an unchanged scale after 40 shows that the action did
    // not run once the iris had left the stage.
    hole->runAction(ScaleTo::create(0.5f, 0));
    iris->removeFromParent();
    frames(40);
    EXPECT_FLOAT_EQ(hole->getScale(), 2.2f) << "stopped with its clipping node";
}

// Records what a drawing backend would be asked to do.
class RecordingRenderer : public Renderer {
public:
    std::vector<std::string> calls;
    void drawFrame(Node*) override {}
    void renderTextureClear(RenderTexture&, float, float, float, float a) override {
        // %g rounds to six digits, so the float 0.82f reads "0.82" and not its longer binary
        // value.
        calls.push_back(format("clear %g", double(a)));
    }
    void renderTextureBegin(RenderTexture&) override { calls.push_back("begin"); }
    void renderTextureVisit(RenderTexture&, Node*) override { calls.push_back("visit"); }
    void renderTextureEnd(RenderTexture&) override { calls.push_back("end"); }
    void setColorMask(bool r, bool g, bool b, bool a) override {
        calls.push_back(format("mask %d%d%d%d", r, g, b, a));
    }
};

// Mission 3's darkness veil, one frame of it.
void drawVeil(RenderTexture* veil, Sprite* light, float alpha) {
    // The clear has to come before the light: a clear after a visit wipes what the pass has drawn.
    veil->clear(0, 0, 0, alpha);
    veil->begin();
    // With only alpha writable, the light thins the veil and leaves its black alone. Under the
    // blend set by the test, a veil of 0.85 becomes 0.85 x (1 - light alpha): 0 under an opaque
    // pixel, 0.425 under a half-clear one.
    setColorMask(false, false, false, true);
    veil->visit(light);
    // The mask is not a setting of the veil, so it must be opened again or later drawing would
    // still write alpha alone.
    setColorMask(true, true, true, true);
    veil->end();
}

// The same veil is drawn first without a backend and then with one, so the log is shown not to
// depend on a renderer being there.
TEST_F(NodesTest, RenderTextureCallsReachTheBackendAndAreLoggedWithTheColourMask) {
    writePng("img/dummy/fire.png", 32, 32);
    RenderTexture* veil = RenderTexture::create(1024, 768);
    veil->setPosition(512, 384);
    scene_->addChild(veil, 100);
    Sprite* light = Sprite::create("img/dummy/fire.png");
    light->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});

    drawVeil(veil, light, 0.85f);  // headless: no backend, only the log
    std::deque<std::string> want{"clear 0 0 0 0.85", "begin", "colorMask 0 0 0 1", "visit Sprite img/dummy/fire.png",
                                 "colorMask 1 1 1 1", "end"};
    EXPECT_EQ(veil->callLog(), want);
    EXPECT_EQ(veil->passes(), 1);

    RecordingRenderer backend;
    Director::getInstance()->setRenderer(&backend);
    drawVeil(veil, light, 0.82f);
    // The backend lives on this test's stack; the Director must let go of it before it goes out of
    // scope.
    Director::getInstance()->setRenderer(nullptr);
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"clear 0.82", "begin", "mask 0001", "visit", "mask 1111", "end"}));

    // Shown as a picture of its own size, centred where it is placed.
    ASSERT_NE(veil->getSprite(), nullptr);
    EXPECT_EQ(veil->getSprite()->getParent(), veil);
    EXPECT_EQ(veil->getSprite()->getTexture(), veil->getTexture());
    EXPECT_EQ(veil->getSprite()->getContentSize(), Size(1024, 768));
    // Placed at 512,384 and centred, a 1024 x 768 picture starts at 512 - 512 = 0 and 384 - 384 =
    // 0.
    EXPECT_EQ(veil->getBoundingBox(), Rect(0, 0, 1024, 768));
    // Both passes count, with and without a backend, while the clear colour is that of the latest
    // call. The light was never moved, hence 0,0.
    EXPECT_EQ(describeNodeExtras(veil), "rt=1024x768 clear=0,0,0,0.82 passes=2 drew=img/dummy/fire.png@0,0");
    EXPECT_EQ(describeNodeExtras(light), "file=img/dummy/fire.png blend=ZERO,ONE_MINUS_SRC_ALPHA");

    // Six calls a pass make 600 entries, enough to push the oldest ones out of the log.
    for (int i = 0; i < 100; ++i) drawVeil(veil, light, 0.85f);
    EXPECT_EQ(veil->callLog().size(), RenderTexture::kCallLogSize) << "the log stays short";
    EXPECT_EQ(veil->callLog().back(), "end") << "the newest call comes last";
}

TEST_F(NodesTest, RenderTextureTellsWhatItsLastPassDrewAndWhere) {
    writePng("img/dummy/fire.png", 32, 32);
    RenderTexture* veil = RenderTexture::create(1024, 768);
    veil->setPosition(512, 384);
    scene_->addChild(veil, 100);
    EXPECT_EQ(describeNodeExtras(veil), "rt=1024x768 clear=0,0,0,0 passes=0 drew=-") << "nothing drawn yet";

    Sprite* light = Sprite::create("img/dummy/fire.png");
    // The light has no parent, so its own position is the place reported.
    light->setPosition(300, 200);
    drawVeil(veil, light, 0.85f);
    ASSERT_EQ(veil->lastPassDrawn().size(), 1u);
    EXPECT_EQ(veil->lastPassDrawn()[0].picture, "img/dummy/fire.png");
    EXPECT_EQ(veil->lastPassDrawn()[0].at, Vec2(300, 200));

    // A node inside the tree is drawn where it stands on the screen.
    Node* holder = Node::create();
    holder->setPosition(100, 50);
    scene_->addChild(holder);
    Sprite* inTree = Sprite::create("img/dummy/fire.png");
    inTree->setPosition(10, 20);
    holder->addChild(inTree);
    veil->begin();
    veil->visit(light);
    veil->visit(inTree);
    // A node without a picture is listed by its type name.
    veil->visit(Node::create());
    veil->end();
    // Each begin starts a new list, so the light of the earlier veil is not repeated. The holder's
    // 100,50 plus the child's 10,20 gives 110,70, and the clear colour stays from the pass before.
    EXPECT_EQ(describeNodeExtras(veil),
              "rt=1024x768 clear=0,0,0,0.85 passes=2 drew=img/dummy/fire.png@300,200;img/dummy/fire.png@110,70;Node@0,0");

    // A pass that draws nothing, a clear inside a pass after a visit, and a
    // clear on its own all leave nothing to show.
    veil->begin();
    veil->end();
    EXPECT_EQ(veil->lastPassDrawn().size(), 0u);
    veil->begin();
    veil->visit(light);
    veil->clear(0, 0, 0, 0.5f);
    veil->end();
    EXPECT_EQ(veil->lastPassDrawn().size(), 0u);
    drawVeil(veil, light, 0.85f);
    veil->clear(0, 0, 0, 0);
    // Passes are counted by begin and end: two veils, the three-node pass, the empty one and the
    // one cleared inside make 5. The lone clear adds none, yet it empties the list and sets the
    // colour.
    EXPECT_EQ(describeNodeExtras(veil), "rt=1024x768 clear=0,0,0,0 passes=5 drew=-");
}

TEST_F(NodesTest, ColourLayerCoversTheScreenOrItsSize) {
    // Without a size the layer takes the visible size, and the fourth colour value becomes its
    // opacity.
    LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 100));
    EXPECT_EQ(dim->getContentSize(), Director::getInstance()->getVisibleSize());
    EXPECT_EQ(dim->getOpacity(), 100);
    LayerColor* white = LayerColor::create(Color4B(255, 255, 255, 255), 300, 200);
    EXPECT_EQ(white->getContentSize(), Size(300, 200));
    EXPECT_EQ(white->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(describeNodeExtras(white), "color=255,255,255");
}

// Players made here go straight onto the scene and report into one shared list, so a test with
// several players sees their codes in order of arrival.
class VideoTest : public ContentTest {
protected:
    VideoPlayer* player() {
        VideoPlayer* v = VideoPlayer::create();
        v->setFileName("mivo_final.mp4");
        v->addEventListener([this](Ref*, int code) { codes_.push_back(code); });
        scene_->addChild(v);
        return v;
    }
    // As the tests below show: 0 for playing, 1 paused, 2 stopped, 3 completed.
    std::vector<int> codes_;
};

TEST_F(VideoTest, ReportsPlayingOnTheNextFrameAndRunnerCodesReachLivePlayers) {
    VideoPlayer* v = player();
    v->setVisible(true);
    v->seekTo(0);
    v->play();
    v->setFullScreenEnabled(true);
    v->setKeepAspectRatioEnabled(true);
    EXPECT_TRUE(codes_.empty()) << "reported a moment later, not from inside play()";
    frames(1);
    EXPECT_EQ(codes_, std::vector<int>{0});
    EXPECT_TRUE(v->isPlaying());
    EXPECT_EQ(describeNodeExtras(v), "video=mivo_final.mp4 state=playing fullscreen=1 keepaspect=1");

    // Unlike play(), a raised code arrives at once, without a frame in between, and moves the
    // player's state along with it.
    VideoPlayer::raiseOnLive(3);
    EXPECT_EQ(codes_, (std::vector<int>{0, 3}));
    EXPECT_EQ(v->getState(), VideoPlayer::State::Completed);
}

// The scene is emptied while the code is still being handed round, so the walk over the players
// must survive losing them. A single 2 also shows that the new listener took the place of the one
// from player().
TEST_F(VideoTest, ListenerThatRemovesPlayersIsSafe) {
    VideoPlayer* a = player();
    VideoPlayer* b = player();
    // The title rebuilds itself on a stop: both players go with the scene.
    a->addEventListener([this](Ref*, int code) {
        codes_.push_back(code);
        scene_->removeAllChildren();
    });
    VideoPlayer::raiseOnLive(2);
    EXPECT_EQ(codes_, std::vector<int>{2}) << "b had left the stage before its turn";
    frames(2);
    EXPECT_TRUE(VideoPlayer::livePlayers().empty());
    VideoPlayer::raiseOnLive(1);  // nobody left: nothing happens
    (void)b;
}

// An MP4 with its movie box after a large media box, as files not made for
// streaming have it; the movie header says `duration` in `timescale` units.
std::string mp4(uint32_t timescale, uint64_t duration, bool wide) {
    // Highest byte first, as MP4 stores numbers: be(512, 4) gives 00 00 02 00. Higher bytes that
    // do not fit are dropped, so a duration beyond 32 bits needs `wide`.
    auto be = [](uint64_t v, int bytes) {
        std::string out;
        for (int i = bytes - 1; i >= 0; --i) out += char((v >> (8 * i)) & 0xff);
        return out;
    };
    // A box's length counts its own 8 bytes of length and type.
    auto box = [&](const char* type, const std::string& body) { return be(body.size() + 8, 4) + type + body; };
    // Version 1 of the header has 8-byte times and duration, version 0 has 4-byte ones; the
    // timescale takes 4 in both.
    std::string header = wide ? be(1, 1) + be(0, 3) + be(0, 8) + be(0, 8) + be(timescale, 4) + be(duration, 8)
                              : be(0, 1) + be(0, 3) + be(0, 4) + be(0, 4) + be(timescale, 4) + be(duration, 4);
    header += std::string(80, '\0');  // rate, volume, matrix and the rest
    // The movie box begins at byte 16 + 5008 = 5024, out of reach of a reader that looks only at
    // the start.
    return box("ftyp", "isom" + be(512, 4)) + box("mdat", std::string(5000, 'x')) + box("moov", box("mvhd", header));
}

TEST_F(VideoTest, FileLengthComesFromTheMovieHeaderWhereverItLies) {
    // 1500 units at 600 a second are 2.5 s; the wide file below has 4000 at 1000, 4 s.
    write("clip0.mp4", mp4(600, 1500, false));
    write("clip1.mp4", mp4(1000, 4000, true));
    write("noise.mp4", std::string(3000, 'z'));
    EXPECT_DOUBLE_EQ(videoFileSeconds("clip0.mp4"), 2.5);
    EXPECT_DOUBLE_EQ(videoFileSeconds("clip1.mp4"), 4.0);
    // Zero stands for an unknown length, the same for a file without boxes as for one that is not
    // there.
    EXPECT_EQ(videoFileSeconds("noise.mp4"), 0);
    EXPECT_EQ(videoFileSeconds("nowhere.mp4"), 0);
}

// The desktop, where nothing else ends the stand-in: it completes after the
// file's length, or 5 s when that is unknown; a stop or a pause holds it.
TEST_F(VideoTest, VideoThatEndsByItselfCompletesAfterItsLengthUnlessStopped) {
    // The switch is shared by all players, so it is turned off again at the end for the tests that
    // follow.
    VideoPlayer::setEndsByItself(true);
    write("clip.mp4", mp4(600, 1500, false));
    struct Case {
        const char* file;
        int frames;  // of playing before it completes
    };
    // 2.5 s at 60 frames a second are 150 frames; the second file is never written, so its length
    // is unknown and 5 s give 300. Checking five frames before and after allows for a frame of
    // delay at the start.
    for (const Case& c : {Case{"clip.mp4", 150}, Case{"mivo_final.mp4", 300}}) {
        codes_.clear();
        VideoPlayer* v = player();
        v->setFileName(c.file);
        v->play();
        frames(c.frames - 5);
        EXPECT_EQ(codes_, std::vector<int>{0}) << c.file;
        frames(10);
        EXPECT_EQ(codes_, (std::vector<int>{0, 3})) << c.file;
        EXPECT_EQ(v->getState(), VideoPlayer::State::Completed);
    }

    codes_.clear();
    VideoPlayer* stopped = player();
    stopped->setFileName("clip.mp4");
    stopped->play();
    frames(30);
    stopped->stop();
    // Only 120 frames of the clip were left, so 400 would show a completion that the stop had
    // failed to cancel.
    frames(400);
    EXPECT_EQ(codes_, (std::vector<int>{0, 2}));

    codes_.clear();
    VideoPlayer* paused = player();
    paused->setFileName("clip.mp4");
    paused->play();
    frames(60);
    paused->pause();
    frames(400);
    paused->resume();
    // One second was played before the pause, which leaves 90 frames: 85 fall just short, and the
    // next 10 go past the end.
    frames(85);
    EXPECT_EQ(codes_, (std::vector<int>{0, 1, 0})) << "1.5 s of the 2.5 were left";
    frames(10);
    EXPECT_EQ(codes_, (std::vector<int>{0, 1, 0, 3}));
    VideoPlayer::setEndsByItself(false);
}

// No frame is run here: the answer follows each call at once. Visibility and playing are restored
// between the steps, so each null has a single cause.
TEST_F(VideoTest, OnlyAFullScreenVideoPlayingOnTheStageTakesTheScreen) {
    VideoPlayer* v = player();
    EXPECT_EQ(VideoPlayer::shownFullScreen(), nullptr);
    v->setFullScreenEnabled(true);
    v->play();
    EXPECT_EQ(VideoPlayer::shownFullScreen(), v);
    v->setVisible(false);
    EXPECT_EQ(VideoPlayer::shownFullScreen(), nullptr);
    v->setVisible(true);
    v->stop();
    EXPECT_EQ(VideoPlayer::shownFullScreen(), nullptr);
    v->play();
    scene_->removeChild(v);
    EXPECT_EQ(VideoPlayer::shownFullScreen(), nullptr);
}

}  // namespace
