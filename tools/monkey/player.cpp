#include "player.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/movie/movie.h"
#include "engine/movie/movie_description.h"
#include "engine/platform/headless_session.h"
#include "engine/scene/director.h"
#include "engine/ui/menu_item.h"
#include "screens.h"
#include "stage.h"

namespace monkey {

namespace {

// What the player did last, for --verbose: the random events in act()'s
// order, and the lures by their Reach.
const char* const kActNames[] = {"a tap anywhere", "a tap on something", "a drag", "a finger down",
                                 "a finger moving", "a finger lifted", "a cancelled finger", "the back key",
                                 "another key", "away and back", "a video event", "a movie event", "a wait"};
const char* const kReachNames[] = {"a lure's tap",   "a lure's tap off", "a lure's hold",
                                   "a lure's rub",   "a lure's drag",    "a lure's swipe",
                                   "a lure's watch", "a lure's drag with two fingers"};

}  // namespace

int Player::pick(const std::vector<int>& weights) {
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

engine::Vec2 Player::sparing(engine::Vec2 p) {
    for (int tries = 0; tries < 5 && endsTheGame(p) && pick({1, 199}) == 1; ++tries) p = anywhere();
    return p;
}

engine::Vec2 Player::downAt(engine::Vec2 p) {
    p = sparing(p);
    // The back button leaves most screens: a child taken up by a game
    // mostly leaves it be.
    if (temper_.backButton >= 1) return p;
    engine::Node* back = buttonShowing(screenLayer(), "img/btn/bt_back.png");
    if (!back || std::uniform_real_distribution<double>(0, 1)(random_) < temper_.backButton) return p;
    const engine::Rect box = boxOnScreen(back);
    for (int tries = 0; tries < 5 && box.containsPoint(p); ++tries) p = anywhere();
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
    const bool across = pick({1, 2}) == 1;
    const engine::Vec2 from = downAt(!across && pick({1, 1}) ? aim() : anywhere());
    slide(from, across ? sideways(from) : anywhere(), between(1, 30), id);
    fingers_.erase(id);
}

engine::Vec2 Player::sideways(engine::Vec2 from) {
    if (pick({7, 3})) swipeLeft_ = !swipeLeft_;
    return {from.x + (swipeLeft_ ? -1.0f : 1.0f) * static_cast<float>(between(300, 900)), from.y};
}

void Player::slide(engine::Vec2 from, engine::Vec2 to, int steps, int id) {
    session_.down(from.x, from.y, id);
    for (int i = 1; i <= steps; ++i) {
        session_.frames(1);
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        session_.move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, id);
    }
    session_.frames(1);
    session_.up(to.x, to.y, id);
}

void Player::dragWithTwo(engine::Vec2 from, engine::Vec2 to, int id) {
    const int steps = between(6, 24);
    const int lands = between(1, steps - 3), lifts = between(lands + 1, steps - 1);
    const int other = id + 1;
    const bool otherToTheDrop = pick({1, 1}) == 0;
    engine::Vec2 at = from, otherAt;
    session_.down(from.x, from.y, id);
    for (int i = 1; i <= steps; ++i) {
        session_.frames(1);
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        at = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        session_.move(at.x, at.y, id);
        if (i == lands) {
            // On the thing where the first finger has it now.
            otherAt = at;
            session_.down(otherAt.x, otherAt.y, other);
        } else if (i > lands && i < lifts) {
            std::normal_distribution<float> step(0, 30);
            otherAt = otherToTheDrop ? engine::Vec2(otherAt.x + (to.x - otherAt.x) / 2, otherAt.y + (to.y - otherAt.y) / 2)
                                     : engine::Vec2(otherAt.x + step(random_), otherAt.y + step(random_));
            session_.move(otherAt.x, otherAt.y, other);
        } else if (i == lifts) {
            if (pick({5, 1}) == 0) session_.up(otherAt.x, otherAt.y, other);
            else session_.cancel(other);
        }
    }
    session_.frames(1);
    if (pick({5, 1}) == 0) session_.up(at.x, at.y, id);
    else session_.cancel(id);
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

engine::Vec2 Player::near(engine::Rect box) {
    const float spread = std::min({12.0f, box.size.width / 6, box.size.height / 6});
    std::normal_distribution<float> off(0, std::max(spread, 1.0f));
    return {box.midX() + off(random_), box.midY() + off(random_)};
}

int Player::lure() {
    engine::Node* on = front();
    const std::vector<Lure>* lures = on ? luresOf(gameClassOf(on)) : nullptr;
    if (!lures) return 0;
    // The lures that have something to go for now.
    std::vector<std::pair<const Lure*, std::vector<engine::Node*>>> open;
    std::vector<int> weights;
    for (const Lure& l : *lures) {
        std::vector<engine::Node*> nodes = l.what(on);
        if (nodes.empty()) continue;
        open.emplace_back(&l, std::move(nodes));
        weights.push_back(l.weight);
    }
    if (open.empty()) return 0;
    auto& [l, nodes] = open[static_cast<size_t>(pick(weights))];
    // Mostly the right one, as a child who knows.
    if (l->right && pick({3, 1}) == 0) {
        std::vector<engine::Node*> right;
        for (engine::Node* n : nodes)
            if (l->right(n)) right.push_back(n);
        if (!right.empty()) nodes = right;
    }
    engine::Node* node = nodes[static_cast<size_t>(between(0, static_cast<int>(nodes.size()) - 1))];
    const engine::Rect box = boxOnScreen(node);
    // Where a drag ends: mostly where it fits, as a child who sees the shapes.
    engine::Rect dropBox;
    if (l->reach == Reach::Drag || l->reach == Reach::DragWithTwo) {
        std::vector<engine::Node*> places = l->onto(on);
        if (places.empty()) return 0;
        if (l->fits && pick({3, 1}) == 0) {
            std::vector<engine::Node*> fitting;
            for (engine::Node* place : places)
                if (l->fits(node, place)) fitting.push_back(place);
            if (!fitting.empty()) places = fitting;
        }
        dropBox = boxOnScreen(places[static_cast<size_t>(between(0, static_cast<int>(places.size()) - 1))]);
    }
    did_ = kReachNames[static_cast<int>(l->reach)];
    // Every frame from here on may take the screen away, and `on` and the
    // nodes with it: only the boxes are used, and the swiped node is held.
    const engine::RefPtr<engine::Node> swiped(l->reach == Reach::Swipe ? node : nullptr);
    // A child who sets out to play something lifts the other fingers first
    // (a floor does not scroll under two).
    if (l->reach != Reach::Tap && l->reach != Reach::TapOff && l->reach != Reach::Watch && !fingers_.empty())
        letGo();
    // The lure's own finger, never one the player holds down.
    constexpr int kFinger = 9;
    int events = 1;
    switch (l->reach) {
    case Reach::Tap: {
        const engine::Vec2 p = sparing(near(box));
        session_.tap(p.x, p.y);
        break;
    }
    case Reach::TapOff: {
        engine::Vec2 p = anywhere();
        for (int tries = 0; tries < 20 && box.containsPoint(p); ++tries) p = anywhere();
        p = sparing(p);
        session_.tap(p.x, p.y);
        break;
    }
    case Reach::Hold: {
        const engine::Vec2 p = near(box);
        session_.down(p.x, p.y, kFinger);
        session_.frames(between(l->frames / 3, l->frames));
        session_.up(p.x, p.y, kFinger);
        events = 2;
        break;
    }
    case Reach::Rub: {
        // To and fro over the inner part of its box.
        engine::Vec2 p = near(box);
        session_.down(p.x, p.y, kFinger);
        std::uniform_real_distribution<float> x(box.origin.x + box.size.width * 0.1f,
                                                box.origin.x + box.size.width * 0.9f);
        std::uniform_real_distribution<float> y(box.origin.y + box.size.height * 0.1f,
                                                box.origin.y + box.size.height * 0.9f);
        for (int moves = between(6, 16); moves > 0; --moves) {
            session_.frames(1);
            p = {x(random_), y(random_)};
            session_.move(p.x, p.y, kFinger);
        }
        session_.frames(1);
        session_.up(p.x, p.y, kFinger);
        events = 2;
        break;
    }
    case Reach::Drag:
        slide(near(box), near(dropBox), between(4, 20), kFinger);
        events = 2;
        break;
    case Reach::DragWithTwo:
        dragWithTwo(near(box), near(dropBox), kFinger);
        events = 4;
        break;
    case Reach::Watch:
        session_.frames(between(l->frames / 3, l->frames));
        break;
    case Reach::Swipe: {
        // From a point of it on the screen.
        std::uniform_real_distribution<float> x(std::max(box.minX(), 0.0f), std::min(box.maxX(), visible_.width));
        std::uniform_real_distribution<float> y(std::max(box.minY(), 0.0f), std::min(box.maxY(), visible_.height));
        // On towards what is not seen yet, until an end stops it: then back.
        // A few swipes in a row, as a child scrolls through.
        events = 0;
        for (int swipes = between(1, 3); swipes > 0 && swiped->isRunning(); --swipes) {
            const engine::Rect before = boxOnScreen(swiped.get());
            const engine::Vec2 from = sparing({x(random_), y(random_)});
            const float length = static_cast<float>(between(500, 900));
            slide(from, {from.x + (sweepLeft_ ? -length : length), from.y}, between(5, 30), kFinger);
            session_.frames(between(1, 20));
            events += 2;
            if (!swiped->isRunning()) break;
            if (std::abs(boxOnScreen(swiped.get()).minX() - before.minX()) < 1) sweepLeft_ = !sweepLeft_;
        }
        break;
    }
    }
    session_.frames(1);
    return events;
}

int Player::act() {
    int events = 1;
    // Nothing reaches the game during a fade: mostly just let it pass.
    if (screen() == "(fade)" && pick({1, 3})) {
        session_.frames(between(5, 30));
        return events;
    }
    if (std::uniform_real_distribution<double>(0, 1)(random_) < temper_.lureShare)
        if (int played = lure()) return played;
    // Keys are rare: any key leaves a mission, the back key a floor.
    const int key = temper_.keyWeight;
    const int which = pick({800, 1200, 480, 240, 240, 200, 80, key, key, 80, 40, 120, 600});
    did_ = kActNames[which];
    switch (which) {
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
