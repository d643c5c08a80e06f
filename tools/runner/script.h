#pragma once
// The runner's script: one command a line, parsed whole before anything runs.
#include <string>
#include <vector>

namespace runner {

struct Command {
    std::string name;               // "wait", "tap", "event", ...
    std::vector<double> numbers;    // numeric arguments
    std::vector<std::string> words; // text arguments (event, shot)
    int line = 0;
};

struct ParseResult {
    std::vector<Command> commands;
    std::string error;  // "file:line: message" for the first bad line; empty when good
};

ParseResult parseScript(const std::string& text, const std::string& fileName);
// What a script is called in messages: its path, "<stdin>" for "-".
std::string scriptName(const std::string& path);
// Reads the script file (or standard input for "-") and parses it. False,
// with `unreadable` saying why, when it cannot be read.
bool loadScript(const std::string& path, ParseResult& out, std::string& unreadable);

}  // namespace runner
