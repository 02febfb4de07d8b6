#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/strings.h"
#include "engine/data/fields.h"

#include <span>

namespace Engine {

/// A curve over each of some parameters. Their values multiply.
using ParameterCurves = OrderedMap<std::string, Curve>;

/// One sample of an event, and how the event's parameters shape it.
struct SoundLayer {
    void Bind(Fields& fields);

    /// In sample frames of the bank.
    uint32_t offset = 0;
    uint32_t frames = 0;
    bool loop = false;
    ParameterCurves volume;
    ParameterCurves pitch;
    /// A parameter that gives a level in decibels; -80 and below is silence.
    std::string decibels;
    /// Seconds that the volume takes from silence to full.
    float glide = 0;
};

/// Something that can be played, under one or more paths.
struct SoundEvent {
    void Bind(Fields& fields);

    std::vector<std::string> paths;
    std::string bus = "sfx";
    std::vector<SoundLayer> layers;
    /// Every parameter, with the value that an instance starts with.
    OrderedMap<std::string, float> parameters;
    /// The buses whose level this event sets, each with the parameter that gives it. Such an event never ends.
    OrderedMap<std::string, std::string> busLevels;
    /// For a 3D event: it is at full volume within the first distance and silent beyond the second.
    std::optional<Vec2> distances;
    float fadeOut = 0.15f;
};

/// Events with their samples. Stored as the magic, the length of a JSON description (32 bits, little-endian), that
/// description, and 16-bit mono samples.
struct SoundBank {
    static constexpr std::string_view Magic = "QSND";
    static constexpr int SampleRate = 32000;

    /// Null for data that is no sound bank. Safe on any thread.
    static std::shared_ptr<const SoundBank> Decode(std::span<const uint8_t> bytes);
    void Bind(Fields& fields);

    std::string name;
    std::vector<SoundEvent> events;
    std::vector<int16_t> samples;
};

} // namespace Engine
