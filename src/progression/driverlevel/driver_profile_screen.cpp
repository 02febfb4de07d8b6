/*
 * Fills the player's profile screen from inventory stats, the signed-in account and a car id held
 * in the global data manager. The view hands out the scene parts bound from the template, and the
 * controller writes to them at each stage of the screen's life. Callbacks are set up with the
 * view, figures are read again at every activation start, and scanning and the level bar's
 * animation wait for the activation end. Deactivation stops scanning and the bar's sound.
 */
#include "app/core/application_behaviour.h"
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "app/metastate/nimbra_shared_vars.h"
#include "app/ui/widgets/progress_bars.h"
#include "audio/audio_manager_sound.h"
#include "backend/accounts/account_manager.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_card.h"
#include "frontend/cards/car_figures.h"
#include "frontend/context/frontend_screen_controller.h"
#include "gamedata/inventory/player_inventory.h"
#include "loopway/loopway_utils.h"
#include "progression/driverlevel/driver_level_badge.h"
#include "progression/driverlevel/driver_level_progress.h"

namespace Nimbra {
namespace {

/// The garage car named on the blackboard, toy cars first; none for an id of no car.
std::optional<CarData> GarageCar() {
    const std::string id = DataManager::global().Get(Keys::UI_CAR_GARAGE_CARDATA);
    // An empty id, an id with no car instance and an instance whose APN has no car data all end as
    // nullopt, so the caller has a single case to handle.
    if (id.empty())
        return std::nullopt;
    const std::optional<CarInstanceData> car = PlayerInventory::TryGetCarInstanceById(id);
    // The APN is tested before CarData is built from the instance; the order also keeps car from
    // being dereferenced while empty.
    if (!car || !CarData::APNExists(car->APN))
        return std::nullopt;
    return CarData(*car);
}

} // namespace

/// The player's profile: name, driver level and its rewards, races, cars and miles, and the garage car.
class DriverProfileScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    // Every field is optional, so a template may leave parts out. The controller therefore checks
    // each bound part before calling a method on it.
    void Bind(Fields& fields) override {
        fields.Optional("_milometerBehaviour", _milometerBehaviour);
        fields.Optional("_userName", _userName);
        fields.Optional("_totalRaces", _totalRaces);
        fields.Optional("_totalRacesWon", _totalRacesWon);
        fields.Optional("_totalCars", _totalCars);
        fields.Optional("_totalDigitalCars", _totalDigitalCars);
        fields.Optional("_totalPhysicalCars", _totalPhysicalCars);
        fields.Optional("_carSplitSlider", _carSplitSlider);
        fields.Optional("_maxFillAmount", _maxFillAmount);
        fields.Optional("_carRepresentationViewBehaviour", _carRepresentationViewBehaviour);
        fields.Optional("_driverLevelProgressViewBehaviour", _driverLevelProgressViewBehaviour);
        fields.Optional("_driverLevelViewBehaviour", _driverLevelViewBehaviour);
    }

    Ref<MilometerBehaviour> MilometerBehaviour() const { return _milometerBehaviour; }
    Ref<Text> UserName() const { return _userName; }
    Ref<Text> TotalRaces() const { return _totalRaces; }
    Ref<Text> TotalRacesWon() const { return _totalRacesWon; }
    Ref<Text> TotalCars() const { return _totalCars; }
    Ref<Text> TotalDigitalCars() const { return _totalDigitalCars; }
    Ref<Text> TotalPhysicalCars() const { return _totalPhysicalCars; }
    Ref<Image> CarSplitSlider() const { return _carSplitSlider; }
    float MaxFillAmount() const { return _maxFillAmount; }
    Ref<CarRepresentationViewBehaviour> CarRepresentationViewBehaviour() const {
        return _carRepresentationViewBehaviour;
    }
    Ref<DriverLevelProgressRepresentationViewBehavior> DriverLevelProgressViewBehaviour() const {
        return _driverLevelProgressViewBehaviour;
    }
    Ref<Nimbra::DriverLevelViewBehaviour> DriverLevelViewBehaviour() const { return _driverLevelViewBehaviour; }

private:
    // The namespace is spelled out because the accessors of the same names hide these types inside
    // the class.
    Ref<Nimbra::MilometerBehaviour> _milometerBehaviour;
    Ref<Text> _userName;
    Ref<Text> _totalRaces, _totalRacesWon;
    Ref<Text> _totalCars, _totalDigitalCars, _totalPhysicalCars;
    Ref<Image> _carSplitSlider;
    float _maxFillAmount = 0.9f;
    Ref<Nimbra::CarRepresentationViewBehaviour> _carRepresentationViewBehaviour;
    Ref<DriverLevelProgressRepresentationViewBehavior> _driverLevelProgressViewBehaviour;
    Ref<Nimbra::DriverLevelViewBehaviour> _driverLevelViewBehaviour;
};

// Keeps no figures of its own: everything shown is fetched when needed, so a later activation
// picks up changed stats, cars and account name.
class DriverProfileScreenController : public FrontendScreenController<DriverProfileScreenViewBehaviour> {
public:
    /// The share of digital cars, kept short of full while toy cars exist.
    static float CarSplit(int physical, int digital, float maxFill) {
        const int total = physical + digital;
        // With no cars at all the bar stands at half, which also avoids dividing by zero. The
        // casts keep the fraction: 3 digital and 2 physical cars give 0.6, where integer division
        // would give 0.
        const float fill = total == 0 ? 0.5f : static_cast<float>(digital) / static_cast<float>(total);
        // The cap applies only when there are physical cars. With maxFill 0.9, 19 digital and 1
        // physical give 0.95, cut to 0.9; 20 digital and none physical stay at 1.
        return physical > 0 && fill > maxFill ? maxFill : fill;
    }

    static int MilesDriven() {
        const float metres = PlayerInventory::GetStat(PlayerStats::PlayerDistanceD) +
                             PlayerInventory::GetStat(PlayerStats::PlayerDistanceP);
        // Both distances are summed in metres before the conversion, and the cast drops the
        // fraction, so 12.9 miles show as 12.
        return static_cast<int>(metres * LoopwayUtils::MetersToMiles);
    }

private:
    // The callback captures this, so the controller has to be alive whenever the progress part
    // calls it. The badge set up here is released in OnDeInitView.
    void OnInitView() override {
        if (const auto progress = View->DriverLevelProgressViewBehaviour())
            progress->Initialize([this] { TransitionToUnacknowledgedRewards(); });
        if (const auto badge = View->DriverLevelViewBehaviour())
            badge->Initialize();
    }

    void OnActivationStart() override {
        if (const Ref<AccountManager> account = ApplicationBehaviour::AccountManager())
            SetText(View->UserName(), account->DisplayName());
        SetText(View->TotalRaces(), std::to_string(PlayerInventory::GetStatInt(PlayerStats::PlayerTotalRacesD)));
        SetText(View->TotalRacesWon(), std::to_string(PlayerInventory::GetStatInt(PlayerStats::PlayerRacesWonD)));
        // Read once and shared by the total, the two separate counts and the split bar, so the
        // numbers on screen agree with each other.
        const int physical = PlayerInventory::PhysicalCarCount(), digital = PlayerInventory::DigitalCarCount();
        SetText(View->TotalCars(), std::to_string(physical + digital));
        SetText(View->TotalDigitalCars(), std::to_string(digital));
        SetText(View->TotalPhysicalCars(), std::to_string(physical));
        if (const auto milometer = View->MilometerBehaviour())
            milometer->SetDigits(MilesDriven());
        if (const Ref<Image> split = View->CarSplitSlider())
            split->SetFill(CarSplit(physical, digital, View->MaxFillAmount()));
        ShowGarageCar();
        if (const auto progress = View->DriverLevelProgressViewBehaviour()) {
            // The bar is reset before the new data goes in, so nothing from an earlier activation
            // carries over; its animation is started later, in OnActivationEnd.
            progress->ProgressBar()->Reset();
            progress->SetData(DriverLevelProgressData(DriverLevelData()));
        }
    }

    void OnActivationEnd() override {
        Context()->EnableScanning(this);
        if (const auto progress = View->DriverLevelProgressViewBehaviour())
            progress->StartDelayedProgressBarAnimation();
    }

    void OnDeactivationStart() override {
        Context()->DisableScanning();
        // The sound is looked up only once the progress part is known to exist, and stopped here
        // so that it doesn't play on after the player leaves.
        if (const auto progress = View->DriverLevelProgressViewBehaviour(); progress && progress->ProgressBarSound())
            progress->ProgressBarSound()->Stop();
    }

    void OnDeInitView() override {
        if (const auto badge = View->DriverLevelViewBehaviour())
            badge->DeInitialize();
    }

    /// Without a garage car the card stays hidden and the rest of the profile shows.
    void ShowGarageCar() const {
        const auto card = View->CarRepresentationViewBehaviour();
        if (!card)
            return;
        const std::optional<CarData> car = GarageCar();
        // Set both ways on each activation, so a card hidden earlier returns once a garage car can
        // be found. Data is set only when there is a car.
        card->GetObject().SetActive(car.has_value());
        if (car)
            card->SetData(*car);
    }

    // Reached only through the callback given to the progress part in OnInitView.
    void TransitionToUnacknowledgedRewards() {
        StartSequence(
            NimbraSequentialsHelper::CreateRewardsSequence(MetaStateContextType::None, SharedVars().CarFactory));
    }
};

REGISTER_SCREEN(DriverProfileScreenViewBehaviour, DriverProfileScreenController);

} // namespace Nimbra
