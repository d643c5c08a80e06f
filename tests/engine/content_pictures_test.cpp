// Pictures, sheets and frame animations as the game uses them: missing
// pictures stay empty sprites, sheets in both atlas layouts give the same
// frames, and door animations end on their last frame.
#include <algorithm>

#include "engine/action/actions.h"
#include "engine/action/animation.h"
#include "engine/graphics/describe.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_batch_node.h"
#include "content_fixture.h"

using namespace engine;
using content_test::ContentTest;

namespace {

class PicturesTest : public ContentTest {};

TEST_F(PicturesTest, MissingPictureIsAnEmptySpriteWithOneWarningNamingIt) {
    Sprite* s = Sprite::create("img/nothing/here.png");
    ASSERT_NE(s, nullptr);
    scene_->addChild(s);
    s->setPosition(100, 100);
    frames(3);

    EXPECT_EQ(s->getTexture(), nullptr);
    EXPECT_EQ(s->getContentSize(), Size(0, 0));
    Sprite::create("img/nothing/here.png");
    EXPECT_EQ(logsWith("img/nothing/here.png"), 1) << "once for the path, not for every sprite";
    EXPECT_EQ(describeNodeExtras(s), "file=img/nothing/here.png texture=missing");

    // A broken file is refused the same way.
    write("img/broken.png", "\x89PNG not really");
    Sprite* broken = Sprite::create("img/broken.png");
    EXPECT_EQ(broken->getTexture(), nullptr);
    EXPECT_EQ(logsWith("img/broken.png"), 1);
}

TEST_F(PicturesTest, BlankBoxIsAsLargeAsItsRectangleEvenWithoutItsPicture) {
    auto box = [] {
        Sprite* s = Sprite::create();
        s->initWithFile("img/dummy/blank.png");
        s->setOpacity(0);
        s->setTextureRect(Rect(0, 0, 300, 250));
        return s;
    };
    Sprite* missing = box();
    EXPECT_EQ(missing->getTexture(), nullptr);
    EXPECT_EQ(missing->getContentSize(), Size(300, 250));

    writePng("img/dummy/blank.png", 4, 4);
    Sprite* present = box();
    EXPECT_NE(present->getTexture(), nullptr);
    EXPECT_EQ(present->getContentSize(), Size(300, 250));
    EXPECT_EQ(present->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(present->getBoundingBox(), Rect(-150, -125, 300, 250));
}

// The props set themselves up from their own init(), as the game's classes do.
class Prop : public Sprite {
public:
    bool init() override { return initWithFile("img/dummy/blank.png"); }
};

TEST_F(PicturesTest, SubclassThatInitialisesFromItsOwnInitIsNotCalledBack) {
    writePng("img/dummy/blank.png", 4, 4);
    RefPtr<Prop> prop(new Prop());
    prop->release();
    EXPECT_TRUE(prop->init());
    EXPECT_EQ(prop->getContentSize(), Size(4, 4));
}

TEST_F(PicturesTest, PictureLoadsOnceAndUnusedOnesCanBeDropped) {
    writePng("img/a.png", 30, 20);
    Sprite* one = Sprite::create("img/a.png");
    Sprite* two = Sprite::create("img/a.png");
    EXPECT_EQ(one->getContentSize(), Size(30, 20));
    EXPECT_EQ(one->getTexture(), two->getTexture());
    scene_->addChild(one);
    frames(1);  // `two` is released with the pool

    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey("img/a.png"), nullptr) << "still shown by `one`";
    scene_->removeChild(one);
    frames(1);
    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("img/a.png"), nullptr);
}

// A PNG of a header and a few bytes of image data, claiming what it likes.
std::string pngClaiming(uint32_t width, uint32_t height, uint8_t depth, uint8_t colourType) {
    auto crc = [](const std::string& bytes) {
        uint32_t c = 0xffffffffu;
        for (unsigned char b : bytes) {
            c ^= b;
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return c ^ 0xffffffffu;
    };
    auto be32 = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    auto chunk = [&](const std::string& type, const std::string& body) {
        return be32(uint32_t(body.size())) + type + body + be32(crc(type + body));
    };
    std::string header = be32(width) + be32(height) + std::string{char(depth), char(colourType), 0, 0, 0};
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", std::string(12, 'x')) +
           chunk("IEND", "");
}

TEST_F(PicturesTest, PictureLargerThanItsFileOrTheLimitIsRefusedBeforeItsPixelsAreMade) {
    struct Case {
        uint32_t width, height;
        uint8_t depth, colourType;
        const char* why;
    };
    const Case cases[] = {
        {16384, 16384, 8, 6, "out of range"},  // 1 GiB of pixels
        {8192, 4096, 8, 6, "out of range"},    // sides allowed, too many pixels together
        {4096, 4096, 8, 6, "too short"},       // allowed, but 69 bytes cannot unpack to 64 MB
        {4096, 4096, 1, 0, "too short"},       // even one bit a pixel needs more than this
    };
    for (const Case& c : cases) {
        std::string file = pngClaiming(c.width, c.height, c.depth, c.colourType);
        Image img;
        std::string error;
        EXPECT_FALSE(decodePng(reinterpret_cast<const uint8_t*>(file.data()), file.size(), img, error));
        EXPECT_NE(error.find(c.why), std::string::npos) << c.width << " x " << c.height << ": " << error;
        EXPECT_TRUE(img.empty());
    }

    // Through a sprite it is the usual missing picture: one warning naming it.
    write("img/huge.png", pngClaiming(16384, 16384, 8, 6));
    Sprite* huge = Sprite::create("img/huge.png");
    EXPECT_EQ(huge->getTexture(), nullptr);
    EXPECT_EQ(logsWith("cannot load picture \"img/huge.png\""), 1);

    // A picture as wide as a floor's background still loads.
    writePng("img/wide.png", 6000, 200);
    EXPECT_EQ(Sprite::create("img/wide.png")->getContentSize(), Size(6000, 200));
}

// A scene's pictures decode beside one another while it is built: a sprite
// knows its size from the file's header at once, and the pixels, when first
// needed, are exactly the file's.
TEST_F(PicturesTest, PictureSizeIsKnownAtOnceAndItsPixelsAreTheFilesOwn) {
    Image stripes = solidImage(37, 23, 0, 0, 0, 255);
    for (size_t i = 0; i < stripes.pixels.size(); ++i) stripes.pixels[i] = static_cast<uint8_t>(i * 7 + i / 5);
    std::vector<uint8_t> file;
    std::string error;
    ASSERT_TRUE(encodePng(stripes, file, error)) << error;
    write("img/stripes.png", std::string(file.begin(), file.end()));
    Image direct;
    ASSERT_TRUE(decodePng(file.data(), file.size(), direct, error)) << error;

    Sprite* s = Sprite::create("img/stripes.png");
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_EQ(s->getContentSize(), Size(37, 23));
    const Image& decoded = s->getTexture()->image();
    ASSERT_EQ(decoded.pixels.size(), direct.pixels.size());
    EXPECT_TRUE(std::equal(decoded.pixels.begin(), decoded.pixels.end(), direct.pixels.begin()));

    // A sound header over broken data: the sprite keeps its size and shows
    // nothing, with one warning naming the file once its pixels are needed.
    write("img/bad_data.png", pngClaiming(4, 4, 8, 6));
    Sprite* bad = Sprite::create("img/bad_data.png");
    ASSERT_NE(bad->getTexture(), nullptr);
    EXPECT_EQ(bad->getContentSize(), Size(4, 4));
    EXPECT_TRUE(bad->getTexture()->image().pixels.empty());
    bad->getTexture()->image();
    EXPECT_EQ(logsWith("cannot load picture \"img/bad_data.png\""), 1);
}

// The same sheet in the two common layouts must give the same frames.
class SheetTest : public ContentTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SheetTest, FramesKeepRectRotationOffsetAndSourceSize) {
    writePng("img/f1/doors.png", 128, 64);
    copyFixture(GetParam(), "img/f1/f1_door.plist");
    ASSERT_TRUE(SpriteFrameCache::get()->addSpriteFramesWithFile("img/f1/f1_door.plist"));

    SpriteFrame* plain = SpriteFrameCache::get()->getSpriteFrameByName("door_01.png");
    SpriteFrame* turned = SpriteFrameCache::get()->getSpriteFrameByName("door_02.png");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(turned, nullptr);
    ASSERT_NE(plain->getTexture(), nullptr) << "the picture beside the plist";
    EXPECT_EQ(plain->getTexture()->path(), "img/f1/doors.png");
    EXPECT_EQ(plain->getRect(), Rect(0, 0, 40, 60));
    EXPECT_FALSE(plain->isRotated());
    EXPECT_EQ(turned->getRect(), Rect(40, 0, 30, 50));
    EXPECT_TRUE(turned->isRotated());
    EXPECT_EQ(turned->getOffset(), Vec2(2, -3));
    EXPECT_EQ(turned->getOriginalSize(), Size(40, 60));

    // A sprite of a trimmed frame is as large as the untrimmed picture.
    Sprite* s = Sprite::createWithSpriteFrameName("door_02.png");
    EXPECT_EQ(s->getContentSize(), Size(40, 60));
    EXPECT_EQ(describeNodeExtras(s), "file=img/f1/doors.png frame=door_02.png rect=40,0,30,50 rotated=1");
}

INSTANTIATE_TEST_SUITE_P(BothAtlasLayouts, SheetTest,
                         ::testing::Values("sheet_frames.plist", "sheet_texture_rect.plist"));

TEST_F(PicturesTest, UnknownFrameAndMissingSheetWarnAndLeaveEmptySprites) {
    EXPECT_FALSE(SpriteFrameCache::get()->addSpriteFramesWithFile("img/none.plist"));
    EXPECT_EQ(logsWith("img/none.plist"), 1);
    Sprite* s = Sprite::createWithSpriteFrameName("activityindicator_1.gif");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(0, 0));
    EXPECT_EQ(logsWith("activityindicator_1.gif"), 1);
}

// The floor doors: four frames, 0.1 s each, not back to the first.
class DoorAnimationTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        std::string frames;
        for (int i = 1; i <= 4; ++i)
            frames += "<key>open_0" + std::to_string(i) + ".png</key><dict><key>frame</key><string>{{" +
                      std::to_string((i - 1) * 10) + ",0},{10,20}}</string><key>offset</key><string>{0,0}</string>"
                      "<key>rotated</key><false/><key>sourceSize</key><string>{10,20}</string></dict>";
        write("img/door.plist", "<plist><dict><key>frames</key><dict>" + frames +
                                    "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                                    "<key>textureFileName</key><string>door.png</string></dict></dict></plist>");
        writePng("img/door.png", 40, 20);
        writePng("img/closed.png", 10, 20);
        SpriteFrameCache::get()->addSpriteFramesWithFile("img/door.plist");
        std::vector<SpriteFrame*> list;
        for (int i = 1; i <= 4; ++i)
            list.push_back(SpriteFrameCache::get()->getSpriteFrameByName("open_0" + std::to_string(i) + ".png"));
        animation_ = Animation::create(list, 0.1f);
        door_ = Sprite::create("img/closed.png");
        scene_->addChild(door_);
    }

    // The frame name shown after each of n frames.
    std::vector<std::string> play(Action* action, int n) {
        door_->runAction(action);
        std::vector<std::string> shown;
        for (int i = 0; i < n; ++i) {
            frames(1);
            shown.push_back(door_->getFrameName().empty() ? door_->getFile() : door_->getFrameName());
        }
        return shown;
    }

    static std::vector<std::string> expand(std::vector<std::pair<std::string, int>> runs) {
        std::vector<std::string> out;
        for (auto& r : runs) out.insert(out.end(), static_cast<size_t>(r.second), r.first);
        return out;
    }

    Animation* animation_ = nullptr;
    Sprite* door_ = nullptr;
};

TEST_F(DoorAnimationTest, OpensOverFourTenthsAndStaysOnItsLastFrame) {
    Animate* open = Animate::create(animation_);
    EXPECT_EQ(open->frames(), 24);
    EXPECT_EQ(play(open, 30), expand({{"open_01.png", 5}, {"open_02.png", 6}, {"open_03.png", 6},
                                       {"open_04.png", 13}}));
}

TEST_F(DoorAnimationTest, ReversedPlaysBackwardsAndKeptActionRunsAgain) {
    Animate* open = Animate::create(animation_);
    open->retain();  // the floor keeps its animations
    play(open, 30);
    EXPECT_EQ(play(open->reverse(), 24).back(), "open_01.png");
    EXPECT_EQ(play(open->reverse(), 6), expand({{"open_04.png", 5}, {"open_03.png", 1}}));
    door_->stopAllActions();
    // Run again from the start, and stopped part-way it freezes on its frame.
    EXPECT_EQ(play(open, 11).back(), "open_02.png");
    door_->stopAllActions();
    frames(30);
    EXPECT_EQ(door_->getFrameName(), "open_02.png");
    open->release();
}

// The activity indicator: an endless frame animation, stopped on its frame.
TEST_F(DoorAnimationTest, EndlessAnimationCyclesAndStopsOnTheFrameItShowed) {
    EXPECT_EQ(play(RepeatForever::create(Animate::create(animation_)), 28),
              expand({{"open_01.png", 5}, {"open_02.png", 6}, {"open_03.png", 6}, {"open_04.png", 7},
                      {"open_01.png", 4}}));
    frames(6);
    door_->stopAllActions();
    frames(30);
    EXPECT_EQ(door_->getFrameName(), "open_02.png");
}

TEST_F(DoorAnimationTest, RestoringAnimationGoesBackToThePictureItStartedFrom) {
    animation_->setRestoreOriginalFrame(true);
    std::vector<std::string> shown = play(Animate::create(animation_), 26);
    EXPECT_EQ(shown[22], "open_04.png");
    EXPECT_EQ(shown[23], "img/closed.png");
    EXPECT_EQ(door_->getContentSize(), Size(10, 20));
}

TEST_F(PicturesTest, BatchNodeHoldsSpritesOfItsPicture) {
    writePng("activityindicator.png", 64, 64);
    SpriteBatchNode* batch = SpriteBatchNode::create("activityindicator.png", 1);
    Sprite* s = Sprite::createWithTexture(batch->getTexture(), Rect(0, 0, 32, 32));
    batch->addChild(s);
    scene_->addChild(batch);
    EXPECT_EQ(s->getTexture(), batch->getTexture());
    EXPECT_EQ(s->getContentSize(), Size(32, 32));
    EXPECT_EQ(describeNodeExtras(batch), "file=activityindicator.png");
}

}  // namespace
