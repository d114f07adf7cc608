#pragma once
// Where saved-state code sends its analytics events. The service bridge
// installs itself here; until it does (and in tools and tests without one)
// the event name goes to the log at Info instead.
#include <string>

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void LogCustomEvent(const std::string& name) = 0;
};

// The caller keeps ownership and must detach (nullptr) before destroying it.
void SetAnalyticsSink(AnalyticsSink* sink);
AnalyticsSink* CurrentAnalyticsSink();
// To the sink, or to the log when none is set.
void SendAnalyticsEvent(const std::string& name);
