#pragma once

#include "race/track/i_race.h"

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Gameplay {

/// The race screen's tutorial hints: steering, boosting, recharging and the race position, each shown while the
/// player's car is within its stretch of the race.
class FTUE_BaseLayerViewBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;

    void SteerLeft(bool entering);
    void SteerRight(bool entering);
    void Boosting(bool entering);
    void BoostRefill(bool entering);
    void RacePosition(bool entering);
    void Run(FtueActions action, bool entering);

    /// Tests the car's distance against each trigger of the race, calling the hint as a stretch is entered and left.
    /// `distance` is read afresh for each test.
    void UpdateTriggers(std::vector<RaceTriggerDefinition>& triggers, const std::function<float()>& distance);

    Ref<Animator> _animator;
    Ref<Text> _leftText;
    Ref<Text> _rightText;
    Ref<Text> _topText;
    Ref<SceneObject> _leftContent;
    Ref<SceneObject> _rightContent;
    bool _inFTUE = false;

private:
    void Show(Strings left, Strings right, Strings top, bool leftShown, bool rightShown);
    /// Plays "Glow_Enter" now, and the state on the layer in a later frame.
    void Enter(const char* state, int layer);
    void Leave(bool alsoPulse);
    Routine PlayLater(std::string state, int layer);
};

} // namespace Gameplay
