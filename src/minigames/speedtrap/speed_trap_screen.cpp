/*
 * Turns portal events into a speed contest on one screen. A drive-by goes through CarPassed, which
 * updates the board first and then takes from it the sound, the lap time and the analytics, while
 * speeds and pass counts gather separately in _carStatsByUid. The view only holds the controls and
 * passes on button clicks. Events are heard between OnActivationEnd and OnDeactivationStart, and
 * OnExitScreen sends the gathered figures once before it switches context.
 */
#include "app/analytics/event_dispatch.h"
#include "app/analytics/prepared_events.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "audio/audio_manager_sound.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/view_parts.h"
#include "gamedata/cars/car_filter_criteria.h"
#include "gamedata/inventory/player_inventory.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/loopway_utils.h"
#include "minigames/speedtrap/speed_trap_meta_state_context.h"
#include "minigames/speedtrap/speedtrap_leaderboard.h"
#include "minigames/widgets/slider_view_behaviour.h"

namespace Nimbra {

/// The speed trap's screen: the speed and lap-time dials, the picture of the car that passed last, the board and the
/// start and reset buttons.
class SpeedTrapViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        UIScreenViewBehaviour::Bind(fields);
        fields.Required("_leaderBoard", _leaderBoard);
        fields.Required("SpeedoFiller", SpeedoFiller);
        fields.Required("TimerFiller", TimerFiller);
        fields.Required("_carImage", _carImage);
        fields.Required("_startButton", _startButton);
        fields.Required("_resetButton", _resetButton);
        // Both sound names keep their defaults when the bound data leaves them out.
        fields.Optional("_carLapAudioEvent", _carLapAudioEvent);
        fields.Optional("_carOvertakeAudioEvent", _carOvertakeAudioEvent);
    }

    void OnReady() override {
        _startButton->OnClick.Add(this, &SpeedTrapViewBehaviour::OnStartClicked);
        _resetButton->OnClick.Add(this, &SpeedTrapViewBehaviour::OnResetClicked);
    }

    Ref<SpeedtrapLeaderboard> LeaderBoard() const { return _leaderBoard; }
    Ref<Image> CarImage() const { return _carImage; }
    Ref<Button> ResetButton() const { return _resetButton; }
    const std::string& CarLapAudioEvent() const { return _carLapAudioEvent; }
    const std::string& CarOvertakeAudioEvent() const { return _carOvertakeAudioEvent; }

    Ref<SliderViewBehaviour> SpeedoFiller;
    Ref<SliderViewBehaviour> TimerFiller;
    Event<> ResetClicked;
    Event<> StartClicked;

private:
    /// Drive-bys count whether or not the start was pressed: it only gives way to the reset button.
    void OnStartClicked() {
        StartClicked();
        SwapButtons();
    }
    void OnResetClicked() {
        ResetClicked();
        SwapButtons();
    }
    // Goes one way only, from start to reset. Called again by a reset click, it changes nothing.
    void SwapButtons() const {
        Show(_startButton, false);
        Show(_resetButton, true);
    }

    Ref<SpeedtrapLeaderboard> _leaderBoard;
    Ref<Image> _carImage;
    Ref<Button> _startButton;
    Ref<Button> _resetButton;
    std::string _carLapAudioEvent = "event:/Loopway/Race Progress";
    std::string _carOvertakeAudioEvent = "event:/Time Trials/CarDriveBy";
};

/// Cars driven through the portal one after another: each pass shows its speed, ranks the car by its best and, from
/// its second pass on, times its lap. Leaving reports the visit's statistics.
class SpeedTrapScreenController : public NimbraUIScreenController<SpeedTrapViewBehaviour, SpeedTrapMetaStateContext> {
    using Hw = QXKitEvent::Type;

protected:
    void OnInitView() override {
        View->CarImage()->GetObject().SetActive(false);
        const Ref<SpeedtrapLeaderboard> board = View->LeaderBoard();
        board->SetMaxLaps(10);
        CarFilterCriteria scanned;
        // Only cars already scanned get a row from the start; others join when they pass or rest
        // on the portal.
        scanned.States = {CarData::CarState::Scanned};
        for (const CarData& car : PlayerInventory::GetAllCarData(scanned)) {
            // Keeps a car from getting a second row when it already has one.
            if (!board->HasContestant(car.Uid()))
                board->AddContestant(car.Uid(), car.APN());
        }
        const Ref<RectTransform> rows = board->ItemContainer();
        // Adds the height of the dials and leaves the width alone: a height of 800 with dials of
        // 200 becomes 1000.
        rows->SetSizeDelta({rows->SizeDelta().x, rows->SizeDelta().y + board->SpeedDials()->Size().y});
        // CarPassed enables it, once there is something to reset.
        View->ResetButton()->SetInteractable(false);
        _carStatsByUid.clear();
        _carLapAudio = AudioManagerSound::Make(View->CarLapAudioEvent(), AudioManagerSound::Category::None);
        _carOvertakeAudio = AudioManagerSound::Make(View->CarOvertakeAudioEvent(), AudioManagerSound::Category::None);
    }

    void OnActivationEnd() override {
        View->ResetClicked.Add(this, &SpeedTrapScreenController::OnResetClicked);
        // The watch for a lost portal acts only while this screen is active; OnDeactivationStart
        // turns it off again.
        if (const Ref<SpeedTrapMetaStateContext> context = Context(); context && context->PortalDisconnectListener)
            context->PortalDisconnectListener->EnablePortalDisconnectScanning = true;
        // Each registration here has its counterpart in OnDeactivationStart; add or remove them in
        // pairs, or the hub keeps calling a screen that has been left.
        QXKitBehaviour::Register(Hw::carDriveBy, this, &SpeedTrapScreenController::CarPassed);
        QXKitBehaviour::Register(Hw::carOnPortal, this, &SpeedTrapScreenController::CarScanned);
        QXKitBehaviour::Register(Hw::boosterRPM, this, &SpeedTrapScreenController::ReadRPM);
        SetBackFunction([this] { OnExitScreen(); });
    }

    void OnDeactivationStart() override {
        if (const Ref<SpeedTrapMetaStateContext> context = Context(); context && context->PortalDisconnectListener)
            context->PortalDisconnectListener->EnablePortalDisconnectScanning = false;
        View->ResetClicked.Remove(this, &SpeedTrapScreenController::OnResetClicked);
        QXKitBehaviour::DeRegister(Hw::carDriveBy, this, &SpeedTrapScreenController::CarPassed);
        QXKitBehaviour::DeRegister(Hw::carOnPortal, this, &SpeedTrapScreenController::CarScanned);
        QXKitBehaviour::DeRegister(Hw::boosterRPM, this, &SpeedTrapScreenController::ReadRPM);
        SetBackFunction({});
    }

private:
    /// False for a car that is not the player's; the guard asks whether to leave.
    bool IsPlayersCar(const std::string& uid) {
        // More than a test: for a car that is not scanned it also puts up the message box, so ask
        // once per event.
        return !Loopway::LoopwayManagerBehaviour::ShowMessageBoxIfCarNotScanned(
            uid,
            [self = Ref<SpeedTrapScreenController>(this)] {
                // The answer may come after the controller has gone.
                if (self)
                    self->OnExitScreen();
            },
            {});
    }

    void CarPassed(const QXKitEvent& event) {
        // The visit has been reported and the screen is on its way out: a late pass counts for nothing and asks
        // nothing.
        if (_endTriggered)
            return;
        const std::string& uid = event.id;
        if (!IsPlayersCar(uid))
            return;
        const Ref<SpeedtrapLeaderboard> board = View->LeaderBoard();
        // May be empty. The pass then still reaches the board and the dials, but adds no row and
        // no statistics.
        const std::optional<CarData> car = PlayerInventory::GetPhysicalCarFromUID(uid);
        if (!board->HasContestant(uid) && car)
            board->AddContestant(uid, car->APN());

        // Shown as measured, however fast.
        const float speed = event.speed * LoopwayUtils::SpeedConversion;
        // Must come before the reads below: the change of position and the last lap time are
        // results of this pass.
        board->ContestantPassedPortal(uid, speed, 0);
        (board->ChangedPosition() ? _carOvertakeAudio : _carLapAudio)->Play();
        View->SpeedoFiller->SetCurrent(speed);
        const float lapTime = board->GetCurrentCarLastLapTime();
        View->TimerFiller->SetCurrent(lapTime);
        // "Short" goes with a drive-by and its speed; CarScanned sends "Long" with speed 0 for a
        // car resting on the portal.
        if (auto* analytics = Analytics())
            analytics->PostCarScannedEvent("Short", uid, speed, _recentRPM, true);
        // Cleared after the sound has been chosen, so that the next pass is judged by its own
        // result.
        board->SetChangedPosition(false);
        // A pass that completes no lap has no positive time and sends only the scan event.
        if (auto* analytics = Analytics(); analytics && lapTime > 0) {
            CarLapEvent lap;
            lap.rpm = _recentRPM;
            lap.mph = speed;
            lap.laptime = lapTime;
            lap.finishlineused = false;
            analytics->PostCarLapEvent(uid, lap);
        }
        ShowCarImage(uid);
        // The dial shows miles per hour while the statistics take metres per second: 100 becomes
        // about 44.7. They are filed under the instance id, not the uid that the board uses.
        if (car)
            CollectStats(car->InstanceID(), speed * LoopwayUtils::MilesPerHourToMetersPerSecond);
        View->ResetButton()->SetInteractable(true);
    }

    // Finds the picture by uid among all the player's cars; without a match the previous picture
    // stays.
    void ShowCarImage(const std::string& uid) const {
        for (const CarData& car : PlayerInventory::GetAllCarData()) {
            if (car.Uid() == uid) {
                View->CarImage()->SetSprite(car.CarCardImage());
                View->CarImage()->GetObject().SetActive(true);
                return;
            }
        }
    }

    void CollectStats(const std::string& instanceId, float metresPerSecond) {
        // Asked before the index operator below, which creates the entry and would make each car
        // look known.
        const bool added = !_carStatsByUid.Find(instanceId);
        OrderedMap<CarStats, float>& stats = _carStatsByUid[instanceId];
        if (added) {
            stats[CarStats::SpeedWayP] = 1;
            stats[CarStats::SpeedTrapSpeedP] = metresPerSecond;
            stats[CarStats::TopSpeedP] = metresPerSecond;
            return;
        }
        // The count grows while both speeds keep their best: passes at 40, 35 and 45 end as 3, 45
        // and 45.
        stats[CarStats::SpeedWayP] += 1;
        stats[CarStats::SpeedTrapSpeedP] = std::max(stats[CarStats::SpeedTrapSpeedP], metresPerSecond);
        stats[CarStats::TopSpeedP] = std::max(stats[CarStats::TopSpeedP], metresPerSecond);
    }

    void CarScanned(const QXKitEvent& event) {
        if (_endTriggered || !IsPlayersCar(event.id))
            return;
        if (auto* analytics = Analytics())
            analytics->PostCarScannedEvent("Long", event.id, 0, _recentRPM, true);
        // Gives the car a row without a pass, so it adds nothing to the statistics.
        if (!View->LeaderBoard()->HasContestant(event.id))
            View->LeaderBoard()->AddContestant(event.id, event.apn);
    }

    // Keeps the latest reading, which goes out with the next scan or lap event.
    void ReadRPM(const QXKitEvent& event) { _recentRPM = event.boosterRpm; }

    /// A new round: every row starts again, the statistics go on.
    void OnResetClicked() {
        View->LeaderBoard()->ResetContestants();
        View->SpeedoFiller->SetCurrent(0);
        View->TimerFiller->SetCurrent(0);
        View->CarImage()->GetObject().SetActive(false);
        // Nothing to reset again until a car has passed.
        View->ResetButton()->SetInteractable(false);
    }

    void OnExitScreen() {
        // The back function and the message box both lead here; the exchange lets only the first
        // call report and leave.
        if (std::exchange(_endTriggered, true))
            return;
        // Sent even when no car has passed, then with no car statistics.
        RequestMiniGameEnd end;
        for (const auto& [instanceId, stats] : _carStatsByUid)
            end.carStats[instanceId] = stats;
        end.playerStats = _sessionPlayerStats;
        BackendManager::Instance()->Send(end, 50000);

        const Ref<SpeedtrapLeaderboard> board = View->LeaderBoard();
        if (auto* analytics = Analytics()) {
            std::vector<std::string> carIds;
            for (const auto& [instanceId, stats] : _carStatsByUid)
                carIds.push_back(instanceId);
            // The number of cars and their ids cover the whole visit, resets included, while the
            // times, speed and laps are whatever the board holds now.
            analytics->PostSpederEvent(static_cast<int>(_carStatsByUid.size()), board->GetBestTimeMs(),
                                       board->GetBestSpeed(), board->GetLapsDone(), carIds);
        }
        // Comes last, after the report has been handed over and the board has been read.
        if (const Ref<SpeedTrapMetaStateContext> context = Context())
            context->SwitchToFrontend();
    }

    /// By the car's instance id, in the order the cars first passed.
    OrderedMap<std::string, OrderedMap<CarStats, float>> _carStatsByUid;
    /// Nothing fills it; the end request carries it empty.
    PlayerStatValues _sessionPlayerStats;
    // Never cleared, so once the exit has begun this controller ignores further passes and scans.
    bool _endTriggered = false;
    // Stays 0 in the analytics until the first booster reading arrives.
    int _recentRPM = 0;
    std::shared_ptr<AudioManagerSound> _carLapAudio;
    std::shared_ptr<AudioManagerSound> _carOvertakeAudio;
};

REGISTER_SCREEN(SpeedTrapViewBehaviour, SpeedTrapScreenController);

} // namespace Nimbra
