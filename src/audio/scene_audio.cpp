/*
 * Holds the components that give scene objects their sounds: the listener, emitters, animation
 * triggers, collisions, animation events and celebrations. The listener component publishes its
 * object through the audio manager, and emitters measure their distance to it. Emitters and
 * collision sounds create their event lazily and try again while banks are loading. The others
 * make their sound at the start, when armed or when triggered.
 */
#include "audio/scene_audio.h"

#include "audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/sound/sound_system.h"

namespace Nimbra {
namespace {

using Category = AudioManagerSound::Category;

void ReleaseIfMade(const std::shared_ptr<AudioManagerSound>& sound) {
    if (sound)
        sound->Release();
}

/// Makes its object the place that the game is heard from.
class AudioManagerListenerBehaviour : public Component {
public:
    // Written every frame, so with several active listeners the last one updated holds the place.
    void OnUpdate() override {
        if (const Ref<AudioManager> manager = AudioManager::instance())
            manager->ListenerLocation = GetObject();
    }
};

/// A sound that plays for as long as the listener is within its reach.
class AudioManagerObjectEmitterBehaviour : public Component {
public:
    void Bind(Fields& fields) override {
        fields.Optional("FmodEvent", FmodEvent);
        fields.Optional("OverrideAttenuation", OverrideAttenuation);
        fields.Optional("OverrideMinDistance", OverrideMinDistance);
        fields.Optional("OverrideMaxDistance", OverrideMaxDistance);
    }

    void OnUpdate() override {
        // Until the instance exists, each frame tries again.
        if (FmodEvent.empty() || !EnsureInstance())
            return;
        const Vec3 position = GetObject().Position();
        const Ref<SceneObject> listener = AudioManager::instance()->ListenerLocation;
        // A sound that is not 3D is in reach everywhere, while a 3D one without a listener is out
        // of reach. With a maximum distance of 30, the emitter plays at 30 and stops at 31.
        const bool inReach = !audioManagerSound->Is3D() || (listener && glm::distance(position, listener->Position()) <=
                                                                            audioManagerSound->MaxDist());

        // Updated each frame, so the sound follows a moving object.
        audioManagerSound->Location = position;
        if (!inReach)
            audioManagerSound->Stop();
        else if (!audioManagerSound->IsPlaying())
            audioManagerSound->Play(position);
    }

    void OnDestroy() override { AudioManagerSound::StopLoopSound(audioManagerSound); }

private:
    /// The event's bank may still be loading when the scene starts.
    bool EnsureInstance() {
        if (audioManagerSound->HasValidInstance())
            return true;
        if (const Ref<AudioManager> manager = AudioManager::instance(); !manager || manager->IsLoadingSoundbanks())
            return false;
        // The override belongs to the instance just created, so it is applied again whenever a new
        // one has to be made.
        if (audioManagerSound->Create(FmodEvent, Category::Gameplay).Is3D() && OverrideAttenuation)
            audioManagerSound->OverrideMinMaxDistance(OverrideMinDistance, OverrideMaxDistance);
        return audioManagerSound->HasValidInstance();
    }

    std::string FmodEvent;
    bool OverrideAttenuation = false;
    float OverrideMinDistance = 0;
    float OverrideMaxDistance = 0;
    // Exists from construction, without an event, so the update can ask it for its instance
    // without a null check.
    std::shared_ptr<AudioManagerSound> audioManagerSound = std::make_shared<AudioManagerSound>();
};

/// Sounds at percentages of an animation's cycle, each once a cycle.
class AnimationAudioTriggers : public Component {
public:
    void Bind(Fields& fields) override {
        fields.Optional("_animator", _animator);
        fields.Optional("_layerIndex", _layerIndex);
        fields.Optional("_triggers", _triggers);
    }

    void OnStart() override {
        for (AnimationAudioTrigger& trigger : _triggers)
            trigger._audio = AudioManagerSound::Make(trigger._audioEvent, Category::Gameplay);
    }

    void OnUpdate() override {
        if (!_animator)
            return;
        // Only the fraction of the normalised time counts: 2.6 is the third cycle at 60 percent.
        const AnimationAudioTrigger* trigger =
            LastPassed(Math::Repeat(_animator->CurrentState(_layerIndex).normalisedTime, 1) * 100);
        // The new trigger is stored even when it is null. That happens early in a cycle, before
        // the first percentage, and it lets the same trigger sound again in the next cycle. While
        // the trigger stays the same, nothing is replayed.
        if (std::exchange(_activeTrigger, trigger) == trigger || !trigger)
            return;
        trigger->_audio->SetParameterValue(ParameterKey(trigger->_parameterName), trigger->_parameterValue);
        trigger->_audio->Play(GetObject().Position());
    }

    void OnDestroy() override {
        for (const AnimationAudioTrigger& trigger : _triggers)
            ReleaseIfMade(trigger._audio);
    }

private:
    struct AnimationAudioTrigger {
        void Bind(Fields& fields) {
            fields.Optional("_audioEvent", _audioEvent);
            fields.Optional("_parameterName", _parameterName);
            fields.Optional("_parameterValue", _parameterValue);
            fields.Optional("_percent", _percent);
        }

        std::string _audioEvent;
        std::string _parameterName;
        float _parameterValue = 0;
        // The default lies below 0, so a trigger without a percentage is never picked.
        float _percent = -1;
        std::shared_ptr<AudioManagerSound> _audio;
    };

    // Finds the trigger with the highest percentage that is above 0 and below the given one,
    // whatever the order of the list. With triggers at 50 and 20, 60 gives the one at 50, 30 the
    // one at 20, and 10 gives null. Of two equal percentages the first listed wins.
    const AnimationAudioTrigger* LastPassed(float percent) const {
        const AnimationAudioTrigger* last = nullptr;
        for (const AnimationAudioTrigger& trigger : _triggers) {
            if (trigger._percent > (last ? last->_percent : 0) && trigger._percent < percent)
                last = &trigger;
        }
        return last;
    }

    Ref<Animator> _animator;
    int _layerIndex = 0;
    std::vector<AnimationAudioTrigger> _triggers;
    // Points into _triggers, so that list must not grow or be reordered once updates have begun.
    const AnimationAudioTrigger* _activeTrigger = nullptr;
};

} // namespace

REGISTER_COMPONENT(AnimationAudioTriggers);
REGISTER_COMPONENT(AudioManagerAnimationEvent);
REGISTER_COMPONENT(AudioManagerCollisionAudioBehaviour);
REGISTER_COMPONENT(AudioManagerListenerBehaviour);
REGISTER_COMPONENT(AudioManagerObjectEmitterBehaviour);
REGISTER_COMPONENT(CelebrationAudio);
REGISTER_COMPONENT(CelebrationAudioManager);

// The emitter type is local to this source file, so other code switches emitters through this
// function.
void SetObjectEmittersEnabled(SceneObject& root, bool enabled) {
    for (const Ref<AudioManagerObjectEmitterBehaviour>& emitter :
         root.GetComponentsInChildren<AudioManagerObjectEmitterBehaviour>(true))
        emitter->SetEnabled(enabled);
}

void AudioManagerCollisionAudioBehaviour::Bind(Fields& fields) {
    fields.Optional("FmodEvent", FmodEvent);
    fields.Optional("_minSqrMagnitudeToTrigger", _minSqrMagnitudeToTrigger);
}

void AudioManagerCollisionAudioBehaviour::OnStart() {
    // An early attempt, so that the first knock need not wait for the sound to be made. A failure
    // here is made good by a later collision.
    EnsureSound();
}
void AudioManagerCollisionAudioBehaviour::OnDestroy() {
    ReleaseIfMade(_audioSound);
}

void AudioManagerCollisionAudioBehaviour::OnCollisionEnter(const Collision& collision) {
    // The speed is compared squared, which saves a root: the default 10 is a speed of about 3.16.
    // A relative velocity of (3, 1, 0) gives exactly 10 and stays silent, while (3, 2, 0) gives 13
    // and sounds. EnsureSound comes last, so nothing is created for a knock that would not be
    // heard.
    if (!collision.collider || _timeSinceSoundPlayed <= MIN_TIME_BETWEEN_PLAYS ||
        glm::dot(collision.relativeVelocity, collision.relativeVelocity) <= _minSqrMagnitudeToTrigger || !EnsureSound())
        return;
    // Reset only when a sound plays, so rejected knocks do not lengthen the wait.
    _timeSinceSoundPlayed = 0;
    _audioSound->Play(collision.collider->GetObject().Position());
}

bool AudioManagerCollisionAudioBehaviour::EnsureSound() {
    // A sound whose instance is no longer valid falls through and is created again in the same
    // object.
    if (_audioSound && _audioSound->HasValidInstance())
        return true;
    // The scene may start, and its objects collide, while its context's banks are still being read: those knocks are
    // not heard.
    const Ref<AudioManager> manager = AudioManager::instance();
    if (FmodEvent.empty() || !manager || manager->IsLoadingSoundbanks())
        return false;
    if (!_audioSound)
        _audioSound = std::make_shared<AudioManagerSound>();
    return _audioSound->Create(FmodEvent, Category::Gameplay).HasValidInstance();
}

void AudioManagerAnimationEvent::Bind(Fields& fields) {
    fields.Optional("Identifier", Identifier);
    fields.Optional("FmodEvent", FmodEvent);
    fields.Optional("AttachToObject", AttachToObject);
    fields.Optional("_shouldTrack", _shouldTrack);
}

void AudioManagerAnimationEvent::OnMessage(std::string_view method, const std::string& argument) {
    if (method == "PlayAnimationSound")
        PlayAnimationSound(argument);
}

void AudioManagerAnimationEvent::PlayAnimationSound(const std::string& identifier) {
    // An empty Identifier matches nothing, not even an empty argument.
    if (Identifier.empty() || identifier != Identifier || FmodEvent.empty())
        return;
    // With neither a position nor tracking wanted, the sound system plays the event without a
    // managed sound.
    if (!AttachToObject && !_shouldTrack)
        return Service<SoundSystem>().PlayOneShot(FmodEvent);

    const auto sound = AudioManagerSound::Make(FmodEvent, Category::GameplayRaceFeedback);
    // Set before Play, so that it already holds when playback starts.
    sound->ShouldTrack = _shouldTrack;
    AttachToObject ? sound->Play(GetObject().Position()) : sound->Play();
    if (!_shouldTrack)
        sound->Release();
}

void CelebrationAudio::OnEnable() {
    // Being ready implies that the sound exists, because SetReady makes it in the same call.
    if (_ready)
        _audio->Play(GetObject().Position());
}

void CelebrationAudio::OnDestroy() {
    ReleaseIfMade(_audio);
}

void CelebrationAudio::InitAudio() {
    // Start, SetReady and the manager may all come here in any order, and the sound is made once.
    if (!_audio)
        _audio = AudioManagerSound::Make(_audioEvent, Category::Gameplay);
}

void CelebrationAudio::SetReady(bool ready) {
    // The assignment inside the condition is intended. Arming plays nothing by itself: the sound
    // is heard the next time the object is enabled. Disarming keeps the sound for later.
    if ((_ready = ready))
        InitAudio();
}

// Makes the sounds ahead of time without arming them.
void CelebrationAudioManager::InitAudio() const {
    for (const Ref<CelebrationAudio>& audio : GetObject().GetComponentsInChildren<CelebrationAudio>())
        audio->InitAudio();
}

void CelebrationAudioManager::SetReady(bool ready) const {
    for (const Ref<CelebrationAudio>& audio : GetObject().GetComponentsInChildren<CelebrationAudio>())
        audio->SetReady(ready);
}

} // namespace Nimbra
