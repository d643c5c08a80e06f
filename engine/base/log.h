#pragma once
// The engine log: printf-style lines, bounded, handed to one sink.
#include <functional>
#include <string>

namespace engine {

// Formats into a bounded buffer; an over-long line is cut, never overrun.
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// A debug-priority line under a tag, as the platform log has them.
void logDebug(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// A line the person playing should act on ("no sound device: playing
// silently"). It reaches the sink as any log line does, quiet or not.
void warn(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Verbose (the default), every line reaches the sink; quiet, only warnings
// do. The desktop program is quiet unless asked, so a player sees what to act
// on and a developer can still ask for the game's log.
void setLogVerbose(bool verbose);
bool logIsVerbose();

// Where log lines go. tag is empty for engine log lines. The default sink
// writes to standard error.
using LogSink = std::function<void(const std::string& tag, const std::string& line)>;
void setLogSink(LogSink sink);

// snprintf into a std::string, bounded: the formatting helper the game uses
// for "%d" paths.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
