/*
 * Turns events of the app, the account and the onboarding into rows for the collector. Each method
 * gathers its own columns and gives them to Record, which stamps the session data and queues the
 * row, so nothing is sent from here directly. Two methods also leave state behind for later
 * records: the context event remembers where it led, and the FTUE event stores the stage that UX
 * transitions then carry. Column names are part of what the collector receives, so renaming one
 * changes the data and not just the code.
 */
#include "app/analytics/event_dispatch.h"
#include "app/analytics/tables.h"
#include "app/metastate/nimbra_meta_state_context.h"
#include "app/native/permissions.h"
#include "app/performance/memory_tracker.h"
#include "gamedata/inventory/player_inventory.h"

namespace Nimbra {
using Dispatch = AnalyticsManager::EventDispatch;

void Dispatch::PostSessionStartEvent(int qualityLevel, int nativeWidth, int nativeHeight) {
    // Held by reference and read only during this call; the values become text as the row is
    // built.
    const Platform::SystemInfo& system = Service<Platform::Device>().Info();
    Record(AnalyticsTables::SessionStartEvent, {{"reason", "AppLaunch"},
                                                {"devicemodel", system.deviceModel},
                                                {"cpuname", system.processorType},
                                                {"cpucorecount", system.processorCount},
                                                {"systemmemory", system.systemMemorySize},
                                                {"gpudevicename", system.graphicsDeviceName},
                                                {"gpuvendor", system.graphicsDeviceVendor},
                                                {"gpuvendorid", system.graphicsDeviceVendorID},
                                                {"gpudevicetype", system.graphicsDeviceType},
                                                {"gpudeviceversion", system.graphicsDeviceVersion},
                                                {"gpudeviceid", system.graphicsDeviceID},
                                                {"gpumemory", system.graphicsMemorySize},
                                                {"gpushaderlevel", system.graphicsShaderLevel},
                                                {"gpumaxtexturesize", system.maxTextureSize},
                                                {"nativeresolutionwidth", nativeWidth},
                                                {"nativeresolutionheight", nativeHeight},
                                                {"qualitysettingapplied", qualityLevel},
                                                {"qualityreason", ""},
                                                {"sandboxType", system.sandboxType}});
}

// The origin comes first in the parameters but the destination first in the columns. Both are
// plain strings, so a swapped call would still compile. The stage id is whatever LastFTUEStageID
// holds at this moment.
void Dispatch::PostUXTransitionEvent(const std::string& fromScreen, const std::string& toScreen,
                                     const std::string& intention, int timeFromMs, int visibleTransitionMs) {
    Record(AnalyticsTables::UXTransitionEvent, {{"stateto", toScreen},
                                                {"statefrom", fromScreen},
                                                {"method", intention},
                                                {"timefrom", timeFromMs},
                                                {"visibletransitiontime", visibleTransitionMs},
                                                {"ftuestageid", AnalyticsEvent::LastFTUEStageID()}});
}

// Links each transition to the one before it. The names of the origin come from the previous call
// and only the time spent comes from the previous context object. For example, a first call for
// "Home" with a null previous sends an empty confrom and timefrom 0; a second call for "Shop" with
// the old context sends confrom "Home" and that context's time.
void Dispatch::PostContextEvent(const NimbraMetaStateContext* previous, const std::string& nextName,
                                const NimbraMetaStateContext& next) {
    // Both are needed: the stored names say where the player came from, and the object says for
    // how long. If either is missing, the origin columns are empty and the time is 0.
    const bool hasOrigin = previous && _lastContextTransitionEvent;
    // A copy, because the stored names are replaced at the end of this method.
    const ContextNames from = hasOrigin ? *_lastContextTransitionEvent : ContextNames{};
    const ContextNames to{nextName, next.GetSecondaryIdentifier()};
    Record(AnalyticsTables::ContextTransitionEvent,
           {{"conto", to.name},
            {"contosecond", to.secondary},
            {"confrom", from.name},
            {"confromsecond", from.secondary},
            {"timefrom", hasOrigin ? static_cast<int>(previous->GetTimeSpentInContext()) : 0}});
    // Must come after Record, and must happen even without an origin, or the next transition would
    // name the wrong starting point.
    _lastContextTransitionEvent = to;
}

void Dispatch::PostMemoryUsageEvent(const std::string& description) {
    // One sample supplies all the figures, so they describe the same moment and can be compared
    // with each other.
    const Performance::MemoryProfilingData memory = Performance::MemoryTracker::GetMemoryData();
    Record(AnalyticsTables::MemoryUsageEvent, {{"description", description},
                                               {"totalMemoryReserved", memory.totalMemoryReserved},
                                               {"totalMemoryAllocated", memory.totalMemoryAllocated},
                                               {"totalMemoryUnused", memory.totalMemoryUnused},
                                               {"managedMemoryHeapSize", memory.managedMemoryHeapSize},
                                               {"managedMemoryUsedSize", memory.managedMemoryUsedSize}});
}

void Dispatch::PostFTUEStageEvent(const std::string& category, const std::string& stageId) {
    // Stored as well as sent, so that UX transitions posted from now on carry this stage until
    // another one replaces it.
    AnalyticsEvent::LastFTUEStageID() = stageId;
    // The balances are read from the inventory while the row is built, so a reward for the stage
    // shows up only if it was granted before this call.
    Record(AnalyticsTables::FTUEStageEvent, {{"ftuecategory", category},
                                             {"ftuestageid", stageId},
                                             {"scbalance", PlayerInventory::GetCurrencyOwned(Currencies::Soft)},
                                             {"hcbalance", PlayerInventory::GetCurrencyOwned(Currencies::Hard)}});
}

void Dispatch::PostPermissionsEvent(const WaitForPermission& request, const std::string& screenName) {
    // A single dialog of either kind is enough to post. With 0 device prompts and 1 rationale the
    // record goes out with numRequest "0"; with 0 and 0 it is dropped.
    if (request.DeviceShowCount <= 0 && request.RationaleCount <= 0)
        return;
    // The outcome is read now, so call this once the request has finished. The settings count is
    // reduced to a bool and travels as "true" or "false".
    Record(AnalyticsTables::PermissionEvent, {{"result", request.Succeeded() ? "Granted" : "Denied"},
                                              {"numRequest", request.DeviceShowCount},
                                              {"numRationale", request.RationaleCount},
                                              {"showSettings", request.ShowSettingsCount > 0},
                                              {"screenName", screenName},
                                              {"permission", EnumName(request.permission)}});
}

void Dispatch::PostAgeGateEvent(int age) {
    Record(AnalyticsTables::AgeGateEvent, {{"age", age}});
}

void Dispatch::PostWeblinkEvent(const std::string& link, const std::string& screenName) {
    Record(AnalyticsTables::WeblinkEvent, {{"weblinkid", link}, {"screenname", screenName}});
}

void Dispatch::PostButtonClickedEvent(const std::string& buttonName) {
    Record(AnalyticsTables::ButtonClickedEvent, {{"buttonname", buttonName}});
}

void Dispatch::PostReviewKitEvent(ReviewKitEvent::ResponseValue response, const std::string& eventId) {
    // ColumnValue takes no enum, so the number of the response is sent. Renumbering the
    // enumerators would change the meaning of the data.
    Record(AnalyticsTables::ReviewKitEvent, {{"response", static_cast<int>(response)}, {"eventid", eventId}});
}

// Both ids are sent explicitly, because the shared "vuid" column shows only the account that is
// signed in when the row is queued.
void Dispatch::PostVUIDChangeEvent(const std::string& oldId, const std::string& newId) {
    Record(AnalyticsTables::VUIDChangeEvent, {{"oldvuid", oldId}, {"newvuid", newId}});
}

// The race comes before the track in the parameters, while the columns list the track first. The
// time is a float and keeps its fraction: 1234.5 is sent as "1234.5".
void Dispatch::PostLoadingEvent(const std::string& location, float totalLoadTimeMs, const std::string& raceName,
                                const std::string& trackName) {
    Record(
        AnalyticsTables::LoadingEvent,
        {{"location", location}, {"trackname", trackName}, {"racename", raceName}, {"totalloadtime", totalLoadTimeMs}});
}

void Dispatch::PostVorlanLoginEvent() {
    Record(AnalyticsTables::VorlanLoginEvent, {{"vorlanuid", Random::NewGuid()}});
}

} // namespace Nimbra
