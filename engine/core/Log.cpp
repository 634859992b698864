#include "engine/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace engine {

static LogSink currentSink = [](Severity severity, const std::string& line) {
    static const bool tracing = std::getenv("LARKSPELL_TRACE");
    if (severity == Severity::problem || tracing) std::fprintf(stderr, "larkspell: %s\n", line.c_str());
};

LogSink setLogSink(LogSink sink) { return std::exchange(currentSink, std::move(sink)); }

// The bytes that may begin a UTF-8 sequence, and what the second may be: neither overlong forms, nor the halves of
// UTF-16 pairs, nor beyond U+10FFFF.
struct Lead {
    uint8_t first, last;
    size_t length;
    uint8_t secondLow = 0x80, secondHigh = 0xbf;
};
constexpr Lead leads[] = {{0x00, 0x7f, 1},
                          {0xc2, 0xdf, 2},
                          {0xe0, 0xe0, 3, 0xa0},
                          {0xe1, 0xec, 3},
                          {0xed, 0xed, 3, 0x80, 0x9f},
                          {0xee, 0xef, 3},
                          {0xf0, 0xf0, 4, 0x90},
                          {0xf1, 0xf3, 4},
                          {0xf4, 0xf4, 4, 0x80, 0x8f}};

// How many bytes the UTF-8 sequence at the start of the text has, or 0 if it is none.
static size_t sequenceLength(std::string_view text) {
    const auto lead = std::ranges::find_if(
        leads, [&](const Lead& lead) { return uint8_t(text[0]) >= lead.first && uint8_t(text[0]) <= lead.last; });
    if (lead == std::end(leads) || text.size() < lead->length) return 0;
    for (size_t i = 1; i < lead->length; ++i) {
        const uint8_t byte = text[i], low = i == 1 ? lead->secondLow : 0x80, high = i == 1 ? lead->secondHigh : 0xbf;
        if (byte < low || byte > high) return 0;
    }
    return lead->length;
}

// A file's name or contents can bring any bytes into a line; those that are not UTF-8 are written as \xNN.
static std::string readable(std::string_view line) {
    std::string text;
    text.reserve(line.size());
    while (!line.empty()) {
        const size_t length = sequenceLength(line);
        if (length) text.append(line.substr(0, length));
        else text += format("\\x{:02x}", uint8_t(line.front()));
        line.remove_prefix(std::max<size_t>(length, 1));
    }
    return text;
}

void logLine(Severity severity, const std::string& line) {
    const bool plain = std::ranges::all_of(line, [](char c) { return uint8_t(c) < 0x80; });
    currentSink(severity, plain ? line : readable(line));
}

bool check(bool holds, const std::string& complaint) {
    if (!holds) logLine(Severity::problem, complaint);
    return holds;
}

}  // namespace engine
