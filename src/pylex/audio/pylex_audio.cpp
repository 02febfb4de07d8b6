#include "pylex/audio/pylex_audio.h"

namespace Pylex {

void PylexAudioManager::Init(std::shared_ptr<AudioMixer> mixer) {
    _audioMixer = std::move(mixer);
    _registeredParameters.clear();
}

void PylexAudioManager::DeInit() {
    _audioMixer.reset();
    _registeredParameters.clear();
}

bool PylexAudioManager::RegisterParameter(const std::string& name) {
    float decibels = 0;
    if (_registeredParameters.contains(name) || !_audioMixer || !_audioMixer->GetFloat(name, decibels))
        return false;
    _registeredParameters.emplace(name, Parameter{name, decibels});
    return true;
}

bool PylexAudioManager::TryGetRegisteredParameter(std::string_view name, Parameter& out) const {
    const auto found = _registeredParameters.find(name);
    if (found == _registeredParameters.end())
        return false;
    out = found->second;
    return true;
}

bool PylexAudioManager::TrySetVolume(float volume, std::string_view name) {
    return TrySetVolumeUnclamped(std::clamp(volume, 0.0f, 1.0f), name);
}

bool PylexAudioManager::TrySetVolumeUnclamped(float volume, std::string_view name) {
    Parameter parameter;
    if (!TryGetRegisteredParameter(name, parameter))
        return false;
    return _audioMixer->SetFloat(name, (parameter.DefaultValue - _lowestVolumeDb) * volume + _lowestVolumeDb);
}

bool PylexAudioManager::TrySetParameter(float decibels, std::string_view name) {
    return HasRegisteredParameter(name) && _audioMixer->SetFloat(name, decibels);
}

void PylexAudio::Init(std::shared_ptr<AudioMixer> mixer) {
    _audioManager.emplace();
    _audioManager->Init(std::move(mixer));
    for (std::string_view name :
         {_volumeMasterParameter, _volumeMusicParameter, _volumeVOParameter, _volumeSFXParameter,
          _volumeGarageSFXParameter, _volumeRaceSFXParameter, _volumeDinoSFXParameter})
        _audioManager->RegisterParameter(std::string(name));
}

void PylexAudio::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    UpdaterMasterVolume();
}

void PylexAudio::SetSettingsVolume(float volume) {
    _settingsVolume = std::clamp(volume, 0.0f, 1.0f);
    UpdaterMasterVolume();
}

} // namespace Pylex
