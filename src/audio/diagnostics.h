/*
 * Holds three running records, each with its latest value, extremes and elapsed time, which are
 * updated, logged and reset together.
 */
#pragma once

#include <array>
#include <string>

namespace Nimbra {

/// Running minima and maxima of the sound system's load, for tuning.
class AudioManagerDiagnostics {
public:
    struct DiagnosticsValue {
        void Update(float deltaTime, float value);
        void UpdateTimeOnly(float deltaTime) { elapsedTime += deltaTime; }
        void Reset();
        std::string Report() const;

        std::string title;
        float currentValue = 0;
        float minValue = 0;
        float minValueTime = 0;
        float maxValue = 0;
        float maxValueTime = 0;
        float elapsedTime = 0;
        // False until the first reading after construction or a reset, which then sets both
        // extremes.
        bool didUpdate = false;
    };

    void Update(float deltaTime);
    void DumpAllToLog(const std::string& header) const;
    void ResetAll();

private:
    // `Update` unpacks this array by position, so keep order and count in step with it.
    std::array<DiagnosticsValue, 3> diagnosticsValues{
        {{"FMOD Memory usage"}, {"FMOD Real Voice Count"}, {"FMOD Total Voice Count"}}};
};

} // namespace Nimbra
