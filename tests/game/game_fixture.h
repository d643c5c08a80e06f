#pragma once
// Boots the real game headless on the virtual clock, as the host would start
// it, and lets a test play it and look at what a player or the host sees:
// the trace (log lines, host calls, sounds, settings written, scenes
// entering and leaving), the node tree and the stored settings.
//
//   class MyTest : public GameFixture {};
//   TEST_F(MyTest, Something) {
//       options.lang = "ko";         // any HeadlessOptions before launch()
//       launch();
//       wait(3.5);
//       EXPECT_TRUE(hasEvent("enter intro"));
//   }
//
// "Events" are trace lines without their frame number ("log KOREAN",
// "host trackEvent (I)V 100"); frameOf() gives the frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/headless_session.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/node.h"
#include "game_entry.h"
#include "shell/Management.h"

class GameFixture : public ::testing::Test {
protected:
    // What the next launch() starts with.
    engine::HeadlessOptions options;
    std::unique_ptr<engine::HeadlessSession> session;

    void SetUp() override { Management::purge(); }

    void TearDown() override {
        endGame();
        if (!storePath_.empty()) {
            std::remove(storePath_.c_str());
            storePath_.clear();
        }
    }

    // --- launching ------------------------------------------------------------
    // Starts the game with `options` (a game still running is ended first).
    void launch() {
        endGame();
        session = std::make_unique<engine::HeadlessSession>(options);
        ASSERT_TRUE(session->start(gameStartHook)) << "the headless session did not start";
    }

    // Ends the running game as a process exit would; a store file stays.
    void endGame() {
        session.reset();
        Management::purge();
    }

    // Keeps the stored settings in a file of this test's own, so that
    // several launches share them (call before the first launch()).
    void keepStoreAcrossLaunches() {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        // Of this process too: other checkouts run the same tests at the same time.
        storePath_ = ::testing::TempDir() + "hosehall-" + name + "-" + std::to_string(getpid()) + ".xml";
        std::remove(storePath_.c_str());
        options.storeFile = storePath_;
    }

    // --- time and input (design points) ------------------------------------------
    void wait(double seconds) { session->wait(seconds); }
    void frames(int n) { session->frames(n); }
    long long frame() const { return session->frame(); }
    void tap(float x, float y) { session->tap(x, y); }
    void tap(engine::Vec2 p) { session->tap(p.x, p.y); }
    void down(float x, float y, int id = 0) { session->down(x, y, id); }
    void move(float x, float y, int id = 0) { session->move(x, y, id); }
    void up(float x, float y, int id = 0) { session->up(x, y, id); }
    void drag(float x1, float y1, float x2, float y2, int steps) { session->drag(x1, y1, x2, y2, steps); }
    void key(int code) { session->key(code); }
    void back() { session->back(); }
    void pause() { session->pause(); }
    void resume() { session->resume(); }

    // Puts a scene of the test's own on the stage in place of the running
    // one, without a transition, and runs the frame that carries it out.
    void showScene(engine::Scene* scene) {
        engine::Director::getInstance()->replaceScene(scene);
        frames(1);
    }

    // The centre of a node's box on the screen, where a finger would touch it.
    static engine::Vec2 centreOf(const engine::Node* node) {
        engine::Rect box = node->getParent()
                               ? node->getParent()->getNodeToWorldTransform().applyToRect(node->getBoundingBox())
                               : node->getBoundingBox();
        return {box.midX(), box.midY()};
    }
    // The nth node of a class (the game's class name or the engine kind) in
    // the running scene, depth-first in drawing order; null if none.
    static engine::Node* find(const std::string& className, int nth = 0) {
        return engine::findNodeByClass(className, nth);
    }

    // --- the trace ------------------------------------------------------------------
    // Every event so far, without frame numbers.
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const std::string& line : session->trace()) out.push_back(withoutFrame(line));
        return out;
    }
    // The events that start with any of the prefixes, in their order.
    std::vector<std::string> eventsStartingWith(std::initializer_list<std::string> prefixes) const {
        std::vector<std::string> out;
        for (const std::string& event : events())
            for (const std::string& prefix : prefixes)
                if (event.compare(0, prefix.size(), prefix) == 0) {
                    out.push_back(event);
                    break;
                }
        return out;
    }
    bool hasEvent(const std::string& event) const { return session->hasLine(event); }
    int countEvent(const std::string& event) const {
        int n = 0;
        for (const std::string& e : events()) n += e == event ? 1 : 0;
        return n;
    }
    // The frame of the nth occurrence of an exact event; -1 if there is none.
    long long frameOf(const std::string& event, int nth = 0) const {
        for (const std::string& line : session->trace()) {
            if (withoutFrame(line) != event) continue;
            if (nth-- == 0) return std::stoll(line.substr(0, line.find(' ')));
        }
        return -1;
    }
    // The frame of the first event that starts with prefix; -1 if none.
    long long frameWith(const std::string& prefix) const {
        for (const std::string& line : session->trace())
            if (withoutFrame(line).compare(0, prefix.size(), prefix) == 0)
                return std::stoll(line.substr(0, line.find(' ')));
        return -1;
    }
    void clearTrace() { session->clearTrace(); }

    // --- the stored settings and the tree -----------------------------------------------
    // A stored setting as the runner prints it ("1", "true"); "" when absent.
    std::string stored(const std::string& key) const {
        std::istringstream in(session->store());
        for (std::string line; std::getline(in, line);) {
            size_t space = line.find(' ');
            if (line.compare(0, space, key) == 0 && space == key.size()) return line.substr(space + 1);
        }
        return "";
    }
    std::string tree() const { return session->tree(); }

private:
    static std::string withoutFrame(const std::string& line) {
        size_t space = line.find(' ');
        return space == std::string::npos ? line : line.substr(space + 1);
    }

    std::string storePath_;
};
