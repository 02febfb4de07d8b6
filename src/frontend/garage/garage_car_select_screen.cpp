#include "app/core/application_behaviour.h"
#include "app/core/keys.h"
#include "app/metastate/nimbra_shared_vars.h"
#include "audio/audio_manager_sound.h"
#include "backend/save/general_save.h"
#include "carview/factory/car_factory.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frontend/cards/car_grid.h"
#include "frontend/context/frontend_screen_controller.h"
#include "frontend/garage/car_filter_button.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {

class GarageCarSelectScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Required("_carCollectionGridViewBehaviour", _carCollectionGridViewBehaviour);
        fields.Required("_carGridSorter", _carGridSorter);
        fields.Optional("_bFilterBySource", _bFilterBySource);
        fields.Optional("_bFilterByOwned", _bFilterByOwned);
        fields.Optional("_bFilterBySeries", _bFilterBySeries);
        fields.Optional("_bFilterByArchetype", _bFilterByArchetype);
        fields.Optional("_bFilterByRarity", _bFilterByRarity);
        fields.Optional("_bFilterByCollection", _bFilterByCollection);
        fields.Optional("_applyFilterButton", _applyFilterButton);
        fields.Optional("_closeFilterButton", _closeFilterButton);
        fields.Optional("_openFilterButton", _openFilterButton);
        fields.Optional("_filterPanel", _filterPanel);
        fields.Optional("_tQelvoCollection", _tQelvoCollection);
        fields.Optional("_tDigitalCollection", _tDigitalCollection);
    }

    /// In the order in which their conditions are merged.
    std::array<Ref<CarFilterButton>, 6> FilterButtons() const {
        return {_bFilterBySource,    _bFilterByOwned,  _bFilterBySeries,
                _bFilterByArchetype, _bFilterByRarity, _bFilterByCollection};
    }

    Ref<GridLayoutViewBehaviour> _carCollectionGridViewBehaviour;
    Ref<CarGridSorter> _carGridSorter;
    Ref<Dropdown> CarSortingDropdown;
    Ref<Toggle> ToggleShowNonOwned;
    Ref<CarFilterButton> _bFilterBySource;
    Ref<CarFilterButton> _bFilterByOwned;
    Ref<CarFilterButton> _bFilterBySeries;
    Ref<CarFilterButton> _bFilterByArchetype;
    Ref<CarFilterButton> _bFilterByRarity;
    Ref<CarFilterButton> _bFilterByCollection;
    Ref<Button> _applyFilterButton;
    Ref<Button> _closeFilterButton;
    Ref<Button> _openFilterButton;
    Ref<SceneObject> _filterPanel;
    Ref<Text> _tQelvoCollection;
    Ref<Text> _tDigitalCollection;
};

/// The collection as a car opened from it left it, which backing out of the car brings back.
struct CollectionReturnTransitionData : UITransitionData {};

/// The player's collection: every car card, sorted and filtered, and the way into a car's hub or its details.
class GarageCarSelectScreenController : public FrontendScreenController<GarageCarSelectScreenViewBehaviour> {
    void OnInitView() override {
        View->_carCollectionGridViewBehaviour->Init();
        _carGridData = std::make_unique<CarGridDataBinding>(View->_carCollectionGridViewBehaviour);
        _carGridData->ItemSelected.Add(this, &GarageCarSelectScreenController::OnCarPressed);

        View->CarSortingDropdown = View->_carGridSorter->CarSortingDropdown();
        View->ToggleShowNonOwned = View->_carGridSorter->ToggleShowNonOwned();
        View->_carGridSorter->SetupDropdownMenus();
        View->CarSortingDropdown->OnValueChanged.Add(this,
                                                     &GarageCarSelectScreenController::OnCarSortingDropDownChange);
        if (View->ToggleShowNonOwned) {
            View->ToggleShowNonOwned->SetOnWithoutNotify(_showUnownedCars);
            View->ToggleShowNonOwned->OnValueChanged.Add(this,
                                                         &GarageCarSelectScreenController::OnShowNonOwnedToggleChange);
        }
        if (View->_applyFilterButton)
            View->_applyFilterButton->OnClick.Add(this, &GarageCarSelectScreenController::OnApplyFilters);
        if (View->_closeFilterButton)
            View->_closeFilterButton->OnClick.Add(this, &GarageCarSelectScreenController::OnCloseFilters);
        if (View->_openFilterButton)
            View->_openFilterButton->OnClick.Add(this, &GarageCarSelectScreenController::OnOpenFilters);
    }

    Routine OnInitRoutine(AsyncResult) override {
        DataManager::global().UnSet(Keys::SELECTED_RACE);
        return {};
    }

    /// The view is kept between visits; it opens as a fresh one would, with all cars shown, no filter and the saved
    /// order, which another grid may have changed, unless the player comes back from a car they opened here. Its
    /// activation fills the grid, once.
    void OnResetView() override {
        // Back from a car opened here, the player finds the collection filtered as they left it.
        if (GetUITransitionData<CollectionReturnTransitionData>()) {
            ShowFilters(false);
            View->CarSortingDropdown->Close();
            return;
        }
        _showUnownedCars = true;
        _viewingUnownedMetadata = false;
        if (View->ToggleShowNonOwned)
            View->ToggleShowNonOwned->SetOnWithoutNotify(_showUnownedCars);
        for (const Ref<CarFilterButton>& button : View->FilterButtons())
            if (button)
                button->ResetState();
        ShowFilters(false);
        View->CarSortingDropdown->Close();
        View->CarSortingDropdown->SetValueWithoutNotify(ApplicationBehaviour::GeneralSave()->GarageCarSortOrder());
    }

    /// The cards that fill the view are made while it waits, and then show the cars once, so that their pictures are
    /// ready when it opens, and the opening need not fill them again unless the cars changed meanwhile.
    bool BuildAhead() override {
        if (View->_carCollectionGridViewBehaviour->PrepareCard())
            return true;
        RefreshGrid();
        _filledAhead = true;
        return false;
    }

    void OnActivationStart() override {
        PlayerInventory::OnCarsUpdated().Add(this, &GarageCarSelectScreenController::OnCarsUpdated);
        _cachedCarData = PlayerInventory::GetAllCarData(CarFilterCriteria());
        // After a visit the cards may show otherwise than they were filled, such as a glint that a press put out, or
        // the grid may stand scrolled: then they are filled afresh, and the grid scrolled back to its start.
        const bool asFilled = std::exchange(_filledAhead, false) || _carGridData->ShowsAsFilled();
        if (!_viewingUnownedMetadata)
            RefreshGrid(asFilled ? CarGridDataBinding::Refill::IfChanged : CarGridDataBinding::Refill::Always);
        _viewingUnownedMetadata = false;
        ShowCounters();
    }

    void OnActivationEnd() override { Context()->EnableScanning(this); }

    void OnDeactivationStart() override {
        Context()->DisableScanning();
        PlayerInventory::OnCarsUpdated().RemoveAll(this);
    }

    void OnDeInitView() override { PlayerInventory::OnCarsUpdated().RemoveAll(this); }

    void ShowCounters() {
        const auto digitalTotal = std::ranges::count_if(_cachedCarData, [](const CarData& car) {
            return !car.IsPhysical() && car.InDigitalTotal() && PlayerInventory::IsCarAvailableForActiveMix(car);
        });
        const auto show = [](const Ref<Text>& text, const char* key, int owned, int64_t all) {
            if (text)
                text->SetText(Format(Localise(Strings(key)) + " ", owned, all));
        };
        // Toys are collected by model: a second copy of a toy is one more card but no more of the collection.
        std::set<int64_t> toyModels, ownedToyModels;
        for (const CarData& car : _cachedCarData) {
            if (!car.IsPhysical() || !car.InPhysicalTotal() || !PlayerInventory::IsCarAvailableForActiveMix(car))
                continue;
            toyModels.insert(car.APN());
            if (car.IsInstance())
                ownedToyModels.insert(car.APN());
        }
        show(View->_tQelvoCollection, "Garage_qelvoCollection", static_cast<int>(ownedToyModels.size()),
             static_cast<int64_t>(toyModels.size()));
        show(View->_tDigitalCollection, "Garage_DigitalCollection", PlayerInventory::DigitalCarCount(), digitalTotal);
    }

    std::vector<CarData> GetListOfCarsToShow() const {
        CarFilterCriteria criteria;
        for (const Ref<CarFilterButton>& button : View->FilterButtons())
            if (button)
                criteria.MergeWithOtherFilter(button->ButtonFilterOutput());
        if (!_showUnownedCars)
            criteria.States.insert(criteria.States.end(), HeldCarStates.begin(), HeldCarStates.end());
        return CarGridSorter::ApplySortToCarList(PlayerInventory::GetAllCarData(criteria),
                                                 View->CarSortingDropdown->GetValue());
    }

    void RefreshGrid(CarGridDataBinding::Refill refill = CarGridDataBinding::Refill::Always) {
        _carGridData->ShowCars(GetListOfCarsToShow(), refill);
    }

    /// An update often repeats what the grid shows.
    void OnCarsUpdated() { RefreshGrid(CarGridDataBinding::Refill::IfChanged); }

    void OnCarSortingDropDownChange(int index) {
        ApplicationBehaviour::GeneralSave()->SetGarageCarSortOrder(static_cast<uint8_t>(index));
        RefreshGrid();
    }

    void OnShowNonOwnedToggleChange(bool show) {
        AudioManagerUISound::PlayUISound("event:/UI/UI_Sorting_Sort");
        _showUnownedCars = show;
        RefreshGrid();
    }

    /// The filters chosen are applied and the panel makes way for the cars they leave.
    void OnApplyFilters() {
        RefreshGrid();
        ShowFilters(false);
    }
    void OnCloseFilters() { ShowFilters(false); }
    void OnOpenFilters() { ShowFilters(true); }

    void ShowFilters(bool show) {
        if (View->_filterPanel)
            View->_filterPanel->SetActive(show);
    }

    void OnCarPressed(CarData car) {
        const CarData::CarState state = car.State();
        if (state != CarData::CarState::Scanned && state != CarData::CarState::Owned) {
            DataManager::global().Set(Keys::METADATA_UNOWNED_CARDATA, car);
            TransitionScreen(UIActions::SetScreen, ScreenEnums::UNOWNED_METADATA);
            _viewingUnownedMetadata = true;
            return;
        }
        if (!car.IsInstance())
            return;
        const Ref<CarFactory> factory = SharedVars().CarFactory;
        if (factory && !factory->AreAllCarAssetsAvailable(car.APN())) {
            View->StartRoutine(CarFactory::ShowAssetsUnavailableMSGBox());
            return;
        }
        DataManager::global().Set(Keys::UI_CAR_GARAGE_CARDATA, car.InstanceID());
        SetUITransitionData(std::make_shared<CollectionReturnTransitionData>());
        TransitionScreen(UIActions::SetScreen, ScreenEnums::GARAGE_CAR_LOADING);
        _viewingUnownedMetadata = false;
    }

    std::unique_ptr<CarGridDataBinding> _carGridData;
    /// The cards were filled while the view waited, and have not been shown since.
    bool _filledAhead = false;
    bool _viewingUnownedMetadata = false;
    bool _showUnownedCars = true;
    std::vector<CarData> _cachedCarData;
};

REGISTER_SCREEN(GarageCarSelectScreenViewBehaviour, GarageCarSelectScreenController);

} // namespace Nimbra
