#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "engine/sound/sound_bank.h"
#include "engine/sound/sound_output.h"

#include <map>
#include <set>

namespace Engine {

enum class PlaybackState { Stopped, Playing, Stopping };

/// One playing, or playable, occurrence of an event. The sound system owns it: it goes with its bank, or once it is
/// both released and stopped.
class SoundInstance : public Object {
public:
    const SoundEvent& Description() const { return _event; }
    PlaybackState State() const { return _state; }

    /// Starts from the beginning, or that many seconds into its samples, also while playing.
    void Start(float fromSeconds = 0);
    void Stop(bool allowFadeOut);
    void Release() { _released = true; }

    /// Indices follow `Description().parameters`.
    float GetParameter(size_t index) const { return (_parameters.begin() + static_cast<ptrdiff_t>(index))->second; }
    /// Absent for a parameter that the event lacks.
    std::optional<float> GetParameter(std::string_view name) const;
    void SetParameter(size_t index, float value);

    Vec3 position{0};
    /// A factor of 0 to 1 on top of what the event's parameters and bus give.
    float volume = 1;
    /// Starts as the event's own.
    std::optional<Vec2> distances;

private:
    friend class SoundSystem;

    struct Channel {
        std::unique_ptr<SoundOutput::Voice> voice;
        float level = 0;
        float playedFrames = 0;
    };

    SoundInstance(class SoundSystem& system, const SoundBank& bank, const SoundEvent& event);
    void Advance(float seconds);
    float Evaluate(const ParameterCurves& curves) const;
    float LevelOf(const SoundLayer& layer) const;

    SoundSystem& _system;
    const SoundBank& _bank;
    const SoundEvent& _event;
    OrderedMap<std::string, float> _parameters;
    std::vector<Channel> _channels;
    PlaybackState _state = PlaybackState::Stopped;
    float _fade = 1;
    bool _released = false;
};

/// Plays the events of the loaded banks; a service. Playback follows the frame clock, so sounds end at the same frame
/// with or without a device.
class SoundSystem : public Object {
public:
    struct Statistics {
        size_t allocatedBytes = 0;
        int audibleVoices = 0;
        int totalVoices = 0;
    };

    explicit SoundSystem(bool useDevice);
    ~SoundSystem() override;

    /// False when a bank of that name is loaded already.
    bool AddBank(std::shared_ptr<const SoundBank> bank);
    void RemoveBank(const SoundBank& bank);

    /// Absent when no loaded bank has the path.
    Ref<SoundInstance> CreateInstance(std::string_view path);
    /// The paths asked for while banks were loaded but none of them had the path: sounds that the player never hears.
    const std::set<std::string, std::less<>>& UnheardPaths() const { return _unheardPaths; }
    void PlayOneShot(std::string_view path, Vec3 position = {});

    /// Whether an occurrence of the event with that path is playing.
    bool IsPlaying(std::string_view path) const;
    /// The occurrences of the event with that path that are playing.
    std::vector<Ref<SoundInstance>> PlayingInstances(std::string_view path) const;
    Statistics GetStatistics() const;
    SoundOutput& Output() { return _output; }
    /// The level that the events of that bus play at now, from 0 to 1.
    float BusLevel(const std::string& bus) const;

    /// Without one, 3D events sound as if from the origin.
    Ref<SceneObject> listener;
    /// While it is off, everything is muted when the game is paused.
    bool skipMuteAll = false;
    Event<> AboutToBeDestroyed;

private:
    friend class SoundInstance;

    void Advance();
    std::shared_ptr<SoundOutput::Clip> ClipFor(const SoundBank& bank, const SoundLayer& layer);

    SoundOutput _output;
    std::vector<std::shared_ptr<const SoundBank>> _banks;
    std::map<const SoundLayer*, std::shared_ptr<SoundOutput::Clip>> _clips;
    std::vector<std::unique_ptr<SoundInstance>> _instances;
    std::map<std::string, float> _busLevels;
    std::set<std::string, std::less<>> _unheardPaths;
};

} // namespace Engine
