#include "app/core/keys.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "devicelink/scan/car_scan_service.h"
#include "engine/ui/controls.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_grid.h"
#include "frontend/context/frontend_screen_controller.h"
#include "frontend/context/pre_game_screen_data.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {

class PreLoopwayCarSelectScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        UIScreenViewBehaviour::Bind(fields);
        fields.Required("_carCollectionGridViewBehaviour", _carCollectionGridViewBehaviour);
        fields.Required("_playButton", _playButton);
        fields.Required("_lockedButton", _lockedButton);
        fields.Optional("_playButtonWaiting", _playButtonWaiting);
        fields.Optional("_miniGame", _miniGame);
        fields.Optional("_nextScreen", _nextScreen);
        fields.Optional("nextContext", nextContext);
        fields.Optional("ScanCarsText", ScanCarsText);
        fields.Optional("ScanCarsLocText", ScanCarsLocText);
        fields.Optional("ScanToPlayText", ScanToPlayText);
    }

    /// Play shows only when enough cars are scanned; the locked button takes its place otherwise.
    void CanPlay(bool can) const {
        _playButton->GetObject().SetActive(can);
        _lockedButton->GetObject().SetActive(!can);
        ShowWaiting(false);
    }

    /// While the game server is asked, neither button shows.
    void PlayButtonWaiting(bool waiting) const {
        if (waiting) {
            _playButton->GetObject().SetActive(false);
            _lockedButton->GetObject().SetActive(false);
        }
        ShowWaiting(waiting);
    }

    MiniGames MiniGame() const { return _miniGame; }
    ScreenEnums NextScreen() const { return _nextScreen; }
    MetaStateContextType NextContext() const { return nextContext; }

    Ref<GridLayoutViewBehaviour> _carCollectionGridViewBehaviour;
    Ref<Button> _playButton;
    Ref<Button> _lockedButton;
    Ref<SceneObject> _playButtonWaiting;
    Ref<Text> ScanCarsText;
    Ref<Text> ScanCarsLocText;
    Ref<Text> ScanToPlayText;

private:
    void ShowWaiting(bool shown) const { Show(_playButtonWaiting, shown); }

    // Kept for the layout; the sequence that shows the screen decides where it leads.
    MiniGames _miniGame{};
    ScreenEnums _nextScreen{};
    MetaStateContextType nextContext{};
};

/// The player's toy cars that suit the selected track-set event, counted against the cars that its race needs. The
/// cards only show: the portal reads the real cars later. Play tells the game server that a mini-game starts, where
/// the sequence names one, and steps the sequence on.
class PreLoopwayCarSelectScreenController
    : public FrontendSequentialScreenController<PreLoopwayCarSelectScreenViewBehaviour> {
public:
    using TransitionData = PreLoopwayCarSelectTransitionData;

protected:
    void OnInitView() override {
        QXKitBehaviour::RequestTrackDataCall();
        View->_playButton->OnClick.Add(this, &PreLoopwayCarSelectScreenController::OnPlayPressed);
        View->_carCollectionGridViewBehaviour->Init();
        _carGridData = std::make_unique<CarGridDataBinding>(View->_carCollectionGridViewBehaviour);

        const std::optional<std::string> race = DataManager::global().TryGet(Keys::SELECTED_RACE);
        if (race && Catalogue().CareerRaces.Find(*race)) {
            for (const ChallengeData& challenge : RaceData(*race).ChallengeList())
                _minCars = std::max(_minCars, challenge.CarCountGoal());
        }
        _requestMiniGameStart = nullptr;
        RefreshCars();
    }

    void OnActivationEnd() override {
        Context()->StartListeningToPortalDisconnect();
        Context()->EnableScanning(this);
        PlayerInventory::OnInventoryChanged().Add(this, &PreLoopwayCarSelectScreenController::OnInventoryChanged);
        if (!_requestMiniGameStart)
            RefreshCars();
    }

    void OnDeactivationStart() override {
        Context()->DisableScanning();
        Context()->StopListeningForPortalDisconnect();
        PlayerInventory::OnInventoryChanged().Remove(this, &PreLoopwayCarSelectScreenController::OnInventoryChanged);
    }

    void OnDeactivationEnd() override {
        for (RoutineHandle& routine : std::exchange(_playRoutines, {}))
            routine.Stop();
    }

    void OnDeInitView() override {
        PlayerInventory::OnInventoryChanged().Remove(this, &PreLoopwayCarSelectScreenController::OnInventoryChanged);
    }

private:
    void OnInventoryChanged() {
        if (!_requestMiniGameStart)
            RefreshCars();
    }

    void RefreshCars() {
        const std::optional<std::string> event = DataManager::global().TryGet(Keys::SELECTED_EVENT);
        CarFilterCriteria filters;
        if (event && Catalogue().CareerEvents.Find(*event))
            filters = EventData(*event).CarRestrictions();
        else
            filters.InstanceTypes = {CarInstanceType::Physical};
        _carGridData->SetFilters(std::move(filters));

        const int scanned = static_cast<int>(std::ranges::count_if(
            _carGridData->GridData(), [](const CarData& car) { return car.State() == CarData::CarState::Scanned; }));
        View->CanPlay(scanned >= _minCars);
        Show(View->ScanToPlayText, scanned < _minCars);
        if (scanned < _minCars)
            SetText(View->ScanToPlayText, Localise(Strings("GENUI_ScanMoreCars"), _minCars - scanned));
    }

    void OnPlayPressed() { _playRoutines.push_back(View->StartRoutine(VerifyRace())); }

    Routine VerifyRace() {
        if (!View)
            co_return;
        AllowInputOnTopBar(false);
        Context()->DisableScanning();
        View->PlayButtonWaiting(true);

        const std::shared_ptr<TransitionData> data = SequencedGetTransitionData<TransitionData>();
        if (data && data->MiniGame) {
            RequestMiniGameStart request;
            request.miniGame = *data->MiniGame;
            _requestMiniGameStart = BackendManager::Instance()->Send(request, BackendManager::DefaultTimeoutMillis);
            const std::shared_ptr<BackendResult> result = _requestMiniGameStart;
            co_await result;
            _requestMiniGameStart = nullptr;
            if (result->Succeeded()) {
                StepOn();
            } else {
                // A refusal other than a stale state is told; a box that cannot show returns at once.
                co_await ShowBackendError(result);
                OnVerifyRaceFailed();
            }
        } else {
            StepOn();
        }
        AllowInputOnTopBar(true);
    }

    /// The choice leaves no way back to itself: back from what follows, or a return from the play, leads to the screen
    /// that started the sequence. The button waits meanwhile, so the step waits for the screens too.
    void StepOn() {
        WhenScreensCanChange([this] { SequencedTransition(true); });
    }

    void OnVerifyRaceFailed() {
        Context()->EnableScanning(nullptr);
        RestorePlayButtonFunctionality();
        RefreshCars();
    }

    void RestorePlayButtonFunctionality() {
        View->PlayButtonWaiting(false);
        View->CanPlay(true);
    }

    std::unique_ptr<CarGridDataBinding> _carGridData;
    /// The most cars that one of the race's challenges needs.
    int _minCars = 1;
    std::shared_ptr<BackendResult> _requestMiniGameStart;
    std::vector<RoutineHandle> _playRoutines;
};

REGISTER_SCREEN(PreLoopwayCarSelectScreenViewBehaviour, PreLoopwayCarSelectScreenController);

} // namespace Nimbra
