#pragma once

#include "engine/sound/audio_mixer.h"
#include "pylex/pylex.h"

namespace Pylex {

/// Audio sources that cross-fade: starting one fades the one started before it out.
class PylexAudioBlend {
public:
    struct AudioData {
        enum class AudioState { PlayingFadingIn, Playing, PlayingFadingOut, Stopped };

        Ref<AudioSource> Source;
        AudioState State = AudioState::Stopped;
        float Volume = 0;
    };

    /// Makes an object of that name under the root that holds the sources.
    void Init(const std::string& name, Ref<SceneObject> root, int sourceCount, std::shared_ptr<AudioMixer> mixer,
              const std::string& mixerGroup, float blendSpeed);
    void DeInit();

    /// With `syncTime`, the new source starts where the one started last is.
    bool TryPlay(int index, std::shared_ptr<AudioClip> clip, bool syncTime, bool loop);
    /// Scaled frame time.
    void Update(float dt);
    void Stop();
    void StopIfPlaying(const std::shared_ptr<AudioClip>& clip);
    void StopAndReset();

    bool IsValidAudioClipIndex(int index) const { return _inited && index >= 0 && index < _audioDataListCount; }
    bool IsPlaying(int index) const;
    bool IsPlayingAndNotFadingOut(int index) const;
    bool IsPlayingAndNotFadingOut() const;
    bool IsPlayingOrFadingOut() const;
    const std::vector<AudioData>& Sources() const { return _audioDataList; }

private:
    void FadeOut(AudioData& data);

    std::vector<AudioData> _audioDataList;
    int _audioDataListCount = 0;
    Ref<SceneObject> _audioSourceObject;
    int _playAudioSourceIndex = 0;
    float _blendSpeed = 0;
    bool _inited = false;
};

/// A blend with one source for each of its clips; clip i always plays on source i.
class PylexAudioBlendList {
public:
    void Init(const std::string& name, Ref<SceneObject> root, std::vector<std::shared_ptr<AudioClip>> clips,
              std::shared_ptr<AudioMixer> mixer, const std::string& mixerGroup, float blendSpeed);
    void DeInit();

    bool TryPlay(int index, bool syncTime, bool loop);
    void Update(float dt) {
        if (_inited)
            _audioBlend.Update(dt);
    }
    void Stop() {
        if (_inited)
            _audioBlend.Stop();
    }
    void StopAndReset() {
        if (_inited)
            _audioBlend.StopAndReset();
    }
    bool IsPlaying(int index) const { return _inited && _audioBlend.IsPlaying(index); }

private:
    std::vector<std::shared_ptr<AudioClip>> _audioClips;
    PylexAudioBlend _audioBlend;
    bool _inited = false;
};

} // namespace Pylex
