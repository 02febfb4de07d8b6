#pragma once

#include "app/ui/ui_screen_controller.h"
#include "app/ui/ui_screen_view_behaviour.h"
#include "pylex/pylex.h"

namespace Engine {
class Animator;
class Image;
class Text;
} // namespace Engine

namespace Pylex {

class PylexDinoBattleGameMode;
class PylexRaceGameMode;
class PylexUIFillBarBehaviour;

/// The race's heads-up view: a bar that empties while no car is driven through the portal, and above each lane a
/// board with the place and speed of the car on the line.
class PylexRaceScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    /// Places after this one show a picture of the rest of the field instead of a number.
    static constexpr int LastNumberedPlace = 9;

    struct LaneBoard {
        void Bind(Fields& fields);

        /// Follows its bool "Active".
        Ref<Animator> ShowHide;
        Ref<Text> PlaceText;
        Ref<Text> SpeedText;
        Ref<Image> TheRestImage;
    };

    void Bind(Fields& fields) override;
    void SetTimerFillBar(float fraction);
    void SetTimerFillBarVisible(bool visible, bool instant);
    /// The line that tells the player to drive a car through the portal, shown from before the first car.
    void SetPromptVisible(bool visible);
    size_t LaneBoardCount() const { return _laneBoards.size(); }
    /// Hidden at once when `instant`.
    void SetLaneBoard(size_t lane, bool shown, int place, int speed, bool instant);

private:
    Ref<PylexUIFillBarBehaviour> _timerFillBarBehaviour;
    /// Follows its bool "Active".
    Ref<Animator> _promptShowHide;
    std::vector<LaneBoard> _laneBoards;
};

class PylexRaceScreenController : public UIScreenController<PylexRaceScreenViewBehaviour> {
public:
    struct TransitionData : UITransitionData {
        explicit TransitionData(PylexRaceGameMode* gameMode) : _gameMode(gameMode) {}

        PylexRaceGameMode* _gameMode;
    };

    void Update(float dt) override;

protected:
    void OnInitView() override;

private:
    std::shared_ptr<TransitionData> _transitionData;
};

/// The dino battle's heads-up view: the same bar, and the damage done when the battle ends.
class PylexDinoBattleScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    static constexpr std::string_view _showDamageAmountAnimStateId = "Activating";
    static constexpr std::string_view _hideDamageAmountAnimStateId = "Deactivating";

    void Bind(Fields& fields) override;
    void SetTimerFillBar(float fraction);
    void SetTimerFillBarVisible(bool visible, bool instant);
    /// The line that tells the player to drive a car through the portal, shown from before the first hit.
    void SetPromptVisible(bool visible);
    void SetDamageVisible(bool visible);
    void ShowDamageTextAndPlay(int damage);
    void HideDamageText();

private:
    Ref<PylexUIFillBarBehaviour> _timerFillBarBehaviour;
    /// Follows its bool "Active".
    Ref<Animator> _promptShowHide;
    Ref<Animator> _damageAnimator;
    Ref<Text> _damageAmountText;
};

class PylexDinoBattleScreenController : public UIScreenController<PylexDinoBattleScreenViewBehaviour> {
public:
    struct TransitionData : UITransitionData {
        explicit TransitionData(PylexDinoBattleGameMode* gameMode) : _gameMode(gameMode) {}

        PylexDinoBattleGameMode* _gameMode;
    };

    void Update(float dt) override;

protected:
    void OnInitView() override;
    void OnDeactivationEnd() override;

private:
    void GameModeStartOutro();
    void GameModeBeginFinish();

    std::shared_ptr<TransitionData> _transitionData;
};

} // namespace Pylex
