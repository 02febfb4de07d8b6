/*
 * Maps each kind of race event to a sound path and plays it at the listener's position.
 * InitialiseEvents fills the map from the bound paths, so it has to follow Bind and precede the
 * first play. One-shots are released at once, while other sounds are listed until
 * StopRaceFeedbackSound is called.
 */
#include "audio/race_feedback.h"

#include "audio/audio_manager.h"

namespace Nimbra {

REGISTER_COMPONENT(AudioManagerRaceFeedback);

void AudioManagerRaceFeedback::Bind(Fields& fields) {
    fields.Optional("Countdown", Countdown);
    fields.Optional("BoostButtonDownUnavailble", BoostButtonDownUnavailble);
    fields.Optional("BoostButtonDown", BoostButtonDown);
    fields.Optional("BoostButtonUp", BoostButtonUp);
    fields.Optional("Boosting", Boosting);
    fields.Optional("BoostInitiate", BoostInitiate);
}

void AudioManagerRaceFeedback::InitialiseEvents() {
    // The countdown is the one kind here that the caller gets back and has to stop.
    AddEvent(RaceFeedbackEvent::Countdown, Countdown, false);
    AddEvent(RaceFeedbackEvent::BoostButtonDownUnavailble, BoostButtonDownUnavailble, true);
    AddEvent(RaceFeedbackEvent::BoostButtonDown, BoostButtonDown, true);
    AddEvent(RaceFeedbackEvent::BoostButtonUp, BoostButtonUp, true);
    AddEvent(RaceFeedbackEvent::Boosting, Boosting, true);
    AddEvent(RaceFeedbackEvent::BoostInitiate, BoostInitiate, true);
}

void AudioManagerRaceFeedback::AddEvent(RaceFeedbackEvent kind, std::string path, bool isOneShot) {
    RaceFeedbackEvents.try_emplace(kind, std::move(path), isOneShot);
}

std::shared_ptr<AudioManagerSound> AudioManagerRaceFeedback::PlayRaceFeedbackSound(RaceFeedbackEvent kind,
                                                                                   bool isPlayerCar) {
    const auto entry = RaceFeedbackEvents.find(kind);
    const Ref<SceneObject> listener = AudioManager::instance()->ListenerLocation;
    // An unregistered kind, an empty path or a missing listener plays nothing.
    if (entry == RaceFeedbackEvents.end() || entry->second.FmodEvent.empty() || !listener)
        return nullptr;

    const auto sound =
        AudioManagerSound::Make(entry->second.FmodEvent, AudioManagerSound::Category::GameplayRaceFeedback);
    // Arrives as 1 for the player's car and 0 for another.
    sound->SetParameterValue(IsPlayerCarHash, isPlayerCar);
    sound->Play(listener->Position());
    if (!entry->second.IsOneShot)
        return ActiveAudioManagerSounds.emplace_back(sound);
    // The caller gets no handle to a one-shot, so it is released here.
    sound->Release();
    return nullptr;
}

void AudioManagerRaceFeedback::StopRaceFeedbackSound(std::shared_ptr<AudioManagerSound> sound) {
    // Null or an already stopped sound is not in the list, so a second call does nothing. The
    // by-value argument keeps the sound alive once the list has dropped it.
    if (std::erase(ActiveAudioManagerSounds, sound) == 0)
        return;
    sound->Stop();
    sound->Release();
}

} // namespace Nimbra
