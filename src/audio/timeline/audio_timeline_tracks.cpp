/*
 * Turns the clips of a timeline track into runtime players and advances them with the playhead.
 * Build asks each clip asset for a behaviour that holds its own copy of the clip's settings, and
 * the mixer then passes every frame's time to all of them. Each behaviour works out from
 * isPlayheadInside whether it has just entered or left its clip. Stopping the timeline reaches
 * every behaviour, inside its clip or not.
 */
#include "audio/timeline/audio_timeline_tracks.h"

#include "audio/audio_manager.h"
#include "race/car/car.h"

namespace Nimbra {

void AudioManagerPlayable::Bind(Fields& fields) {
    OwningClip.Bind(fields);
}

void AudioManagerSoundPlayable::Bind(Fields& fields) {
    fields.Optional("FmodEvent", FmodEvent);
    fields.Optional("StopType", StopType);
    fields.Optional("EventLength", EventLength);
    // The base reads the clip's timing, so it must come before the duration is checked. With an
    // EventLength of 3.5, a duration of 0 becomes 3.5, while a duration of 2 stays.
    AudioManagerPlayable::Bind(fields);
    // A clip of an event lasts as long as the event unless it says otherwise.
    if (OwningClip.duration <= 0 && !FmodEvent.empty())
        OwningClip.duration = EventLength;
}

std::unique_ptr<AudioManagerPlayableBehaviour>
AudioManagerSoundPlayable::CreatePlayable(Ref<SceneObject> trackTargetObject) const {
    auto playable = std::make_unique<AudioManagerSoundPlayableBehavior>();
    // Copied, so that playing does not alter the asset.
    playable->OwningClip = OwningClip;
    playable->FmodEvent = FmodEvent;
    playable->StopType = StopType;
    playable->TrackTargetObject = std::move(trackTargetObject);
    return playable;
}

void AudioManagerSoundPlayableBehavior::Update(float time) {
    if (OwningClip.Contains(time)) {
        // Called on every frame inside the clip; Enter itself tells the first frame from the rest.
        Enter();
        if (audioManagerSound && TrackTargetObject)
            audioManagerSound->Location = TrackTargetObject->Position();
    } else if (isPlayheadInside) {
        // Reached once on leaving, because the flag is cleared right after.
        StopEvent(StopType);
        isPlayheadInside = false;
    }
}

void AudioManagerSoundPlayableBehavior::OnGraphStop() {
    isPlayheadInside = false;
    // A stopped timeline cuts the sound whatever the clip's StopType says. The namespace is
    // spelled out because the member of the same name hides the enum.
    StopEvent(Nimbra::StopType::Immediate);
}

void AudioManagerSoundPlayableBehavior::Enter() {
    if (!isPlayheadInside) {
        PlayEvent();
        // Set even when there is no event to play, so an empty clip is entered only once.
        isPlayheadInside = true;
    } else if (audioManagerSound && !audioManagerSound->HasValidInstance() && !FmodEvent.empty()) {
        // Its bank was reloaded under it.
        if (audioManagerSound->Create(FmodEvent, AudioManagerSound::Category::Gameplay).HasValidInstance())
            audioManagerSound->Play();
    }
}

Vec3 AudioManagerSoundPlayableBehavior::TargetPosition() const {
    // Without a bound object the sound is placed at the origin.
    return TrackTargetObject ? TrackTargetObject->Position() : Vec3(0);
}

void AudioManagerSoundPlayableBehavior::PlayEvent() {
    if (FmodEvent.empty())
        return;
    // StopEvent drops the sound, so entering the clip again makes a new one.
    if (!audioManagerSound)
        audioManagerSound = AudioManagerSound::Make(FmodEvent, AudioManagerSound::Category::Gameplay);
    audioManagerSound->Location = TargetPosition();
    audioManagerSound->Play();
}

void AudioManagerSoundPlayableBehavior::StopEvent(Nimbra::StopType mode) {
    if (!audioManagerSound)
        return;
    // None asks for no stop; the sound is only released and dropped.
    if (mode == Nimbra::StopType::Immediate)
        audioManagerSound->StopImmediate();
    else if (mode == Nimbra::StopType::AllowFadeout)
        audioManagerSound->Stop();
    audioManagerSound->Release();
    // Makes a second stop harmless, such as the timeline stopping after the playhead has left the
    // clip.
    audioManagerSound = nullptr;
}

void AudioManagerCarAudioPlayableBehavior::Bind(Fields& fields) {
    fields.Optional("IsPlayerCar", IsPlayerCar);
    fields.Optional("CurrentSpeed", Values.CurrentSpeed);
    fields.Optional("PlayerInputState", Values.PlayerInputState);
    fields.Optional("RaceLinePosition", Values.RaceLinePosition);
    fields.Optional("CornerSharpness", Values.CornerSharpness);
    fields.Optional("ScrapingPressure", Values.ScrapingPressure);
    fields.Optional("IsJumping", Values.IsJumping);
    fields.Optional("IsBoostJumping", Values.IsBoostJumping);
    fields.Optional("GravityBasedEngineStrain", Values.GravityBasedEngineStrain);
}

void AudioManagerCarAudioPlayable::Bind(Fields& fields) {
    AudioManagerPlayable::Bind(fields);
    fields.Optional("template", Template);
}

std::unique_ptr<AudioManagerPlayableBehaviour> AudioManagerCarAudioPlayable::CreatePlayable(Ref<SceneObject>) const {
    auto playable = std::make_unique<AudioManagerCarAudioPlayableBehavior>(Template);
    playable->OwningClip = OwningClip;
    return playable;
}

// Takes control of the car's engine sound at most once, and tells whether this clip has it. False
// means that no controller exists yet, so the caller may simply ask again.
bool AudioManagerCarAudioPlayableBehavior::StartOverride() {
    const Ref<CarAudioController> controller = CarAudioController::Current(IsPlayerCar);
    if (!didOverrideCarAudio && controller) {
        controller->IsAnimationControlled = true;
        didOverrideCarAudio = true;
    }
    return didOverrideCarAudio;
}

void AudioManagerCarAudioPlayableBehavior::StopOverride() {
    // A clip that never took control must not clear the flag, which another clip may have set.
    if (!didOverrideCarAudio)
        return;
    // The controller may have gone in the meantime; the clip's own flag is cleared all the same.
    if (const Ref<CarAudioController> controller = CarAudioController::Current(IsPlayerCar))
        controller->IsAnimationControlled = false;
    didOverrideCarAudio = false;
}

void AudioManagerCarAudioPlayableBehavior::Update(float time) {
    if (!OwningClip.Contains(time)) {
        if (isPlayheadInside) {
            StopOverride();
            isPlayheadInside = false;
        }
        return;
    }
    if (!isPlayheadInside) {
        StartOverride();
        isPlayheadInside = true;
    }
    // Asked on every frame, so a car that appears while the clip is running is still taken over.
    if (!StartOverride())
        return;
    const Ref<CarAudioController> controller = CarAudioController::Current(IsPlayerCar);
    // Needed although control was taken: StartOverride answers from its flag and stays true after
    // the controller has gone.
    if (!controller)
        return;
    const Gameplay::CarPhysicsModel* physics = controller->Car().GetCarPhysicsModel();
    controller->Animation = Values;
    // Must follow the copy of Values, which would otherwise overwrite the position. A car without
    // physics is put at the origin.
    controller->Animation.Position = physics ? physics->trackPosition().position : Vec3(0);
}

void AudioManagerCarAudioPlayableBehavior::OnGraphStop() {
    isPlayheadInside = false;
    StopOverride();
}

void AudioManagerFmodParameterPlayableBehavior::Bind(Fields& fields) {
    fields.Optional("ParameterName", ParameterName);
    fields.Optional("Value", Value);
    fields.Optional("ValueOverClip", ValueOverClip);
    Destinations.Bind(fields);
}

void AudioManagerFmodParameterPlayable::Bind(Fields& fields) {
    AudioManagerPlayable::Bind(fields);
    fields.Optional("template", Template);
}

std::unique_ptr<AudioManagerPlayableBehaviour>
AudioManagerFmodParameterPlayable::CreatePlayable(Ref<SceneObject>) const {
    auto playable = std::make_unique<AudioManagerFmodParameterPlayableBehavior>(Template);
    playable->OwningClip = OwningClip;
    return playable;
}

void AudioManagerFmodParameterPlayableBehavior::Update(float time) {
    if (!OwningClip.Contains(time)) {
        // Nothing is sent on leaving, so the clip does not reset the value it sent last.
        isPlayheadInside = false;
        return;
    }
    if (!isPlayheadInside && !ParameterName.empty()) {
        // Hashed on entry, not on every frame. An empty name leaves the hash unset, and then
        // nothing is sent.
        NameHash = ParameterKey(ParameterName);
        isPlayheadInside = true;
    }
    if (ValueOverClip)
        Value = ValueOverClip->Evaluate(time - OwningClip.start);
    if (const Ref<AudioManager> manager = AudioManager::instance(); manager && NameHash)
        manager->DispatchCustomFmodParameter(*NameHash, Value, Destinations);
}

void AudioManagerSoundTrack::Bind(Fields& fields) {
    TimelineTrack::Bind(fields);
    fields.Required("clips", clips);
}

std::unique_ptr<TrackPlayer> AudioManagerSoundTrack::Build(Ref<SceneObject> bound) const {
    auto mixer = std::make_unique<AudioManagerSoundMixerBehaviour>();
    for (const auto& clip : clips) {
        // Null entries are skipped, so the mixer can call its inputs unchecked.
        if (clip)
            mixer->inputs.push_back(clip->CreatePlayable(bound));
    }
    return mixer;
}

void AudioManagerSoundMixerBehaviour::Evaluate(float time) {
    for (const auto& input : inputs)
        input->Update(time);
}

void AudioManagerSoundMixerBehaviour::Stop() {
    for (const auto& input : inputs)
        input->OnGraphStop();
}

REGISTER_ASSET(AudioManagerSoundPlayable);
REGISTER_ASSET(AudioManagerCarAudioPlayable);
REGISTER_ASSET(AudioManagerFmodParameterPlayable);
REGISTER_ASSET(AudioManagerSoundTrack);

} // namespace Nimbra
