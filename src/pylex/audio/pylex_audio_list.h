#pragma once

#include "engine/sound/audio_mixer.h"
#include "pylex/modes/pylex_friendly_random_selection.h"
#include "pylex/pylex.h"

namespace Engine {
class Button;
}

namespace Pylex {

/// Pairs of clips, such as a combustion engine's sound and its electric counterpart.
struct PylexAudioSwapList {
    struct SwapAudioClips {
        void Bind(Fields& fields) {
            fields.Required("AudioClip1", AudioClip1);
            fields.Required("AudioClip2", AudioClip2);
        }

        std::shared_ptr<AudioClip> AudioClip1;
        std::shared_ptr<AudioClip> AudioClip2;
    };

    void Bind(Fields& fields) { fields.Required("_swapAudioClipsList", _swapAudioClipsList); }

    std::vector<SwapAudioClips> _swapAudioClipsList;
};

/// Clips played one at a time on one source, in cycle, random or sequence order.
class PylexAudioList {
public:
    NESTED_NAMED_ENUM(SelectType, Cycle, Random, Sequence);

    void Init(std::vector<std::shared_ptr<AudioClip>>* clips, Ref<AudioSource> source, SelectType selectType);
    void DeInit();

    void PlayNext();
    bool TryPlayAtIndex(int index);
    void Reset();
    /// With 1 each first clip of a pair becomes its second, with 0 the other way round; the list's own clips change.
    void SwapAudioClips(const PylexAudioSwapList& swapList, int indexToUse);

    bool PlayOneShot() const { return _playOneShot; }
    void SetPlayOneShot(bool playOneShot) { _playOneShot = playOneShot; }
    const std::vector<std::shared_ptr<AudioClip>>& AudioClipList() const { return *_audioClipList; }

private:
    int ClipCount() const { return _audioClipList ? static_cast<int>(_audioClipList->size()) : 0; }

    std::vector<std::shared_ptr<AudioClip>>* _audioClipList = nullptr;
    Ref<AudioSource> _audioSource;
    SelectType _selectType = SelectType::Cycle;
    PylexFriendlyRandomSelection _randomSelection;
    int _nextClipIndexToPlay = 0;
    bool _playOneShot = true;
};

/// A clip list authored on a scene object.
class PylexAudioListBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void PlayNext();
    void SetPlayOneShot(bool playOneShot) { _playOneShot = playOneShot; }
    PylexAudioList& AudioList() { return _audioList; }

private:
    std::vector<std::shared_ptr<AudioClip>> _audioClipList;
    Ref<AudioSource> _audioSource;
    bool _playWhenEnabled = false;
    PylexAudioList::SelectType _selectType = PylexAudioList::SelectType::Cycle;
    bool _playOneShot = true;
    PylexAudioList _audioList;
};

/// A timed volume fade of one source.
class PylexAudioVolumeController {
public:
    void Init(Ref<AudioSource> source);
    void DeInit() { _audioSource = {}; }
    void ResetTarget() { _startVolume = _targetVolume = _timeToTarget = _timer = 0; }
    void SetVolume(float volume);
    void SetVolumeTarget(float target, float overSeconds);
    void Update(float dt);
    void StopAudioSourceAtZeroVolume(bool stop) { _stopAudioSourceAtZeroVolume = stop; }
    float Volume() const { return _volume; }

private:
    void ApplyVolume();

    Ref<AudioSource> _audioSource;
    float _volume = 1;
    float _startVolume = 1;
    float _targetVolume = 1;
    float _timeToTarget = 1;
    float _timer = 0;
    bool _stopAudioSourceAtZeroVolume = false;
};

/// Plays a clip as a one-shot whenever the button on its object is clicked.
class PylexPlayAudioOnClickBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;

private:
    void Clicked();

    std::shared_ptr<AudioClip> _audioClip;
    Ref<AudioSource> _audioSource;
    Ref<Button> _button;
};

} // namespace Pylex
