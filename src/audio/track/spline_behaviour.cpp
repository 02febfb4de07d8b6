/*
 * Enters audio markers in the audio manager's list for their type and takes them out again, doing
 * nothing when there is no manager.
 */
#include "audio/track/spline_behaviour.h"

#include "audio/audio_manager.h"

namespace Nimbra {

void AudioManagerSplineBehaviour::OnAwake() {
    if (const Ref<AudioManager> manager = AudioManager::instance())
        manager->RegisterAudioManagerSplineBehaviour(_type, this);
}

// A derived class that overrides this must call it, or the manager keeps its entry for a destroyed
// marker.
void AudioManagerSplineBehaviour::OnDestroy() {
    if (const Ref<AudioManager> manager = AudioManager::instance())
        manager->UnregisterAudioManagerSplineBehaviour(_type, this);
}

void ParameterDestinations::Bind(Fields& fields) {
    fields.Optional("SendToPlayerEngine", SendToPlayerEngine);
    fields.Optional("SendToOpponentEngine", SendToOpponentEngine);
    fields.Optional("SendToAudioOptions", SendToAudioOptions);
    fields.Optional("SendToMusic", SendToMusic);
}

} // namespace Nimbra
