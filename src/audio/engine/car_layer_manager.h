#pragma once

#include "audio/audio_manager_sound.h"

namespace Nimbra {

/// The engine characters: for each, the levels of the engine event's layers and further parameters.
class AudioManagerCarLayerManager {
public:
    struct EngineSoundFmodParameter {
        std::string ParameterName;
        ParameterKey ParameterNameHash;
        float Value = 0;
    };

    /// Holds one entry for each name.
    using ParameterSet = std::vector<EngineSoundFmodParameter>;

    /// What was last applied to one side's engine, for inspection.
    struct CarLayersDebugState {
        std::string selectedEngineCharacter;
        ParameterSet currentEngineLayerAmplitudes;
        ParameterSet currentEngineAdditionalParameters;
        bool isUsingDebugCarEngineLayers = false;
        bool shouldUpdateDebugCarEngineLayers = false;
    };

    void Initialise();
    void Deinitialise() { *this = {}; }
    /// An unknown character leaves the sound as it was designed.
    void SetCarLayerAmplitudes(const std::string& character, bool isPlayerCar, AudioManagerSound* sound);

    CarLayersDebugState PlayerCarDebugState;
    CarLayersDebugState AICarDebugState;

private:
    ParameterSet availableEngineLayerAmplitudes;
    std::map<std::string, ParameterSet> engineLayerGroupAmplitudes;
    std::map<std::string, ParameterSet> engineLayerGroupAdditionalParameters;
};

} // namespace Nimbra
