/*
 * Plays clips from a list in a chosen order, fades the volume of a source over time, and plays a
 * clip on a button click. PylexAudioList works on a clip vector owned by its caller; the behaviour
 * passes its own in OnAwake, which must precede PlayNext. The index to play is always chosen
 * ahead: PlayNext plays it and then picks the following one. The volume controller moves a fade
 * only when Update is called.
 */
#include "pylex/audio/pylex_audio_list.h"

#include "engine/ui/controls.h"

namespace Pylex {

void PylexAudioList::Init(std::vector<std::shared_ptr<AudioClip>>* clips, Ref<AudioSource> source,
                          SelectType selectType) {
    // Only the pointer is kept, so the vector has to outlive the list's use of it. SwapAudioClips
    // writes through it into the caller's clips.
    _audioClipList = clips;
    _audioSource = source;
    _selectType = selectType;
    if (_selectType == SelectType::Random) {
        _randomSelection.Init(ClipCount() - 1);
        _nextClipIndexToPlay = _randomSelection.SelectNext();
    } else {
        _nextClipIndexToPlay = 0;
    }
}

void PylexAudioList::DeInit() {
    if (_selectType == SelectType::Random)
        _randomSelection.DeInit();
    _audioClipList = nullptr;
    _audioSource = {};
}

void PylexAudioList::PlayNext() {
    TryPlayAtIndex(_nextClipIndexToPlay);
    switch (_selectType) {
    case SelectType::Sequence:
        // The index runs past the end on purpose of order: with three clips it reaches 3,
        // TryPlayAtIndex refuses it, and the list stays silent until Reset.
        ++_nextClipIndexToPlay;
        break;
    case SelectType::Random:
        _nextClipIndexToPlay = _randomSelection.SelectNext();
        break;
    case SelectType::Cycle:
        // Three clips give 0, 1, 2, 0. The count is checked first because a remainder by zero is
        // undefined.
        _nextClipIndexToPlay = ClipCount() > 0 ? (_nextClipIndexToPlay + 1) % ClipCount() : 0;
        break;
    }
}

bool PylexAudioList::TryPlayAtIndex(int index) {
    if (index < 0 || index >= ClipCount() || !_audioSource)
        return false;
    const auto& clip = (*_audioClipList)[static_cast<size_t>(index)];
    if (_playOneShot) {
        _audioSource->clip = nullptr;
        _audioSource->PlayOneShot(clip);
    } else {
        _audioSource->clip = clip;
        _audioSource->Play();
    }
    return true;
}

void PylexAudioList::Reset() {
    _nextClipIndexToPlay = _selectType == SelectType::Random ? _randomSelection.SelectNext() : 0;
}

void PylexAudioList::SwapAudioClips(const PylexAudioSwapList& swapList, int indexToUse) {
    if (ClipCount() == 0 || (indexToUse != 0 && indexToUse != 1))
        return;
    for (auto& clip : *_audioClipList) {
        // Pairs are compared with the clip as it was, so swaps do not chain: with pairs (A, B) and
        // (B, C), A becomes B and not C. When several pairs match, the last one wins.
        const auto before = clip;
        for (const auto& pair : swapList._swapAudioClipsList) {
            if (indexToUse == 1 && before == pair.AudioClip1)
                clip = pair.AudioClip2;
            else if (indexToUse == 0 && before == pair.AudioClip2)
                clip = pair.AudioClip1;
        }
    }
}

void PylexAudioListBehaviour::Bind(Fields& fields) {
    fields.Optional("_audioClipList", _audioClipList);
    fields.Optional("_audioSource", _audioSource);
    fields.Optional("_playWhenEnabled", _playWhenEnabled);
    fields.Optional("_selectType", _selectType);
    fields.Optional("_playOneShot", _playOneShot);
}
REGISTER_COMPONENT(PylexAudioListBehaviour);

void PylexAudioListBehaviour::OnAwake() {
    _audioList.Init(&_audioClipList, _audioSource, _selectType);
}

void PylexAudioListBehaviour::OnEnable() {
    if (_playWhenEnabled)
        PlayNext();
}

void PylexAudioListBehaviour::OnDestroy() {
    _audioList.DeInit();
}

void PylexAudioListBehaviour::PlayNext() {
    // Copied before each play, so a change through SetPlayOneShot takes effect from the next clip
    // on.
    _audioList.SetPlayOneShot(_playOneShot);
    _audioList.PlayNext();
}

void PylexAudioVolumeController::Init(Ref<AudioSource> source) {
    _audioSource = source;
    _volume = 1;
    ResetTarget();
}

void PylexAudioVolumeController::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    // A fade under way is not cancelled; its next Update computes the volume from the fade's own
    // start and target again.
    ApplyVolume();
}

void PylexAudioVolumeController::SetVolumeTarget(float target, float overSeconds) {
    _startVolume = _volume;
    _targetVolume = target;
    _timeToTarget = overSeconds;
    _timer = 0;
}

void PylexAudioVolumeController::Update(float dt) {
    // ResetTarget leaves a time of 0, which means that no fade is running. The check also keeps
    // zero out of the division below.
    if (_timeToTarget <= 0)
        return;
    // Computed before the timer advances, so the first update still gives the start volume. From 1
    // to 0 over 1 second with a dt of 0.25, the volumes are 1, 0.75, 0.5 and then 0.
    _volume = _startVolume + (_timer / _timeToTarget) * (_targetVolume - _startVolume);
    _timer += dt;
    if (_timer >= _timeToTarget) {
        // Taken over before ResetTarget, which sets the target to 0.
        _volume = _targetVolume;
        ResetTarget();
    }
    ApplyVolume();
}

void PylexAudioVolumeController::ApplyVolume() {
    if (!_audioSource)
        return;
    _audioSource->volume = _volume;
    if (_stopAudioSourceAtZeroVolume && _volume <= 0)
        _audioSource->Stop();
}

void PylexPlayAudioOnClickBehaviour::Bind(Fields& fields) {
    fields.Required("_audioClip", _audioClip);
    fields.Optional("_audioSource", _audioSource);
}
REGISTER_COMPONENT(PylexPlayAudioOnClickBehaviour);

void PylexPlayAudioOnClickBehaviour::OnAwake() {
    _button = GetComponent<Button>();
    if (!_button)
        return;
    // A source is added only when none was bound, and only on objects that have a button.
    if (!_audioSource)
        _audioSource = GetObject().AddComponent<AudioSource>();
    _button->OnClick.Add(this, &PylexPlayAudioOnClickBehaviour::Clicked);
}

void PylexPlayAudioOnClickBehaviour::Clicked() {
    if (_audioSource)
        _audioSource->PlayOneShot(_audioClip);
}

} // namespace Pylex
