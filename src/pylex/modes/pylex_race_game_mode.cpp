#include "pylex/modes/pylex_race_game_mode.h"

namespace Pylex {

float PylexRaceGameMode::PercentageTimeLeftUI() const {
    return std::clamp(1 - IdleTimer() / _finishAfterNoDriveByTime, 0.0f, 1.0f);
}

void PylexRaceGameMode::OnStart(const std::string& /*reason*/) {
    _carDriveByCount = 0;
    SetReadyToHideLoadingScreen(true);
}

void PylexRaceGameMode::OnUpdate(float /*dt*/) {
    if (IsActive() && !Finishing() && IdleTimer() >= _finishAfterNoDriveByTime)
        BeginFinish(0, FinishReasonUserIdling);
}

void PylexRaceGameMode::OnCarDriveBy(PylexCarEvent car) {
    ++_carDriveByCount;
    ResetIdleTimer();
    QueueCarToLoad(car.GetUsableAPN());
}

void PylexRaceGameMode::OnHomeButtonPressed() {
    if (!Finishing())
        BeginFinish(FinishingTimeHomeButton, FinishReasonUserExit);
}

} // namespace Pylex
