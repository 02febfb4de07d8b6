#pragma once

#include "audio/parameter_key.h"
#include "game.h"

#include <map>

namespace Engine {
class SoundInstance;
}

namespace Nimbra {

/// A voice line: its event, and how important it is to hear it.
struct VOSoundGroup {
    void Bind(Fields& fields);

    std::string EventString;
    int Priority = 0;
};

/// The handle of one sound event. Without an instance (an unknown path, no audio manager, or after `Release`) it
/// does nothing. Whoever makes a handle releases it.
class AudioManagerSound : public std::enable_shared_from_this<AudioManagerSound> {
public:
    enum class Category {
        None,
        Engine,
        Tyres,
        UI,
        Music,
        Gameplay,
        GameplayRaceFeedback,
        GameplayEnvironment,
        MetagameEnvironment,
        VO
    };

    struct ParameterValue {
        float value = -1;
        float finalValue = -1;
    };

    static std::shared_ptr<AudioManagerSound> Make(const std::string& path, Category category);
    /// A tracked sound can be cut short by `AudioManager::StopAndReleaseTrackedSounds`.
    static void PlaySound(const std::string& path, Category category, bool track = false);
    static std::shared_ptr<AudioManagerSound> StartLoopSound(const std::string& path, Category category);
    /// Stops the sound at once, releases it and empties the pointer.
    static void StopLoopSound(std::shared_ptr<AudioManagerSound>& sound);
    /// Interrupts a playing line only with a strictly higher priority.
    static void PlayVO(const VOSoundGroup& line);

    AudioManagerSound& Create(const std::string& path, Category category);
    void Play();
    void Play(Vec3 position);
    /// Lets the sound fade out.
    void Stop();
    void StopImmediate();
    /// A sound that is still playing plays to its end.
    void Release();

    bool HasValidInstance() const { return hasValidInstance; }
    const std::string& EventPath() const { return fmodEventPath; }
    bool IsPlaying() const;
    bool Is3D() const;

    /// Parameters that the event lacks are ignored, and read as -1.
    void SetParameterValue(ParameterKey key, float value);
    ParameterValue GetParameterValue(ParameterKey key) const;
    void OverrideMinMaxDistance(float min, float max);
    float MinDist() const { return Distances().x; }
    float MaxDist() const { return Distances().y; }

    void UpdateCommonParameters();
    void Update();

    Category AudioCategory = Category::None;
    Vec3 Location{0};
    bool ShouldTrack = false;

private:
    Vec2 Distances() const;

    std::string fmodEventPath;
    bool hasValidInstance = false;
    /// Also goes absent when the event's bank is unloaded.
    Ref<SoundInstance> eventInstance;
    std::map<ParameterKey, size_t> parameterIndices;
    bool OverrideAttenuation = false;
    float OverrideMinDistance = -1;
    float OverrideMaxDistance = -1;
    int priority = 0;
};

/// The sounds of screens.
namespace AudioManagerUISound {

void PlayUISound(const std::string& path, bool track = false);
std::shared_ptr<AudioManagerSound> StartUILoopSound(const std::string& path);
void StopUILoopSound(std::shared_ptr<AudioManagerSound>& sound);

} // namespace AudioManagerUISound
} // namespace Nimbra
