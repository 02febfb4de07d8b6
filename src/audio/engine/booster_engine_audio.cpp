/*
 * Plays a looping-style engine sound whose pitch parameter follows the portal's RPM, and replays a
 * second sound whenever the manager reports a pump. Enabling creates both handles and subscribes
 * to the pump event; disabling undoes all of it, so updates and pumps rely on the handles made in
 * between.
 */
#include "audio/audio_manager_sound.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/loopway_portal_output.h"

namespace Nimbra {
namespace {

/// Makes the physical booster audible: an engine that follows its speed, and a thump for each pump.
class BoosterEngineAudio : public Component {
public:
    void Bind(Fields& fields) override {
        fields.Optional("FmodEngineEvent", FmodEngineEvent);
        fields.Optional("FmodPumpEvent", FmodPumpEvent);
        fields.Optional("_pumpRPMRanges", _pumpRPMRanges);
    }

    void OnEnable() override {
        _engineSound = AudioManagerSound::Make(FmodEngineEvent, AudioManagerSound::Category::Gameplay);
        // Set before `Play` so that the engine starts at rest.
        _engineSound->SetParameterValue(RPMParameterHash, 0);
        _engineSound->Play();
        _pumpSound = AudioManagerSound::Make(FmodPumpEvent, AudioManagerSound::Category::Gameplay);
        Loopway::LoopwayManagerBehaviour::Instance()->PumpAction.Add(this, &BoosterEngineAudio::OnPumpAction);
    }

    void OnUpdate() override {
        const auto bridge = Loopway::LoopwayPortalOutput::Instance();
        _engineSound->SetParameterValue(RPMParameterHash, bridge ? static_cast<float>(bridge->RPM) : 0.f);
    }

    void OnDisable() override {
        for (const auto& sound : {_engineSound, _pumpSound}) {
            // `Release` alone would let a playing sound run to its end, so it is told to fade out
            // first.
            sound->Stop();
            sound->Release();
        }
        // The manager may already be gone when this component is disabled.
        if (const auto manager = Loopway::LoopwayManagerBehaviour::Instance())
            manager->PumpAction.RemoveAll(this);
    }

private:
    static constexpr ParameterKey RPMParameterHash{"rpm"};
    static constexpr ParameterKey BoosterAcceleratorParameterHash{"BoosterAccelerator"};

    void OnPumpAction(int rpmRise) {
        // Strength is the number of thresholds strictly below the rise, in whatever order they are
        // listed. With 10, 50 and 100, a rise of 60 gives 2 and a rise of 50 gives 1; an empty
        // list gives 0.
        const auto strength = std::ranges::count_if(_pumpRPMRanges, [=](int threshold) { return threshold < rpmRise; });
        _pumpSound->SetParameterValue(BoosterAcceleratorParameterHash, static_cast<float>(strength));
        _pumpSound->Play();
    }

    std::string FmodEngineEvent;
    std::string FmodPumpEvent;
    std::vector<int> _pumpRPMRanges;
    std::shared_ptr<AudioManagerSound> _engineSound;
    std::shared_ptr<AudioManagerSound> _pumpSound;
};

REGISTER_COMPONENT(BoosterEngineAudio);

} // namespace
} // namespace Nimbra
