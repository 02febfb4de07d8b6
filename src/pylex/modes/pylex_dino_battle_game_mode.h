#pragma once

#include "pylex/modes/pylex_game_mode.h"

namespace Pylex {

/// The dino battle: every car driven through the portal hits the dinosaur for as much damage as its speed; a while
/// after the last hit the battle ends in an outro that shows the damage done.
class PylexDinoBattleGameMode : public PylexGameMode {
public:
    static constexpr float FinishingTimeOutro = 2.0f;
    static constexpr float FinishingTimeHomeButton = 0.2f;
    static constexpr float FinishAfterIdleTime = 180.0f;
    /// Without a hit for this long after the first, the battle goes to its outro.
    static constexpr float OutroAfterLastHitTime = 8.0f;

    NESTED_NAMED_ENUM(GameState, Invalid, Playing, PreparingOutro, Outro, Finishing);

    const std::string FinishReasonUserIdling = "DinoBattleUserIdling";
    const std::string FinishReasonUserExit = "DinoBattleUserExit";
    const std::string FinishReasonUserScanNewCar = "DinoBattleUserScanNewCar";
    const std::string FinishReasonComplete = "DinoBattleComplete";

    std::string GetGameName() const override { return "DinoBattle"; }

    int GetScore() const { return _score; }
    float PercentageTimeLeftUI() const;
    bool ShouldShowUITimer() const { return _hitAnimCount > 0 && _gameState == GameState::Playing; }
    GameState State() const { return _gameState; }
    int HitAnimCount() const { return _hitAnimCount; }

    std::function<void()> OnGameModeStartOutro = [] {};
    std::function<void()> OnGameModeBeginFinish = [] {};

protected:
    void OnStart(const std::string& reason) override;
    void OnBeginFinish() override;
    void OnUpdate(float dt) override;
    void OnCarDriveBy(PylexCarEvent car) override;
    void OnHomeButtonPressed() override;

private:
    void Finish(float seconds, const std::string& reason);

    GameState _gameState = GameState::Invalid;
    int _score = 0;
    int _hitAnimCount = 0;
};

} // namespace Pylex
