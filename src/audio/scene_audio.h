#pragma once

#include "audio/audio_manager_sound.h"
#include "engine/physics/physics.h"

namespace Nimbra {

/// Switches every looping sound emitter in the object and below it on or off.
void SetObjectEmittersEnabled(SceneObject& root, bool enabled);

/// The sound of a hard enough collision of its object's body, at most once a second, where the other side is.
class AudioManagerCollisionAudioBehaviour : public Component, public PhysicsListener {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override { _timeSinceSoundPlayed += Time::Delta(); }
    void OnDestroy() override;

    void OnCollisionEnter(const Collision& collision) override;

private:
    static constexpr float MIN_TIME_BETWEEN_PLAYS = 1;

    /// Makes the sound once its bank has been read; false while it cannot be made.
    bool EnsureSound();

    std::string FmodEvent;
    float _minSqrMagnitudeToTrigger = 10;
    std::shared_ptr<AudioManagerSound> _audioSound;
    float _timeSinceSoundPlayed = std::numeric_limits<float>::max();
};

/// A sound for the animation event "PlayAnimationSound" whose argument is this component's identifier.
class AudioManagerAnimationEvent : public Component {
public:
    void Bind(Fields& fields) override;
    void OnMessage(std::string_view method, const std::string& argument) override;

    void PlayAnimationSound(const std::string& identifier);

    std::string Identifier;
    std::string FmodEvent;

private:
    Ref<SceneObject> AttachToObject;
    bool _shouldTrack = false;
};

/// A sound that plays whenever its object is enabled, once it has been armed.
class CelebrationAudio : public Component {
public:
    void Bind(Fields& fields) override { fields.Optional("_audioEvent", _audioEvent); }
    void OnStart() override { InitAudio(); }
    void OnEnable() override;
    void OnDestroy() override;

    void InitAudio();
    void SetReady(bool ready);

private:
    std::string _audioEvent;
    std::shared_ptr<AudioManagerSound> _audio;
    bool _ready = false;
};

/// Prepares and arms the active celebration sounds below it.
class CelebrationAudioManager : public Component {
public:
    void InitAudio() const;
    void SetReady(bool ready) const;
};

} // namespace Nimbra
