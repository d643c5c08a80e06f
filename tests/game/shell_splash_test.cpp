// The maker logo and the brand intro: their sounds, their hand-over times,
// and the fade of the scene loader between them.
#include "game_fixture.h"

#include "engine/input/event_dispatcher.h"
#include "engine/platform/settings.h"
#include "shell/LoadingScene.h"

namespace {

class SplashTest : public GameFixture {};

// At 60 frames a second 0.2 s is frame 12 and 3.5 s is frame 210, counted from the logo's entry at
// frame 0. The wait of 5 s covers the hand-over as well.
TEST_F(SplashTest, LogoSoundsAfterPointTwoSecondsAndHandsOverToIntroAfterThreeAndAHalf) {
    launch();
    wait(5.0);
    EXPECT_EQ(frameOf("enter logo"), 0);
    EXPECT_EQ(frameWith("sfx snd/logo.mp3 "), 12);
    EXPECT_EQ(frameOf("exit logo"), 210);
    // The old scene is gone before the next is built.
    std::vector<std::string> change = eventsStartingWith({"exit logo", "log logo::~logo()", "enter LoadingScene",
                                                          "enter intro"});
    EXPECT_EQ(change, (std::vector<std::string>{"exit logo", "log logo::~logo()", "enter LoadingScene",
                                                "enter intro"}));
}

TEST_F(SplashTest, IntroSpeaksAfterOneSecondOfItsFadeAndHandsOverAfterThreeAndAHalf) {
    launch();
    wait(9.0);
    long long in = frameOf("enter intro");
    ASSERT_GT(in, 0);
    // Times are taken from the intro's own entry, since it comes up some frames after the logo has
    // left. The space ending the search text closes the file name, before the id.
    EXPECT_EQ(frameWith("sfx snd/voice/brand.mp3 ") - in, 60);
    EXPECT_EQ(frameOf("exit intro") - in, 210);
    EXPECT_GT(frameOf("log intro::~intro()"), 0);
}

TEST_F(SplashTest, SplashesIgnoreTapsAndKeys) {
    launch();
    // Sixteen rounds of half a second make 8 s, or 480 frames, which reaches past the end of both
    // splashes. The hand-over times must be the same as without input.
    for (int i = 0; i < 16; ++i) {
        wait(0.5);
        tap(512, 384);
        back();
        key(66);
    }
    EXPECT_EQ(frameOf("exit logo"), 210);
    EXPECT_EQ(frameOf("exit intro") - frameOf("enter intro"), 210);
    EXPECT_TRUE(eventsStartingWith({"sfx "}).size() == 2u) << "only the two splash sounds";
}

struct TitleCase {
    bool xmas;
    const char* title;
};

class SplashTitleTest : public SplashTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(SplashTitleTest, IntroHandsOverToTheTitleOfTheSeason) {
    // Has to come before the first launch, whose store the second one reads. The Christmas case
    // launches on 25 December, ends the game and launches again in March: the title must still be
    // the Christmas one, so it rests on what was kept and not on the date of the second launch.
    keepStoreAcrossLaunches();
    if (GetParam().xmas) {
        options.time = "2016-12-25 10:00:00";
        launch();
        endGame();
        options.time = "2017-03-01 10:00:00";
    }
    launch();
    wait(9.0);
    EXPECT_TRUE(hasEvent(std::string("enter ") + GetParam().title));
    EXPECT_EQ(frameOf(std::string("enter ") + GetParam().title), frameOf("exit intro") + 1);
}

INSTANTIATE_TEST_SUITE_P(Seasons, SplashTitleTest,
                         ::testing::Values(TitleCase{false, "index_page"}, TitleCase{true, "index_xmas"}),
                         [](const auto& info) { return std::string(info.param.title); });

// A screen of the test's own behind the loader: it counts the touches and
// keys that reach it and notes when its delays fire.
class probe_layer : public engine::Layer {
public:
    // Static because the loader builds the layer and the test holds no pointer to it. The times
    // start at -1, which tells "not yet happened" from tick 0.
    static int touches;
    static int keys;
    static long long halfSecond;
    static long long oneSecond;
    static long long entered;

    static engine::Scene* createScene() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::createAutoreleased<probe_layer>());
        return scene;
    }
    bool init() override {
        if (!engine::Layer::init()) return false;
        // Both delays are set in init(), before the layer is entered, yet the test counts 30 and
        // 60 ticks from the entry.
        scheduleOnce([](float) { halfSecond = engine::Director::getInstance()->ticks(); }, 0.5f, "half");
        scheduleOnce([](float) { oneSecond = engine::Director::getInstance()->ticks(); }, 1.0f, "one");
        return true;
    }
    void onEnter() override {
        engine::Layer::onEnter();
        entered = engine::Director::getInstance()->ticks();
        auto* touch = engine::EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [](engine::Touch*, engine::Event*) {
            ++touches;
            // The touch is counted but not claimed, so this listener follows it no further.
            return false;
        };
        auto* keyboard = engine::EventListenerKeyboard::create();
        keyboard->onKeyReleased = [](int, engine::Event*) { ++keys; };
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->addEventListenerWithSceneGraphPriority(touch, this);
        dispatcher->addEventListenerWithSceneGraphPriority(keyboard, this);
    }
};
int probe_layer::touches = 0;
int probe_layer::keys = 0;
long long probe_layer::halfSecond = -1;
long long probe_layer::oneSecond = -1;
long long probe_layer::entered = -1;

TEST_F(SplashTest, LoaderFadeDropsInputAndCountsDelaysFromItsStart) {
    launch();
    probe_layer::touches = probe_layer::keys = 0;
    showScene(LoadingScene<probe_layer>::scene());
    frames(1);  // the loader's own request is carried out a frame later
    long long start = probe_layer::entered;  // the fade's first frame
    ASSERT_GE(start, 0);

    // Six rounds of 0.15 s make 0.9 s, so the taps and keys fall inside the one-second fade. The
    // 0.2 s after the loop carries the test past its end.
    for (int i = 0; i < 6; ++i) {
        wait(0.15);
        tap(300, 300);
        back();
    }
    wait(0.2);
    EXPECT_EQ(probe_layer::touches, 0);
    EXPECT_EQ(probe_layer::keys, 0);
    EXPECT_EQ(probe_layer::halfSecond - start, 30) << "when the black is deepest";
    EXPECT_EQ(probe_layer::oneSecond - start, 60) << "as the fade ends";

    tap(300, 300);
    back();
    frames(1);
    // Exactly one of each also proves that the listeners work, so the zeros above come from the
    // fade and not from a deaf layer.
    EXPECT_EQ(probe_layer::touches, 1);
    EXPECT_EQ(probe_layer::keys, 1);
}

}  // namespace
