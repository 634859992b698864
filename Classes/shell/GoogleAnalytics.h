#pragma once

#include <string>

// Hooks for a host that gathers statistics. The game itself gathers none.
class GoogleAnalytics {
public:
    static void setTrackUncaughtExceptions(bool) {}
    static void setDispatchInterval(int) {}
    static void setTrackerWithTrackingId(const std::string&) {}
    static void setCustomDimension(int, const std::string&) {}
    static void sendScreen(const std::string&) {}
    static void sendEvent(const std::string&, const std::string&, const std::string&, long) {}
};
