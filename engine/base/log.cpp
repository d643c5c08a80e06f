/*
 * Formats each line into a bounded buffer and hands it to a single replaceable sink. The ordinary
 * and debug calls return before formatting when the log is quiet; warnings skip that test and so
 * get through either way.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {
// Counts the closing zero byte, so a line holds at most 4095 characters.
constexpr size_t kMaxLine = 4096;

LogSink& sink() {
    // Built on first use, so code that logs while statics are still being set up finds a sink.
    static LogSink s = [](const std::string& tag, const std::string& line) {
        if (tag.empty())
            std::fprintf(stderr, "%s\n", line.c_str());
        else
            std::fprintf(stderr, "[%s] %s\n", tag.c_str(), line.c_str());
    };
    return s;
}

// Read on the sound library's thread too (its errors are logged).
std::atomic<bool> verbose{true};

std::string vformat(const char* fmt, va_list args) {
    char buf[kMaxLine];
    int n = std::vsnprintf(buf, sizeof buf, fmt, args);
    if (n < 0) return {};
    // vsnprintf returns the length the whole text needed, not what it wrote: for 5000 the result
    // is cut to 4095.
    return std::string(buf, std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
}

void send(const char* tag, const char* fmt, va_list args) {
    std::string line = vformat(fmt, args);
    // An empty sink drops the line; calling an empty std::function would throw.
    if (sink()) sink()(tag, line);
}
}  // namespace

void log(const char* fmt, ...) {
    if (!verbose) return;
    va_list args;
    va_start(args, fmt);
    send("", fmt, args);
    va_end(args);
}

void logDebug(const char* tag, const char* fmt, ...) {
    if (!verbose) return;
    va_list args;
    va_start(args, fmt);
    send(tag ? tag : "", fmt, args);
    va_end(args);
}

void warn(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    send("", fmt, args);
    va_end(args);
}

void setLogVerbose(bool on) { verbose = on; }

bool logIsVerbose() { return verbose; }

void setLogSink(LogSink s) { sink() = std::move(s); }

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out = vformat(fmt, args);
    va_end(args);
    return out;
}

}  // namespace engine
