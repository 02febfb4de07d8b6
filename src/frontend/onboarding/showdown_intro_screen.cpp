#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "frontend/onboarding/onboarding_screen.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/showdowns/showdown_data.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "progression/rewards/reward_representation_view_behaviour.h"
#include "progression/showdowns/showdown_team_representation_view_behaviour.h"

namespace Nimbra {
namespace {

/// What the introduction promises a team's points can bring.
constexpr int IntroductionShowdownReward = 500;
/// Where the pages' scroller stands on the last page, from which the way on shows.
constexpr float LastPage = 0.9f;

class FTUE_ShowdownEventViewBehaviour : public OnboardingViewBehaviour {
public:
    FTUE_ShowdownEventViewBehaviour() : OnboardingViewBehaviour(0) {}

    void Bind(Fields& fields) override {
        OnboardingViewBehaviour::Bind(fields);
        fields.Optional("_showdownName", _showdownName);
        fields.Optional("_teamCards", _teamCards);
        fields.Optional("_rewardMarkers", _rewardMarkers);
    }

    Ref<Text> _showdownName;
    std::vector<Ref<ShowdownTeamRepresentationViewBehaviour>> _teamCards;
    std::vector<Ref<RewardRepresentationViewBehaviour>> _rewardMarkers;
};

/// What a showdown is, shown the first time the player meets one. It goes on to the choice of a team, and home when
/// the showdown ends meanwhile.
class FTUE_ShowdownEventController : public FrontendSequentialScreenController<FTUE_ShowdownEventViewBehaviour> {
    void OnInitView() override {
        // Shown once, so there is nothing to leave out.
        Show(View->_dontShowAgainToggle, false);
        // The way on waits for the last page, so that all of it is read before the choice.
        Show(View->_buttonContainer, false);
        if (const auto& showdowns = PlayerInventory::ShowdownManager()) {
            const ShowdownData showdown(showdowns->ActiveShowdown());
            SetText(View->_showdownName, showdown.Name());
            const ShowdownTeamData team = showdown.ChosenTeam().value_or(showdown.TeamAData());
            for (const Ref<ShowdownTeamRepresentationViewBehaviour>& card : View->_teamCards) {
                if (card)
                    card->SetData(team);
            }
            const bool chosen = showdowns->ClientHasChosenTeam();
            for (const Ref<RewardRepresentationViewBehaviour>& marker : View->_rewardMarkers) {
                if (!marker)
                    continue;
                if (!chosen)
                    marker->SetForceFTUETeam(true);
                marker->SetData(RewardData(Currencies::Showdown, IntroductionShowdownReward));
            }
        }
        ShowdownManager::ShowdownsUpdated().Add(this, &FTUE_ShowdownEventController::OnShowdownsUpdated);
    }

    void OnActivationEnd() override {
        View->_dismissButton->OnClick.Add(this, &FTUE_ShowdownEventController::OnContinue);
    }

    void Update(float) override { RevealButtonsOnLastPage(*View, LastPage); }

    void OnDeactivationEnd() override {
        ShowdownManager::ShowdownsUpdated().Remove(this, &FTUE_ShowdownEventController::OnShowdownsUpdated);
    }
    void OnDeInitView() override {
        ShowdownManager::ShowdownsUpdated().Remove(this, &FTUE_ShowdownEventController::OnShowdownsUpdated);
    }

    void OnContinue() {
        View->_dismissButton->OnClick.Remove(this, &FTUE_ShowdownEventController::OnContinue);
        SequencedTransition(true);
    }

    void OnShowdownsUpdated() {
        const auto& showdowns = PlayerInventory::ShowdownManager();
        const ShowdownManager::State state =
            showdowns ? showdowns->GetShowdownState() : ShowdownManager::State::Inactive;
        if (state != ShowdownManager::State::Inactive && state != ShowdownManager::State::FinishedUnclaimable)
            return;
        WhenScreensCanChange([this] {
            Context()->ClearFlowStack();
            TransitionScreenNoFlow(UIActions::SetScreen, ScreenEnums::HOME);
        });
    }
};

} // namespace

REGISTER_SCREEN(FTUE_ShowdownEventViewBehaviour, FTUE_ShowdownEventController);

} // namespace Nimbra
