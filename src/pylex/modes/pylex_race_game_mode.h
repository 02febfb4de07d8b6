#pragma once

#include "pylex/modes/pylex_game_mode.h"

namespace Pylex {

/// The race: every car driven through the portal crosses the finish line on screen; the race ends after a while
/// without any car or by the home button.
class PylexRaceGameMode : public PylexGameMode {
public:
    static constexpr float FinishingTimeHomeButton = 0.2f;
    static constexpr float FinishAfterIdleTime = 180.0f;

    const std::string FinishReasonUserIdling = "RaceUserIdling";
    const std::string FinishReasonUserExit = "RaceUserExit";
    const std::string FinishReasonUserScanNewCar = "RaceUserScanNewCar";
    const std::string FinishReasonComplete = "RaceComplete";

    std::string GetGameName() const override { return "Race"; }

    /// The idle time left, from 1 down to 0.
    float PercentageTimeLeftUI() const;
    bool ShouldShowUITimer() const { return !Finishing() && CarLoadedCount() > 0; }
    void FinishAfterNoDriveByTime(float seconds) { _finishAfterNoDriveByTime = seconds; }
    int CarDriveByCount() const { return _carDriveByCount; }

protected:
    void OnStart(const std::string& reason) override;
    void OnUpdate(float dt) override;
    void OnCarDriveBy(PylexCarEvent car) override;
    void OnHomeButtonPressed() override;

private:
    float _finishAfterNoDriveByTime = FinishAfterIdleTime;
    int _carDriveByCount = 0;
};

} // namespace Pylex
