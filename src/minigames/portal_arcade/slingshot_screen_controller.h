#pragma once

#include "app/ui/nimbra_ui_screen_controller.h"
#include "backend/shared_enums.h"

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Nimbra {

class PortalArcadeMetaStateContext;
class SlingshotScreenViewBehaviour;
class SliderViewBehaviour;

/// One challenge row of the in-game screen.
class ChallengeInfoContainer : public Component {
public:
    void Bind(Fields& fields) override;
    void Init(const std::string& title, const std::string& value);
    void SetValueText(const std::string& value);
    void SetComplete(bool complete);
    void TriggerScoreUp();
    void Activate();
    void Deactivate();

private:
    Ref<Text> _nameText;
    Ref<Text> _valueText;
    Ref<Animator> _animator;
    /// Shown while the challenge is complete.
    Ref<SceneObject> _completeMark;
};

/// The in-game screen of the portal's launch games: points, time left, the last launch's speed, challenge rows and
/// the pop-ups of points and seconds added. The games push their values through it; back leaves the arcade. The
/// slingshot playground shows it too, with its objective and bests in the rows.
class SlingshotScreenController : public NimbraUIScreenController<SlingshotScreenViewBehaviour> {
public:
    void ResetUI();
    void SetVisibleChallengeInfoCount(int count);
    void InitChallengeInfo(int index, const std::string& title, const std::string& value);
    void SetChallengeComplete(int index, bool complete);
    void TriggerChallengeScoreUp(int index);
    void UpdateChallengeInfo(int index, const std::string& value);
    void UpdatePoints(int points);
    void UpdateMultiplier(int multiplier);
    void UpdateSpeed(float speed);
    void TimeAdded(int seconds);
    void SetTimerContainerActive(bool active);
    void SetPointsContainerActive(bool active);
    void ScoreAdded(int score, bool playSound);
    void UpdateTimer(float timeRemaining);
    void SetIsGameRunning(bool running);
    /// The reactor's glow and gauges in the charge state's colour, filled to the charge.
    void ShowReactor(Color colour, float charge, int state);
    bool EndTriggered() const { return _endTriggered; }

protected:
    void OnInitView() override;
    void OnActivationStart() override;
    void OnDeactivationStart() override;
    void OnDeactivationEnd() override;
    void Update(float deltaTime) override;

private:
    void OnBackButton();
    /// Null in the playground.
    Ref<PortalArcadeMetaStateContext> ArcadeContext() const;
    void ArmDisconnectWatcher(bool armed) const;

    bool _endTriggered = false;
};

} // namespace Nimbra
