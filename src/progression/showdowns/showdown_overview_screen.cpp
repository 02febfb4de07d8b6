/*
 * Shows the active showdown as a card and two team panels, and passes the same data to the 3D
 * showroom behind them. The view only holds the bound scene objects; the controller does the work.
 * It finds the showroom and wires the buttons when the view is initialised, then fills everything
 * through SetupData on activation and again on each showdown update until deactivation starts. The
 * showroom can be missing, in which case the card and the panels still work.
 */
#include "app/metastate/nimbra_shared_vars.h"
#include "app/metastate/screen_sequence.h"
#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "app/ui/ui_background.h"
#include "audio/audio_manager.h"
#include "carview/showroom/showdown_3d_showroom_container.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/view_parts.h"
#include "frontend/context/controller_helper.h"
#include "frontend/context/frontend_screen_controller.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "progression/showdowns/showdown_representation_view_behaviour.h"
#include "progression/showdowns/showdown_team_representation_view_behaviour.h"

namespace Nimbra {

class ShowdownOverviewScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        UIScreenViewBehaviour::Bind(fields);
        fields.Optional("_activitiesScreenButton", _activitiesScreenButton);
        fields.Optional("_showdownInfoButton", _showdownInfoButton);
        fields.Optional("_showdownRepViewBehaviour", _showdownRepViewBehaviour);
        fields.Optional("_leftTeam", _leftTeam);
        fields.Optional("_rightTeam", _rightTeam);
        fields.Optional("_winningPercentageOffset", _winningPercentageOffset);
        fields.Optional("_carFloorRect", _carFloorRect);
        fields.Optional("_fullScreenRect", _fullScreenRect);
        fields.Optional("_leftTeamUI", _leftTeamUI);
        fields.Optional("_rightTeamUI", _rightTeamUI);
        fields.Optional("_screenAnimator", _screenAnimator);
        fields.Optional("_whoIsWinningParent", _whoIsWinningParent);
        fields.Optional("_leftMostExtent", _leftMostExtent);
        fields.Optional("_rightMostExtent", _rightMostExtent);
    }

    /// The smoke follows the cars in the showroom itself.
    void SetCarSmokePosition() {}

    Ref<Button> _activitiesScreenButton;
    Ref<Button> _showdownInfoButton;
    Ref<ShowdownRepresentationViewBehaviour> _showdownRepViewBehaviour;
    Ref<ShowdownTeamRepresentationViewBehaviour> _leftTeam;
    Ref<ShowdownTeamRepresentationViewBehaviour> _rightTeam;
    // The default is a straight line from 0 to 1, so a share of 0.25 stays 0.25 unless the
    // template binds another curve.
    Curve _winningPercentageOffset = Curve::Linear(0, 0, 1, 1);
    Ref<SceneObject> _carFloorRect;
    Ref<SceneObject> _fullScreenRect;
    Ref<SceneObject> _leftTeamUI;
    Ref<SceneObject> _rightTeamUI;
    Ref<Animator> _screenAnimator;
    Ref<SceneObject> _whoIsWinningParent;
    Ref<SceneObject> _leftMostExtent;
    Ref<SceneObject> _rightMostExtent;
};

/// The running showdown over the showroom's face-off of the two prize cars, whose camera leans towards the leading
/// team. It leads to the activities and to the showdown's explanation.
class ShowdownOverviewScreenController : public FrontendScreenController<ShowdownOverviewScreenViewBehaviour> {
public:
    /// The left team's share of the points, through the template's curve.
    static float LeftShare(float left, float right, const Curve& curve) {
        // Without any points the position is the middle, which also avoids a division by zero.
        // Otherwise 300 points against 100 give 0.75, which then goes through the curve. A right
        // team without points gives exactly 1, whatever the curve says at its end.
        if (left + right == 0)
            return 0.5f;
        if (right == 0)
            return 1;
        return curve.Evaluate(left / (left + right));
    }

protected:
    void OnInitView() override {
        if (const Ref<Button>& button = View->_activitiesScreenButton)
            button->OnClick.Add(this,
                                [this] { TransitionScreen(UIActions::SetScreen, ScreenEnums::SHOWDOWN_ACTIVITIES); });
        if (const Ref<Button>& button = View->_showdownInfoButton) {
            // Asked once, when the view is initialised; a change in availability while the view
            // exists does not reach the button.
            button->SetInteractable(ControllerHelper::IsScreenAvailable(ScreenEnums::FTUE_SHOWDOWN_EVENT));
            button->OnClick.Add(this, [this] {
                TransitionScreen(UIActions::SetScreen, ScreenEnums::FTUE_SHOWDOWN_EVENT,
                                 std::make_shared<NimbraSequentialScreenTransitionData>());
            });
        }
        if (const Ref<FrontendMetaStateContext> context = Context())
            _showroom = context->Showdown3DShowroomContainer();
        // The card follows the showdown by itself too, so that its claim of a finished showdown works here.
        if (const auto& card = View->_showdownRepViewBehaviour)
            card->Initialize();
        // The panels stay hidden until OnActivationStart has filled them through SetupData.
        ShowTeamPanels(false);
    }

    void OnActivationStart() override {
        if (_showroom)
            _showroom->ActivationStart();
        // The event only reports later changes, so the first fill is a direct call.
        SetupData();
        ShowdownManager::ShowdownsUpdated().Add(this, &ShowdownOverviewScreenController::SetupData);
        if (const Ref<FrontendMetaStateContext> context = Context())
            context->EnableScanning(this);
        ShowTeamPanels(true);
    }

    void OnActivationEnd() override {}

    // Ends what activation began: no more updates, no scanning, and no tracked sounds left
    // playing. The buttons lose their handlers first, so a press while the screen is leaving
    // cannot start another transition.
    void OnDeactivationStart() override {
        for (const Ref<Button>& button : {View->_activitiesScreenButton, View->_showdownInfoButton}) {
            if (button)
                button->OnClick.RemoveAll(this);
        }
        ShowdownManager::ShowdownsUpdated().Remove(this, &ShowdownOverviewScreenController::SetupData);
        if (const Ref<FrontendMetaStateContext> context = Context())
            context->DisableScanning();
        if (const auto audio = AudioManager::instance())
            audio->StopAndReleaseTrackedSounds();
        if (const Ref<UIBackgroundController> background =
                SharedVars().ScreenManager ? SharedVars().ScreenManager->GetBackgroundController() : nullptr)
            background->SetBackground("BlueDottedInstant");
        if (_showroom)
            _showroom->DeactivationStart();
    }

    // The scene is hidden only here and not in OnDeactivationStart, so that it is not taken away
    // while the screen is still on its way out.
    void OnDeactivationEnd() override {
        if (_showroom)
            _showroom->HideScene();
    }

    // Covers a view that is taken down without a deactivation. After a normal one the handler is
    // already gone, so this relies on Remove accepting a handler that is not there.
    void OnDeInitView() override {
        ShowdownManager::ShowdownsUpdated().Remove(this, &ShowdownOverviewScreenController::SetupData);
    }

private:
    void ShowTeamPanels(bool shown) {
        for (const Ref<SceneObject>& panel : {View->_leftTeamUI, View->_rightTeamUI})
            Show(panel, shown);
    }

    // Runs on activation and as the update handler, so it has to be repeatable. Without a showdown
    // manager it leaves the last shown data in place.
    void SetupData() {
        const auto& showdowns = PlayerInventory::ShowdownManager();
        if (!showdowns)
            return;
        const ShowdownData showdown(showdowns->ActiveShowdown());
        if (const auto& card = View->_showdownRepViewBehaviour)
            card->SetData(showdown);
        // Team A on the left and team B on the right, as the card and the showroom have them.
        if (const auto& team = View->_leftTeam)
            team->SetData(showdown.TeamAData());
        if (const auto& team = View->_rightTeam)
            team->SetData(showdown.TeamBData());
        // The points come from the team panels where these exist, so the panels must have received
        // their data above; read earlier, they would still give the points of the previous update.
        // Without a panel the showdown's own team data serves.
        const float left = View->_leftTeam ? View->_leftTeam->Data().Points() : showdown.TeamAData().Points();
        const float right = View->_rightTeam ? View->_rightTeam->Data().Points() : showdown.TeamBData().Points();
        // Everything below concerns the showroom alone, so the card and panels have to be filled
        // before this return.
        if (!_showroom)
            return;
        _showroom->SetWinningPosition(LeftShare(left, right, View->_winningPercentageOffset));
        _showroom->SetupData(showdown);
        // Hands over the floor's height as a fraction of the screen's: a floor of 270 on a screen
        // of 1080 gives 0.25. A screen rectangle without height is skipped, as it would mean
        // dividing by zero, and the cars keep their position.
        if (View->_carFloorRect && View->_fullScreenRect) {
            const float full = View->_fullScreenRect->GetRect().Size().y;
            if (full > 0)
                _showroom->SetCarYPosition(View->_carFloorRect->GetRect().Size().y / full);
        }
    }

    // Found in OnInitView and null when there is no frontend context, so each use tests it.
    Ref<Showdown3DShowroomContainer> _showroom;
};

REGISTER_SCREEN(ShowdownOverviewScreenViewBehaviour, ShowdownOverviewScreenController);

} // namespace Nimbra
