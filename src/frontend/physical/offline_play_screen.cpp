/*
 * Turns play sessions recorded offline into a scrolling row of cards, one per session. When the
 * screen is set up, the view walks the sessions cached by the hub, looks up the player's car for
 * each tag, and fills a card with the car, play time, scan count and top speed. Tags that got
 * cards are then dropped from the hub, so setting up the screen uses the data up. Sessions whose
 * tag matches no car of the player stay cached for a later visit.
 */
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"
#include "frontend/cards/car_card.h"
#include "frontend/context/frontend_screen_controller.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "loopway/loopway_utils.h"

namespace Nimbra {

/// One session that the portal recorded for a car while no phone was connected.
struct OfflineSessionData {
    OfflineSessionData(CarData car, uint32_t timePlayed, uint32_t scanCount, float topSpeed)
        : SessionCar(std::move(car)), TimePlayed(timePlayed), ScanCount(scanCount), TopSpeed(topSpeed) {}
    // Lets a caller pair a hub session with its car in one step, as `ParseOfflineData` does with
    // `{session, *car}`. The car is taken by value, so each session holds its own copy.
    OfflineSessionData(const QXKitBehaviour::OfflineSession& session, CarData car)
        : OfflineSessionData(std::move(car), session.secondsPlayed, session.scanCount, session.topSpeed) {}

    // This identifies the car, not the session: two sessions of the same car return the same ID.
    std::string ID() const { return SessionCar.InstanceID(); }

    CarData SessionCar;
    uint32_t TimePlayed = 0;
    uint32_t ScanCount = 0;
    float TopSpeed = 0;
};

namespace {

/// Hours, minutes, seconds and milliseconds, as "01:02:05:000"; the hours run past a day.
std::string PlayTime(uint32_t seconds) {
    // Sessions are counted in whole seconds, so the milliseconds are a fixed "000". For 90061
    // seconds, the hours are 25, the minutes 1501 % 60 = 1 and the seconds 1, which gives
    // "25:01:01:000".
    return fmt::format("{:02}:{:02}:{:02}:000", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

class OfflinePlayProgressCardViewBehaviour : public RepresentationViewBehaviour<OfflineSessionData> {
public:
    void Bind(Fields& fields) override {
        fields.Required("TimePlayedTitle", TimePlayedTitle);
        fields.Required("TimePlayedInSeconds", TimePlayedInSeconds);
        fields.Required("NumberOfScansTitle", NumberOfScansTitle);
        fields.Required("NumberOfScans", NumberOfScans);
        fields.Required("TopSpeedTitle", TopSpeedTitle);
        fields.Required("TopSpeedInMetersPerSec", TopSpeedInMetersPerSec);
        // This may stay null, which `SetData` tests before it uses it.
        fields.Optional("_carRepresentation", _carRepresentation);
    }

    void SetData(OfflineSessionData data) override {
        RepresentationViewBehaviour::SetData(data);
        if (!_carRepresentation)
            return;
        _carRepresentation->SetData(data.SessionCar);
        TimePlayedTitle->SetText(Localise(Strings("OFFLINE_TimePlayed")));
        NumberOfScansTitle->SetText(Localise(Strings("OFFLINE_TimesScanned")));
        TopSpeedTitle->SetText(Localise(Strings("OFFLINE_TopSpeed")));
        TimePlayedInSeconds->SetText(PlayTime(data.TimePlayed));
        // The text shows the speed after conversion, with the `LOOPWAY_MPH` label, whatever unit
        // the field's name gives. The `g` format drops trailing zeros: a converted 12.5 reads
        // "12.5" and 30 reads "30".
        TopSpeedInMetersPerSec->SetText(
            fmt::format("{:g} {}", data.TopSpeed * LoopwayUtils::SpeedConversion, Localise(Strings("LOOPWAY_MPH"))));
        NumberOfScans->SetText(std::to_string(data.ScanCount));
    }

    Ref<Text> TimePlayedTitle;
    Ref<Text> TimePlayedInSeconds;
    Ref<Text> NumberOfScansTitle;
    Ref<Text> NumberOfScans;
    Ref<Text> TopSpeedTitle;
    Ref<Text> TopSpeedInMetersPerSec;

private:
    Ref<CarRepresentationViewBehaviour> _carRepresentation;
};

REGISTER_COMPONENT(OfflinePlayProgressCardViewBehaviour);

class OfflinePlayViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Required("Title", Title);
        fields.Required("CloseButton", CloseButton);
        fields.Required("_offlineProgressCardContainer", _offlineProgressCardContainer);
        fields.Required("_offlineProgressCard", _offlineProgressCard);
        fields.Required("_scroller", _scroller);
    }

    /// Makes a card for every session of the player's scanned cars, and forgets those sessions.
    void ParseOfflineData() {
        const Ref<QXKitBehaviour> hub = QXKitBehaviour::Instance();
        if (hub && !hub->CachedOfflineRaceSessions.empty()) {
            std::vector<std::string> shown;
            // The cache is keyed by the raw tag ID, with a list of sessions under each. The
            // inventory lookup needs the standard format, but removal below must use the raw key
            // again.
            for (const auto& [tagId, sessions] : hub->CachedOfflineRaceSessions) {
                const std::optional<CarData> car =
                    PlayerInventory::GetPhysicalCarFromUID(QXKitBehaviour::ConvertUidToStandardFormat(tagId));
                // Skipping here also keeps the tag out of `shown`, so its sessions are not
                // forgotten before the player has seen them.
                if (!car || car->InstanceID().empty())
                    continue;
                // Tags are gathered during the walk and removed after it, so that the removal
                // cannot disturb the map while it is being iterated.
                shown.push_back(tagId);
                for (const QXKitBehaviour::OfflineSession& session : sessions) {
                    const Ref<SceneObject> card = Instantiate(_offlineProgressCard, _offlineProgressCardContainer);
                    card->GetComponent<OfflinePlayProgressCardViewBehaviour>()->SetData({session, *car});
                }
            }
            for (const std::string& tagId : shown)
                hub->RemoveOfflineData(tagId);
        }
        // This runs after the cards have been added, and also when there were none, so the row is
        // placed the same way on every set-up.
        _scroller->SetHorizontalPosition(0);
    }

    Ref<Text> Title;
    Ref<Button> CloseButton;

private:
    Ref<SceneObject> _offlineProgressCardContainer;
    std::shared_ptr<Template> _offlineProgressCard;
    Ref<ScrollView> _scroller;
};

/// What the player did with the toys while the phone was away, one card for each session.
class OfflinePlayScreenController : public FrontendScreenController<OfflinePlayViewBehaviour> {
protected:
    void OnInitView() override {
        View->Title->SetText(Localise(Strings("OFFLINE_OfflinePlayTitle")));
        View->ParseOfflineData();
        View->CloseButton->OnClick.Add(this, &OfflinePlayScreenController::BackOutScreen);
    }
};

REGISTER_SCREEN(OfflinePlayViewBehaviour, OfflinePlayScreenController);

} // namespace Nimbra
