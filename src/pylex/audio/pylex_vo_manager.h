#pragma once

#include "pylex/audio/pylex_audio.h"
#include "pylex/audio/pylex_audio_blend.h"
#include "pylex/modes/pylex_friendly_random_selection.h"

#include <deque>
#include <map>

namespace Pylex {

/// One language's table from voice-over id to clip.
class PylexVOLanguageDefinition : public Asset {
public:
    struct VOData {
        void Bind(Fields& fields) {
            fields.Required("ID", ID);
            fields.Required("Clip", Clip);
        }

        std::string ID;
        std::shared_ptr<AudioClip> Clip;
    };

    void Bind(Fields& fields) override { fields.Required("_voDataList", _voDataList); }

    std::vector<VOData> _voDataList;
};

/// Ids of alternative lines for one situation, as scene components author them.
struct PylexVOIdList {
    void Bind(Fields& fields) { fields.Required("IdList", IdList); }

    std::vector<std::string> IdList;
};

/// Plays spoken lines one at a time from a queue, over two cross-fading sources, so that an interrupted line fades
/// out instead of being cut.
class PylexVOManager {
public:
    static constexpr int MaxAudioSourcesToBlend = 2;
    static constexpr std::string_view TablePrefix = "PylexVOMasterDefinition_";
    /// The bank of a language's lines is this followed by its tag.
    static constexpr std::string_view SoundBankPrefix = "PylexVO_";

    void Init(Ref<SceneObject> root, std::shared_ptr<AudioMixer> mixer, const std::string& mixerGroup);
    void DeInit();
    void Update(float dt);

    /// False, queueing nothing, for an id without a clip in the current table.
    bool TryPlayVO(const std::string& id, bool interruptPlaying, bool clearQueue);
    void PlayVO(const std::string& id, bool interruptPlaying, bool clearQueue);
    /// A line that is only fading out does not count.
    bool IsPlaying() const { return inited && _audioBlend.IsPlayingAndNotFadingOut(); }
    void StopVOIfPlaying(const std::string& id);
    void StopAndClearQueue();
    bool TryGetVOAudioClip(std::string_view id, std::shared_ptr<AudioClip>& out) const;
    /// False, keeping the current table, when there is no table of that name.
    bool TryLoadAndSetLanguageDefinition(const std::string& resourceName);
    void SetVOLanguageDefintion(const PylexVOLanguageDefinition& definition);
    /// Loads the sound bank that the lines of a table sound from, in place of the last one. False, leaving the lines
    /// silent, when there is no such bank or no sound system.
    bool TryLoadSoundBank(const std::string& name);
    void Play(std::shared_ptr<AudioClip> clip);

    size_t QueuedCount() const { return _voIdQueuedEvents.size(); }
    const PylexAudioBlend& Blend() const { return _audioBlend; }

    bool inited = false;

private:
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> _keyToLocalisedAudioClipLookup;
    PylexAudioBlend _audioBlend;
    int _nextActiveBlendIndex = 0;
    int _lastActiveBlendIndex = 0;
    std::deque<std::string> _voIdQueuedEvents;
    PylexSoundBank _soundBank;
};

/// Alternative lines for one situation, chosen at random without repeating the last choice, optionally only once.
class PylexVOList {
public:
    void Init(std::vector<std::string> ids, bool playOnlyOnce, PylexVOManager* manager);
    static std::unique_ptr<PylexVOList> CreateVOList(std::vector<std::string> ids, PylexVOManager* manager);
    static void DestroyVOList(std::unique_ptr<PylexVOList>& list);
    void DeInit();

    void PlayNext(bool interruptPlaying, bool clearQueue);
    void PlayNextIfNoQueue();
    bool TryPlayAtIndex(int index, bool interruptPlaying, bool clearQueue);
    void StopAnyInList();
    void StopAnyInListAndReset() {
        StopAnyInList();
        _playCount = 0;
    }
    void Reset() { _playCount = 0; }
    int PlayCount() const { return _playCount; }

private:
    bool PlayedOnce() const { return _playOnlyOnce && _playCount > 0; }

    std::vector<std::string> _voIdList;
    PylexVOManager* _voManager = nullptr;
    PylexFriendlyRandomSelection _randomSelection;
    bool _playOnlyOnce = false;
    int _playCount = 0;
};

/// Plays from a list of lines after a delay, once or again and again.
class PylexPlayVOAfterTime {
public:
    void Init(std::vector<std::string> ids, float timeUntilPlay, bool repeat, bool playOnlyIfNoQueue,
              PylexVOManager* manager);
    void DeInit() { _voList.DeInit(); }
    void Update(float dt);
    void Reset() {
        _timer = 0;
        _active = true;
    }
    void ResetTimer() { _timer = 0; }
    void DisableTimer() { _active = false; }
    void StopAnyInListAndReset();
    bool Active() const { return _active; }

private:
    PylexVOList _voList;
    float _timeUntilPlay = 0;
    float _timer = 0;
    bool _repeat = false;
    bool _playOnlyIfNoQueue = false;
    bool _active = false;
};

} // namespace Pylex
