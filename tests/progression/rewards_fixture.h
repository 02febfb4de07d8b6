#pragma once

#include "app/metastate/nimbra_sequentials_helper.h"
#include "app/ui/ui_definition.h"
#include "backend/backend_fixture.h"
#include "progression/rewards/reward_representation_view_behaviour.h"

namespace Testing {

/// The screens that follow a race, shown in front of a stand-in for the home screen where they end.
class RewardsTest : public BackendTest {
protected:
    using GameTest::Show;

    void StandInForHome() {
        std::vector<UIScreenDefinition>& table = Screens().GetUIDefinition()->ScreenDefinitions;
        table.insert(table.begin(), {ScreenEnums::HOME, "screens/StandIn", {}, {}});
        // The front end keeps the real home's view for its next opening, which would stand in for the stand-in.
        Screens().KeepViews({});
    }

    /// As the front end does when the player comes back from a race. Returns the first screen, once it is on show.
    ScreenEnums ShowPendingRewards() {
        const ScreenSequence sequence =
            NimbraSequentialsHelper::CreateRewardsSequence(MetaStateContextType::Gameplay, App().CarFactory());
        sequence->sequenceEndScreen = ScreenEnums::HOME;
        return Show(sequence);
    }

    ScreenEnums Show(const ScreenSequence& sequence) {
        WaitUntilSettled();
        const ScreenEnums first = sequence->Pop();
        NimbraMetaStateContext& context = Contexts().GetCurrentContext() ? *Contexts().GetCurrentContext() : _context;
        context.TransitionScreen(Screens().GetCurrentTopScreen().Get(), UIActions::SetScreen, first, sequence);
        WaitForScreen(first);
        return first;
    }

    /// The reward cards of "You earned" in the order in which they stand in the row, which is the order in which they
    /// appeared.
    std::vector<RewardData> RevealedRewards() {
        std::vector<RewardData> shown;
        for (const Ref<SceneObject>& card : WaitFor("cards")->Children()) {
            const auto reward = card->GetComponent<RewardRepresentationViewBehaviour>();
            if (reward && card->ActiveInHierarchy() && reward->HasData())
                shown.push_back(reward->Data());
        }
        return shown;
    }

    /// Shows the screens while the game is in no context of its own.
    NimbraMetaStateContext _context;
};

} // namespace Testing
