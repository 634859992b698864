#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace engine {

using fmt::format;

enum class Severity { trace, problem };

// Where lines go. At first: problems to the standard error, and traces too if LARKSPELL_TRACE is set.
using LogSink = std::function<void(Severity, const std::string&)>;
LogSink setLogSink(LogSink sink);

void logLine(Severity severity, const std::string& line);

// Something is wrong, and the game goes on.
template <class... Values> void logProblem(fmt::format_string<Values...> text, Values&&... values) {
    logLine(Severity::problem, format(text, std::forward<Values>(values)...));
}

// Of interest only to someone who is debugging.
template <class... Values> void trace(fmt::format_string<Values...> text, Values&&... values) {
    logLine(Severity::trace, format(text, std::forward<Values>(values)...));
}

// An assertion that logs instead of stopping. Gives back whether it held.
bool check(bool holds, const std::string& complaint);

}  // namespace engine
