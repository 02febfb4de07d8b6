/*
 * Samples the sound system's memory use and voice counts on each update and keeps the lowest and
 * highest reading of each, with the recording time. Without a sound system only the time advances.
 * The log dump leaves the recording untouched; `ResetAll` starts it anew.
 */
#include "audio/diagnostics.h"

#include "engine/sound/sound_system.h"
#include "game.h"

namespace Nimbra {
namespace {

// The decimal point is always printed for a finite value, so stripping zeros stops there and whole
// numbers keep theirs: 100 becomes "100." and 0.5 stays "0.5".
std::string FixedPoint(float value) {
    std::string text = fmt::format("{:.99f}", value);
    return text.erase(text.find_last_not_of('0') + 1);
}

} // namespace

void AudioManagerDiagnostics::DiagnosticsValue::Update(float deltaTime, float value) {
    currentValue = value;
    elapsedTime += deltaTime;
    // The first reading seeds both extremes. Otherwise a first reading of 50 would leave the
    // minimum at its initial 0.
    if (!std::exchange(didUpdate, true))
        minValue = maxValue = value;
    if (value < minValue) {
        minValue = value;
        minValueTime = elapsedTime;
    }
    if (value > maxValue) {
        maxValue = value;
        maxValueTime = elapsedTime;
    }
}

void AudioManagerDiagnostics::DiagnosticsValue::Reset() {
    currentValue = minValue = maxValue = elapsedTime = 0;
    didUpdate = false;
}

std::string AudioManagerDiagnostics::DiagnosticsValue::Report() const {
    return fmt::format("\t{}\n\t\tRecorded for {}s\n\t\tMinValue {} at {}s\n\t\tMaxValue {} at {}s", title, elapsedTime,
                       FixedPoint(minValue), minValueTime, FixedPoint(maxValue), maxValueTime);
}

void AudioManagerDiagnostics::Update(float deltaTime) {
    const SoundSystem* system = FindService<SoundSystem>();
    if (!system) {
        for (DiagnosticsValue& value : diagnosticsValues)
            value.UpdateTimeOnly(deltaTime);
        return;
    }

    const SoundSystem::Statistics statistics = system->GetStatistics();
    // The names bind by position, so their order must match the initialiser of
    // `diagnosticsValues`.
    auto& [fmodMemory, fmodRealVoices, fmodTotalVoices] = diagnosticsValues;
    fmodMemory.Update(deltaTime, static_cast<float>(statistics.allocatedBytes));
    fmodRealVoices.Update(deltaTime, static_cast<float>(statistics.audibleVoices));
    fmodTotalVoices.Update(deltaTime, static_cast<float>(statistics.totalVoices));
}

void AudioManagerDiagnostics::DumpAllToLog(const std::string& header) const {
    std::string report = header;
    for (const DiagnosticsValue& value : diagnosticsValues)
        report += "\n" + value.Report();
    // The report is passed as an argument, so braces in the header are not read as format fields.
    Log::Info("{}", report);
}

void AudioManagerDiagnostics::ResetAll() {
    for (DiagnosticsValue& value : diagnosticsValues)
        value.Reset();
}

} // namespace Nimbra
