/*
 * Plays a sound placed beside the track, starting and stopping it by the distance of the player's
 * car. `ProcessDistances` first makes sure that the sound has an instance, then compares the car's
 * last step with a start and an end point around the marker. Those points depend on the sound's
 * minimum and maximum distances, which `EnsureInstance` reads once the instance exists. `Play` and
 * `Silence` act on the one shared sound object, and `didPlay` records that the sound has been
 * started.
 */
#include "audio/audio_manager.h"
#include "race/track/i_track.h"

namespace Nimbra {
namespace {

/// A sound beside the track that starts and stops as the player's car passes, once in each run of the race.
class AudioManagerSplineSoundBehaviour : public AudioManagerSplineBehaviour {
public:
    /// How far before its marker a sound starts, or after it ends. `DoNotStop` is for the end only.
    NESTED_NAMED_ENUM(TriggerLocation, AtMaximumDistance, AtMinimumDistance, AtCenter, DoNotStop);

    AudioManagerSplineSoundBehaviour() : AudioManagerSplineBehaviour(Type::Sound) {}

    void Bind(Fields& fields) override {
        AudioManagerSplineBehaviour::Bind(fields);
        fields.Optional("FmodEvent", FmodEvent);
        fields.Optional("StartAt", StartAt);
        fields.Optional("EndAt", EndAt);
        fields.Optional("LeftRightOffset", LeftRightOffset);
        fields.Optional("OverrideAttenuation", OverrideAttenuation);
        fields.Optional("OverrideMinDistance", OverrideMinDistance);
        fields.Optional("OverrideMaxDistance", OverrideMaxDistance);
        fields.Optional("Parameters", Parameters);
    }

    void OnDestroy() override {
        AudioManagerSplineBehaviour::OnDestroy();
        AudioManagerSound::StopLoopSound(audioManagerSound);
    }

    void GameplayRestart() override {
        // Clearing `didPlay` after this makes the next distance update look for a valid instance
        // again, since `Silence` released the old one.
        Silence();
        didPlay = false;
    }

    void ProcessDistances(float playerCarDistance) override {
        // Returning here leaves the previous distance untouched, so a start point passed while the
        // event cannot be created yet still counts as crossed on the first update that succeeds.
        // After the sound has played, no new instance is made.
        if (FmodEvent.empty() || (!didPlay && !EnsureInstance()))
            return;
        if (const Ref<Gameplay::ITrack> track = AudioManager::instance()->Track) {
            const bool wasPlaying = audioManagerSound->IsPlaying();
            // With the marker at 500 and a maximum distance of 80, `AtMaximumDistance` starts the
            // sound at 420.
            if (!wasPlaying && Crossed(DistanceAlongSpline - Reach(StartAt), playerCarDistance))
                Play(*track);
            // In the same example `AtMaximumDistance` as the end gives 580. The end is tested
            // after the start, so one long step over both leaves the sound silent. The second test
            // stops a sound whose end was passed during an update without a track, which still
            // moves the previous distance on.
            const float end = DistanceAlongSpline + Reach(EndAt);
            if (EndAt != TriggerLocation::DoNotStop &&
                (Crossed(end, playerCarDistance) || (wasPlaying && playerCarDistance >= end)))
                Silence();
        }
        previousPlayerCarDistance = playerCarDistance;
    }

private:
    struct AudioManagerSplineSoundParameter {
        void Bind(Fields& fields) {
            fields.Required("Name", Name);
            fields.Required("Value", Value);
        }

        std::string Name;
        float Value = 0;
    };

    /// The event's bank may still be loading when the scene starts.
    bool EnsureInstance() {
        if (audioManagerSound->HasValidInstance())
            return true;
        if (!audioManagerSound->Create(FmodEvent, AudioManagerSound::Category::Gameplay).HasValidInstance())
            return false;
        // The override has to come before the distances are read, because `Reach` must work with
        // the range that is really in force.
        if (OverrideAttenuation)
            audioManagerSound->OverrideMinMaxDistance(OverrideMinDistance, OverrideMaxDistance);
        minDist = audioManagerSound->MinDist();
        maxDist = audioManagerSound->MaxDist();
        return true;
    }

    // `AtCenter` and `DoNotStop` both give 0; the caller tests for `DoNotStop` before using the
    // end point.
    float Reach(TriggerLocation location) const {
        return location == TriggerLocation::AtMaximumDistance   ? maxDist
               : location == TriggerLocation::AtMinimumDistance ? minDist
                                                                : 0;
    }

    void Play(const Gameplay::ITrack& track) {
        // Set before the sound starts, so that its first moment already has these values.
        for (const AudioManagerSplineSoundParameter& parameter : Parameters)
            audioManagerSound->SetParameterValue(ParameterKey(parameter.Name), parameter.Value);
        // If the track has no sample at this distance, a default sample supplies the position and
        // the sideways direction. The sign of `LeftRightOffset` picks the side: positive is to the
        // right.
        const auto sample =
            track.TryGetInterpolatedSampleAtDistance(DistanceAlongSpline).value_or(Gameplay::TrackSample{});
        audioManagerSound->Play(sample.position + sample.right() * LeftRightOffset);
        didPlay = true;
    }

    void Silence() const {
        audioManagerSound->Stop();
        audioManagerSound->Release();
    }

    std::string FmodEvent;
    TriggerLocation StartAt = TriggerLocation::AtCenter;
    TriggerLocation EndAt = TriggerLocation::AtCenter;
    float LeftRightOffset = 0;
    bool OverrideAttenuation = false;
    float OverrideMinDistance = 0;
    float OverrideMaxDistance = 0;
    std::vector<AudioManagerSplineSoundParameter> Parameters;
    std::shared_ptr<AudioManagerSound> audioManagerSound = std::make_shared<AudioManagerSound>();
    float minDist = 0;
    float maxDist = 0;
    bool didPlay = false;
};

REGISTER_COMPONENT(AudioManagerSplineSoundBehaviour);

} // namespace
} // namespace Nimbra
