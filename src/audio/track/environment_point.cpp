/*
 * Turns the markers around the player's car into tunnel and reflection parameters. `Bind` fills
 * the environment that a point contributes. `UpdateEnvironment` then walks the points once,
 * keeping the last one reached and the first one ahead, and writes a mix of the two into the
 * table.
 */
#include "audio/track/environment_point.h"

namespace Nimbra {

REGISTER_COMPONENT(AudioManagerSplineAudioFxUpdateBehaviour);

void AudioManagerSplineAudioFxUpdateBehaviour::Bind(Fields& fields) {
    AudioManagerSplineBehaviour::Bind(fields);
    fields.Optional("IsInTunnel", environment.IsInTunnel);
    fields.Optional("LeftReflectionLevel", environment.LeftReflectionLevel);
    fields.Optional("LeftDistance", environment.LeftDistance);
    fields.Optional("RightReflectionLevel", environment.RightReflectionLevel);
    fields.Optional("RightDistance", environment.RightDistance);
}

void AudioManagerSplineAudioFxUpdateBehaviour::UpdateEnvironment(
    std::span<const Ref<AudioManagerSplineBehaviour>> points, float start, float end, float playerCarDistance,
    AudioManagerCommonFmodParameters& table) {
    Environment behind;
    Environment ahead;
    for (const Ref<AudioManagerSplineBehaviour>& point : points) {
        const Environment& there = point.As<AudioManagerSplineAudioFxUpdateBehaviour>()->environment;
        // A point exactly at the car counts as reached, so its own values apply there with `t` at
        // 0.
        if (point->DistanceAlongSpline > playerCarDistance) {
            ahead = there;
            end = point->DistanceAlongSpline;
            break;
        }
        behind = there;
        start = point->DistanceAlongSpline;
    }

    using Table = AudioManagerCommonFmodParameters;
    // With points at 100 and 200 and the car at 150, `t` is 0.5, so tunnel values 0 and 1 give
    // 0.5. Before the first point, `behind` and `start` are still the default environment and the
    // caller's bound; after the last, the same goes for `ahead` and `end`.
    const float t = Math::InverseLerp(start, end, playerCarDistance);
    table.UpdateParameterValue(Table::TunnelParameterHash, Math::Lerp(behind.IsInTunnel, ahead.IsInTunnel, t));
    table.UpdateParameterValue(Table::LeftReflectionLevelParameterHash,
                               Math::Lerp(behind.LeftReflectionLevel, ahead.LeftReflectionLevel, t));
    table.UpdateParameterValue(Table::RightReflectionLevelParameterHash,
                               Math::Lerp(behind.RightReflectionLevel, ahead.RightReflectionLevel, t));
    // The side distances are not blended: they hold the last reached point's value and step at the
    // next one.
    table.UpdateParameterValue(Table::LeftDistanceParameterHash, behind.LeftDistance);
    table.UpdateParameterValue(Table::RightDistanceParameterHash, behind.RightDistance);
}

} // namespace Nimbra
