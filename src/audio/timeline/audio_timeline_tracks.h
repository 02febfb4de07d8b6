#pragma once

#include "audio/audio_manager_sound.h"
#include "audio/engine/car_audio_controller.h"
#include "audio/track/spline_behaviour.h"
#include "engine/animation/timeline.h"

/// A timeline track of sound: clips that play an event, that take over a race car's engine sound, or that send a
/// named value, each while the playhead is inside it.
namespace Nimbra {

/// The runtime part of one clip.
class AudioManagerPlayableBehaviour {
public:
    virtual ~AudioManagerPlayableBehaviour() = default;
    /// With the timeline's time.
    virtual void Update(float time) = 0;
    /// The whole timeline stopped.
    virtual void OnGraphStop() = 0;

    TimelineClip OwningClip;
};

/// A clip of the track. `TrackTargetObject` is the track's bound object, where the track has one.
class AudioManagerPlayable : public Asset {
public:
    void Bind(Fields& fields) override;
    virtual std::unique_ptr<AudioManagerPlayableBehaviour> CreatePlayable(Ref<SceneObject> trackTargetObject) const = 0;

    TimelineClip OwningClip;
};

/// How a sound clip ends its event.
NAMED_ENUM(StopType, AllowFadeout, Immediate, None);

class AudioManagerSoundPlayableBehavior : public AudioManagerPlayableBehaviour {
public:
    void Update(float time) override;
    void OnGraphStop() override;

    std::string FmodEvent;
    Nimbra::StopType StopType = Nimbra::StopType::AllowFadeout;
    Ref<SceneObject> TrackTargetObject;
    bool isPlayheadInside = false;
    std::shared_ptr<AudioManagerSound> audioManagerSound;

private:
    void Enter();
    void PlayEvent();
    void StopEvent(Nimbra::StopType mode);
    Vec3 TargetPosition() const;
};

class AudioManagerSoundPlayable : public AudioManagerPlayable {
public:
    void Bind(Fields& fields) override;
    std::unique_ptr<AudioManagerPlayableBehaviour> CreatePlayable(Ref<SceneObject> trackTargetObject) const override;

    float EventLength = 0;
    std::string FmodEvent;
    Nimbra::StopType StopType = Nimbra::StopType::AllowFadeout;
};

/// Drives the engine sound of a race car with the clip's values while the playhead is inside it; the car's physics
/// goes on moving the car.
class AudioManagerCarAudioPlayableBehavior : public AudioManagerPlayableBehaviour {
public:
    void Bind(Fields& fields);
    void Update(float time) override;
    void OnGraphStop() override;

    bool IsPlayerCar = true;
    /// What the engine sound follows inside the clip; the position stays the car's own on the track.
    CarAudioController::Inputs Values;
    bool isPlayheadInside = false;
    bool didOverrideCarAudio = false;

private:
    bool StartOverride();
    void StopOverride();
};

class AudioManagerCarAudioPlayable : public AudioManagerPlayable {
public:
    void Bind(Fields& fields) override;
    std::unique_ptr<AudioManagerPlayableBehaviour> CreatePlayable(Ref<SceneObject> trackTargetObject) const override;

    AudioManagerCarAudioPlayableBehavior Template;
};

/// Sends a named value every frame while the playhead is inside the clip.
class AudioManagerFmodParameterPlayableBehavior : public AudioManagerPlayableBehaviour {
public:
    void Bind(Fields& fields);
    void Update(float time) override;
    void OnGraphStop() override { isPlayheadInside = false; }

    std::string ParameterName;
    /// Over the clip's own time; unset gives `Value` throughout.
    std::optional<Curve> ValueOverClip;
    float Value = 0;
    ParameterDestinations Destinations;
    std::optional<ParameterKey> NameHash;
    bool isPlayheadInside = false;
};

class AudioManagerFmodParameterPlayable : public AudioManagerPlayable {
public:
    void Bind(Fields& fields) override;
    std::unique_ptr<AudioManagerPlayableBehaviour> CreatePlayable(Ref<SceneObject> trackTargetObject) const override;

    AudioManagerFmodParameterPlayableBehavior Template;
};

/// Authored as `{ "type": "AudioManagerSoundTrack", "name": "...", "clips": [{ "type": "AudioManagerSoundPlayable",
/// "start": 0, "duration": 2, "FmodEvent": "event:/Race/Jump" }] }`.
class AudioManagerSoundTrack : public TimelineTrack {
public:
    void Bind(Fields& fields) override;
    std::unique_ptr<TrackPlayer> Build(Ref<SceneObject> bound) const override;

    std::vector<std::shared_ptr<AudioManagerPlayable>> clips;
};

/// Advances every clip of its track once a timeline frame, in clip order.
class AudioManagerSoundMixerBehaviour : public TrackPlayer {
public:
    void Evaluate(float time) override;
    void Stop() override;

    std::vector<std::unique_ptr<AudioManagerPlayableBehaviour>> inputs;
};

} // namespace Nimbra
