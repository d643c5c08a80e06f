#pragma once
// What the quiz's two animated figures (the cat and the ladder fireman)
// share: a touch inside one is claimed but not swallowed, and asks its movie
// for the dialogue girl's pointing, an instance neither movie holds, so the
// figure goes on as it was. The quiz hangs nothing on these touches.
namespace engine {
class Movie;
class Sprite;
}  // namespace engine

// From the figure's onEnter(), after the sprite's own.
void listenAsQuizFigure(engine::Sprite* figure, engine::Movie* movie);
