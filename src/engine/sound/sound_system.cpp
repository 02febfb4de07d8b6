/*
 * Plays the events of loaded banks and steps them whenever the runtime raises Drawing.
 * CreateInstance finds the event for a path; Start gives the instance one voice per layer, and
 * Advance then turns parameters, fade, bus and listener into each voice's gain, pitch and pan. An
 * instance ends by its own count of played frames, not by asking the mixer. Instances refer to
 * their bank and clips are keyed by layer address, so both must go before the bank does.
 */
#include "engine/sound/sound_system.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/runtime.h"

namespace Engine {

SoundInstance::SoundInstance(SoundSystem& system, const SoundBank& bank, const SoundEvent& event)
    : distances(event.distances), _system(system), _bank(bank), _event(event), _parameters(event.parameters) {}

// A restart drops the old voices first. Each channel begins at its target level, so glide smooths
// later changes and not the start, and its frame count begins at the offset: 0.5 seconds is 16000
// frames. Advance(0) sets the voices going at once instead of at the next frame.
void SoundInstance::Start(float fromSeconds) {
    _channels.clear();
    const float offset = std::max(fromSeconds, 0.0f);
    for (const SoundLayer& layer : _event.layers)
        _channels.push_back({std::make_unique<SoundOutput::Voice>(_system.ClipFor(_bank, layer), layer.loop, offset),
                             LevelOf(layer), offset * SoundBank::SampleRate});
    _state = PlaybackState::Playing;
    _fade = 1;
    Advance(0);
}

void SoundInstance::Stop(bool allowFadeOut) {
    // Stopping is entered only with a positive fadeOut, because Advance divides by it.
    if (allowFadeOut && _event.fadeOut > 0 && _state != PlaybackState::Stopped) {
        _state = PlaybackState::Stopping;
    } else {
        _state = PlaybackState::Stopped;
        _channels.clear();
    }
}

std::optional<float> SoundInstance::GetParameter(std::string_view name) const {
    for (const auto& [parameter, value] : _parameters) {
        if (parameter == name)
            return value;
    }
    return std::nullopt;
}

void SoundInstance::SetParameter(size_t index, float value) {
    if (std::isfinite(value))
        (_parameters.begin() + static_cast<ptrdiff_t>(index))->second = value;
}

float SoundInstance::Evaluate(const ParameterCurves& curves) const {
    float product = 1;
    for (const auto& [parameter, curve] : curves)
        product *= curve.Evaluate(_parameters.at(parameter));
    return std::max(product, 0.0f);
}

// A level of -20 decibels multiplies the volume curves by 0.1; without a decibels parameter the
// factor is 1.
float SoundInstance::LevelOf(const SoundLayer& layer) const {
    const float decibels = layer.decibels.empty() ? 0 : _parameters.at(layer.decibels);
    return decibels <= -80 ? 0 : Evaluate(layer.volume) * std::pow(10.0f, decibels / 20);
}

void SoundInstance::Advance(float seconds) {
    // The fade falls only while stopping: with a fadeOut of 0.15, a frame of 0.03 seconds takes
    // off 0.2.
    if (_state == PlaybackState::Stopping && (_fade -= seconds / _event.fadeOut) <= 0)
        Stop(false);
    if (_state == PlaybackState::Stopped)
        return;
    // Written before the gain is worked out, so an event on a bus that it controls itself already
    // plays at the new level.
    for (const auto& [bus, parameter] : _event.busLevels)
        _system._busLevels[bus] = Math::Clamp01(_parameters.at(parameter));

    float gain = _fade * Math::Clamp01(volume) * _system.BusLevel(_event.bus);
    float pan = 0;
    if (distances) {
        const Pose ear = _system.listener ? _system.listener->WorldPose() : Pose{};
        const Vec3 offset = glm::inverse(ear.rotation) * (position - ear.position);
        const float nearness = 1 - Math::InverseLerp(distances->x, distances->y, glm::length(offset));
        gain *= nearness * nearness;
        // The lower limit on the divisor avoids dividing by 0 at the ear and draws close sounds to
        // the middle: a sound 1 to the right, with a first distance of 4, pans 0.25.
        pan = offset.x / std::max({glm::length(offset), distances->x, 1.0f});
    }

    bool goesOn = !_event.busLevels.empty();
    for (size_t i = 0; i < _channels.size(); ++i) {
        const SoundLayer& layer = _event.layers[i];
        Channel& channel = _channels[i];
        // The lower limit keeps the frame count moving, so that a layer without loop still ends.
        const float pitch = std::max(Evaluate(layer.pitch), 0.05f);
        channel.level =
            layer.glide > 0 ? Math::MoveTowards(channel.level, LevelOf(layer), seconds / layer.glide) : LevelOf(layer);
        channel.playedFrames += seconds * pitch * SoundBank::SampleRate;
        channel.voice->Update(gain * channel.level, pitch, pan);
        // The device runs a little behind the frame clock; its last samples are not cut off.
        goesOn |= layer.loop || channel.playedFrames < static_cast<float>(layer.frames) + 0.05f * SoundBank::SampleRate;
    }
    if (!goesOn)
        Stop(false);
}

SoundSystem::SoundSystem(bool useDevice) : _output(useDevice) {
    Service<Runtime>().Drawing.Add(this, &SoundSystem::Advance);
}

// Listeners are told while banks and instances still exist. The members then go in reverse order
// of declaration: instances and clips before _output, whose context they need.
SoundSystem::~SoundSystem() {
    AboutToBeDestroyed();
}

bool SoundSystem::AddBank(std::shared_ptr<const SoundBank> bank) {
    if (std::ranges::any_of(_banks, [&](const auto& loaded) { return loaded->name == bank->name; }))
        return false;
    _banks.push_back(std::move(bank));
    return true;
}

// Instances go first, as they refer to the bank. The clips must go too, because a later bank's
// layer could land at the same address and be given the old clip.
void SoundSystem::RemoveBank(const SoundBank& bank) {
    std::erase_if(_instances, [&](const auto& instance) { return &instance->_bank == &bank; });
    for (const SoundEvent& event : bank.events) {
        for (const SoundLayer& layer : event.layers)
            _clips.erase(&layer);
    }
    std::erase_if(_banks, [&](const auto& loaded) { return loaded.get() == &bank; });
}

Ref<SoundInstance> SoundSystem::CreateInstance(std::string_view path) {
    for (const auto& bank : _banks) {
        for (const SoundEvent& event : bank->events) {
            if (std::ranges::find(event.paths, path) != event.paths.end())
                return *_instances.emplace_back(new SoundInstance(*this, *bank, event));
        }
    }
    // Each path is warned about once, and not at all while no bank is loaded.
    if (!_banks.empty() && _unheardPaths.emplace(path).second)
        Log::Warning("No loaded sound bank has {}", path);
    return {};
}

void SoundSystem::PlayOneShot(std::string_view path, Vec3 position) {
    if (const Ref<SoundInstance> instance = CreateInstance(path)) {
        // Set before Start, which already works out gain and pan from it. Release then lets
        // Advance drop the instance once it has stopped.
        instance->position = position;
        instance->Start();
        instance->Release();
    }
}

// Any path of the same event matches, and an instance that is fading out no longer counts.
bool SoundSystem::IsPlaying(std::string_view path) const {
    return std::ranges::any_of(_instances, [&](const std::unique_ptr<SoundInstance>& instance) {
        return instance->_state == PlaybackState::Playing &&
               std::ranges::find(instance->_event.paths, path) != instance->_event.paths.end();
    });
}

std::vector<Ref<SoundInstance>> SoundSystem::PlayingInstances(std::string_view path) const {
    std::vector<Ref<SoundInstance>> playing;
    for (const auto& instance : _instances) {
        if (instance->_state == PlaybackState::Playing &&
            std::ranges::find(instance->_event.paths, path) != instance->_event.paths.end())
            playing.emplace_back(instance.get());
    }
    return playing;
}

SoundSystem::Statistics SoundSystem::GetStatistics() const {
    Statistics statistics;
    for (const auto& bank : _banks)
        statistics.allocatedBytes += bank->samples.size() * sizeof(int16_t);
    for (const auto& instance : _instances) {
        for (const SoundInstance::Channel& channel : instance->_channels) {
            ++statistics.totalVoices;
            statistics.audibleVoices += channel.voice->IsAudible();
        }
    }
    return statistics;
}

void SoundSystem::Advance() {
    for (const auto& instance : _instances)
        instance->Advance(Time::UnscaledDelta());
    // Stopped instances that are not released stay, ready for another Start.
    std::erase_if(_instances, [](const auto& instance) {
        return instance->_released && instance->_state == PlaybackState::Stopped;
    });
}

std::shared_ptr<SoundOutput::Clip> SoundSystem::ClipFor(const SoundBank& bank, const SoundLayer& layer) {
    // A reference into the map, so the first request fills the slot and later instances share the
    // buffer.
    std::shared_ptr<SoundOutput::Clip>& clip = _clips[&layer];
    if (!clip)
        clip = std::make_shared<SoundOutput::Clip>(std::span(bank.samples).subspan(layer.offset, layer.frames),
                                                   SoundBank::SampleRate);
    return clip;
}

float SoundSystem::BusLevel(const std::string& bus) const {
    if (!skipMuteAll && Service<Runtime>().IsPaused())
        return 0;
    const auto level = _busLevels.find(bus);
    return level == _busLevels.end() ? 1 : level->second;
}

} // namespace Engine
