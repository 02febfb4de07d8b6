/*
 * Plays a list of steps one after another, each with an optional timeline, sound, scene object and
 * callbacks, and supplies random picks from a list of timelines. Play copies the steps and starts
 * one; UpdateQueue then watches the current step, runs its end work and moves on, until the next
 * index falls outside the list and Stop clears everything. The playing index, the playing flag and
 * the step list change together: while the queue plays, the index points at a step, and when it is
 * idle the list is empty.
 */
#include "pylex/modes/pylex_playable_director_queue.h"

#include "engine/animation/timeline.h"
#include "pylex/audio/pylex_audio_list.h"
#include "pylex/ui/pylex_timeline_utils.h"

namespace Pylex {

void PylexPlayableDirectorData::Bind(Fields& fields) {
    fields.Optional("ControlActiveOfObject", ControlActiveOfObject);
    fields.Required("PlayableDirector", PlayableDirector);
    fields.Optional("AudioListBehaviourToPlayOnStart", AudioListBehaviourToPlayOnStart);
}

void PylexRandomPlayableDirectorData::Init(const std::vector<PylexPlayableDirectorData>& list) {
    _playableDirectorDataList = list;
    // Passes the last valid index, not the count: a list of three gives 2. An empty list gives -1,
    // so there is nothing to pick.
    _randomSelection.Init(static_cast<int>(list.size()) - 1);
}

const PylexPlayableDirectorData& PylexRandomPlayableDirectorData::GetNextPlayableDirector() {
    // An index outside the list throws std::out_of_range.
    return _playableDirectorDataList.at(_randomSelection.SelectNext());
}

void PylexRandomPlayableDirectorData::DeInit() {
    _randomSelection.DeInit();
    _playableDirectorDataList.clear();
}

// The audio list and the swap list come in as plain pointers, so the caller keeps both alive while
// the step is queued. A null swap list means the clips play as they are.
PylexPlayableDirectorQueue::QueueData::QueueData(Ref<Engine::PlayableDirector> playableDirector,
                                                 bool waitOnProgressNext, Ref<SceneObject> objectToActivateAtStart,
                                                 Ref<SceneObject> objectToDeactivateAtEnd,
                                                 PylexAudioList* audioListToPlay,
                                                 const PylexAudioSwapList* audioSwapList, int audioSwapListIndex,
                                                 Callback onAfterPlay, std::string onAfterPlayParameter,
                                                 Callback onAfterReachedEnd, std::string onAfterReachedEndParameter)
    : PlayableDirector(playableDirector),
      WaitOnProgressNext(waitOnProgressNext),
      ObjectToActivateAtStart(objectToActivateAtStart),
      ObjectToDeactivateAtEnd(objectToDeactivateAtEnd),
      AudioListToPlay(audioListToPlay),
      AudioSwapList(audioSwapList),
      AudioSwapListIndex(audioSwapListIndex),
      OnAfterPlay(std::move(onAfterPlay)),
      OnAfterPlayParameter(std::move(onAfterPlayParameter)),
      OnAfterReachedEnd(std::move(onAfterReachedEnd)),
      OnAfterReachedEndParameter(std::move(onAfterReachedEndParameter)) {}

void PylexPlayableDirectorQueue::DeInit() {
    Stop();
    _queueDataList.clear();
}

// An empty list is ignored and leaves a running queue as it was. Without getNextIndex the steps
// play in list order from 0; with it, the function picks the first step and each one after.
void PylexPlayableDirectorQueue::Play(const std::vector<QueueData>& steps, GetNextIndex getNextIndex) {
    if (steps.empty())
        return;
    // Must come before the two assignments, because Stop clears both the step list and the index
    // function.
    Stop();
    _queueDataList = steps;
    _getNextIndex = std::move(getNextIndex);
    PlayIndex(_getNextIndex ? _getNextIndex() : 0);
}

// Null when the queue is idle, as index 0 is then outside the empty list, and null for a step with
// no timeline.
PlayableDirector* PylexPlayableDirectorQueue::CurrentDirector() const {
    if (_playingIndex < 0 || _playingIndex >= static_cast<int>(_queueDataList.size()))
        return nullptr;
    return _queueDataList[_playingIndex].PlayableDirector.Get();
}

void PylexPlayableDirectorQueue::PlayIndex(int index) {
    const QueueData& step = _queueDataList.at(index);
    if (step.ObjectToActivateAtStart)
        step.ObjectToActivateAtStart->SetActive(true);
    if (step.PlayableDirector)
        PylexUIUtils::PlayPlayableDirector(*step.PlayableDirector, true);
    if (step.AudioListToPlay) {
        // The swap comes before PlayNext, so that it applies to the clip about to start.
        if (step.AudioSwapList)
            step.AudioListToPlay->SwapAudioClips(*step.AudioSwapList, step.AudioSwapListIndex);
        step.AudioListToPlay->PlayNext();
    }
    // Set before the callback, so code called from it sees this step as the one playing.
    _playingIndex = index;
    _playing = true;
    if (step.OnAfterPlay)
        step.OnAfterPlay(step.OnAfterPlayParameter);
}

// A step with no timeline counts as finished at once, so it lasts until the next update unless it
// waits for progress.
bool PylexPlayableDirectorQueue::CurrentStepFinished() const {
    const PlayableDirector* director = CurrentDirector();
    return !director || PylexUIUtils::HasPlayableDirectorFinished(*director);
}

void PylexPlayableDirectorQueue::UpdateQueue(bool canProgressIfWaiting) {
    if (!_playing || _paused)
        return;
    const int count = static_cast<int>(_queueDataList.size());
    const PlayableDirector* director = CurrentDirector();
    // In plain list order, a last step that holds its final frame keeps the queue playing: its
    // object stays on and its end callback does not run. With an index function the check is
    // skipped, since the last in the list may not be the last to play.
    if (!_getNextIndex && _playingIndex == count - 1 && director && PylexUIUtils::IsPlayableDirectorHolding(*director))
        return;
    const QueueData& step = _queueDataList.at(_playingIndex);
    // A finished step marked WaitOnProgressNext stays current until a call passes true.
    if (!CurrentStepFinished() || (step.WaitOnProgressNext && !canProgressIfWaiting))
        return;
    if (step.ObjectToDeactivateAtEnd)
        step.ObjectToDeactivateAtEnd->SetActive(false);
    // A callback may stop or replay the queue, so the step is copied out first.
    const Callback onEnd = step.OnAfterReachedEnd;
    const std::string parameter = step.OnAfterReachedEndParameter;
    const int ended = _playingIndex;
    if (onEnd)
        onEnd(parameter);
    // If the callback stopped the queue, moved it to another index or replaced the list with one
    // of another length, the queue must not also advance from the old step.
    if (!_playing || _playingIndex != ended || _queueDataList.size() != static_cast<size_t>(count))
        return;
    // With three steps, ending step 2 gives 3, which is out of range, so the queue stops. An index
    // function can end the queue in the same way, for example by returning -1.
    const int next = _getNextIndex ? _getNextIndex() : ended + 1;
    if (next >= 0 && next < count)
        PlayIndex(next);
    else
        Stop();
}

// Resets every step, including those already played or not yet reached, and switches their end
// objects off. No end callbacks run from here.
void PylexPlayableDirectorQueue::Stop() {
    for (const QueueData& step : _queueDataList) {
        if (step.ObjectToDeactivateAtEnd)
            step.ObjectToDeactivateAtEnd->SetActive(false);
        if (step.PlayableDirector)
            PylexUIUtils::ResetPlayableDirector(*step.PlayableDirector, true);
    }
    _queueDataList.clear();
    _getNextIndex = {};
    _playingIndex = 0;
    _paused = false;
    _playing = false;
}

void PylexPlayableDirectorQueue::Pause() {
    if (!_playing || _paused)
        return;
    if (PlayableDirector* director = CurrentDirector()) {
        director->Evaluate();
        director->Pause();
    }
    // Set even when the step has no timeline, so UpdateQueue holds that step too. Sound that has
    // already started is not paused here.
    _paused = true;
}

void PylexPlayableDirectorQueue::Resume() {
    if (!_playing || !_paused)
        return;
    if (PlayableDirector* director = CurrentDirector())
        director->Resume();
    _paused = false;
}

// Also works while paused, and leaves the index and the pause flag alone.
void PylexPlayableDirectorQueue::Rebind() {
    if (!_playing)
        return;
    if (PlayableDirector* director = CurrentDirector())
        director->Rebind();
}

bool PylexPlayableDirectorQueue::IsWaitingOnProgressNext() const {
    // The playing test must come first: an idle queue has an empty list, and at would throw.
    return _playing && _queueDataList.at(_playingIndex).WaitOnProgressNext && CurrentStepFinished();
}

// Looks at list position alone, so with an index function it can be true although another step
// would follow.
bool PylexPlayableDirectorQueue::IsHoldingAtEndOfQueue() const {
    const PlayableDirector* director = CurrentDirector();
    return _playing && _playingIndex == static_cast<int>(_queueDataList.size()) - 1 && director &&
           PylexUIUtils::IsPlayableDirectorHolding(*director);
}

} // namespace Pylex
