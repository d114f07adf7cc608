/*
 * Keeps one global, non-owning sink pointer and forwards each named event to it, or logs the event
 * while the pointer is null.
 */
#include "foundation/save/AnalyticsSink.h"

#include "engine/core/Log.h"

namespace {
AnalyticsSink* g_sink = nullptr;
}  // namespace

void SetAnalyticsSink(AnalyticsSink* sink) { g_sink = sink; }

AnalyticsSink* CurrentAnalyticsSink() { return g_sink; }

void SendAnalyticsEvent(const std::string& name) {
    if (g_sink) {
        g_sink->LogCustomEvent(name);
        return;
    }
    eng::Log::Info("analytics event (no sink): " + name);
}
