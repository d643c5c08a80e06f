#pragma once
// Mission 2's picture quiz: a cat up high, a fireman on a ladder, and one
// question after another on a board, answered by tapping one of three
// rising balloons. A right answer shows the word card (popup_card), whose
// closing asks for the next question or, at the fifth, the ending; a wrong
// one makes the cat hiss and the fireman sad, and the next question
// follows 3 s later.
#include <array>

#include "engine/base/ref.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"

class game_2_cat;
class game_2_item;
class game_2_ladder;

constexpr int kQuizQuestions = 14;
constexpr int kQuizRightAnswers = 5;
using QuizOrder = std::array<int, kQuizQuestions>;

// The answer numbers of the left, middle and right balloons when the
// question at index i of `order` is asked with its right answer at
// `rightPlace` (0 left, 1 middle, 2 right). The wrong ones are the
// questions next to it in the order, never an index outside it.
std::array<int, 3> quizAnswers(const QuizOrder& order, int i, int rightPlace);

class game_2_main : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_2_main* create();
    // The live quiz, or null while it is not showing.
    static game_2_main* sharedgame_2_main();

    // A balloon's first tap: its answer number and place (1 left .. 3 right).
    void checkAnswer(int value, int position);
    // The next question: the board and three balloons.
    void createBalloon();

    void callbackClose(engine::Ref* sender);

    // Read by the word card and the tests.
    int point = 0;
    int currentIdx = 0;
    int catType = 0;
    QuizOrder questionOrder{};
    engine::Sprite* questionBoard = nullptr;
    game_2_ladder* ladder = nullptr;
    game_2_cat* cat = nullptr;
    // The current question's balloons, left to right; held, so that none of
    // them is gone while it is pointed at.
    std::array<engine::RefPtr<game_2_item>, 3> balloons;

    game_2_main() = default;
    ~game_2_main() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void createBG();
    void removeBalloon();
    void playpopsound();
    void saytxt();
    void saytxt2();
    void sayWrong();
    // Balloons drop out of view after `delay` seconds and are removed.
    void dropBalloon(game_2_item* balloon, float delay);
    // The next index, 13 wrapping to 0, and its log line.
    void advance();

    float W = 0, H = 0;
    engine::Sprite* frontPicture = nullptr;
    engine::Sprite* hole = nullptr;
};
