/*
 * Cross-fades clips over a fixed set of audio sources, each with its own state and volume. TryPlay
 * turns the source started last to fading out and the requested one to fading in, and Update then
 * moves the volumes and finishes the transitions, so no fade progresses unless Update is called.
 * Stop only requests fades, while StopAndReset silences the sources at once. PylexAudioBlendList
 * owns the clips and hands each to the source of the same index.
 */
#include "pylex/audio/pylex_audio_blend.h"

#include <algorithm>

namespace Pylex {

using State = PylexAudioBlend::AudioData::AudioState;

void PylexAudioBlend::Init(const std::string& name, Ref<SceneObject> root, int sourceCount,
                           std::shared_ptr<AudioMixer> mixer, const std::string& mixerGroup, float blendSpeed) {
    // A negative count becomes 0, which makes every index invalid, so TryPlay refuses them all.
    _audioDataListCount = std::max(0, sourceCount);
    _blendSpeed = blendSpeed;
    _audioSourceObject = SceneObject::Create(name, root);
    _audioDataList.clear();
    for (int i = 0; i < _audioDataListCount; ++i) {
        const Ref<AudioSource> source = _audioSourceObject->AddComponent<AudioSource>();
        source->volume = 0;
        source->mixer = mixer;
        source->outputAudioMixerGroup = mixerGroup;
        _audioDataList.push_back({source, State::Stopped, 0});
    }
    _inited = true;
}

void PylexAudioBlend::DeInit() {
    // Has to come before _inited is cleared, because StopAndReset does nothing on a blend that is
    // not initialised.
    StopAndReset();
    if (_audioSourceObject)
        Destroy(_audioSourceObject);
    _audioSourceObject = {};
    _audioDataListCount = 0;
    _audioDataList.clear();
    _inited = false;
    _playAudioSourceIndex = 0;
    _blendSpeed = 0;
}

bool PylexAudioBlend::TryPlay(int index, std::shared_ptr<AudioClip> clip, bool syncTime, bool loop) {
    if (!IsValidAudioClipIndex(index))
        return false;
    AudioData& target = _audioDataList[static_cast<size_t>(index)];
    // This may be the same entry as target. Its change to fading out is then overwritten by the
    // fading in set at the end.
    AudioData& last = _audioDataList[static_cast<size_t>(_playAudioSourceIndex)];
    if (last.State != State::Stopped) {
        if (syncTime && target.Source && last.Source) {
            target.Source->clip = clip;
            target.Source->SetTimeSamples(last.Source->TimeSamples());
        }
        last.State = State::PlayingFadingOut;
    }
    if (target.Source) {
        target.Source->loop = loop;
        // A source still sounding the same clip is not restarted: if it was fading out at volume
        // 0.4, it turns round and climbs from 0.4 without a jump in the clip.
        if (target.State == State::Stopped || target.Source->clip != clip || !target.Source->IsPlaying()) {
            // Read before the clip is assigned and started, then set again after Play, so that the
            // restart keeps the synchronised position. Without syncTime the clip starts from
            // sample 0.
            const int64_t position = syncTime ? target.Source->TimeSamples() : 0;
            target.Source->clip = clip;
            target.Source->Play();
            target.Source->SetTimeSamples(position);
        }
    }
    target.State = State::PlayingFadingIn;
    _playAudioSourceIndex = index;
    return true;
}

void PylexAudioBlend::Update(float dt) {
    if (!_inited)
        return;
    for (AudioData& data : _audioDataList) {
        if (!data.Source)
            continue;
        switch (data.State) {
        case State::PlayingFadingIn:
            if (data.Volume < 1) {
                // The blend speed is volume per second: at speed 2 and a dt of 0.1 the volume
                // rises by 0.2 each update and is full after about half a second. The state
                // changes to Playing one update after the volume reaches 1.
                data.Volume = std::min(1.0f, data.Volume + _blendSpeed * dt);
                data.Source->volume = data.Volume;
            } else {
                data.State = State::Playing;
            }
            break;
        case State::Playing:
            // Catches a clip that has run to its end without looping. This is checked only in the
            // Playing state, so a clip that ends during its fade-in is noticed after the volume
            // has reached 1. Volume returns to 0 to let the next play fade in from silence.
            if (!data.Source->IsPlaying()) {
                data.Source->clip = nullptr;
                data.Volume = 0;
                data.State = State::Stopped;
            }
            break;
        case State::PlayingFadingOut:
            if (data.Volume > 0) {
                data.Volume = std::max(0.0f, data.Volume - _blendSpeed * dt);
                data.Source->volume = data.Volume;
            } else {
                // Reached on the update after the volume hit 0, so the source is stopped only once
                // it is silent. Dropping the clip also releases this source's hold on it.
                data.Source->Stop();
                data.Source->clip = nullptr;
                data.State = State::Stopped;
            }
            break;
        case State::Stopped:
            break;
        }
    }
}

void PylexAudioBlend::FadeOut(AudioData& data) {
    // Stopped sources are left alone. Marking them as fading out would make the playing queries
    // report them until the next Update.
    if (data.State != State::Stopped)
        data.State = State::PlayingFadingOut;
}

void PylexAudioBlend::Stop() {
    for (AudioData& data : _audioDataList)
        FadeOut(data);
}

void PylexAudioBlend::StopIfPlaying(const std::shared_ptr<AudioClip>& clip) {
    for (AudioData& data : _audioDataList) {
        // Clips are compared by pointer, not by content. A null clip also matches idle sources,
        // which FadeOut leaves stopped.
        if (data.Source && data.Source->clip == clip)
            FadeOut(data);
    }
}

void PylexAudioBlend::StopAndReset() {
    if (!_inited)
        return;
    for (AudioData& data : _audioDataList) {
        if (data.Source) {
            data.Source->Stop();
            data.Source->clip = nullptr;
            data.Source->volume = 0;
        }
        data.State = State::Stopped;
        data.Volume = 0;
    }
    // Back to the index a new blend starts with. That entry is Stopped, so the next TryPlay has
    // nothing to fade out.
    _playAudioSourceIndex = 0;
}

bool PylexAudioBlend::IsPlaying(int index) const {
    // A source that is fading out still counts as playing here; IsPlayingAndNotFadingOut leaves it
    // out.
    return IsValidAudioClipIndex(index) && _audioDataList[static_cast<size_t>(index)].State != State::Stopped;
}

bool PylexAudioBlend::IsPlayingAndNotFadingOut(int index) const {
    if (!IsValidAudioClipIndex(index))
        return false;
    const State state = _audioDataList[static_cast<size_t>(index)].State;
    return state == State::PlayingFadingIn || state == State::Playing;
}

bool PylexAudioBlend::IsPlayingAndNotFadingOut() const {
    return _inited && std::ranges::any_of(_audioDataList, [](const AudioData& data) {
               return data.State == State::PlayingFadingIn || data.State == State::Playing;
           });
}

bool PylexAudioBlend::IsPlayingOrFadingOut() const {
    return _inited &&
           std::ranges::any_of(_audioDataList, [](const AudioData& data) { return data.State != State::Stopped; });
}

void PylexAudioBlendList::Init(const std::string& name, Ref<SceneObject> root,
                               std::vector<std::shared_ptr<AudioClip>> clips, std::shared_ptr<AudioMixer> mixer,
                               const std::string& mixerGroup, float blendSpeed) {
    _audioClips = std::move(clips);
    // The size is read from the member, since the parameter has been moved from.
    _audioBlend.Init(name, root, static_cast<int>(_audioClips.size()), std::move(mixer), mixerGroup, blendSpeed);
    _inited = true;
}

void PylexAudioBlendList::DeInit() {
    _inited = false;
    _audioBlend.DeInit();
    _audioClips.clear();
}

bool PylexAudioBlendList::TryPlay(int index, bool syncTime, bool loop) {
    if (index < 0 || !_inited || std::cmp_greater_equal(index, _audioClips.size()))
        return false;
    return _audioBlend.TryPlay(index, _audioClips[static_cast<size_t>(index)], syncTime, loop);
}

} // namespace Pylex
