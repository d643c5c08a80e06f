#pragma once
// Mission 2's scenes opened through the loader on the real game, and times
// counted from a scene's entry (the start of the loader's fade), as a
// player's watch would count them.
//
//   class MyTest : public Mission2Fixture {};
//   TEST_F(MyTest, Something) {
//       launch();
//       open<game_2_main>("game_2_main");
//       at(8.0);                          // 8 s after the quiz entered
//   }
#include "game_fixture.h"

#include <cmath>
#include <string>

#include "engine/graphics/clipping_node.h"
#include "shell/LoadingScene.h"

class Mission2Fixture : public GameFixture {
protected:
    // The frame the scene last opened by open() entered.
    long long entry = -1;

    // Asks the loader for T and runs the frames until T's layer enters.
    template <typename T>
    void open(const std::string& name) {
        const int before = countEvent("enter " + name);
        ASSERT_TRUE(changeScene<T>());
        for (int i = 0; i < 10 && countEvent("enter " + name) == before; ++i) frames(1);
        ASSERT_EQ(countEvent("enter " + name), before + 1) << name << " did not enter";
        entry = frameOf("enter " + name, before);
    }

    // Runs the frames up to `seconds` after the entry (none if already past).
    void at(double seconds) {
        const long long target = entry + std::llround(seconds * 60);
        if (target > frame()) frames(static_cast<int>(target - frame()));
    }
    // The iris's hole (its scale is the opening); null without an iris.
    static engine::Node* irisHole(const engine::Node* layer) {
        engine::ClippingNode* clip = nullptr;
        for (engine::Node* child : layer->getChildren())
            if (auto* c = dynamic_cast<engine::ClippingNode*>(child)) clip = c;
        if (!clip || !clip->getStencil() || clip->getStencil()->getChildren().empty()) return nullptr;
        return clip->getStencil()->getChildren().front();
    }

    // Seconds since the entry of the frame of an event; -1 if there is none.
    double secondsOf(const std::string& prefix) const {
        const long long f = frameWith(prefix);
        return f < 0 ? -1 : static_cast<double>(f - entry) / 60;
    }
    // The seconds since the entry of every event starting with prefix.
    std::vector<double> timesOf(const std::string& prefix) const {
        std::vector<double> out;
        for (const std::string& line : session->trace()) {
            size_t space = line.find(' ');
            if (line.compare(space + 1, prefix.size(), prefix) != 0) continue;
            out.push_back(static_cast<double>(std::stoll(line.substr(0, space)) - entry) / 60);
        }
        return out;
    }
};
