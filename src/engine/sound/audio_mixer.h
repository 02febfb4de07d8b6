#pragma once

#include "engine/core/ordered_map.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

#include <optional>

namespace Engine {

class SoundInstance;

/// Samples that an `AudioSource` plays, known by their length: playback follows the frame clock, so a clip ends in
/// the same frame with a sound device or without one. What is heard is an event of a loaded sound bank, as long as the
/// clip; a clip without one is silent.
class AudioClip : public Asset {
public:
    void Bind(Fields& fields) override;

    int Frequency() const { return frequency; }
    /// In sample frames.
    int64_t Samples() const { return static_cast<int64_t>(seconds * static_cast<double>(frequency)); }
    float Length() const { return seconds; }

    float seconds = 0;
    int frequency = 32000;
    /// The path of the event that sounds it; empty for silence.
    std::string sound;
};

/// A mix of groups whose levels are exposed parameters in decibels; -80 and below is silence.
class AudioMixer : public Asset {
public:
    static constexpr float SilenceDb = -80;

    struct Group {
        void Bind(Fields& fields);

        std::string name;
        /// The group whose level this one's adds to; empty for the master.
        std::string parent;
        /// The exposed parameter that gives the group's level; empty for a fixed 0 dB.
        std::string volumeParameter;
    };

    void Bind(Fields& fields) override;

    /// False for a parameter that the mixer does not expose.
    bool GetFloat(std::string_view parameter, float& decibels) const;
    bool SetFloat(std::string_view parameter, float decibels);
    /// None for a group of another mixer.
    const Group* FindGroup(std::string_view name) const;
    /// The sum of the levels of the group and the groups above it, as a gain of 0 to above 1.
    float GainOf(std::string_view group) const;

    std::vector<Group> groups;
    OrderedMap<std::string, float> parameters;
};

/// Plays one clip, or several at once as one-shots, through a group of a mixer, on the frame clock.
class AudioSource : public Component {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Play();
    void Stop();
    /// Sounds beside the source's own clip, until it ends.
    void PlayOneShot(std::shared_ptr<AudioClip> clip);
    bool IsPlaying() const { return _playing || !_oneShots.empty(); }
    /// The position in the clip, in its sample frames.
    int64_t TimeSamples() const { return static_cast<int64_t>(_position * (clip ? clip->Frequency() : 0)); }
    void SetTimeSamples(int64_t samples);
    /// The level of the source through its group, for what is heard.
    float EffectiveVolume() const;
    size_t OneShotsPlaying() const { return _oneShots.size(); }
    /// How many of the clips playing are heard through the sound system.
    size_t SoundsPlaying() const;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    /// 0 to 1.
    float volume = 1;
    bool playOnAwake = false;
    std::shared_ptr<AudioMixer> mixer;
    /// A group of `mixer`; empty for none.
    std::string outputAudioMixerGroup;

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        double position = 0;
        Ref<SoundInstance> sound;
    };

    /// Starts the clip's event, if it has one and a bank holds it, that many seconds in.
    Ref<SoundInstance> Sound(const AudioClip& clip, double fromSeconds) const;
    static void Silence(Ref<SoundInstance>& sound);

    /// Seconds into the clip.
    double _position = 0;
    bool _playing = false;
    Ref<SoundInstance> _sound;
    std::vector<OneShot> _oneShots;
};

} // namespace Engine
