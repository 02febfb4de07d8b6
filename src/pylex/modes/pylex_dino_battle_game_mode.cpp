#include "pylex/modes/pylex_dino_battle_game_mode.h"

#include "loopway/loopway_utils.h"

namespace Pylex {

float PylexDinoBattleGameMode::PercentageTimeLeftUI() const {
    return std::clamp(1 - IdleTimer() / OutroAfterLastHitTime, 0.0f, 1.0f);
}

void PylexDinoBattleGameMode::OnStart(const std::string& /*reason*/) {
    _gameState = GameState::Playing;
    _score = _hitAnimCount = 0;
    SetReadyToHideLoadingScreen(true);
}

void PylexDinoBattleGameMode::OnBeginFinish() {
    _gameState = GameState::Finishing;
    OnGameModeBeginFinish();
}

void PylexDinoBattleGameMode::Finish(float seconds, const std::string& reason) {
    if (!Finishing())
        BeginFinish(seconds, reason);
}

void PylexDinoBattleGameMode::OnUpdate(float /*dt*/) {
    if (!IsActive() || Finishing())
        return;
    if (_gameState == GameState::Playing && _hitAnimCount > 0 && IdleTimer() >= OutroAfterLastHitTime) {
        _gameState = GameState::Outro;
        OnGameModeStartOutro();
        ResetIdleTimer();
    } else if (_gameState == GameState::Outro && IdleTimer() >= FinishingTimeOutro) {
        Finish(FinishingTimeOutro, FinishReasonComplete);
    } else if (_gameState == GameState::Playing && IdleTimer() >= FinishAfterIdleTime) {
        Finish(0, FinishReasonUserIdling);
    }
}

void PylexDinoBattleGameMode::OnCarDriveBy(PylexCarEvent car) {
    if (_gameState != GameState::Playing)
        return;
    ++_hitAnimCount;
    _score += static_cast<int>(car.Speed * LoopwayUtils::SpeedConversion);
    ResetIdleTimer();
    QueueCarToLoad(car.GetUsableAPN());
}

void PylexDinoBattleGameMode::OnHomeButtonPressed() {
    Finish(FinishingTimeHomeButton, FinishReasonUserExit);
}

} // namespace Pylex
