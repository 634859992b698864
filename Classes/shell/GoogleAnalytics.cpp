#include "shell/GoogleAnalytics.h"

// A Java host finds these in the library by name.
extern "C" {
void Java_org_tarvik_lib_TarvikGoogleAnalytics_setTrackUncaughtExceptionsJni() {}
void Java_org_tarvik_lib_TarvikGoogleAnalytics_setDispatchIntervalJni() {}
void Java_org_tarvik_lib_TarvikGoogleAnalytics_setTrackerWithTrackingIdJni() {}
void Java_org_tarvik_lib_TarvikGoogleAnalytics_sendScreenJni() {}
void Java_org_tarvik_lib_TarvikGoogleAnalytics_sendEventJni() {}
void Java_org_tarvik_lib_TarvikGoogleAnalytics_setCustomDimensionJni() {}
}
