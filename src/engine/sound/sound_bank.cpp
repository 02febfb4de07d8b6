/*
 * Turns the bytes of a sound bank into events, layers and samples, and refuses data that does not
 * hold together. Decode checks the header, lets the Bind methods fill the bank from its JSON,
 * copies the samples behind that and then checks each layer's range. Playback relies on this: it
 * cuts out a layer's samples and looks up its parameters without checking again.
 */
#include "engine/sound/sound_bank.h"

#include <cstring>

namespace Engine {

void SoundLayer::Bind(Fields& fields) {
    fields.Required("offset", offset);
    fields.Required("frames", frames);
    fields.Optional("loop", loop);
    fields.Optional("volume", volume);
    fields.Optional("pitch", pitch);
    fields.Optional("decibels", decibels);
    fields.Optional("glide", glide);
}

void SoundEvent::Bind(Fields& fields) {
    fields.Required("paths", paths);
    fields.Optional("bus", bus);
    fields.Optional("layers", layers);
    fields.Optional("parameters", parameters);
    fields.Optional("busLevels", busLevels);
    fields.Optional("distances", distances);
    fields.Optional("fadeOut", fadeOut);

    // Adds the parameters that curves, decibels and bus levels name but the description leaves
    // out, since playback looks them up with at(). One that is already listed keeps its value.
    for (const SoundLayer& layer : layers) {
        for (const ParameterCurves* curves : {&layer.volume, &layer.pitch}) {
            for (const auto& [parameter, curve] : *curves)
                parameters[parameter];
        }
        if (!layer.decibels.empty())
            parameters[layer.decibels];
    }
    for (const auto& [controlled, parameter] : busLevels)
        parameters[parameter];
}

void SoundBank::Bind(Fields& fields) {
    fields.Required("name", name);
    fields.Required("events", events);
}

std::shared_ptr<const SoundBank> SoundBank::Decode(std::span<const uint8_t> bytes) {
    uint32_t descriptionSize = 0;
    const size_t headerSize = Magic.size() + sizeof(descriptionSize);
    if (bytes.size() < headerSize || std::memcmp(bytes.data(), Magic.data(), Magic.size()) != 0)
        return nullptr;
    std::memcpy(&descriptionSize, bytes.data() + Magic.size(), sizeof(descriptionSize));
    bytes = bytes.subspan(headerSize);
    if (descriptionSize > bytes.size())
        return nullptr;

    const auto bank = std::make_shared<SoundBank>();
    try {
        ReadValue(Value::ParseJson({reinterpret_cast<const char*>(bytes.data()), descriptionSize}), *bank);
    } catch (const LoadError&) {
        return nullptr;
    }
    // An odd last byte is dropped: 7 bytes after the description give 3 samples.
    bank->samples.resize((bytes.size() - descriptionSize) / sizeof(int16_t));
    if (!bank->samples.empty())
        std::memcpy(bank->samples.data(), bytes.data() + descriptionSize, bank->samples.size() * sizeof(int16_t));

    for (const SoundEvent& event : bank->events) {
        for (const SoundLayer& layer : event.layers) {
            // The sum is taken in 64 bits, as two 32-bit numbers could wrap round to a small one
            // and pass.
            if (uint64_t{layer.offset} + layer.frames > bank->samples.size())
                return nullptr;
        }
    }
    return bank;
}

} // namespace Engine
