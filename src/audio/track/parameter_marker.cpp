/*
 * Sends parameter values to the audio manager as the player's car moves past a marker. `Bind`
 * reads the parameters, hashes their names and sorts their ramp points. On each distance update
 * `ValueToSend` decides whether a parameter has a value for this step, and `ProcessDistances`
 * dispatches it to the parameter's destinations. The distance of the previous update is the state
 * that tells a crossing from a car that is already past.
 */
#include "audio/audio_manager.h"

namespace Nimbra {
namespace {

/// Sends named values to the engines, the music or the audio options as the car passes, at once or along a ramp.
class AudioManagerSplineFmodParameterBehaviour : public AudioManagerSplineBehaviour {
public:
    AudioManagerSplineFmodParameterBehaviour() : AudioManagerSplineBehaviour(Type::FmodParameter) {}

    void Bind(Fields& fields) override {
        AudioManagerSplineBehaviour::Bind(fields);
        fields.Required("Parameters", Parameters);
    }

    void ProcessDistances(float playerCarDistance) override {
        for (const Parameter& parameter : Parameters) {
            if (const std::optional<float> value = ValueToSend(parameter, playerCarDistance))
                AudioManager::instance()->DispatchCustomFmodParameter(parameter.NameHash, *value,
                                                                      parameter.destinations);
        }
        // Stored after the loop, because the parameters must all be tested against the same step
        // of the car.
        previousPlayerCarDistance = playerCarDistance;
    }

private:
    struct AdditionalParameterPoint {
        void Bind(Fields& fields) {
            fields.Required("DistanceOffset", DistanceOffset);
            fields.Required("Value", Value);
        }

        float DistanceOffset = 0;
        float Value = 0;
    };

    struct Parameter {
        void Bind(Fields& fields) {
            fields.Required("ParameterName", ParameterName);
            fields.Optional("Value", Value);
            fields.Optional("AdditionalParameterPoints", SortedAdditionalParameterPoints);
            destinations.Bind(fields);
            // The key is made from the name, so the name has to be read first.
            NameHash = ParameterKey(ParameterName);
            // `ValueToSend` relies on rising offsets. Points with equal offsets keep their
            // authored order, and the later one becomes the start of the next stretch.
            std::ranges::stable_sort(SortedAdditionalParameterPoints, {}, &AdditionalParameterPoint::DistanceOffset);
        }

        std::string ParameterName;
        ParameterKey NameHash;
        float Value = 0;
        ParameterDestinations destinations{.SendToPlayerEngine = true};
        std::vector<AdditionalParameterPoint> SortedAdditionalParameterPoints;
    };

    std::optional<float> ValueToSend(const Parameter& parameter, float playerCarDistance) const {
        const auto& points = parameter.SortedAdditionalParameterPoints;
        // The marker itself acts as a ramp point at offset 0 with the parameter's own value.
        // Without additional points it is also the last one, so that value is sent once, when the
        // car reaches the marker.
        AdditionalParameterPoint previous{0, parameter.Value};
        const AdditionalParameterPoint last = points.empty() ? previous : points.back();
        // Tested before the ramp so that a car which jumps over the end in one step still leaves
        // the final value behind.
        if (Crossed(DistanceAlongSpline + last.DistanceOffset, playerCarDistance))
            return last.Value;

        const float offset = playerCarDistance - DistanceAlongSpline;
        for (const AdditionalParameterPoint& point : points) {
            // With the marker at 100, value 0 and one point of value 1 at offset 50, a car at 120
            // has offset 20 and gets 0.4. Before the marker the offset is negative and the ramp
            // sends nothing.
            if (offset >= 0 && point.DistanceOffset > offset)
                return Math::Lerp(previous.Value, point.Value,
                                  Math::InverseLerp(previous.DistanceOffset, point.DistanceOffset, offset));
            previous = point;
        }
        // Outside the ramp there is nothing to send, so the destinations are not written again on
        // later updates.
        return std::nullopt;
    }

    std::vector<Parameter> Parameters;
};

REGISTER_COMPONENT(AudioManagerSplineFmodParameterBehaviour);

} // namespace
} // namespace Nimbra
