#include "engine/core/Log.h"

#include <cstdlib>
#include <utility>

namespace engine {

static LogSink currentSink = [](Severity severity, const std::string& line) {
    static const bool tracing = std::getenv("LARKSPELL_TRACE");
    if (severity == Severity::problem || tracing) std::fprintf(stderr, "larkspell: %s\n", line.c_str());
};

LogSink setLogSink(LogSink sink) { return std::exchange(currentSink, std::move(sink)); }

void logLine(Severity severity, const std::string& line) { currentSink(severity, line); }

bool check(bool holds, const std::string& complaint) {
    if (!holds) logLine(Severity::problem, complaint);
    return holds;
}

}  // namespace engine
