#pragma once

#include "audio/parameter_key.h"
#include "engine/core/ordered_map.h"

#include <span>

namespace Nimbra {

class AudioManagerSound;

/// The parameters that every sound receives, through which the state of the race reaches engines, music and ambience.
class AudioManagerCommonFmodParameters {
public:
    struct AudioManagerCommonFmodParameter {
        void Reset() { Value = DefaultValue; }

        float DefaultValue = 0;
        float Value = 0;
    };

    static constexpr ParameterKey TunnelParameterHash{"Tunnel"};
    static constexpr ParameterKey LeftReflectionLevelParameterHash{"LeftReflectionLevel"};
    static constexpr ParameterKey LeftDistanceParameterHash{"LeftDistance"};
    static constexpr ParameterKey RightReflectionLevelParameterHash{"RightReflectionLevel"};
    static constexpr ParameterKey RightDistanceParameterHash{"RightDistance"};
    static constexpr float SilentReflection = -80;
    static constexpr float DefaultSideDistance = 20;

    /// The names of the entries that the player's or the opponent's engine audio owns.
    static std::span<const std::string_view> CarParameterNames(bool isPlayerCar);

    AudioManagerCommonFmodParameters();

    void AddParameter(ParameterKey key, float defaultValue, float value);
    /// Keys that are not in the table are ignored.
    void UpdateParameterValue(ParameterKey key, float value);
    void ResetParameter(ParameterKey key);
    void ResetAllParameters();
    void SetAllParameters(AudioManagerSound& sound) const;
    /// Throws for a key that is not in the table.
    float ValueOf(ParameterKey key) const { return commonFmodParameters.at(key).Value; }

private:
    Engine::OrderedMap<ParameterKey, AudioManagerCommonFmodParameter> commonFmodParameters;
};

} // namespace Nimbra
