/*
 * Keeps one looping music sound, made as soon as an event path is known, whether that is at the
 * start or later through SetFmodEvent. The context is sent before playback and again on request,
 * while values broadcast by the manager go straight to the sound.
 */
#include "audio/music_behaviour.h"

#include "audio/audio_manager.h"

namespace Nimbra {

void AudioManagerMusicBehaviour::OnStart() {
    if (const Ref<AudioManager> manager = AudioManager::instance()) {
        StartMusicIfAble();
        manager->BroadcastMusicSplineFmodParameter.Add(this,
                                                       &AudioManagerMusicBehaviour::OnBroadcastSplineFmodParameter);
    }
}

void AudioManagerMusicBehaviour::OnDestroy() {
    AudioManagerSound::StopLoopSound(audioManagerSound);
}

void AudioManagerMusicBehaviour::SetFmodEvent(std::string path) {
    FmodEvent = std::move(path);
    StartMusicIfAble();
}

void AudioManagerMusicBehaviour::SetMusicContextParam() {
    if (audioManagerSound && audioManagerSound->IsPlaying())
        SendContext();
}

void AudioManagerMusicBehaviour::StartMusicIfAble() {
    // While a sound is held, a new path is stored but starts nothing.
    if (FmodEvent.empty() || audioManagerSound)
        return;
    audioManagerSound = AudioManagerSound::Make(FmodEvent, AudioManagerSound::Category::Music);
    // Sent before Play, so that the music begins in the right context.
    SendContext();
    audioManagerSound->Play();
}

void AudioManagerMusicBehaviour::SendContext() {
    // Needs a sound, which both callers have made sure of.
    audioManagerSound->SetParameterValue(ContextParameterHash,
                                         static_cast<float>(AudioManager::instance()->MusicContext()));
}

void AudioManagerMusicBehaviour::OnBroadcastSplineFmodParameter(ParameterKey key, float value) {
    if (audioManagerSound)
        audioManagerSound->SetParameterValue(key, value);
}

} // namespace Nimbra
