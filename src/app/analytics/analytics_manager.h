#pragma once

#include "game.h"

namespace Nimbra {

/// Runs the analytics session: hands the dispatcher's records to the collector each frame, and has them uploaded.
class AnalyticsManager : public Object {
public:
    class EventDispatch;

    static constexpr const char* databaseName = "qelvo_prod";
    static constexpr double uploadIntervalSeconds = 15;

    /// Once, before the first scene. Until then records stay in the queue.
    static void InitCollector(const std::string& endpoint, const std::string& writeKey);
    static void EnableLogging(bool enabled);

    /// "yyyy-MM-ddTHH:mm:ssZ".
    static std::string GetISODateTime(DateTime time);
    /// The local time, though it too ends in "Z".
    static std::string GetDeviceTime();

    /// Starts a session and returns its id.
    std::string Init();
    void Update();
    void Destroy();

    /// Null until `Init`.
    std::shared_ptr<EventDispatch> eventDispatch;

private:
    Routine UploadEventsRoutine();
};

/// The dispatcher of the running session, or null: `if (auto* analytics = Analytics()) analytics->Post...(...)`.
AnalyticsManager::EventDispatch* Analytics();

} // namespace Nimbra
