// The window's command line: good options are taken, bad ones refused with a reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options.h"

namespace {

bool parse(std::vector<std::string> args, desktop::Options& out, std::string& problem) {
    args.insert(args.begin(), "hosehall");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return desktop::parseOptions(static_cast<int>(argv.size()), argv.data(), out, problem);
}

TEST(DesktopOptionsTest, ShotTimeMustBeARealNumberOfSecondsItCanCount) {
    struct Case {
        const char* seconds;
        bool ok;
    } cases[] = {{"2.5", true}, {"0", true}, {"-1", false}, {"nan", false}, {"inf", false},
                 {"1e300", false}, {"", false}, {"3s", false}};
    for (const Case& c : cases) {
        desktop::Options out;
        std::string problem;
        EXPECT_EQ(parse({"--shot", c.seconds, "title.png"}, out, problem), c.ok) << c.seconds;
        if (!c.ok) {
            EXPECT_FALSE(problem.empty()) << c.seconds;
        }
    }
}

}  // namespace
