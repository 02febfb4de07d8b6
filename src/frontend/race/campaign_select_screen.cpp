/*
 * Lists the active digital careers as a row of cards and sends a pick to the right place. The
 * row's left padding is worked out once, before the grid is initialised, while the cards are
 * filled in on each activation. A pick is refused, starts the prologue race or opens the event
 * list. For the event list, the chosen career goes into the frontend context and the list's scroll
 * position into the global data manager.
 */
#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/metastate/ftue_manager.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "app/ui/grid/grid_layout_data_binding.h"
#include "engine/ui/scroll_view.h"
#include "frontend/context/frontend_screen_controller.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/inventory/player_inventory.h"
#include "progression/careers/career_card.h"

namespace Nimbra {

using CareerGridDataBinding = GridLayoutDataBinding<CareerData>;

class DigitalCampaignSelectionScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        UIScreenViewBehaviour::Bind(fields);
        fields.Required("_careerCollectionGrid", _careerCollectionGrid);
        fields.Required("_careerCardRect", _careerCardRect);
        fields.Required("_fullViewportRec", _fullViewportRec);
        fields.Required("_gridScrollRect", _gridScrollRect);
        fields.Optional("_lockedDarkColour", _lockedDarkColour);
    }

    Color LockedDarkColour() const { return _lockedDarkColour; }

    Ref<GridLayoutViewBehaviour> _careerCollectionGrid;
    Ref<RectTransform> _careerCardRect;
    Ref<RectTransform> _fullViewportRec;
    Ref<ScrollView> _gridScrollRect;
    Color _lockedDarkColour{0.3f, 0.3f, 0.3f, 1};
};

/// One card for each digital career that runs now; a pick opens its event list.
class DigitalCampaignSelectionScreenController
    : public ScanningScreenController<DigitalCampaignSelectionScreenViewBehaviour> {
protected:
    void OnInitView() override {
        SetupCenteredGrid();
        View->_careerCollectionGrid->Init();
        _careerGridData = std::make_unique<CareerGridDataBinding>(View->_careerCollectionGrid);
        _careerGridData->ItemSelected.Add(this, &DigitalCampaignSelectionScreenController::OnCareerPressed);
    }

    void OnActivationStart() override {
        // Fetched again on each activation, so the cards follow careers that have started or ended
        // since the last visit.
        _careerGridData->SetGridData(PlayerInventory::CareerManager()->GetAllActiveDigitalCareers());
    }

private:
    /// Up to three cards sit centred; more scroll.
    void SetupCenteredGrid() {
        const int count = static_cast<int>(PlayerInventory::CareerManager()->GetAllActiveDigitalCareers().size());
        // Counts the steps from the first card to the last one in view: two cards give 1, and four
        // or more are held at 2 and made draggable.
        int across = count - 1;
        if (count - 1 > 2) {
            View->_gridScrollRect->SetDraggable(true);
            across = 2;
        }
        // The grid hangs each card from its top left corner, so centring the row also takes half a card and half of
        // each gap between cards.
        const float card = View->_careerCardRect->Size().x;
        const float gap = View->_careerCollectionGrid->SpacingDimensions().x;
        // With no careers `across` is -1; raising it to 0 gives the padding of a single card.
        const float shifts = static_cast<float>(std::max(across, 0));
        // With a viewport of 1000, cards of 200, gaps of 20 and three cards, this gives 500 - 200
        // - 100 - 20 = 180. The row is 640 wide, which leaves the same 180 on its right. Five
        // cards also get 180, and the last two start beyond the third.
        View->_careerCollectionGrid->PaddingDimensions.x =
            View->_fullViewportRec->Size().x * 0.5f - card * 0.5f * shifts - card * 0.5f - gap * 0.5f * shifts;
    }

    void OnCareerPressed(CareerData career) {
        const FTUEManager& ftue = *ApplicationBehaviour::FTUEManager();
        if (career.Career() != Careers::Campaign) {
            // Careers other than the campaign stay shut until the city introduction is done. The
            // time is checked at the press as well, because a season can run out while its card is
            // on screen. A refused pick also skips the analytics event below.
            if (!ftue.CompletedCityFTUE() || (career.Seasonal() && career.TimeRemaining() <= TimeSpan::zero()))
                return;
            ResetProgressScrollerPos(career);
            TransitionScreen(UIActions::SetScreen, ScreenEnums::EVENT_SELECT);
        } else if (ftue.IsPrologueRacePending_Home()) {
            // The prologue goes straight to gameplay, so the chosen career and the scroll position
            // stay untouched.
            Context()->SwitchToPrologueGameplay();
        } else {
            ResetProgressScrollerPos(career);
            StartSequence(NimbraSequentialsHelper::CreateCMSSequence(ScreenEnums::EVENT_SELECT));
        }
        if (auto* analytics = Analytics())
            analytics->PostButtonClickedEvent("Digital Campaign Screen " + career.Name());
    }

    // Compares careers by their identifier only. Picking the same career again keeps the list
    // where the player left it; a different one starts from the top. Both callers run this before
    // they open the event list, which belongs to the chosen career.
    void ResetProgressScrollerPos(const CareerData& career) {
        const std::shared_ptr<CareerData>& chosen = Context()->ChosenDigitalCareer;
        if (chosen && chosen->Career() == career.Career())
            return;
        DataManager::global().Set(Keys::EVENTSELECT_SCROLLERPOS, 0.f);
        // Stores a copy of its own, since the argument is a reference to the press handler's local
        // value.
        Context()->ChosenDigitalCareer = std::make_shared<CareerData>(career);
    }

    std::unique_ptr<CareerGridDataBinding> _careerGridData;
};

REGISTER_SCREEN(DigitalCampaignSelectionScreenViewBehaviour, DigitalCampaignSelectionScreenController);

} // namespace Nimbra
