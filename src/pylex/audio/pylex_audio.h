#pragma once

#include "engine/sound/audio_mixer.h"
#include "pylex/pylex.h"

namespace Engine {
class SoundInstance;
struct SoundBank;
} // namespace Engine

namespace Pylex {

/// A sound bank, loaded while the experience needs it, that sounds the clips naming its events. Without it those clips
/// play for as long, silent.
class PylexSoundBank {
public:
    static constexpr std::string_view Folder = "FMOD/";

    /// True once the bank of that name is loaded, now or before; false, with the bank held before unloaded, when
    /// there is no sound system or no such bank.
    bool TryLoad(const std::string& name);
    void Unload();
    bool Loaded() const { return _bank != nullptr; }

private:
    std::shared_ptr<const SoundBank> _bank;
};

/// The exposed parameters of a mixer, each with the level it had when registered, and volumes mapped onto them.
class PylexAudioManager {
public:
    struct Parameter {
        std::string Name;
        /// Decibels.
        float DefaultValue = 0;
    };

    static constexpr float _lowestVolumeDb = -80.0f;

    void Init(std::shared_ptr<AudioMixer> mixer);
    void DeInit();

    /// False when registered already or not exposed by the mixer.
    bool RegisterParameter(const std::string& name);
    bool HasRegisteredParameter(std::string_view name) const { return _registeredParameters.contains(name); }
    bool TryGetRegisteredParameter(std::string_view name, Parameter& out) const;
    bool TrySetVolume(float volume, std::string_view name);
    /// Volume 0 is silence, 1 the registered level, and above 1 goes above it on the same line.
    bool TrySetVolumeUnclamped(float volume, std::string_view name);
    bool TrySetParameter(float decibels, std::string_view name);
    const std::shared_ptr<AudioMixer>& Mixer() const { return _audioMixer; }

private:
    std::shared_ptr<AudioMixer> _audioMixer;
    std::map<std::string, Parameter, std::less<>> _registeredParameters;
};

/// The experience's volume controls on the seven exposed parameters of its mixer.
class PylexAudio {
public:
    static constexpr std::string_view _volumeMasterParameter = "VolumeMaster";
    static constexpr std::string_view _volumeMusicParameter = "VolumeMusic";
    static constexpr std::string_view _volumeVOParameter = "VolumeVO";
    static constexpr std::string_view _volumeSFXParameter = "VolumeSFX";
    static constexpr std::string_view _volumeGarageSFXParameter = "VolumeGarageSFX";
    static constexpr std::string_view _volumeRaceSFXParameter = "VolumeRaceSFX";
    static constexpr std::string_view _volumeDinoSFXParameter = "VolumeDinoSFX";

    /// The bank that sounds the experience's clips other than its voice lines.
    static constexpr std::string_view SoundBankName = "PylexSounds";
    /// The bank's event that sets the level of the bus of the garage's ambient sounds, by its "Level".
    static constexpr std::string_view AmbientLevelEvent = "event:/Pylex/AmbientLevel";
    static constexpr std::string_view AmbientLevelGroup = "GarageSFX";

    void Init(std::shared_ptr<AudioMixer> mixer);
    /// Also unloads the bank.
    void DeInit();
    bool TryLoadSoundBank(const std::string& name);

    void SetVolume(float volume);
    /// The player's sound setting: 0 muted, 1 on.
    void SetSettingsVolume(float volume);
    void SetVOVolume(float volume) { _audioManager->TrySetVolume(volume, _volumeVOParameter); }
    /// The language's voice-over level, which may exceed 1.
    void SetVOVolumeUnclamped(float volume) { _audioManager->TrySetVolumeUnclamped(volume, _volumeVOParameter); }
    void SetGarageSFXVolume(float volume);
    void SetRaceSFXVolume(float volume) { _audioManager->TrySetVolume(volume, _volumeRaceSFXParameter); }
    void SetDinoSFXVolume(float volume) { _audioManager->TrySetVolume(volume, _volumeDinoSFXParameter); }
    float SettingsVolume() const { return _settingsVolume; }

private:
    void UpdaterMasterVolume();
    /// The garage's ambient sounds play through the app's sound emitters, beside the mixer: the bank's level event
    /// keeps their bus at the level of the garage's effects, muted with them.
    void UpdateAmbientLevel();

    std::optional<PylexAudioManager> _audioManager;
    PylexSoundBank _soundBank;
    Ref<SoundInstance> _ambientLevel;
    float _volume = 1;
    float _settingsVolume = 1;
};

} // namespace Pylex
