#pragma once

#include "audio/audio_manager_sound.h"

namespace Nimbra {

/// An audio marker at a distance along the race track. While a race runs, the audio manager tells it where the
/// player's car is.
class AudioManagerSplineBehaviour : public Component {
public:
    enum class Type { AudioFxUpdate, Sound, FmodParameter };

    void Bind(Fields& fields) override { fields.Required("DistanceAlongSpline", DistanceAlongSpline); }
    void OnAwake() override;
    void OnDestroy() override;

    virtual void GameplayRestart() { previousPlayerCarDistance = 0; }
    virtual void ProcessDistances(float playerCarDistance) = 0;

    float DistanceAlongSpline = 0;

protected:
    explicit AudioManagerSplineBehaviour(Type type) : _type(type) {}

    /// Whether the car has reached this point since the previous call.
    bool Crossed(float point, float playerCarDistance) const {
        return previousPlayerCarDistance < point && point <= playerCarDistance;
    }

    float previousPlayerCarDistance = 0;

private:
    Type _type;
};

/// Where a named value goes.
struct ParameterDestinations {
    void Bind(Fields& fields);

    bool SendToPlayerEngine = false;
    bool SendToOpponentEngine = false;
    bool SendToAudioOptions = false;
    bool SendToMusic = false;
};

} // namespace Nimbra
