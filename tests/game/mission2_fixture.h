#pragma once
// Mission 2's scenes opened through the loader (MissionFixture), with what
// its tests also look at: the iris's hole and the times of traced events,
// counted from the scene's entry.
#include "mission_fixture.h"

#include <string>
#include <vector>

#include "engine/graphics/clipping_node.h"

class Mission2Fixture : public MissionFixture {
protected:
    // The iris's hole on `layer` (its scale is the opening); null without an iris.
    static engine::Node* irisHole(const engine::Node* layer) {
        engine::ClippingNode* clip = nullptr;
        for (engine::Node* child : layer->getChildren())
            if (auto* c = dynamic_cast<engine::ClippingNode*>(child)) clip = c;
        if (!clip || !clip->getStencil() || clip->getStencil()->getChildren().empty()) return nullptr;
        return clip->getStencil()->getChildren().front();
    }

    // Seconds since the entry of the first event starting with prefix; -1 if none.
    double secondsOf(const std::string& prefix) const {
        const long long f = frameWith(prefix);
        return f < 0 ? -1 : sinceBuilt(f);
    }
    // The seconds since the entry of every event starting with prefix.
    std::vector<double> timesOf(const std::string& prefix) const {
        std::vector<double> out;
        for (const std::string& line : session->trace()) {
            const size_t space = line.find(' ');
            if (line.compare(space + 1, prefix.size(), prefix) != 0) continue;
            out.push_back(sinceBuilt(std::stoll(line.substr(0, space))));
        }
        return out;
    }
};
