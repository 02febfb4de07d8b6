#pragma once

#include "pylex/modes/pylex_playable_director_queue.h"

#include <memory>

namespace Pylex {

class PylexHardwareBackButton;

/// The timelines that a hub plays to attract attention once nobody has touched the game for a while.
class PylexAttractAnimations {
public:
    using GetNextAnimationIndex = std::function<int()>;

    void Init(float timeUntilShowAttractAnimations, PylexHardwareBackButton* hardwareBackButton);
    void DeInit();
    void SetAttractAnimations(const std::vector<PylexPlayableDirectorData>& entries,
                              GetNextAnimationIndex getNextAnimationIndex);
    void Update(float dt);
    void ResetTimerAndStopIfPlaying();
    void Reset();
    void ForceStopAnimations();
    bool IsPlaying() const { return _inited && _playableDirectorQueue && _playableDirectorQueue->IsPlaying(); }
    int GetNextAttractAnimationIndex() const { return _getNextAnimationIndex ? _getNextAnimationIndex() : 0; }
    float TimeSinceUserInteraction() const { return _timeSinceUserInteraction; }

private:
    /// The host's reader, which outlives every mode and hub.
    PylexHardwareBackButton* _hardwareBackButton = nullptr;
    std::unique_ptr<PylexPlayableDirectorQueue> _playableDirectorQueue;
    std::vector<PylexPlayableDirectorQueue::QueueData> _reusableQueueData;
    GetNextAnimationIndex _getNextAnimationIndex;
    float _timeUntilShowAttractAnimations = 0;
    float _timeSinceUserInteraction = 0;
    bool _inited = false;
};

} // namespace Pylex
