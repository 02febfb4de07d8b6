#pragma once

#include "pylex/modes/pylex_friendly_random_selection.h"
#include "pylex/pylex.h"

#include <functional>

namespace Engine {
class PlayableDirector;
}

namespace Pylex {

class PylexAudioList;
class PylexAudioListBehaviour;
struct PylexAudioSwapList;

/// A timeline as authored for the garage: the object that is on while it plays and the sounds that start with it.
struct PylexPlayableDirectorData {
    void Bind(Fields& fields);

    Ref<SceneObject> ControlActiveOfObject;
    Ref<Engine::PlayableDirector> PlayableDirector;
    Ref<PylexAudioListBehaviour> AudioListBehaviourToPlayOnStart;
};

/// Alternatives of one timeline, of which each pick differs from the one before.
struct PylexRandomPlayableDirectorData {
    void Init(const std::vector<PylexPlayableDirectorData>& list);
    const PylexPlayableDirectorData& GetNextPlayableDirector();
    void DeInit();

    std::vector<PylexPlayableDirectorData> _playableDirectorDataList;
    PylexFriendlyRandomSelection _randomSelection;
};

/// Timelines played one after another, switching objects, starting sounds and calling back as each step starts and
/// ends. The last step of a hold timeline holds the queue on its last frame; a step may wait for a go-ahead.
class PylexPlayableDirectorQueue {
public:
    using Callback = std::function<void(const std::string&)>;
    /// Chooses the step after each one; the queue then never runs out by itself.
    using GetNextIndex = std::function<int()>;

    struct QueueData {
        QueueData(Ref<Engine::PlayableDirector> playableDirector, bool waitOnProgressNext,
                  Ref<SceneObject> objectToActivateAtStart, Ref<SceneObject> objectToDeactivateAtEnd,
                  PylexAudioList* audioListToPlay, const PylexAudioSwapList* audioSwapList, int audioSwapListIndex,
                  Callback onAfterPlay, std::string onAfterPlayParameter, Callback onAfterReachedEnd,
                  std::string onAfterReachedEndParameter);

        Ref<Engine::PlayableDirector> PlayableDirector;
        bool WaitOnProgressNext = false;
        Ref<SceneObject> ObjectToActivateAtStart;
        Ref<SceneObject> ObjectToDeactivateAtEnd;
        /// Lists live in components of the scene that the queue plays in, and outlive its steps.
        PylexAudioList* AudioListToPlay = nullptr;
        const PylexAudioSwapList* AudioSwapList = nullptr;
        int AudioSwapListIndex = 0;
        Callback OnAfterPlay;
        std::string OnAfterPlayParameter;
        Callback OnAfterReachedEnd;
        std::string OnAfterReachedEndParameter;
    };

    void Init() { _queueDataList.clear(); }
    void DeInit();

    void Play(const std::vector<QueueData>& steps, GetNextIndex getNextIndex = {});
    void Update() { UpdateQueue(false); }
    void ProgressNextIfWaiting() { UpdateQueue(true); }
    void Stop();
    void Pause();
    void Resume();
    void Rebind();

    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _paused; }
    bool IsWaitingOnProgressNext() const;
    bool IsHoldingAtEndOfQueue() const;
    int PlayingIndex() const { return _playingIndex; }

private:
    void PlayIndex(int index);
    void UpdateQueue(bool canProgressIfWaiting);
    bool CurrentStepFinished() const;
    PlayableDirector* CurrentDirector() const;

    std::vector<QueueData> _queueDataList;
    int _playingIndex = 0;
    GetNextIndex _getNextIndex;
    bool _paused = false;
    bool _playing = false;
};

} // namespace Pylex
