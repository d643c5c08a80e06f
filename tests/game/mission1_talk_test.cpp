// Mission 1's dialogue: the fireman and the boy, the two cards with their
// voices, the boy's point, and the way on into the hose game.
#include "mission_fixture.h"

#include "engine/audio/audio.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/movie/movie.h"
#include "mission1/fireman_talk.h"
#include "mission1/game_1_boy.h"
#include "mission1/game_1_main.h"
#include "mission1/game_1_talk.h"

namespace {

// Plays the dialogue that leads into the hose game and follows it by its step number, its newest
// card and the order of sounds and movie labels in the trace. The first card comes by itself at 2
// s, a tap brings the second, and another tap sets step 100 and starts the closing. The hose game
// follows 2.5 s after that tap, and the later tests use this gap to leave by another way. Once the
// change has happened the dialogue's pointers are dead, so the trace is read instead.
class MissionOneTalkTest : public MissionFixture {
protected:
    // The newest speech card (the cards are the scene's pictures at z 10).
    static engine::Sprite* newestCard(const engine::Node* scene) {
        // Each match overwrites the one before, so the last child at z 10 wins. This relies on
        // later cards standing later among the children; with no card the result is null.
        engine::Sprite* found = nullptr;
        for (engine::Node* child : scene->getChildren())
            if (child->getLocalZOrder() == 10) found = dynamic_cast<engine::Sprite*>(child);
        return found;
    }
};

TEST_F(MissionOneTalkTest, TheTwoCardsComeWithTheirVoicesAndTheLastTapLeadsToTheHoseGame) {
    options.lang = "zh";  // pictures in Chinese, speech in English
    launch();
    engine::Audio::get().playBackgroundMusic("snd/bgm/snake_bgm.mp3", true);  // the intro's
    game_1_talk* talk = openScene<game_1_talk>();
    ASSERT_NE(talk, nullptr);
    auto* fireman = static_cast<fireman_talk*>(find("fireman_talk"));
    auto* boy = static_cast<game_1_boy*>(find("game_1_boy"));
    ASSERT_NE(fireman, nullptr);
    ASSERT_NE(boy, nullptr);
    EXPECT_EQ(fireman->getPosition(), engine::Vec2(512 - 180, 384 - 210));
    EXPECT_EQ(boy->getPosition(), engine::Vec2(512 + 150, 384 - 220));
    EXPECT_FLOAT_EQ(boy->getScale(), 0.85f);
    EXPECT_EQ(boy->getContentSize(), engine::Size(400, 400));
    EXPECT_TRUE(hasEvent("lwf lwf/fire_g1_man_big/fire_g1_man_big.lwf game1_man_big breath"));
    EXPECT_TRUE(hasEvent("lwf lwf/fire_g1_boy_big/fire_g1_boy_big.lwf game1_boy_big breath"));

    clearTrace();
    atSecond(2.0);
    EXPECT_EQ(talk->getStep(), 1);
    // The trailing space in the prefix matters: it matches the instance game1_boy and leaves out
    // game1_boy_big. The list is compared in order, pop first, then the voice, then the pointing.
    EXPECT_EQ(soundsAnd({"lwf lwf/fire_g1_boy_big/fire_g1_boy_big.lwf game1_boy "}),
              (std::vector<std::string>{"sfx snd/sfx/pop_small.wav", "sfx snd/game_1/game1_boy_0.mp3",
                                        "lwf lwf/fire_g1_boy_big/fire_g1_boy_big.lwf game1_boy point"}));
    engine::Sprite* card1 = newestCard(talk);
    ASSERT_NE(card1, nullptr);
    // The picture ends in 2 for Chinese while the voice above ends in 0, so the two take their
    // language separately.
    EXPECT_EQ(card1->getTexture()->path(), "img/game1/game01_obj_05_2.png");

    atSecond(2.5);
    clearTrace();
    tap(512, 384);
    frames(1);
    EXPECT_EQ(talk->getStep(), 2);
    EXPECT_EQ(soundsAnd(), (std::vector<std::string>{"sfx-stop-all", "sfx snd/sfx/pop_small.wav",
                                                      "sfx snd/game_1/game1_txt_2_0.mp3"}));
    engine::Sprite* card2 = newestCard(talk);
    EXPECT_EQ(card2->getTexture()->path(), "img/game1/game01_obj_06_2.png");

    wait(0.5);
    clearTrace();
    tap(512, 384);
    frames(1);
    EXPECT_EQ(talk->getStep(), 100);
    // This covers the whole 2.5 s closing, so talk must not be read after it.
    wait(2.5);  // the dialogue is gone from here on
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    EXPECT_EQ(countEvent("enter LoadingScene"), 1);
    wait(1.2);
    EXPECT_NE(shownLayer<game_1_main>(), nullptr);
    EXPECT_FALSE(hasEvent("bgm-stop")) << "the intro's music plays on into the hose game";
}

// The point lies on both the card and the boy, and one tap has to reach both: the boy points and
// the step goes from 1 to 2.
TEST_F(MissionOneTalkTest, ATapOnTheBoyOverTheCardMakesHimPointAndTurnsTheCard) {
    game_1_talk* talk = openScene<game_1_talk>();
    ASSERT_NE(talk, nullptr);
    atSecond(2.5);
    // The card's lower edge lies over the top of the boy's answering box.
    const engine::Vec2 both(620, 300);
    auto* boy = static_cast<game_1_boy*>(find("game_1_boy"));
    engine::Sprite* card = newestCard(talk);
    // Guards the test itself. If the layout shifted, a tap off the card would no longer exercise
    // the overlap.
    ASSERT_TRUE(card->getBoundingBox().containsPoint(both));
    clearTrace();
    tap(both);
    frames(1);
    EXPECT_EQ(countEvent("lwf lwf/fire_g1_boy_big/fire_g1_boy_big.lwf game1_boy_big point"), 1);
    EXPECT_EQ(talk->getStep(), 2);

    // A tap on the boy alone only makes him point.
    const engine::Vec2 boyOnly = boy->getPosition() + engine::Vec2(0, -100);
    // The card is looked up again because the tap above replaced it with the second one.
    ASSERT_FALSE(newestCard(talk)->getBoundingBox().containsPoint(boyOnly));
    clearTrace();
    tap(boyOnly);
    frames(1);
    EXPECT_EQ(countEvent("lwf lwf/fire_g1_boy_big/fire_g1_boy_big.lwf game1_boy_big point"), 1);
    EXPECT_EQ(talk->getStep(), 2);
}

TEST_F(MissionOneTalkTest, BackAndKeyLeaveWithTheMusicStoppedAlsoWhileTheIrisCloses) {
    for (bool useKey : {false, true}) {
        SCOPED_TRACE(useKey ? "key" : "back");
        launch();
        game_1_talk* talk = openScene<game_1_talk>();
        ASSERT_NE(talk, nullptr);
        atSecond(2.5);
        tap(512, 384);
        wait(0.5);
        tap(512, 384);
        // About 1.5 s of the 2.5 s closing have passed, so the hose game is already on its way and
        // leaving must cancel it.
        wait(1.5);
        ASSERT_EQ(talk->getStep(), 100);
        clearTrace();
        if (useKey)
            back();
        else
            tap(60, 768 - 60);
        wait(3);
        EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
        EXPECT_TRUE(hasEvent("bgm-stop"));
        EXPECT_TRUE(hasEvent("enter f1_main"));
        EXPECT_FALSE(hasEvent("enter game_1_main"));
    }
}

TEST_F(MissionOneTalkTest, AKeyInTheFrameTheHoseGameIsDueWinsAsTheFirstChangeAskedFor) {
    game_1_talk* talk = openScene<game_1_talk>();
    ASSERT_NE(talk, nullptr);
    atSecond(2.5);
    tap(512, 384);
    wait(0.5);
    tap(512, 384);
    frames(1);
    ASSERT_EQ(talk->getStep(), 100);
    // With the frame before it this makes 149. The hose game is due on the 150th, which is 2.5 s
    // after the tap and the frame the key falls in.
    frames(148);
    clearTrace();
    key(31);  // delivered before the timed step of the same frame runs
    frames(1);
    wait(1.5);
    // Two changes were asked for in the same frame, yet one loading screen appears: the first
    // request stands and the second is dropped.
    EXPECT_EQ(countEvent("enter LoadingScene"), 1);
    EXPECT_TRUE(hasEvent("enter f1_main"));
    EXPECT_FALSE(hasEvent("enter game_1_main"));
}

}  // namespace
