/*
 * Maps linear volumes onto the decibel parameters of a mixer, and holds a sound bank whose level
 * event follows the gain of the garage's mixer group. PylexAudio::Init has to run before the
 * volume setters, because they dereference the manager it creates. Changes of the master or garage
 * volume, and bank loads, end in UpdateAmbientLevel, which starts the event instance once a bank
 * is held and then passes it the gain.
 */
#include "pylex/audio/pylex_audio.h"

#include "engine/sound/sound_system.h"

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
    // GetFloat fills in the mixer's present level, which from then on counts as volume 1. Refusing
    // a second registration keeps a level lowered since then from becoming the new reference.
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
    // The line is straight in decibels, not in amplitude: a parameter registered at -10 dB gets
    // (-10 + 80) * 0.5 - 80 = -45 dB for volume 0.5. A registered name implies a mixer, since
    // registration needs one and DeInit clears both.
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

bool PylexSoundBank::TryLoad(const std::string& name) {
    SoundSystem* system = FindService<SoundSystem>();
    if (!system)
        return false;
    if (_bank && _bank->name == name)
        return true;
    Unload();
    const std::optional<Bytes> bytes = Resources::LoadBytes(std::string(Folder) + name, ".bank");
    std::shared_ptr<const SoundBank> bank = bytes ? SoundBank::Decode(*bytes) : nullptr;
    if (!bank || !system->AddBank(bank)) {
        Log::Warning("The sound bank {} cannot be loaded; its sounds are silent", name);
        return false;
    }
    // Held only after the sound system has accepted it, so Unload removes just banks that were
    // added.
    _bank = std::move(bank);
    return true;
}

void PylexSoundBank::Unload() {
    if (SoundSystem* system = FindService<SoundSystem>(); system && _bank)
        system->RemoveBank(*_bank);
    _bank.reset();
}

void PylexAudio::DeInit() {
    // The instance plays an event of the bank, so it is stopped and released before the bank is
    // unloaded below.
    if (const Ref<SoundInstance> level = std::exchange(_ambientLevel, nullptr)) {
        level->Stop(false);
        level->Release();
    }
    _audioManager.reset();
    _soundBank.Unload();
}

bool PylexAudio::TryLoadSoundBank(const std::string& name) {
    const bool loaded = _soundBank.TryLoad(name);
    UpdateAmbientLevel();
    return loaded;
}

void PylexAudio::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    UpdaterMasterVolume();
}

void PylexAudio::SetSettingsVolume(float volume) {
    _settingsVolume = std::clamp(volume, 0.0f, 1.0f);
    UpdaterMasterVolume();
}

void PylexAudio::SetGarageSFXVolume(float volume) {
    _audioManager->TrySetVolume(volume, _volumeGarageSFXParameter);
    UpdateAmbientLevel();
}

void PylexAudio::UpdaterMasterVolume() {
    // The two factors multiply, so a settings volume of 0 mutes whatever SetVolume asked for, and
    // neither setter overwrites the other's value.
    _audioManager->TrySetVolume(_settingsVolume * _volume, _volumeMasterParameter);
    UpdateAmbientLevel();
}

void PylexAudio::UpdateAmbientLevel() {
    SoundSystem* system = FindService<SoundSystem>();
    // Creation is tried again on each call until the system, the bank and the event are there, so
    // volumes may be set before the bank is loaded.
    if (!_ambientLevel && system && _soundBank.Loaded() && (_ambientLevel = system->CreateInstance(AmbientLevelEvent)))
        _ambientLevel->Start();
    if (!_ambientLevel || !_audioManager || !_audioManager->Mixer())
        return;
    const float level = std::clamp(_audioManager->Mixer()->GainOf(AmbientLevelGroup), 0.0f, 1.0f);
    const auto& parameters = _ambientLevel->Description().parameters;
    for (size_t index = 0; index < parameters.size(); ++index) {
        // SetParameter takes a position, so the parameter is looked up by name among those the
        // event describes.
        if ((parameters.begin() + static_cast<ptrdiff_t>(index))->first == "Level")
            _ambientLevel->SetParameter(index, level);
    }
}

} // namespace Pylex
