// Mission 2's dialogue on the real game: the girl and the fireman, the four
// cards with their voices in the player's language, each voice cut by the
// next, older cards dead, and the quiz 2.5 s after the last tap.
#include "mission2_fixture.h"

#include "engine/input/touch.h"
#include "mission2/game_2_girl.h"
#include "mission2/game_2_man.h"
#include "mission2/game_2_talk.h"

namespace {

// Tests open the dialogue themselves instead of in SetUp, because the language has to be chosen
// before the launch and one test launches once per language.
class Mission2TalkTest : public Mission2Fixture {
protected:
    game_2_talk* talk = nullptr;
    float W = 0, H = 0;
    void openTalk() {
        launch();
        talk = openScene<game_2_talk>();
        ASSERT_NE(talk, nullptr);
        W = engine::Director::getInstance()->getVisibleSize().width;
        H = engine::Director::getInstance()->getVisibleSize().height;
    }
    // A tap on the newest card once it has landed.
    void tapNewest() {
        // Half a second lets the card land, since one still moving may not take the tap. Clearing
        // comes after the wait, so the trace then holds only what this tap caused.
        wait(0.5);
        clearTrace();
        tap(W / 2, H / 2);
        frames(1);
    }
};

TEST_F(Mission2TalkTest, TheGirlStandsInFrontOfTheFiremanBothBreathingUnderAnOpenIris) {
    openTalk();
    ASSERT_NE(talk->girl, nullptr);
    ASSERT_NE(talk->man, nullptr);
    EXPECT_EQ(talk->man->getPosition(), engine::Vec2(W / 2 + 240, H / 2 - 240));
    EXPECT_FLOAT_EQ(talk->man->getScale(), 0.9f);
    EXPECT_EQ(talk->man->lwfNode->getPath(), "lwf/fire_g2_man_big/fire_g2_man_big.lwf");
    EXPECT_EQ(talk->man->lwfNode->getInstance("game2_man_big").label, "breath");
    EXPECT_EQ(talk->girl->getPosition(), engine::Vec2(W / 2 - 250, H / 2 - 240));
    EXPECT_FLOAT_EQ(talk->girl->getScale(), 1.0f);
    EXPECT_EQ(talk->girl->lwfNode->getInstance("game2_girl_big").label, "breath");
    const auto& children = talk->getChildren();
    // Children are drawn in list order, so the one found earlier lies underneath.
    EXPECT_LT(std::find(children.begin(), children.end(), talk->man),
              std::find(children.begin(), children.end(), talk->girl))
        << "she is drawn above him";
    ASSERT_NE(irisHole(talk), nullptr);
    // Checked without any waiting: the hole has its full opening of 2.2 from the start, where the
    // quiz's iris begins shut.
    EXPECT_FLOAT_EQ(irisHole(talk)->getScale(), 2.2f);
}

TEST_F(Mission2TalkTest, FourCardsInThePlayersLanguageEachVoiceCutByTheNextThenTheQuiz) {
    struct Language {
        const char* code;
        // Pictures and voices are numbered separately. There are three sets of pictures but only
        // two of voices, and Chinese shares voice 0 with English: its first card is
        // game01_obj_01_2.png with the voice game2_girl_1_0.mp3.
        int index, bit;
    } languages[] = {{"en", 0, 0}, {"ko", 1, 1}, {"zh", 2, 0}};
    for (const Language& lang : languages) {
        SCOPED_TRACE(lang.code);
        options.lang = lang.code;
        openTalk();
        const char* voices[] = {"game2_girl_1", "game2_intro_1", "game2_girl_2", "game2_intro_3"};
        atSecond(1.9);
        tap(W / 2, H / 2);  // nothing to tap yet
        atSecond(2.0);
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE("card " + std::to_string(k));
            // The first card comes by itself at 2.0 s; each later one needs a tap on the card
            // before it.
            if (k > 1) tapNewest();
            ASSERT_EQ(talk->talk.step, k);
            EXPECT_EQ(talk->talk.newest->getFile(),
                      "img/game2/game01_obj_0" + std::to_string(k) + "_" + std::to_string(lang.index) + ".png");
            std::vector<std::string> sound = eventsStartingWith({"sfx"});
            const std::string voice = std::string("sfx snd/game_2/") + voices[k - 1] + "_" + std::to_string(lang.bit) + ".mp3 ";
            ASSERT_GE(sound.size(), 2u);
            // Only the last two sounds are compared, the pop and then the voice, because for card
            // 1 the trace still holds everything from before.
            EXPECT_EQ(sound[sound.size() - 1].rfind(voice, 0), 0u);
            EXPECT_EQ(sound[sound.size() - 2].rfind("sfx snd/sfx/pop_small.wav ", 0), 0u);
            // Card 1 has no voice before it to cut. For the others the trace was cleared just
            // before the tap, so the count is 1 each time and doesn't add up.
            EXPECT_EQ(countEvent("sfx-stop-all"), k > 1 ? 1 : 0);
            // Card 1 asks her movie for an instance named as in the intro.
            EXPECT_EQ(hasEvent("lwf lwf/fire_g2_girl_big/fire_g2_girl_big.lwf game2_girl point"), k == 1);
        }
        // The tap on the fourth card brings no fifth one but ends the dialogue.
        tapNewest();
        EXPECT_EQ(talk->talk.step, SpeechDialogue::kDone);
        EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
        const long long lastTap = frame();
        // Waits for the quiz to enter, but the time is measured to the dialogue's exit. 2.5 s are
        // 150 frames at 60 a second, and one frame either way is allowed.
        for (int i = 0; i < 400 && frameOf("enter game_2_main") < 0; ++i) frames(1);
        ASSERT_NE(frameOf("enter game_2_main"), -1);
        EXPECT_GE(frameWith("exit game_2_talk") - lastTap, 149) << "the quiz 2.5 s after the last tap";
        EXPECT_LE(frameWith("exit game_2_talk") - lastTap, 151);
        EXPECT_FALSE(hasEvent("bgm-stop"));
        // Ends this game so that the next language starts from a fresh launch.
        endGame();
    }
}

TEST_F(Mission2TalkTest, ATapOnTheOlderCardDoesNothing) {
    openTalk();
    atSecond(2.0);
    tapNewest();
    ASSERT_EQ(talk->talk.step, 2);
    // Lets the second card land and the first settle as the older one, so the tap is aimed at
    // where it really rests.
    wait(0.5);
    clearTrace();
    tap(centreOf(talk->talk.previous));
    tap(W / 2, H / 2 + 200);
    frames(2);
    EXPECT_EQ(talk->talk.step, 2);
    EXPECT_TRUE(eventsStartingWith({"sfx"}).empty());
}

TEST_F(Mission2TalkTest, AKeyWhileTheIrisClosesLeavesHomeAndTheQuizNeverOpens) {
    openTalk();
    atSecond(2.0);
    // Four taps: three bring cards 2 to 4 and the last one ends the dialogue.
    for (int k = 2; k <= 5; ++k) tapNewest();
    ASSERT_EQ(talk->talk.step, SpeechDialogue::kDone);
    // 1.5 s is inside the 2.5 s between the last tap and the quiz, so the key comes while the
    // change to the quiz is still pending.
    wait(1.5);
    key(engine::kKeyBack);
    // Together with the wait before the key this makes 4.5 s, well past the moment the quiz would
    // have opened, so its absence from the trace shows that leaving called it off.
    wait(3.0);
    EXPECT_TRUE(hasEvent("bgm-stop"));
    EXPECT_TRUE(hasEvent("enter f1_main"));
    EXPECT_FALSE(hasEvent("enter game_2_main"));
}

}  // namespace
