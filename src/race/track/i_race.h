#pragma once

#include "game.h"

namespace Engine {
class CameraBlendSettings;
}

namespace Gameplay {

NAMED_ENUM(FtueActions, SteerLeft, SteerRight, Boosting, BoostRefill, RacePosition);

/// A stretch of the tutorial race over which one hint shows.
struct RaceTriggerDefinition {
    void Bind(Fields& fields) {
        fields.Required("EntryDistance", EntryDistance);
        fields.Required("ExitDistance", ExitDistance);
        fields.Required("FtueAction", FtueAction);
    }

    float EntryDistance = 0;
    float ExitDistance = 0;
    bool Entered = false;
    FtueActions FtueAction = FtueActions::SteerLeft;
};

/// The stretch of track that a race is run on, and the scenes that make it up. Distances are metres along the track,
/// and every template may be absent.
class IRace {
public:
    virtual ~IRace() = default;

    virtual std::string GetTrackSceneName() const = 0;
    virtual std::string GetEnvironmentSceneName() const = 0;
    virtual std::string GetAudioSceneName() const = 0;
    virtual std::string GetTrackAnimationSceneName() const = 0;
    virtual std::shared_ptr<Template> GetStartCameraTemplate() const = 0;
    virtual std::shared_ptr<Template> GetStartDressingTemplate() const = 0;
    virtual std::shared_ptr<Template> GetEndCameraTemplate() const = 0;
    virtual std::shared_ptr<Template> GetEndDressingTemplate() const = 0;
    virtual std::shared_ptr<Template> GetFinishLineTemplate() const = 0;
    virtual std::shared_ptr<CameraBlendSettings> GetBlendSettings() const = 0;
    virtual float GetStartDistance() const = 0;
    virtual float GetEndDistance() const = 0;
    /// The length of the ramp before the start line.
    virtual float GetRampEndDelta() const = 0;
    virtual void SetRampEndDelta(float delta) = 0;
    virtual float GetTimeDilationMax() const = 0;
    virtual bool GetOverrideTimeDilation() const = 0;
    virtual const std::vector<RaceTriggerDefinition>& GetRaceTriggers() const = 0;
    virtual std::string GetFinishLineAudioEvent() const = 0;
};

} // namespace Gameplay
