/*
 * Drives the in-game displays of the race and the dino battle. Each controller takes its game mode
 * from the transition data and, on every Update, reads the mode's state and pushes it into the
 * view, so the views hold no game state. The dino battle also hangs two callbacks on its mode, for
 * the moments when the damage appears and goes away. The mode is held as a plain pointer and must
 * outlive the screen's use of it.
 */
#include "pylex/ui/pylex_game_screens.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "pylex/modes/pylex_dino_battle_game_mode.h"
#include "pylex/modes/pylex_race_game_mode.h"
#include "pylex/ui/pylex_ui_utils.h"

namespace Pylex {

void PylexRaceScreenViewBehaviour::LaneBoard::Bind(Fields& fields) {
    fields.Required("ShowHide", ShowHide);
    fields.Required("PlaceText", PlaceText);
    fields.Required("SpeedText", SpeedText);
    fields.Required("TheRestImage", TheRestImage);
}

void PylexRaceScreenViewBehaviour::Bind(Fields& fields) {
    fields.Required("_timerFillBarBehaviour", _timerFillBarBehaviour);
    fields.Optional("_promptShowHide", _promptShowHide);
    // With no boards bound the count is zero, and the controller's lane loops do nothing.
    fields.Optional("_laneBoards", _laneBoards);
}
REGISTER_SCREEN(PylexRaceScreenViewBehaviour, PylexRaceScreenController);

void PylexRaceScreenViewBehaviour::SetTimerFillBar(float fraction) {
    _timerFillBarBehaviour->SetFill(fraction);
}

void PylexRaceScreenViewBehaviour::SetTimerFillBarVisible(bool visible, bool instant) {
    _timerFillBarBehaviour->SetState(visible, instant);
}

void PylexRaceScreenViewBehaviour::SetPromptVisible(bool visible) {
    if (_promptShowHide)
        _promptShowHide->SetBool("Active", visible);
}

void PylexRaceScreenViewBehaviour::SetLaneBoard(size_t lane, bool shown, int place, int speed, bool instant) {
    if (lane >= _laneBoards.size())
        return;
    const LaneBoard& board = _laneBoards[lane];
    // Place 9 is written as a number; place 10 gets an empty text and the picture instead. A board
    // being hidden keeps its last values, so they don't change while it animates away.
    if (shown) {
        const bool numbered = place <= LastNumberedPlace;
        board.PlaceText->SetText(numbered ? std::to_string(place) : std::string());
        board.TheRestImage->GetObject().SetActive(!numbered);
        board.SpeedText->SetText(std::to_string(speed));
    }
    board.ShowHide->SetBool("Active", shown);
    // Starts the hiding state at its end, so the board is gone without a visible animation.
    // Showing a board ignores `instant`.
    if (instant && !shown)
        board.ShowHide->Play("Deactivating", 0, 1.0f);
}

// Fetches the transition data first, since Update dereferences it without a check. The bar and the
// boards are hidden instantly so that none is seen closing as the screen opens.
void PylexRaceScreenController::OnInitView() {
    _transitionData = GetUITransitionData<TransitionData>();
    View->SetTimerFillBar(1);
    View->SetTimerFillBarVisible(false, true);
    for (size_t lane = 0; lane < View->LaneBoardCount(); ++lane)
        View->SetLaneBoard(lane, false, 0, 0, true);
}

void PylexRaceScreenController::Update(float /*dt*/) {
    const PylexRaceGameMode& mode = *_transitionData->_gameMode;
    View->SetTimerFillBar(mode.PercentageTimeLeftUI());
    View->SetTimerFillBarVisible(mode.ShouldShowUITimer(), false);
    // The idle bar waits for the first car, but the player is told from the start what the strip waits for.
    View->SetPromptVisible(!mode.Finishing());
    // The view's board count sets the range, so the mode is asked about each lane that has a
    // board, even if that board is to be hidden.
    for (size_t lane = 0; lane < View->LaneBoardCount(); ++lane) {
        const PylexRaceGameMode::LaneBoard board = mode.BoardOfLane(static_cast<int>(lane));
        View->SetLaneBoard(lane, board.Shown, board.Position, board.Speed, false);
    }
}

void PylexDinoBattleScreenViewBehaviour::Bind(Fields& fields) {
    fields.Required("_timerFillBarBehaviour", _timerFillBarBehaviour);
    fields.Optional("_promptShowHide", _promptShowHide);
    fields.Required("_damageAnimator", _damageAnimator);
    fields.Required("_damageAmountText", _damageAmountText);
}
REGISTER_SCREEN(PylexDinoBattleScreenViewBehaviour, PylexDinoBattleScreenController);

void PylexDinoBattleScreenViewBehaviour::SetTimerFillBar(float fraction) {
    _timerFillBarBehaviour->SetFill(fraction);
}

void PylexDinoBattleScreenViewBehaviour::SetTimerFillBarVisible(bool visible, bool instant) {
    _timerFillBarBehaviour->SetState(visible, instant);
}

void PylexDinoBattleScreenViewBehaviour::SetPromptVisible(bool visible) {
    if (_promptShowHide)
        _promptShowHide->SetBool("Active", visible);
}

void PylexDinoBattleScreenViewBehaviour::SetDamageVisible(bool visible) {
    _damageAnimator->GetObject().SetActive(visible);
}

void PylexDinoBattleScreenViewBehaviour::ShowDamageTextAndPlay(int damage) {
    _damageAmountText->SetText(std::to_string(damage));
    _damageAnimator->Play(_showDamageAmountAnimStateId, -1, 0.0f);
}

void PylexDinoBattleScreenViewBehaviour::HideDamageText() {
    // The damage object stays inactive until the outro starts, so a finish that comes without an
    // outro has nothing to hide and plays nothing.
    if (_damageAnimator->GetObject().ActiveInHierarchy() && _damageAnimator->Enabled())
        _damageAnimator->Play(_hideDamageAmountAnimStateId, -1, 0.0f);
}

void PylexDinoBattleScreenController::OnInitView() {
    _transitionData = GetUITransitionData<TransitionData>();
    View->SetDamageVisible(false);
    View->SetTimerFillBar(1);
    View->SetTimerFillBarVisible(false, true);
    PylexDinoBattleGameMode& mode = *_transitionData->_gameMode;
    // Both callbacks capture this controller, so they must be taken off the mode again, which
    // OnDeactivationEnd does.
    mode.OnGameModeStartOutro = [this] { GameModeStartOutro(); };
    mode.OnGameModeBeginFinish = [this] { GameModeBeginFinish(); };
}

void PylexDinoBattleScreenController::Update(float /*dt*/) {
    const PylexDinoBattleGameMode& mode = *_transitionData->_gameMode;
    View->SetTimerFillBar(mode.PercentageTimeLeftUI());
    const bool playing = mode.State() == PylexDinoBattleGameMode::GameState::Playing;
    // The bar waits for the first hit: at a count of 0 it stays hidden, from 1 it shows, and it
    // goes away as soon as the mode leaves Playing. The prompt doesn't wait for a hit.
    View->SetTimerFillBarVisible(mode.HitAnimCount() >= 1 && playing, false);
    View->SetPromptVisible(playing);
}

void PylexDinoBattleScreenController::GameModeStartOutro() {
    // OnInitView switched the damage object off, so it has to be active before its animation is
    // played.
    View->SetDamageVisible(true);
    View->ShowDamageTextAndPlay(_transitionData->_gameMode->GetScore());
}

void PylexDinoBattleScreenController::GameModeBeginFinish() {
    View->HideDamageText();
}

void PylexDinoBattleScreenController::OnDeactivationEnd() {
    PylexDinoBattleGameMode& mode = *_transitionData->_gameMode;
    // Empty functions replace the captured pointer, so the mode can still make both calls after
    // the screen has gone. The mode itself must still exist at this point.
    mode.OnGameModeStartOutro = [] {};
    mode.OnGameModeBeginFinish = [] {};
}

} // namespace Pylex
