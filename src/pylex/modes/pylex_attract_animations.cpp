/*
 * Plays a hub's attract timelines once the time without interaction has reached a limit.
 * SetAttractAnimations turns the entries into queue data, Update counts the time and hands that
 * data to the queue, and the queue asks for the next index through a stored function. Touches are
 * not seen here, so a caller has to report them through ResetTimerAndStopIfPlaying.
 */
#include "pylex/modes/pylex_attract_animations.h"

#include "pylex/audio/pylex_audio_list.h"
#include "pylex/ui/pylex_hardware_back_button.h"

namespace Pylex {

void PylexAttractAnimations::Init(float timeUntilShowAttractAnimations, PylexHardwareBackButton* hardwareBackButton) {
    _timeUntilShowAttractAnimations = timeUntilShowAttractAnimations;
    _hardwareBackButton = hardwareBackButton;
    _playableDirectorQueue = std::make_unique<PylexPlayableDirectorQueue>();
    _playableDirectorQueue->Init();
    _reusableQueueData.clear();
    _inited = true;
}

void PylexAttractAnimations::DeInit() {
    _inited = false;
    if (_playableDirectorQueue)
        _playableDirectorQueue->DeInit();
    _reusableQueueData.clear();
    _getNextAnimationIndex = {};
    _playableDirectorQueue.reset();
}

void PylexAttractAnimations::SetAttractAnimations(const std::vector<PylexPlayableDirectorData>& entries,
                                                  GetNextAnimationIndex getNextAnimationIndex) {
    _reusableQueueData.clear();
    for (const PylexPlayableDirectorData& entry : entries) {
        // A bare pointer to the list goes into the queue data, so the behaviour that owns it must
        // outlive the queue's use of it.
        PylexAudioList* audio =
            entry.AudioListBehaviourToPlayOnStart ? &entry.AudioListBehaviourToPlayOnStart->AudioList() : nullptr;
        _reusableQueueData.emplace_back(entry.PlayableDirector, false, entry.ControlActiveOfObject,
                                        entry.ControlActiveOfObject, audio, nullptr, 0, nullptr, "", nullptr, "");
    }
    _getNextAnimationIndex = std::move(getNextAnimationIndex);
}

void PylexAttractAnimations::Update(float dt) {
    if (!_inited)
        return;
    // The timer is not set back when playback starts, so if the queue ends by itself, the next
    // Update starts it again.
    if (_timeSinceUserInteraction >= _timeUntilShowAttractAnimations && !_playableDirectorQueue->IsPlaying())
        _playableDirectorQueue->Play(_reusableQueueData, [this] { return GetNextAttractAnimationIndex(); });
    // The button is asked last, so its event is consumed while a timeline plays and left for other
    // readers otherwise.
    if (_playableDirectorQueue->IsPlaying() && _hardwareBackButton && _hardwareBackButton->ConsumeEventIfAvailable()) {
        _playableDirectorQueue->Stop();
        _timeSinceUserInteraction = 0;
    }
    _playableDirectorQueue->Update();
    _timeSinceUserInteraction += dt;
}

void PylexAttractAnimations::ResetTimerAndStopIfPlaying() {
    ForceStopAnimations();
    _timeSinceUserInteraction = 0;
}

void PylexAttractAnimations::Reset() {
    if (!_inited)
        return;
    ForceStopAnimations();
    _timeSinceUserInteraction = 0;
    _reusableQueueData.clear();
}

void PylexAttractAnimations::ForceStopAnimations() {
    if (_playableDirectorQueue && _playableDirectorQueue->IsPlaying())
        _playableDirectorQueue->Stop();
}

} // namespace Pylex
