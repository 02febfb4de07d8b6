/*
 * Wraps one sound event instance, from creation through playing to release. Create takes the
 * instance from the sound system and registers the sound with the manager, which then updates its
 * position and parameters in each frame; Release undoes both. A sound without an instance is valid
 * and silent, since its methods check for one first. The static helpers build on this for one-shot
 * sounds, loops and voice lines.
 */
#include "audio/audio_manager_sound.h"

#include "audio/audio_manager.h"
#include "engine/sound/sound_system.h"

namespace Nimbra {

void VOSoundGroup::Bind(Fields& fields) {
    fields.Optional("_eventString", EventString);
    fields.Optional("_priority", Priority);
}

// Never returns null. With voice lines switched off, or no manager, the caller gets a sound
// without an instance, and playing it does nothing.
std::shared_ptr<AudioManagerSound> AudioManagerSound::Make(const std::string& path, Category category) {
    const auto sound = std::make_shared<AudioManagerSound>();
    const Ref<AudioManager> manager = AudioManager::instance();
    if (category != Category::VO || (manager && manager->VOEnabled()))
        sound->Create(path, category);
    return sound;
}

void AudioManagerSound::PlaySound(const std::string& path, Category category, bool track) {
    const auto sound = StartLoopSound(path, category);
    sound->ShouldTrack = track;
    // An untracked sound leaves the manager's list at once, so it gets no further position or
    // parameter updates. A tracked one stays until it is stopped and released.
    if (!track)
        sound->Release();
}

std::shared_ptr<AudioManagerSound> AudioManagerSound::StartLoopSound(const std::string& path, Category category) {
    const auto sound = Make(path, category);
    sound->Play();
    return sound;
}

void AudioManagerSound::StopLoopSound(std::shared_ptr<AudioManagerSound>& sound) {
    // Clears the caller's pointer first, while the local one keeps the sound alive through its
    // release. A null pointer is accepted.
    if (const auto stopped = std::exchange(sound, nullptr)) {
        stopped->StopImmediate();
        stopped->Release();
    }
}

void AudioManagerSound::PlayVO(const VOSoundGroup& line) {
    const Ref<AudioManager> manager = AudioManager::instance();
    std::shared_ptr<AudioManagerSound> current = manager ? manager->GetCurrentVOSound() : nullptr;
    // While a line of priority 2 plays, new lines of priority 1 or 2 are dropped and one of
    // priority 3 replaces it. A line that is no longer playing gives way to any other.
    if (current && current->IsPlaying() && current->priority >= line.Priority)
        return;
    StopLoopSound(current);

    const auto sound = StartLoopSound(line.EventString, Category::VO);
    sound->ShouldTrack = true;
    sound->priority = line.Priority;
}

AudioManagerSound& AudioManagerSound::Create(const std::string& path, Category category) {
    // Release below can drop the manager's reference, so this one keeps the object alive. The
    // sound must already be owned by a shared_ptr.
    const auto self = shared_from_this();
    StopImmediate();
    Release();
    const Ref<AudioManager> manager = AudioManager::instance();
    // On failure the sound stays empty and unregistered.
    if (!manager || !(eventInstance = Service<SoundSystem>().CreateInstance(path)))
        return *this;

    AudioCategory = category;
    fmodEventPath = path;
    hasValidInstance = true;
    // Maps each name to its position in the event's description. The index advances even if a key
    // is already present, so later positions stay right.
    for (size_t index = 0; const auto& [name, initial] : eventInstance->Description().parameters)
        parameterIndices.emplace(ParameterKey(name), index++);
    // An override set before the first Create is applied here. Creating again loses it, because
    // Release clears it along with the old instance.
    if (OverrideAttenuation)
        OverrideMinMaxDistance(OverrideMinDistance, OverrideMaxDistance);
    manager->RegisterAudioManagerSound(self);
    return *this;
}

void AudioManagerSound::Play() {
    if (!eventInstance)
        return;
    // Done before the start, so that the sound does not begin with outdated parameters.
    UpdateCommonParameters();
    eventInstance->Start();
}

void AudioManagerSound::Play(Vec3 position) {
    if (!eventInstance)
        return;
    // Location is set as well, because Update copies it to the instance in each frame and would
    // otherwise move the sound back.
    eventInstance->position = Location = position;
    Play();
}

void AudioManagerSound::Stop() {
    if (IsPlaying())
        eventInstance->Stop(true);
}

void AudioManagerSound::StopImmediate() {
    if (IsPlaying())
        eventInstance->Stop(false);
}

void AudioManagerSound::Release() {
    // Makes a repeated call harmless.
    if (!std::exchange(hasValidInstance, false))
        return;
    if (const Ref<SoundInstance> instance = std::exchange(eventInstance, nullptr))
        instance->Release();
    fmodEventPath.clear();
    parameterIndices.clear();
    OverrideAttenuation = false;
    // Comes last because the manager may hold the final reference; no member may be touched after
    // this.
    if (const Ref<AudioManager> manager = AudioManager::instance())
        manager->UnregisterAudioManagerSound(shared_from_this());
}

bool AudioManagerSound::IsPlaying() const {
    return eventInstance && eventInstance->State() == PlaybackState::Playing;
}
bool AudioManagerSound::Is3D() const {
    return eventInstance && eventInstance->Description().distances;
}

void AudioManagerSound::SetParameterValue(ParameterKey key, float value) {
    // Keys that the event lacks are ignored, so a shared set of parameters can be sent to any
    // sound.
    if (const auto index = parameterIndices.find(key); eventInstance && index != parameterIndices.end())
        eventInstance->SetParameter(index->second, value);
}

AudioManagerSound::ParameterValue AudioManagerSound::GetParameterValue(ParameterKey key) const {
    const auto index = parameterIndices.find(key);
    if (!eventInstance || index == parameterIndices.end())
        return {};
    const float value = eventInstance->GetParameter(index->second);
    return {value, value};
}

// The values are kept even without an instance, for Create to apply, but they reach the instance
// only if its event has distances.
void AudioManagerSound::OverrideMinMaxDistance(float min, float max) {
    OverrideAttenuation = true;
    OverrideMinDistance = min;
    OverrideMaxDistance = max;
    if (Is3D())
        eventInstance->distances = Vec2(min, max);
}

// The override wins over the event's own distances; an event without any gives zero.
Vec2 AudioManagerSound::Distances() const {
    if (!eventInstance)
        return {};
    return OverrideAttenuation ? Vec2(OverrideMinDistance, OverrideMaxDistance)
                               : eventInstance->Description().distances.value_or(Vec2(0));
}

void AudioManagerSound::UpdateCommonParameters() {
    if (const Ref<AudioManager> manager = AudioManager::instance(); manager && !parameterIndices.empty())
        manager->CurrentAudioManagerCommonFmodParameters.SetAllParameters(*this);
}

void AudioManagerSound::Update() {
    if (!IsPlaying())
        return;
    eventInstance->position = Location;
    UpdateCommonParameters();
}

namespace AudioManagerUISound {

void PlayUISound(const std::string& path, bool track) {
    AudioManagerSound::PlaySound(path, AudioManagerSound::Category::UI, track);
}

// The caller keeps the returned pointer and ends the loop with StopUILoopSound, which sets it to
// null.
std::shared_ptr<AudioManagerSound> StartUILoopSound(const std::string& path) {
    return AudioManagerSound::StartLoopSound(path, AudioManagerSound::Category::UI);
}

void StopUILoopSound(std::shared_ptr<AudioManagerSound>& sound) {
    AudioManagerSound::StopLoopSound(sound);
}

} // namespace AudioManagerUISound
} // namespace Nimbra
