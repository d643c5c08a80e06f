#include "engine/base/log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {
constexpr size_t kMaxLine = 4096;

LogSink& sink() {
    static LogSink s = [](const std::string& tag, const std::string& line) {
        if (tag.empty())
            std::fprintf(stderr, "%s\n", line.c_str());
        else
            std::fprintf(stderr, "[%s] %s\n", tag.c_str(), line.c_str());
    };
    return s;
}

std::string vformat(const char* fmt, va_list args) {
    char buf[kMaxLine];
    int n = std::vsnprintf(buf, sizeof buf, fmt, args);
    if (n < 0) return {};
    return std::string(buf, std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
}
}  // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = vformat(fmt, args);
    va_end(args);
    if (sink()) sink()("", line);
}

void logDebug(const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = vformat(fmt, args);
    va_end(args);
    if (sink()) sink()(tag ? tag : "", line);
}

void setLogSink(LogSink s) { sink() = std::move(s); }

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out = vformat(fmt, args);
    va_end(args);
    return out;
}

}  // namespace engine
