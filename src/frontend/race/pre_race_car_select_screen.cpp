/*
 * Runs the screen where a car is picked for the race and event whose IDs other screens left in the
 * DataManager. OnInitView fills the labels, builds the grid and connects the sorter. Changes of
 * the ownership toggle, the sort order and the inventory all lead to RefreshCars, which rebuilds
 * the card list from the current state and then recolours the rival's rating. OnCarPressed writes
 * the chosen car and the opponent back to the DataManager before it moves on to the loading
 * screen.
 */
#include "app/core/application_behaviour.h"
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/ui/tooltips/tooltip.h"
#include "app/ui/widgets/restriction_icons.h"
#include "audio/audio_manager_sound.h"
#include "backend/save/general_save.h"
#include "carview/factory/car_factory.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_grid.h"
#include "frontend/context/frontend_screen_controller.h"
#include "frontend/race/rival_view.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {
namespace {

// All three parts are needed: two instances of one model share an APN and differ only in their
// instance ID.
bool SameCard(const CarData& a, const CarData& b) {
    return a.InstanceType == b.InstanceType && a.APN() == b.APN() && a.InstanceID() == b.InstanceID();
}

std::optional<RaceData> SelectedRace() {
    const std::optional<std::string> id = DataManager::global().TryGet(Keys::SELECTED_RACE);
    // An ID that the catalogue does not hold counts as no race, so the career manager is asked
    // only for races that exist there. Callers must handle the empty result.
    if (!id || !Catalogue().CareerRaces.Find(*id))
        return std::nullopt;
    return PlayerInventory::CareerManager()->GetRaceData(*id);
}

std::optional<EventData> SelectedEvent() {
    const std::optional<std::string> id = DataManager::global().TryGet(Keys::SELECTED_EVENT);
    return id ? std::optional(PlayerInventory::CareerManager()->GetEventData(*id)) : std::nullopt;
}

} // namespace

class PreRaceCarSelectScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        UIScreenViewBehaviour::Bind(fields);
        fields.Required("_carCollectionGridViewBehaviour", _carCollectionGridViewBehaviour);
        fields.Optional("_raceName", _raceName);
        fields.Optional("_raceNumber", _raceNumber);
        fields.Optional("_recommendedPRText", _recommendedPRText);
        fields.Optional("_rivalViewBehaviour", _rivalViewBehaviour);
        fields.Optional("_recommendedPRTextTitle", _recommendedPRTextTitle);
        fields.Optional("_prDivider", _prDivider);
        fields.Optional("_restrictionText", _restrictionText);
        fields.Optional("_restrictionImage", _restrictionImage);
        fields.Optional("_restrictionsTooltip", _restrictionsTooltip);
        fields.Optional("_bottomPRLayout", _bottomPRLayout);
        fields.Required("_carGridSorter", _carGridSorter);
    }

    // Reads the rating back from the label, so a missing label and a text that is no number both
    // give 0.
    int RecommendedPR() const {
        return _recommendedPRText ? ParseNumber<int>(_recommendedPRText->GetText()).value_or(0) : 0;
    }
    void SetRecommendedPR(int rating) const { SetText(_recommendedPRText, std::to_string(rating)); }
    void SetRecommendedPRTextTitle(int rating) const { SetText(_recommendedPRTextTitle, std::to_string(rating)); }
    void SetPRTextColor(Color colour) const { SetColor(_recommendedPRTextTitle, colour); }

    Ref<GridLayoutViewBehaviour> _carCollectionGridViewBehaviour;
    Ref<Text> _raceName;
    Ref<Text> _raceNumber;
    Ref<Text> _recommendedPRText;
    Ref<PRivalViewBehaviour> _rivalViewBehaviour;
    Ref<Text> _recommendedPRTextTitle;
    Ref<Image> _prDivider;
    Ref<Text> _restrictionText;
    Ref<RestrictionIcons> _restrictionImage;
    Ref<tooltip> _restrictionsTooltip;
    Ref<RectTransform> _bottomPRLayout;
    Ref<CarGridSorter> _carGridSorter;
    // Not bound from the template: OnInitView takes it from the sorter, and it must not be used
    // before that.
    Ref<Dropdown> CarSortingDropdown;
};

/// The cars for the selected race: those that may enter first, then the player's others, which cannot be picked.
/// The rival's panel says how the best of them compares. A pick hands the car and the rival to the race.
class PreRaceCarSelectScreenController : public ScanningScreenController<PreRaceCarSelectScreenViewBehaviour> {
protected:
    void OnInitView() override {
        Context()->InOrBeyondPreRaceGarage = false;
        const std::optional<EventData> event = SelectedEvent();
        if (event) {
            if (View->_restrictionImage) {
                const auto& images = event->RestrictionImages();
                View->_restrictionImage->SetRestrictions({images.begin(), images.end()});
            }
            SetText(View->_restrictionText, event->EventRestrictionString());
        }
        View->_carCollectionGridViewBehaviour->Init();
        // Has to exist before the ownership toggle is applied further down, since RefreshCars
        // returns at once without a grid and the first list would not be built.
        _gridData = std::make_unique<CarGridDataBinding>(View->_carCollectionGridViewBehaviour);
        _gridData->ItemSelected.Add(this, &PreRaceCarSelectScreenController::OnCarPressed);

        if (const std::optional<RaceData> race = SelectedRace()) {
            View->SetRecommendedPR(race->RecommendedPR());
            View->SetRecommendedPRTextTitle(race->RecommendedPR());
            SetText(View->_raceName, race->Event().Name());
            if (View->_raceNumber) {
                // A track missing from the catalogue is shown by its raw ID instead of a localised
                // name.
                const VastwayRaceDefinition* track = Catalogue().Tracks.Find(race->Track());
                View->_raceNumber->SetText(
                    Localise(Strings("GENUI_TRACK"), track ? Localise(track->TrackStringID) : race->Track()));
            }
        }

        // The list starts in the player's saved order, which the sorter's drop-down shows.
        dropDownIndex = ApplicationBehaviour::GeneralSave()->GarageCarSortOrder();
        _toggleShowNonOwned = View->_carGridSorter->ToggleShowNonOwned();
        if (_toggleShowNonOwned)
            _toggleShowNonOwned->OnValueChanged.Add(this, &PreRaceCarSelectScreenController::SetOnwershipViewState);
        // Called by hand to apply the toggle's starting state, as the handler otherwise runs only
        // on a change. A sorter without a toggle counts as off, which shows held cars only. The
        // saved sort order must already be in dropDownIndex, because this call sorts the list.
        SetOnwershipViewState(_toggleShowNonOwned && _toggleShowNonOwned->IsOn());

        View->CarSortingDropdown = View->_carGridSorter->CarSortingDropdown();
        View->_carGridSorter->SetupDropdownMenus();
        // Connected after the set-up, so that a value the set-up gives the drop-down while it runs
        // does not come back as a choice by the player and get saved.
        View->CarSortingDropdown->OnValueChanged.Add(this, &PreRaceCarSelectScreenController::OnDropDownChange);

        View->StartRoutine(FixLayoutGroup(View->_bottomPRLayout));
        RefreshCars();
        AdjustPRColor();
    }

    void OnActivationEnd() override {
        ScanningScreenController::OnActivationEnd();
        // A change made between OnInitView and this subscription is not heard, so the list is
        // refreshed once right after it.
        PlayerInventory::OnInventoryChanged().Add(this, &PreRaceCarSelectScreenController::OnInventoryChanged);
        RefreshCars();
    }

    void OnDeactivationStart() override {
        ScanningScreenController::OnDeactivationStart();
        PlayerInventory::OnInventoryChanged().Remove(this, &PreRaceCarSelectScreenController::OnInventoryChanged);
    }

    void OnDeInitView() override {
        // The inventory event belongs to PlayerInventory and not to this screen, so a handler left
        // on it could be called after the controller is gone. Removing it here as well covers a
        // view that is taken down without being deactivated.
        PlayerInventory::OnInventoryChanged().Remove(this, &PreRaceCarSelectScreenController::OnInventoryChanged);
    }

private:
    void SetOnwershipViewState(bool showNonOwned) {
        // With the toggle on the filter stays empty and sets no limit on ownership; with it off,
        // only the held states pass. It must be stored before RefreshCars, which merges it into
        // the event's restrictions.
        CarFilterCriteria filter;
        if (!showNonOwned)
            filter.States = HeldCarStates;
        AudioManagerUISound::PlayUISound(_sortButtonSFX);
        _toggleButtonFilterState = std::move(filter);
        RefreshCars();
    }

    void OnDropDownChange(int index) {
        dropDownIndex = index;
        // Saved at once, so the next opening starts in this order. The save takes one byte, so an
        // index above 255 would not survive the cast.
        ApplicationBehaviour::GeneralSave()->SetGarageCarSortOrder(static_cast<uint8_t>(index));
        RefreshCars();
    }

    void OnInventoryChanged() { RefreshCars(); }

    void RefreshCars() {
        if (!_gridData)
            return;
        if (const std::optional<EventData> event = SelectedEvent()) {
            CarFilterCriteria eligibleFilter = event->CarRestrictions();
            eligibleFilter.MergeWithOtherFilter(_toggleButtonFilterState);
            const std::vector<CarData> eligible = PlayerInventory::GetAllCarData(eligibleFilter);
            // These are held cars whatever the toggle says, so a car the player lacks appears only
            // if it may enter the event.
            std::vector<CarData> others = PlayerInventory::GetAllCarData({.States = HeldCarStates});
            // Without this a held car that may enter would be listed twice. If A and B may enter
            // and the player holds A, B and C, only C is left here.
            std::erase_if(others, [&](const CarData& car) {
                return std::ranges::any_of(eligible, [&](const CarData& each) { return SameCard(each, car); });
            });
            // Each group is sorted by itself and then joined. One sort over both would mix cars
            // that may enter with those that may not.
            std::vector<CarData> cards = CarGridSorter::ApplySortToCarList(eligible, dropDownIndex);
            std::ranges::move(CarGridSorter::ApplySortToCarList(std::move(others), dropDownIndex),
                              std::back_inserter(cards));
            _gridData->SetGridData(std::move(cards));
            const bool anyHeld = std::ranges::any_of(_gridData->GridData(), &CarData::IsInstance);
            if (!anyHeld && View->_restrictionsTooltip)
                View->_restrictionsTooltip->Show();
        } else {
            // With no event selected there is no restriction to split the cars by, so the grid
            // gets a filter in place of a finished list.
            CarFilterCriteria filter;
            filter.MergeWithOtherFilter(_toggleButtonFilterState);
            _gridData->SetFilters(std::move(filter));
        }
        // Comes last because the colour depends on the cars now in the grid.
        AdjustPRColor();
    }

    // Looks only at cars in the grid that meet the event's restrictions, so a stronger car that
    // may not enter does not count. With the toggle on, eligible cars the player lacks count too.
    // No event, or no eligible car, gives 0.
    int GetHighestPR() const {
        const std::optional<EventData> event = SelectedEvent();
        int highest = 0;
        for (const CarData& car : _gridData->GridData()) {
            if (event && event->CarRestrictions().DoesCarMeetCriteria(car))
                highest = std::max(highest, car.CurrentPR());
        }
        return highest;
    }

    /// Here an equal rating counts as good: the best car is a match for the rival.
    void AdjustPRColor() {
        const Ref<PRivalViewBehaviour>& rival = View->_rivalViewBehaviour;
        const int highest = GetHighestPR();
        const std::optional<RaceData> race = SelectedRace();
        // A highest rating of 0 means there is nothing to compare, and the colours are then left
        // as they were.
        if (highest != 0 && race && rival) {
            const int recommended = race->RecommendedPR();
            // With 500 recommended and a threshold of 50, a best car of 500 or more is good, 450
            // to 499 is a warning, and 449 or less is bad.
            const Color colour = highest >= recommended                                ? rival->GoodPRColor()
                                 : highest < recommended - rival->PRWarningThreshold() ? rival->BadPRColor()
                                                                                       : rival->WarnPRColor();
            View->SetPRTextColor(colour);
            rival->RecommendedRivalPR(recommended);
            rival->SetRivalColor(colour);
        }
        if (rival)
            rival->StartRoutine(rival->FixMyLayouts());
    }

    void OnCarPressed(CarData car) {
        // A card without an instance ID stands for a car the player has no instance of, so there
        // is nothing to hand to the race.
        if (car.InstanceID().empty())
            return;
        const Ref<CarFactory> factory = SharedVars().CarFactory;
        // Checked before anything is written, so a car whose assets are not available leaves the
        // earlier choice in the DataManager untouched.
        if (factory && !factory->AreAllCarAssetsAvailable(car.APN())) {
            View->StartRoutine(CarFactory::ShowAssetsUnavailableMSGBox());
            return;
        }
        DataManager& blackboard = DataManager::global();
        // The choice has to be stored before the transition, since GARAGE_CAR_LOADING is requested
        // without any arguments.
        blackboard.Set(Keys::RACE_PLAYER_CAR, car.Instance());
        blackboard.Set(Keys::UI_CAR_GARAGE_CARDATA, car.InstanceID());
        if (const std::optional<RaceData> race = SelectedRace()) {
            const auto [apn, rating] = race->OpponentData();
            blackboard.Set(Keys::RACE_CHALLENGER_DATA, OpponentData{.APN = apn, .PR = rating});
        }
        TransitionScreen(UIActions::SetScreen, ScreenEnums::GARAGE_CAR_LOADING);
    }

    // Takes the Ref by value, because the routine goes on after the caller has returned and a
    // reference parameter might no longer be valid. The rebuild waits one frame, so it runs after
    // the texts set in OnInitView.
    Routine FixLayoutGroup(Ref<RectTransform> rect) {
        co_await NextFrame{};
        if (rect)
            rect->RebuildLayout();
    }

    std::unique_ptr<CarGridDataBinding> _gridData;
    CarFilterCriteria _toggleButtonFilterState;
    Ref<Toggle> _toggleShowNonOwned;
    // Stands only until OnInitView replaces it with the saved order.
    int dropDownIndex = 2;
    std::string _sortButtonSFX = "event:/UI/UI_Sorting_Sort";
};

REGISTER_SCREEN(PreRaceCarSelectScreenViewBehaviour, PreRaceCarSelectScreenController);

} // namespace Nimbra
