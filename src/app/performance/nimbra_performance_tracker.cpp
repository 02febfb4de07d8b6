/*
 * Keeps one optional tracker for the whole app and forwards to it, so that calls before `Init` or
 * after `DeInit` do nothing. A race start begins a run and a race end stops it, after which
 * `TryGetSummary` can give its figures.
 */
#include "app/performance/nimbra_performance_tracker.h"

#include "app/performance/performance_tracker.h"
#include "carview/quality/nimbra_quality_settings.h"

namespace Nimbra {
namespace {

// Switch these on to profile a race.
constexpr bool RecordPerFrameData = false;
// While this is false, the end of a race writes no report; the summary can still be read.
constexpr bool OutputPerfFrameDataToFile = false;

std::optional<Performance::PerformanceTracker>& Tracker() {
    return Global<std::optional<Performance::PerformanceTracker>>();
}

} // namespace

void NimbraPerformanceTracker::Init(SceneObject& root) {
    // Replaces a tracker that is already there, and its figures go with it.
    Tracker().emplace(root);
}

void NimbraPerformanceTracker::DeInit() {
    Tracker().reset();
}

void NimbraPerformanceTracker::Update() {
    if (Tracker())
        Tracker()->Update();
}

bool NimbraPerformanceTracker::StartTracking(bool recordPerFrameData) {
    if (Tracker())
        Tracker()->StartTracking(recordPerFrameData);
    return Tracker().has_value();
}

bool NimbraPerformanceTracker::StopTracking(bool writeReport) {
    if (!Tracker())
        return false;
    Tracker()->StopTracking();
    if (writeReport)
        Tracker()->WritePerformanceDataToFile(NimbraQualitySettings::CreateSettingsString());
    return true;
}

void NimbraPerformanceTracker::OnRaceStart() {
    StartTracking(RecordPerFrameData);
}

void NimbraPerformanceTracker::OnRaceEnd() {
    StopTracking(OutputPerfFrameDataToFile);
}

std::optional<Performance::Summary> NimbraPerformanceTracker::TryGetSummary() {
    return Tracker() && !Tracker()->IsTracking() ? std::optional(Tracker()->GetSummary()) : std::nullopt;
}

} // namespace Nimbra
