#include "mission2/quiz_figure.h"

#include "engine/movie/movie.h"
#include "station/prop.h"

void listenAsQuizFigure(engine::Sprite* figure, engine::Movie* movie) {
    listenAsProp(figure, /*swallow=*/false, [figure, movie](engine::Touch* touch, engine::Event*) {
        if (!propContains(figure, touch)) return false;
        movie->gotoAndPlay("game2_girl_big", "point");
        return true;
    });
}
