// The window's command line: good options are taken, bad ones refused with a reason.
#include <gtest/gtest.h>

#include <sstream>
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

// --help is where a player learns the options: each is on the usage line
// (but --help itself), has a line of its own with its meaning, and is one the
// parser knows.
TEST(DesktopOptionsTest, HelpGivesEveryOptionOnTheUsageLineAndALineOfItsOwn) {
    std::istringstream help(desktop::kUsage);
    std::string usage;
    std::getline(help, usage);
    int options = 0;
    for (std::string line; std::getline(help, line);) {
        if (line.rfind("  --", 0) != 0) continue;
        ++options;
        const std::string option = line.substr(2, line.find(' ', 2) - 2);
        if (option != "--help") {
            EXPECT_NE(usage.find("[" + option), std::string::npos) << option;
        }
        EXPECT_NE(line.find("  ", 2 + option.size()), std::string::npos) << "no meaning: " << line;
        desktop::Options out;
        std::string problem;
        parse({option}, out, problem);
        EXPECT_EQ(problem.find("unknown option"), std::string::npos) << option;
    }
    EXPECT_GE(options, 8);
}

}  // namespace
