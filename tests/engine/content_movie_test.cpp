// The stand-in movie player as the props use it: labels that end with
// events, handlers that loop them, requests kept for instances not there yet.
#include <algorithm>
#include <cstdio>
#include <functional>

#include "engine/action/actions.h"
#include "engine/base/asset_root.h"
#include "engine/graphics/describe.h"
#include "engine/movie/movie.h"
#include "content_fixture.h"

using namespace engine;
using content_test::ContentTest;

namespace {

// The path the fixture movie gets inside the scratch folder; the tests that write their own
// descriptions use other paths.
constexpr const char* kPath = "lwf/fire_f1_car/fire_f1_car.lwf";

class MovieTest : public ContentTest {
protected:
    // The base SetUp must come first, because copyFixture writes into the asset folder it creates.
    void SetUp() override {
        ContentTest::SetUp();
        copyFixture("fire_engine.lwf", kPath);
        // Requests and events go into one list as "play <instance> <label>" and "event <name>", so
        // tests can match whole lines. The path given as first argument is left out.
        Movie::setObserver({
            [this](const std::string&, const std::string& instance, const std::string& label) {
                trace_.push_back("play " + instance + " " + label);
            },
            [this](const std::string&, const std::string& event) { trace_.push_back("event " + event); },
        });
    }
    void TearDown() override {
        // The observer is cleared first, so that nothing is traced while the base class takes the
        // scene down.
        Movie::setObserver({});
        ContentTest::TearDown();
    }

    Movie* movieOnStage() {
        Movie* m = Movie::create(kPath);
        // The movie is drawn downwards from its position, so y = 250 puts its 300 by 250 area
        // exactly at the origin.
        m->setPosition(0, 250);
        scene_->addChild(m);
        return m;
    }

    // Runs `fn` inside the next frame, as the game's touches, timers and
    // actions do, and plays that frame.
    void inFrame(std::function<void()> fn) {
        // Each call gets its own key from step_, so one scheduled step cannot take the place of
        // another.
        scene_->scheduleOnce([fn](float) { fn(); }, 0, "test-step-" + std::to_string(step_++));
        frames(1);
    }

    // Frames until `event` is raised (counting the frame it is raised in);
    // -1 if not within `limit`.
    int framesUntil(const std::string& event, int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            // Only lines added by this frame are searched, so an event raised earlier does not
            // count as a hit.
            size_t before = trace_.size();
            frames(1);
            for (size_t i = before; i < trace_.size(); ++i)
                if (trace_[i] == "event " + event) return n;
        }
        return -1;
    }

    int count(const std::string& line) const { return static_cast<int>(std::count(trace_.begin(), trace_.end(), line)); }

    std::vector<std::string> trace_;
    int step_ = 0;
};

TEST_F(MovieTest, SegmentRaisesItsEventAfterItsLengthAndStopsOnItsLastFrame) {
    Movie* m = movieOnStage();
    inFrame([m] { m->gotoAndPlay("firecar_01", "breath"); });
    EXPECT_EQ(m->getInstance("firecar_01").label, "breath");
    EXPECT_EQ(m->getInstance("firecar_01").frame, 0) << "its first frame shows in the frame of the request";
    // "breath" has 30 frames, 0 to 29. Frame 0 shows in the frame of the request, so the event
    // comes 30 frames after it, when the last frame has had its time.
    EXPECT_EQ(framesUntil("breath_done"), 30);
    // Twice the label's length, enough for a wrong replay to raise the event again.
    frames(60);
    Movie::InstanceState s = m->getInstance("firecar_01");
    EXPECT_FALSE(s.playing);
    EXPECT_EQ(s.frame, 29);
    EXPECT_EQ(count("event breath_done"), 1) << "nobody replays: it stays stopped";
    EXPECT_EQ(count("play firecar_01 breath"), 1);
}

TEST_F(MovieTest, EveryHandlerRunsInOrderAndOneThatReplaysMakesALoop) {
    Movie* m = movieOnStage();
    std::vector<std::string> calls;
    m->addEventHandler("breath_done", [&](Movie* movie) {
        calls.push_back("first");
        // The replay starts in the very frame that raised the event, so the next round again takes
        // 30 frames and not 31.
        movie->gotoAndPlay("firecar_01", "breath");
    });
    // Registered between the other two to show that a handler for another event is neither called
    // nor disturbs their order.
    m->addEventHandler("hi_done", [&](Movie*) { calls.push_back("other"); });
    m->addEventHandler("breath_done", [&](Movie*) { calls.push_back("second"); });
    inFrame([m] { m->gotoAndPlay("firecar_01", "breath"); });
    EXPECT_EQ(framesUntil("breath_done"), 30);
    EXPECT_EQ(framesUntil("breath_done"), 30) << "a replay from the handler loops with the label's length";
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first", "second"}));
    EXPECT_TRUE(m->getInstance("firecar_01").playing);
}

// The stand-in box names the labels shown: a label looping over itself
// shows the same, and its caption is not made again each time round.
TEST_F(MovieTest, RevisionChangesWithTheLabelShownNotWithALoopOverTheSameLabel) {
    Movie* m = movieOnStage();
    m->addEventHandler("breath_done", [](Movie* movie) { movie->gotoAndPlay("firecar_01", "breath"); });
    inFrame([m] { m->gotoAndPlay("firecar_01", "breath"); });
    // Taken once the label is showing, because the first request itself may change the revision.
    const unsigned long long looping = m->revision();
    EXPECT_GT(framesUntil("breath_done"), 0);
    // A repeat asked for from outside the handler, in the middle of a round, must not change the
    // revision either.
    inFrame([m] { m->gotoAndPlay("firecar_01", "breath"); });
    EXPECT_EQ(m->revision(), looping);
    inFrame([m] { m->gotoAndPlay("firecar_01", "go"); });
    EXPECT_NE(m->revision(), looping);
}

TEST_F(MovieTest, NewRequestReplacesTheRunningSegmentWithoutItsEvent) {
    Movie* m = movieOnStage();
    inFrame([m] { m->gotoAndPlay("firecar_01", "breath"); });
    // This leaves "breath" 10 frames short of its end. The 5 frames of "go" and the 30 after them
    // go well past that point, so a segment still running underneath would show up as breath_done.
    frames(20);
    inFrame([m] { m->gotoAndPlay("firecar_01", "go"); });
    EXPECT_EQ(framesUntil("go_done"), 5);
    frames(30);
    EXPECT_EQ(count("event breath_done"), 0);

    // By frame: frame 35 lies 5 frames into "hi" (30 to 49).
    inFrame([m] { m->gotoAndPlay("firecar_01", 35); });
    EXPECT_EQ(m->getInstance("firecar_01").label, "hi");
    EXPECT_EQ(m->getInstance("firecar_01").frame, 5);
    // "hi" is 20 frames long and starts 5 frames in, so 15 are left until its event.
    EXPECT_EQ(framesUntil("hi_done"), 15);
    // The trace keeps the number that was asked for, not the label it was resolved to.
    EXPECT_EQ(count("play firecar_01 35"), 1);
}

TEST_F(MovieTest, SegmentCountsItsFramesAsADelayStartedWithItDoes) {
    // A 5-frame label and a 5-frame delay-then-call, started together, end
    // in the same frame wherever they were started: inside a frame (a touch,
    // a timer), between frames (a scene built by a scene change), or while
    // the frame loop stands still.
    struct Case {
        const char* name;
        bool inFrame;
        bool loopStopped;
    };
    const Case cases[] = {{"inside a frame", true, false},
                          {"between frames", false, false},
                          {"while the loop is stopped", false, true}};
    for (const Case& c : cases) {
        Movie* m = movieOnStage();
        int delayFrame = -1, frameNo = 0;
        // The label and the delay start in the same call on the same movie, so any difference
        // between their ends comes from how each counts frames.
        auto start = [&, m] {
            m->gotoAndPlay("firecar_01", "go");
            // 5.0f / 60 is five frames at 60 frames a second, the length of "go".
            m->runAction(Sequence::create({DelayTime::create(5.0f / 60), CallFunc::create([&] { delayFrame = frameNo; })}));
        };
        if (c.loopStopped) Director::getInstance()->stopAnimation();
        if (c.inFrame) {
            // The callback refers to locals of this round of the loop. That holds because it runs
            // in the first frame played below, before the round ends.
            scene_->scheduleOnce([&](float) { start(); }, 0, "start");
        } else {
            start();
        }
        if (c.loopStopped) {
            // Frames asked for while the loop is stopped must move neither the label nor the
            // delay; frameNo is still 0 here, so a delay that ended now would fail the check for
            // more than 0.
            frames(30);
            Director::getInstance()->startAnimation();
        }
        int movieFrame = -1;
        // Ends as soon as the label has raised its event. A delay that ended later than that would
        // still read -1 and fail.
        for (frameNo = 1; frameNo <= 20 && movieFrame < 0; ++frameNo) {
            size_t before = trace_.size();
            frames(1);
            for (size_t i = before; i < trace_.size(); ++i)
                if (trace_[i] == "event go_done") movieFrame = frameNo;
        }
        EXPECT_GT(delayFrame, 0) << c.name;
        // Compared with each other and not with 5, since the place of the start may shift both by
        // a frame.
        EXPECT_EQ(movieFrame, delayFrame) << c.name;
        // Takes this movie off the stage so that the go_done of the next case can only come from
        // its own movie.
        m->removeFromParent();
    }
}

TEST_F(MovieTest, RequestForAnInstanceNotThereYetIsKeptUntilItIsLoaded) {
    Movie* m = movieOnStage();
    m->gotoAndPlay("fireman_01", "breath");
    m->gotoAndPlay("nobody", "breath");
    EXPECT_FALSE(m->hasInstance("fireman_01"));
    EXPECT_EQ(m->getInstance("fireman_01").pending, "breath");
    // A kept request does not run in the background: 60 frames pass without the event, although
    // the label is only 12 frames long.
    EXPECT_EQ(framesUntil("breaths_done", 60), -1);

    inFrame([m] { m->gotoAndPlay("firecar_01", "hi"); });  // "hi" loads the fireman
    EXPECT_TRUE(m->hasInstance("fireman_01"));
    EXPECT_EQ(m->getInstance("fireman_01").label, "breath");
    // The full 12 frames are still to come, so the label starts when the instance appears, not
    // when it was asked for.
    EXPECT_EQ(framesUntil("breaths_done"), 12) << "an own event name";
    EXPECT_EQ(m->getInstance("nobody").pending, "breath") << "never appears, never plays";
    EXPECT_EQ(count("play nobody breath"), 1) << "the request is still traced";
}

TEST_F(MovieTest, RootPlaysByItselfHiddenOrNotAndStopsWhenItLeavesTheStage) {
    Movie* m = movieOnStage();
    EXPECT_EQ(m->getContentSize(), Size(300, 250));
    EXPECT_EQ(m->getBoundingBox(), Rect(0, 0, 300, 250)) << "drawn down from its position";
    // The loop is already at some unknown point, so this only finds the end of a round. From there
    // the next round can be measured in full.
    EXPECT_GT(framesUntil("idle_done"), 0);
    EXPECT_EQ(framesUntil("idle_done"), 10) << "the movie loops it by itself";
    m->setVisible(false);
    EXPECT_EQ(framesUntil("idle_done"), 10) << "hidden movies play on";
    // Four frames after the event restarted the loop give idle@4 below. The instance with no label
    // yet shows "-", and the one not loaded shows as absent.
    frames(4);
    EXPECT_EQ(describeNodeExtras(m),
              "movie=lwf/fire_f1_car/fire_f1_car.lwf[root:idle@4:playing,firecar_01:-@0:stopped,fireman_01:absent]");

    // The scene's hold on the movie ends with removeFromParent; this reference keeps it alive for
    // the checks that follow.
    RefPtr<Movie> keep(m);
    m->removeFromParent();
    EXPECT_EQ(framesUntil("idle_done", 30), -1);
    EXPECT_FALSE(m->getInstance("root").playing);
    // Leaving the stage freezes the movie where it was: still frame 4 after 30 more frames, not
    // rewound.
    EXPECT_EQ(m->getInstance("root").frame, 4);
}

TEST_F(MovieTest, HandlerMayRemoveItsMovieAndTheOthersStillRun) {
    Movie* m = movieOnStage();
    int later = 0;
    // The movie is taken off the stage while its own event is being handled. The second handler
    // still gets a usable pointer and runs in the same frame.
    m->addEventHandler("go_done", [](Movie* movie) { movie->removeFromParent(); });
    m->addEventHandler("go_done", [&](Movie* movie) {
        ++later;
        movie->gotoAndPlay("firecar_01", "go");  // off the stage: it will not move
    });
    inFrame([m] { m->gotoAndPlay("firecar_01", "go"); });
    EXPECT_EQ(framesUntil("go_done"), 5);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    frames(20);
    // Had the replay from the second handler moved, "go" would have ended again within these 20
    // frames.
    EXPECT_EQ(count("event go_done"), 1);
}

TEST_F(MovieTest, RunnerRaisesEventsOnLiveMoviesByPath) {
    Movie* m = movieOnStage();
    int heard = 0;
    m->addEventHandler("open_done", [&](Movie*) { ++heard; });
    Movie* offStage = Movie::create(kPath);
    RefPtr<Movie> keep(offStage);
    // Adds 100 instead of 1, so the sum tells which movie heard the event: 1 means the one on the
    // stage alone.
    offStage->addEventHandler("open_done", [&](Movie*) { heard += 100; });

    // Part of the path is enough to find the movie, and the result is the number of movies on the
    // stage that matched.
    EXPECT_EQ(Movie::raiseOnLive("fire_f1_car", "open_done"), 1);
    EXPECT_EQ(Movie::raiseOnLive("fire_op_01", "open_done"), 0);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(count("event open_done"), 1);
}

TEST_F(MovieTest, MissingOrBrokenDescriptionGivesAMovieWithNoInstancesAndOneWarning) {
    struct Case {
        const char* name;
        const char* text;  // null: no file at all
        const char* why;
    };
    const Case cases[] = {
        {"missing", nullptr, "No such file"},
        {"binary", "LWF\x10\x01\x02", "line 1"},
        {"unknown word", "movie-description 1\ninstance a\n  lable breath 10\n", "line 3"},
        {"zero length", "movie-description 1\ninstance a\n  label breath 0\n", "line 3"},
        {"twice", "movie-description 1\ninstance a\ninstance a\n", "line 3"},
        {"loads nothing", "movie-description 1\ninstance a\n  label hi 5 loads b\n", "unknown instance"},
        {"too large", nullptr, "too large"},
    };
    for (const Case& c : cases) {
        // The case name becomes the file name, which gives each case its own path. This is needed
        // because a path warns only once in a run.
        std::string path = std::string("lwf/") + c.name + ".lwf";
        if (c.text) write(path, c.text);
        // This text does not fit in the table; over a megabyte of '#' behind a correct first line
        // leaves the size as the only reason to refuse it.
        if (std::string(c.name) == "too large") write(path, "movie-description 1\n" + std::string(1 << 20, '#'));
        logs_.clear();
        Movie* m = Movie::create(path);
        scene_->addChild(m);
        m->gotoAndPlay("a", "breath");
        frames(20);
        EXPECT_FALSE(m->isLoaded()) << c.name;
        // At most one instance may be there, and it must not be the one the file names: nothing of
        // a half-read description is kept.
        EXPECT_TRUE(m->getInstances().size() <= 1 && !m->hasInstance("a")) << c.name;
        // One warning covers loading, the request and 20 frames of play. It is an ASSERT because
        // the next lines read logs_[0].
        ASSERT_EQ(logs_.size(), 1u) << c.name;
        EXPECT_NE(logs_[0].find(path), std::string::npos) << logs_[0];
        EXPECT_NE(logs_[0].find(c.why), std::string::npos) << logs_[0];
        EXPECT_EQ(describeNodeExtras(m), "movie=" + path + "[unreadable]");
    }
    logs_.clear();
    // The same path as the case "missing" above, so its one warning is already spent.
    Movie::create("lwf/missing.lwf");
    EXPECT_TRUE(logs_.empty()) << "a path warns once in a run";
}

TEST_F(MovieTest, LinesEndingInLfCrlfOrCrAloneReadAlike) {
    // The comment behind the first line and the empty line have to survive each kind of line end
    // too.
    const std::string lines[] = {"movie-description 1   # saved by some editor", "size 300 250", "", "instance a",
                                 "  label breath 10"};
    for (const char* end : {"\n", "\r\n", "\r"}) {
        std::string text;
        for (const std::string& l : lines) text += l + end;
        // Named after the length and first character code of the line end, giving ends-110,
        // ends-213 and ends-113, so no two rounds share a file.
        const std::string path = "lwf/ends-" + std::to_string(std::string(end).size()) + std::to_string(end[0]) + ".lwf";
        write(path, text);
        logs_.clear();
        trace_.clear();
        Movie* m = Movie::create(path);
        scene_->addChild(m);
        EXPECT_TRUE(m->isLoaded()) << logs_.size();
        EXPECT_TRUE(m->hasInstance("a"));
        EXPECT_EQ(m->getContentSize(), Size(300, 250));
        EXPECT_TRUE(logs_.empty());
        inFrame([m] { m->gotoAndPlay("a", "breath"); });
        EXPECT_EQ(framesUntil("breath_done"), 10);
    }
}


// The snow makes the same movie over and over: its file is read once, and
// again only when it changes (or goes).
TEST_F(MovieTest, MoviesOfOneFileShareItsDescriptionUntilTheFileChanges) {
    const std::string path = "lwf/shared.lwf";
    write(path, "movie-description 1\nsize 300 250\ninstance a\n  label breath 10\n");
    Movie* first = Movie::create(path);
    Movie* second = Movie::create(path);
    // Comparing addresses shows that both movies use one object, not two equal copies.
    EXPECT_EQ(&first->getDescription(), &second->getDescription());

    // The longer instance name also changes the file's size, so the two versions differ in more
    // than the time they were written.
    write(path, "movie-description 1\nsize 400 200\ninstance bb\n  label breath 10\n");
    Movie* changed = Movie::create(path);
    EXPECT_EQ(changed->getContentSize(), Size(400, 200));
    EXPECT_TRUE(changed->hasInstance("bb"));
    EXPECT_TRUE(first->hasInstance("a")) << "a movie made before keeps what it was made from";

    std::remove(assetPath(path).c_str());
    Movie* gone = Movie::create(path);
    // A description read earlier must not stand in for a file that is gone.
    EXPECT_FALSE(gone->isLoaded());
    EXPECT_FALSE(gone->hasInstance("bb"));
}

}  // namespace
