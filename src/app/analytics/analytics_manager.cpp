/*
 * Carries records from the session's queue to the collector and has them uploaded at a fixed
 * interval. Init creates the dispatcher and publishes it for Analytics(), Update empties its queue
 * into the collector, and a routine started by Init requests the uploads. Both wait for a flag
 * that InitCollector sets in global state.
 */
#include "app/analytics/analytics_manager.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/routine_runner.h"
#include "platform/analytics_collector.h"

namespace Nimbra {
namespace {

struct Shared {
    bool collectorInitialised = false;
    Ref<AnalyticsManager::EventDispatch> dispatch;
};

Platform::AnalyticsCollector& Collector() {
    return Service<Platform::AnalyticsCollector>();
}

} // namespace

AnalyticsManager::EventDispatch* Analytics() {
    return Global<Shared>().dispatch.Get();
}

void AnalyticsManager::InitCollector(const std::string& endpoint, const std::string& writeKey) {
    Collector().SetDefaultDatabase(databaseName);
    Collector().SetEndpoint(endpoint);
    Collector().SetWriteKey(writeKey);
    // Set last, because Update and the upload routine take it as the sign that the endpoint and
    // key are in place.
    Global<Shared>().collectorInitialised = true;
}

void AnalyticsManager::EnableLogging(bool enabled) {
    Collector().EnableLogging(enabled);
}

std::string AnalyticsManager::GetISODateTime(DateTime time) {
    return FormatDate(time, "yyyy-MM-ddTHH:mm:ssZ");
}

std::string AnalyticsManager::GetDeviceTime() {
    return GetISODateTime(Time::LocalNow());
}

std::string AnalyticsManager::Init() {
    Collector().StartGlobalSession();
    RoutineRunner::StartRoutine(UploadEventsRoutine());
    const std::string sessionId = Random::NewGuid();
    // Counting starts from 0, so the first record gets order "1".
    eventDispatch = std::make_shared<EventDispatch>(sessionId, 0);
    Global<Shared>().dispatch = eventDispatch;
    return sessionId;
}

void AnalyticsManager::Update() {
    if (!Global<Shared>().collectorInitialised || !eventDispatch)
        return;
    // The record is popped only after AddEvent returns, since the call reads its columns by
    // reference.
    for (auto& queue = eventDispatch->GetEventsQueue(); !queue.empty(); queue.pop_front())
        Collector().AddEvent(databaseName, queue.front().columns.at("eventname"), queue.front().columns);
}

void AnalyticsManager::Destroy() {
    Collector().EndGlobalSession();
}

Routine AnalyticsManager::UploadEventsRoutine() {
    const auto logError = [](const std::string& code, const std::string& detail) {
        Log::Warning("Analytics upload failed: {} {}", code, detail);
    };
    while (true) {
        // Checked on each pass, so a collector set up late is picked up within one interval.
        if (Global<Shared>().collectorInitialised)
            Collector().UploadEvents([] {}, logError);
        co_await Seconds{uploadIntervalSeconds};
    }
}

} // namespace Nimbra
