/*
 * Plays clips by counting seconds, whether or not anything is heard. A source moves its clip and
 * its one-shots on in `OnUpdate`, ends or loops them by the clip's length, and makes their
 * `SoundInstance`s follow. Their volume is the source's own times the gain of its mixer group,
 * which `AudioMixer` works out from the decibels up the chain of parents.
 */
#include "engine/sound/audio_mixer.h"

#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/sound/sound_system.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void AudioClip::Bind(Fields& fields) {
    fields.Required("seconds", seconds);
    fields.Optional("frequency", frequency);
    fields.Optional("sound", sound);
}
REGISTER_ASSET(AudioClip);

void AudioMixer::Group::Bind(Fields& fields) {
    fields.Required("name", name);
    fields.Optional("parent", parent);
    fields.Optional("volumeParameter", volumeParameter);
}

void AudioMixer::Bind(Fields& fields) {
    fields.Required("groups", groups);
    fields.Required("parameters", parameters);
}
REGISTER_ASSET(AudioMixer);

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    // When nothing is found, `decibels` keeps the caller's value.
    const float* found = parameters.Find(parameter);
    if (found)
        decibels = *found;
    return found;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    float* found = parameters.Find(parameter);
    if (found)
        *found = decibels;
    return found;
}

const AudioMixer::Group* AudioMixer::FindGroup(std::string_view name) const {
    for (const Group& group : groups) {
        if (group.name == name)
            return &group;
    }
    return nullptr;
}

// Decibels add up where gains would multiply: a group at -14 under a master at -6 makes -20, a
// gain of 0.1. An unknown group adds nothing, which leaves 0 dB, a gain of 1.
float AudioMixer::GainOf(std::string_view name) const {
    float decibels = 0;
    // A chain no longer than the groups: a loop in authored parents ends there.
    const Group* group = FindGroup(name);
    for (size_t steps = 0; group && steps < groups.size(); ++steps, group = FindGroup(group->parent)) {
        float level = 0;
        if (!group->volumeParameter.empty() && GetFloat(group->volumeParameter, level))
            decibels += level;
    }
    return decibels <= SilenceDb ? 0 : std::pow(10.0f, decibels / 20);
}

void AudioSource::Bind(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("loop", loop);
    fields.Optional("volume", volume);
    fields.Optional("playOnAwake", playOnAwake);
    fields.Optional("mixer", mixer);
    fields.Optional("outputAudioMixerGroup", outputAudioMixerGroup);
    if (playOnAwake && clip)
        _playing = true;
}
REGISTER_COMPONENT(AudioSource);

Ref<SoundInstance> AudioSource::Sound(const AudioClip& clip, double fromSeconds) const {
    SoundSystem* system = clip.sound.empty() ? nullptr : FindService<SoundSystem>();
    const Ref<SoundInstance> sound = system ? system->CreateInstance(clip.sound) : nullptr;
    if (sound) {
        // Set before the start, so that the sound does not begin at another level.
        sound->volume = EffectiveVolume();
        sound->Start(static_cast<float>(fromSeconds));
        sound->Release();
    }
    return sound;
}

void AudioSource::Silence(Ref<SoundInstance>& sound) {
    if (sound)
        sound->Stop(false);
    sound = nullptr;
}

void AudioSource::Play() {
    _position = 0;
    _playing = clip != nullptr;
    Silence(_sound);
    if (_playing)
        _sound = Sound(*clip, 0);
}

void AudioSource::Stop() {
    _playing = false;
    _position = 0;
    Silence(_sound);
    for (OneShot& shot : _oneShots)
        Silence(shot.sound);
    _oneShots.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot) {
    if (!shot)
        return;
    // Sounded before `shot` is moved away. A silent one is kept too, as it still counts for
    // `IsPlaying` until its length is over.
    Ref<SoundInstance> sound = Sound(*shot, 0);
    _oneShots.push_back({std::move(shot), 0.0, std::move(sound)});
}

size_t AudioSource::SoundsPlaying() const {
    return (_sound ? 1 : 0) + static_cast<size_t>(std::ranges::count_if(
                                  _oneShots, [](const OneShot& shot) { return static_cast<bool>(shot.sound); }));
}

void AudioSource::SetTimeSamples(int64_t samples) {
    // A frequency of 0 would divide by zero. In a clip of 2 seconds at 32000, sample 48000 is 1.5
    // seconds, and 96000 is held to 2, where the next update ends or loops a playing clip.
    if (clip && clip->Frequency() > 0) {
        _position =
            std::clamp(static_cast<double>(samples) / clip->Frequency(), 0.0, static_cast<double>(clip->Length()));
        // What is heard moves with the position.
        if (_sound)
            _sound->Start(static_cast<float>(_position));
    }
}

float AudioSource::EffectiveVolume() const {
    const float gain = mixer && !outputAudioMixerGroup.empty() ? mixer->GainOf(outputAudioMixerGroup) : 1;
    return volume * gain;
}

void AudioSource::OnUpdate() {
    const double step = Time::UnscaledDelta();
    if (_playing) {
        _position += step;
        const double length = clip ? clip->Length() : 0;
        if (_position >= length) {
            // The remainder keeps the overshoot: a clip of 2 seconds that reaches 2.2 goes on at
            // 0.2. With a length of 0 there is no remainder to take, so the source stops even if
            // it loops.
            if (loop && length > 0) {
                _position = std::fmod(_position, length);
                if (_sound)
                    _sound->Start(static_cast<float>(_position));
            } else {
                _playing = false, _position = 0;
                Silence(_sound);
            }
        }
    }
    // The test also moves each shot on by the step. `shot.clip` is set, since `PlayOneShot` turns
    // null away.
    std::erase_if(_oneShots, [&](OneShot& shot) {
        const bool ended = (shot.position += step) >= shot.clip->Length();
        if (ended)
            Silence(shot.sound);
        return ended;
    });

    // Worked out each frame, so that a changed mixer level reaches sounds already playing.
    const float heard = EffectiveVolume();
    if (_sound)
        _sound->volume = heard;
    for (const OneShot& shot : _oneShots) {
        if (shot.sound)
            shot.sound->volume = heard;
    }
}

// A disabled source gets no updates, so its clock would stand still while its sounds went on.
void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

} // namespace Engine
