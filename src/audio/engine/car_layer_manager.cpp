/*
 * Turns the engine characters asset into ready parameter sets, keyed by character name, and writes
 * one character's set to a sound on request. Initialise must run first, since
 * SetCarLayerAmplitudes only looks up what it has stored. Each application also leaves a copy in
 * the debug state of the player's or the AI side.
 */
#include "audio/engine/car_layer_manager.h"

namespace Nimbra {
namespace {

using ParameterSet = AudioManagerCarLayerManager::ParameterSet;

// The level given to a layer that a character does not list.
constexpr float SilentLayer = -90;

struct EngineLayer {
    void Bind(Fields& fields) {
        fields.Required("LayerAmplitudeParameterName", LayerAmplitudeParameterName);
        fields.Required("LayerAmplitude", LayerAmplitude);
    }

    std::string LayerAmplitudeParameterName;
    float LayerAmplitude = 0;
};

struct AdditionalParameter {
    void Bind(Fields& fields) {
        fields.Required("ParameterName", ParameterName);
        fields.Required("ParameterValue", ParameterValue);
    }

    std::string ParameterName;
    float ParameterValue = 0;
};

struct EngineCharacter {
    void Bind(Fields& fields) {
        fields.Required("Name", Name);
        fields.Optional("EngineLayers", EngineLayers);
        fields.Optional("AdditionalParameters", AdditionalParameters);
    }

    std::string Name;
    std::vector<EngineLayer> EngineLayers;
    std::vector<AdditionalParameter> AdditionalParameters;
};

struct AudioManagerEngineCharactersDefinition : Asset {
    void Bind(Fields& fields) override {
        fields.Required("AvailableEngineLayerAmplitudeParameterNames", AvailableEngineLayerAmplitudeParameterNames);
        fields.Required("EngineCharacters", EngineCharacters);
    }

    std::vector<std::string> AvailableEngineLayerAmplitudeParameterNames;
    std::vector<EngineCharacter> EngineCharacters;
};
REGISTER_ASSET(AudioManagerEngineCharactersDefinition);

void AddOnce(ParameterSet& set, const std::string& name, float value) {
    // The first value for a name stands and later ones are dropped, so the order of the calls in
    // Initialise decides which value wins.
    if (std::ranges::count(set, name, &ParameterSet::value_type::ParameterName) == 0)
        set.push_back({name, ParameterKey(name), value});
}

void WriteAll(const ParameterSet& set, AudioManagerSound& sound) {
    for (const auto& parameter : set)
        sound.SetParameterValue(parameter.ParameterNameHash, parameter.Value);
}

} // namespace

void AudioManagerCarLayerManager::Initialise() {
    const auto definition =
        Resources::Load<AudioManagerEngineCharactersDefinition>("Audio/AudioManagerEngineCharactersDefinition");
    if (!definition)
        return Log::Error("The engine characters are missing");

    for (const std::string& name : definition->AvailableEngineLayerAmplitudeParameterNames)
        AddOnce(availableEngineLayerAmplitudes, name, SilentLayer);
    for (const EngineCharacter& character : definition->EngineCharacters) {
        // Made even for a character that lists no layers, so that character is known and silences
        // all available layers.
        ParameterSet& layers = engineLayerGroupAmplitudes[character.Name];
        for (const EngineLayer& layer : character.EngineLayers)
            AddOnce(layers, layer.LayerAmplitudeParameterName, layer.LayerAmplitude);
        // Runs after the character's own layers and fills only the gaps. With A and B available
        // and a character listing A at -6, the set becomes A -6, B -90. Without the fill, B would
        // keep the level of the character applied before.
        for (const EngineSoundFmodParameter& unlisted : availableEngineLayerAmplitudes)
            AddOnce(layers, unlisted.ParameterName, unlisted.Value);
        // The map gets an entry only when there is a parameter to add, so a character may have
        // layers and no entry here.
        for (const AdditionalParameter& parameter : character.AdditionalParameters)
            AddOnce(engineLayerGroupAdditionalParameters[character.Name], parameter.ParameterName,
                    parameter.ParameterValue);
    }
}

void AudioManagerCarLayerManager::SetCarLayerAmplitudes(const std::string& character, bool isPlayerCar,
                                                        AudioManagerSound* sound) {
    if (!sound || character.empty())
        return;
    CarLayersDebugState& side = isPlayerCar ? PlayerCarDebugState : AICarDebugState;
    // Clears what the previous character left and keeps only the update flag. An unknown character
    // therefore shows as an empty state.
    side = {.shouldUpdateDebugCarEngineLayers = side.shouldUpdateDebugCarEngineLayers};

    if (const auto layers = engineLayerGroupAmplitudes.find(character); layers != engineLayerGroupAmplitudes.end()) {
        side.selectedEngineCharacter = character;
        side.shouldUpdateDebugCarEngineLayers = true;
        // The copy is stored first, and the sound is then written from that copy, so the two
        // agree.
        WriteAll(side.currentEngineLayerAmplitudes = layers->second, *sound);
    }
    if (const auto more = engineLayerGroupAdditionalParameters.find(character);
        more != engineLayerGroupAdditionalParameters.end())
        WriteAll(side.currentEngineAdditionalParameters = more->second, *sound);
}

} // namespace Nimbra
