#include "player.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/movie/movie.h"
#include "engine/movie/movie_description.h"
#include "engine/platform/headless_session.h"
#include "stage.h"

namespace monkey {

int Player::pick(std::initializer_list<int> weights) {
    int total = 0;
    for (int w : weights) total += w;
    int roll = between(0, total - 1);
    int i = 0;
    for (int w : weights) {
        if (roll < w) return i;
        roll -= w;
        ++i;
    }
    return i - 1;
}

engine::Vec2 Player::anywhere() {
    // A little past the edges too: fingers slide off the glass.
    std::uniform_real_distribution<float> x(-20, visible_.width + 20), y(-20, visible_.height + 20);
    return {x(random_), y(random_)};
}

engine::Vec2 Player::downAt(engine::Vec2 p) {
    for (int tries = 0; tries < 5 && endsTheGame(p) && pick({1, 199}) == 1; ++tries) p = anywhere();
    return p;
}

engine::Vec2 Player::aim() {
    std::vector<engine::Vec2> places = targets(visible_);
    if (places.empty()) return anywhere();
    engine::Vec2 p = places[static_cast<size_t>(between(0, static_cast<int>(places.size()) - 1))];
    std::normal_distribution<float> off(0, 12);
    return {p.x + off(random_), p.y + off(random_)};
}

int Player::someFrames() {
    switch (pick({70, 24, 5, 1})) {
    case 0: return between(1, 6);
    case 1: return between(6, 120);
    case 2: return between(120, 1200);
    default: return between(1200, 3600);
    }
}

void Player::drag() {
    const int id = pick({3, 1, 1});
    // Most swipe sideways from anywhere, as a child scrolls a floor: mostly
    // on in the same direction, so the far ends of a wide floor are reached
    // too. The others drag from something to anywhere.
    const bool sideways = pick({1, 2}) == 1;
    engine::Vec2 from = downAt(!sideways && pick({1, 1}) ? aim() : anywhere());
    engine::Vec2 to = anywhere();
    if (sideways) {
        if (pick({7, 3})) swipeLeft_ = !swipeLeft_;
        to = {from.x + (swipeLeft_ ? -1.0f : 1.0f) * static_cast<float>(between(300, 900)), from.y};
    }
    const int steps = between(1, 30);
    session_.down(from.x, from.y, id);
    for (int i = 1; i <= steps; ++i) {
        session_.frames(1);
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        session_.move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, id);
    }
    session_.frames(1);
    session_.up(to.x, to.y, id);
    fingers_.erase(id);
}

void Player::movieEvent() {
    std::vector<engine::Movie*> movies = engine::Movie::liveMovies();
    if (movies.empty()) return;
    engine::Movie* movie = movies[static_cast<size_t>(between(0, static_cast<int>(movies.size()) - 1))];
    // Mostly an event the movie raises itself, now and then one it never would.
    std::vector<std::string> events;
    for (const engine::MovieTimeline& t : movie->getDescription().timelines)
        for (const engine::MovieLabel& l : t.labels)
            if (!l.event.empty()) events.push_back(l.event);
    std::string event = "monkey_done";
    if (!events.empty() && pick({9, 1}) == 0) event = events[static_cast<size_t>(between(0, int(events.size()) - 1))];
    session_.raiseMovieEvent(movie->getPath(), event);
}

int Player::act() {
    int events = 1;
    // Nothing reaches the game during a fade: mostly just let it pass.
    if (screen() == "(fade)" && pick({1, 3})) {
        session_.frames(between(5, 30));
        return events;
    }
    // Keys are rare: any key leaves a mission, the back key a floor.
    switch (pick({40, 60, 24, 12, 12, 10, 4, 1, 1, 4, 2, 6, 30})) {
    case 0: {  // a tap anywhere
        engine::Vec2 p = downAt(anywhere());
        session_.tap(p.x, p.y);
        break;
    }
    case 1: {  // a tap on something
        engine::Vec2 p = downAt(aim());
        session_.tap(p.x, p.y);
        break;
    }
    case 2:
        drag();
        events = 2;
        break;
    case 3: {  // another finger goes down
        int id = between(1, 5);
        engine::Vec2 p = downAt(pick({2, 1}) ? aim() : anywhere());
        session_.down(p.x, p.y, id);
        fingers_[id] = p;
        break;
    }
    case 4: {  // a finger down moves
        if (fingers_.empty()) break;
        auto it = std::next(fingers_.begin(), between(0, static_cast<int>(fingers_.size()) - 1));
        std::normal_distribution<float> step(0, 40);
        it->second = {it->second.x + step(random_), it->second.y + step(random_)};
        session_.move(it->second.x, it->second.y, it->first);
        break;
    }
    case 5: {  // a finger lifts
        if (fingers_.empty()) break;
        auto it = std::next(fingers_.begin(), between(0, static_cast<int>(fingers_.size()) - 1));
        session_.up(it->second.x, it->second.y, it->first);
        fingers_.erase(it);
        break;
    }
    case 6: {  // the system takes a finger away
        if (fingers_.empty()) {
            session_.cancel(0);
            break;
        }
        auto it = fingers_.begin();
        session_.cancel(it->first);
        fingers_.erase(it);
        break;
    }
    case 7:
        session_.back();
        break;
    case 8: {  // any other key
        static const int kKeys[] = {4, 19, 23, 66, 82, 111};
        session_.key(kKeys[between(0, 5)]);
        break;
    }
    case 9:  // away and back
        session_.pause();
        session_.frames(someFrames());
        session_.resume();
        events = 2;
        break;
    case 10: {  // the video player says something
        static const int kCodes[] = {0, 1, 2, 3, 3, 7};
        session_.raiseVideoEvent(kCodes[between(0, 5)]);
        break;
    }
    case 11:
        movieEvent();
        break;
    default:
        session_.frames(someFrames());
        return events;
    }
    session_.frames(1);
    return events;
}

void Player::letGo() {
    for (const auto& [id, at] : fingers_) session_.up(at.x, at.y, id);
    fingers_.clear();
    session_.frames(1);
}

}  // namespace monkey
