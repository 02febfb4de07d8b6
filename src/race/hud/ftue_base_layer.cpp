/*
 * Turns the car's distance along the race into on-screen tutorial hints. UpdateTriggers compares
 * that distance with each trigger's stretch and passes a crossing to Run, which picks the hint for
 * the action. A hint fills the shared texts and panels through Show and starts its animator
 * states, or winds down through Leave. The Entered flag in each trigger is the memory between
 * calls, so the same list has to be passed every time.
 */
#include "race/hud/ftue_base_layer.h"

#include "app/core/routine_runner.h"
#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Gameplay {
namespace {

constexpr int GlowLayer = 0;
constexpr int TapLayer = 1;
constexpr int PulseLayer = 2;

// An empty key gives an empty string without a lookup, which is how a hint blanks the texts it
// doesn't use.
std::string TextOf(Strings key) {
    return key.key.empty() ? std::string() : Localise(key);
}

} // namespace

REGISTER_COMPONENT(FTUE_BaseLayerViewBehaviour);

void FTUE_BaseLayerViewBehaviour::Bind(Fields& fields) {
    fields.Required("_leftText", _leftText);
    fields.Required("_rightText", _rightText);
    fields.Required("_topText", _topText);
    fields.Required("_leftContent", _leftContent);
    fields.Required("_rightContent", _rightContent);
}

void FTUE_BaseLayerViewBehaviour::OnAwake() {
    _leftContent->SetActive(false);
    _rightContent->SetActive(false);
    _animator = GetComponent<Animator>();
}

void FTUE_BaseLayerViewBehaviour::UpdateTriggers(std::vector<RaceTriggerDefinition>& triggers,
                                                 const std::function<float()>& distance) {
    for (RaceTriggerDefinition& trigger : triggers) {
        // Both ends are exclusive, and Entered makes the call happen once per visit. With a
        // stretch of 100 to 150, a car at 100 gets nothing, at 101 the hint starts, at 150 it
        // still shows, and at 151 the test below ends it. A car that goes from 90 to 160 between
        // two calls skips the hint.
        if (const float at = distance(); trigger.EntryDistance < at && at < trigger.ExitDistance && !trigger.Entered) {
            trigger.Entered = true;
            // The race screen starts with this object inactive, so it is switched on before Run
            // plays anything on it.
            GetObject().SetActive(true);
            Run(trigger.FtueAction, true);
        }
        if (distance() > trigger.ExitDistance && trigger.Entered) {
            trigger.Entered = false;
            Run(trigger.FtueAction, false);
        }
    }
}

void FTUE_BaseLayerViewBehaviour::Run(FtueActions action, bool entering) {
    switch (action) {
    case FtueActions::SteerLeft:
        return SteerLeft(entering);
    case FtueActions::SteerRight:
        return SteerRight(entering);
    case FtueActions::Boosting:
        return Boosting(entering);
    case FtueActions::BoostRefill:
        return BoostRefill(entering);
    case FtueActions::RacePosition:
        return RacePosition(entering);
    }
}

void FTUE_BaseLayerViewBehaviour::SteerLeft(bool entering) {
    if (!entering)
        return Leave(false);
    Show(Strings("FTUE_Baselayer_SteerLeft"), Strings(), Strings(), true, false);
    _animator->Play("Glow_Enter", GlowLayer);
    _animator->Play("Tap", TapLayer);
    StartRoutine(PlayLater("Tap", TapLayer));
}

void FTUE_BaseLayerViewBehaviour::SteerRight(bool entering) {
    if (!entering)
        return Leave(false);
    Show(Strings(), Strings("FTUE_Baselayer_SteerRight"), Strings(), false, true);
    Enter("Tap", TapLayer);
}

void FTUE_BaseLayerViewBehaviour::Boosting(bool entering) {
    if (!entering)
        return Leave(false);
    Show(Strings("FTUE_Baselayer_BoostTap"), Strings("FTUE_Baselayer_BoostTap"), Strings("FTUE_Baselayer_BoostHeading"),
         true, true);
    Enter("Tap", TapLayer);
}

void FTUE_BaseLayerViewBehaviour::BoostRefill(bool entering) {
    if (!entering)
        return Leave(false);
    Show(Strings(), Strings(), Strings("FTUE_Baselayer_BoostRechargeHeading"), false, false);
    Enter("Tap", TapLayer);
}

void FTUE_BaseLayerViewBehaviour::RacePosition(bool entering) {
    if (!entering)
        return Leave(true);
    Show(Strings(), Strings(), Strings("FTUE_Baselayer_RacePositionHeading"), false, false);
    Enter("Pulse", PulseLayer);
}

// Writes all three texts and both panels on every call, so nothing of the previous hint stays
// behind.
void FTUE_BaseLayerViewBehaviour::Show(Strings left, Strings right, Strings top, bool leftShown, bool rightShown) {
    _leftText->SetText(TextOf(left));
    _rightText->SetText(TextOf(right));
    _topText->SetText(TextOf(top));
    _leftContent->SetActive(leftShown);
    _rightContent->SetActive(rightShown);
}

void FTUE_BaseLayerViewBehaviour::Enter(const char* state, int layer) {
    _animator->Play("Glow_Enter", GlowLayer);
    StartRoutine(PlayLater(state, layer));
}

void FTUE_BaseLayerViewBehaviour::Leave(bool alsoPulse) {
    _animator->Play("DefaultState", TapLayer);
    // Only the race position hint plays on the pulse layer, so only its exit resets that layer.
    if (alsoPulse)
        _animator->Play("DefaultState", PulseLayer);
    StartRoutine(PlayLater("Glow_Exit", GlowLayer));
}

// The state is taken by value because the routine resumes after its caller has returned and needs
// its own copy.
Routine FTUE_BaseLayerViewBehaviour::PlayLater(std::string state, int layer) {
    co_await Seconds{0};
    _inFTUE = true;
    _animator->Play(state, layer);
}

} // namespace Gameplay
