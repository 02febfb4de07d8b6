/*
 * Holds one race's authored data and serves it through the `IRace` interface, so that track code
 * can work without knowing the asset type. Binding fills the public fields and the getters hand
 * them back unchanged, with no checks or defaults of their own. The ramp length is the one value
 * that the interface can also write.
 */
#pragma once

#include "race/track/i_race.h"

namespace Gameplay {

/// A race as authored, in "Definitions/RaceDefinitions".
class RaceDefinition : public Asset, public IRace {
public:
    void Bind(Fields& fields) override;

    std::string GetTrackSceneName() const override { return trackSceneName; }
    std::string GetEnvironmentSceneName() const override { return environmentSceneName; }
    std::string GetAudioSceneName() const override { return audioSceneName; }
    std::string GetTrackAnimationSceneName() const override { return animationSceneName; }
    std::shared_ptr<Template> GetStartCameraTemplate() const override { return startCameraTemplate; }
    std::shared_ptr<Template> GetStartDressingTemplate() const override { return startDressingTemplate; }
    std::shared_ptr<Template> GetEndCameraTemplate() const override { return endCameraTemplate; }
    std::shared_ptr<Template> GetEndDressingTemplate() const override { return endDressingTemplate; }
    std::shared_ptr<Template> GetFinishLineTemplate() const override { return finishLineTemplate; }
    std::shared_ptr<CameraBlendSettings> GetBlendSettings() const override { return cameraBlendSettings; }
    float GetStartDistance() const override { return startDistance; }
    float GetEndDistance() const override { return endDistance; }
    float GetRampEndDelta() const override { return rampEndDelta; }
    // Writes into the asset object itself, so everyone who shares this definition sees the new
    // length from then on, in place of the authored one.
    void SetRampEndDelta(float delta) override { rampEndDelta = delta; }
    // Returned whether or not the override is on, so callers need to ask `GetOverrideTimeDilation`
    // first.
    float GetTimeDilationMax() const override { return timeDilationMax; }
    bool GetOverrideTimeDilation() const override { return overrideTimeDilationMax; }
    // A reference into this asset, which must outlive its use. It is const, so a caller that wants
    // to mark triggers as entered needs its own copy.
    const std::vector<RaceTriggerDefinition>& GetRaceTriggers() const override { return _raceTriggers; }
    std::string GetFinishLineAudioEvent() const override { return finishLineAudioEventName; }

    std::string trackSceneName;
    std::string environmentSceneName;
    std::string audioSceneName;
    std::string animationSceneName;
    std::string finishLineAudioEventName;
    std::shared_ptr<Template> startCameraTemplate;
    std::shared_ptr<Template> startDressingTemplate;
    std::shared_ptr<Template> endCameraTemplate;
    std::shared_ptr<Template> endDressingTemplate;
    std::shared_ptr<Template> finishLineTemplate;
    std::shared_ptr<CameraBlendSettings> cameraBlendSettings;
    float startDistance = 0;
    float endDistance = 0;
    float rampEndDelta = 0;
    std::vector<RaceTriggerDefinition> _raceTriggers;
    bool overrideTimeDilationMax = false;
    float timeDilationMax = 0;
};

} // namespace Gameplay
