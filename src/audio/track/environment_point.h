#pragma once

#include "audio/common_parameters.h"
#include "audio/track/spline_behaviour.h"

namespace Nimbra {

/// What the track's surroundings sound like at one place: tunnel and side reflections.
class AudioManagerSplineAudioFxUpdateBehaviour : public AudioManagerSplineBehaviour {
public:
    struct Environment {
        float IsInTunnel = 0;
        float LeftReflectionLevel = AudioManagerCommonFmodParameters::SilentReflection;
        float LeftDistance = AudioManagerCommonFmodParameters::DefaultSideDistance;
        float RightReflectionLevel = AudioManagerCommonFmodParameters::SilentReflection;
        float RightDistance = AudioManagerCommonFmodParameters::DefaultSideDistance;
    };

    /// Writes the environment at the car into the table, blending between the points (in rising order, all within
    /// the bounds) and towards open air at either bound.
    static void UpdateEnvironment(std::span<const Ref<AudioManagerSplineBehaviour>> points, float start, float end,
                                  float playerCarDistance, AudioManagerCommonFmodParameters& table);

    AudioManagerSplineAudioFxUpdateBehaviour() : AudioManagerSplineBehaviour(Type::AudioFxUpdate) {}

    void Bind(Fields& fields) override;
    void ProcessDistances(float) override {}

    Environment environment;
};

} // namespace Nimbra
