/*
 * Holds the garage's hub state, its parts and the calls made on it from outside. Requests and hold
 * buttons set fields that the next update reads, so a request that returned true has not changed
 * the hub yet. The active hub, the requested hub and the transition flag together tell how far a
 * hub change has come. The parts exist between `OnInit` and `OnDeInit`, and their getters return
 * null outside that span.
 */
#pragma once

#include "pylex/audio/pylex_vo_manager.h"
#include "pylex/garage/pylex_garage_car_controller.h"
#include "pylex/modes/pylex_attract_animations.h"
#include "pylex/modes/pylex_car_wash.h"
#include "pylex/modes/pylex_collection.h"
#include "pylex/modes/pylex_game_mode.h"
#include "pylex/modes/pylex_garage_game_mode_behaviour.h"
#include "pylex/modes/pylex_garage_hub.h"
#include "pylex/modes/pylex_wheel_change.h"

#include <array>

namespace Pylex {

/// The garage: the experience's home, with its four hubs and one car in the middle. It switches hubs through their
/// entry and exit timelines, shows the car on the portal (or the default car, or none), drives the active hub's arms
/// from the infrared gates or the home screen's hold buttons, and plays attract timelines when nobody plays.
class PylexGarageGameMode : public PylexGameMode {
public:
    // The values index both `HubNames` and `_garageHubList`, so a new hub needs an entry at the
    // same position in each and a higher `Count`. `None` and `Count` are refused as requests.
    NESTED_NAMED_ENUM(Hub, None = -1, Intro = 0, Collection = 1, CarWash = 2, WheelChange = 3, Count = 4);
    static constexpr std::array<std::string_view, 4> HubNames{"Intro", "Collection", "CarWash", "WheelChange"};
    // Has to be at least 1, since lower numbers are treated as no car.
    static constexpr int64_t DefaultCarApn = 1000000007;
    static constexpr float _timeUntilBringInDCC = 4.0f;
    // The test is `>`, so 2 means three still updates in a row.
    static constexpr int _allowHubTransitionsAfterCarStationaryCount = 2;
    static constexpr float _timeToHoldIntro = 4.0f;
    static constexpr float _timeToAttractAnimations = 7.0f;

    static std::string HubName(Hub hub);
    static Hub HubFromName(std::string_view name);

    std::string GetGameName() const override { return "Garage"; }
    bool ShouldHomeButtonBeActive() const override;
    // Both buttons are let go whichever way the state changes; otherwise a button held as the app
    // went away could stay down and keep its arm engaged.
    void OnAppPauseChanged(bool) override { _leftArmOnScreenButtonDown = _rightArmOnScreenButtonDown = false; }
    void OnAppFocusChanged(bool) override { _leftArmOnScreenButtonDown = _rightArmOnScreenButtonDown = false; }

    // False means the request was refused and dropped, so the caller has to ask again.
    bool RequestGotoCollection() { return TryRequestHub(Hub::Collection, "Button"); }
    bool RequestGotoCarWash() { return TryRequestHub(Hub::CarWash, "Button"); }
    bool RequestGotoWheelChange() { return TryRequestHub(Hub::WheelChange, "Button"); }
    bool TryRequestHub(Hub hub, const std::string& reason);

    Hub ActiveHub() const { return _activeHub; }
    Hub RequestedHub() const { return _requestedHub; }
    bool IsTransitioningBetweenHubs() const { return _transitioningBetweenHubs; }
    bool IsCarTransitioning() const { return _carController && _carController->IsTransitioning(); }
    bool IsCarStationary() const;
    bool IsCarProlongedStationary() const { return _carStationaryCount > _allowHubTransitionsAfterCarStationaryCount; }
    bool RequestingHideUI() const;
    bool LeftArmOnScreenButtonDown() const { return _leftArmOnScreenButtonDown; }
    void SetLeftArmOnScreenButtonDown(bool down) { _leftArmOnScreenButtonDown = down; }
    bool RightArmOnScreenButtonDown() const { return _rightArmOnScreenButtonDown; }
    void SetRightArmOnScreenButtonDown(bool down) { _rightArmOnScreenButtonDown = down; }
    // Read on each update while the intro car is shown; after that the portal decides and this has
    // no effect.
    void SetIntroCarApn(int64_t apn) { _introCarApn = apn; }
    int64_t IntroCarApn() const { return _introCarApn; }

    /// The car in the middle, for the screens and tests.
    PylexGarageCarController* CarController() const { return _carController.get(); }
    PylexCollection* Collection() const { return _collection.get(); }
    PylexCarWash* CarWash() const { return _carWash.get(); }
    PylexWheelChange* WheelChange() const { return _wheelChange.get(); }
    PylexAttractAnimations* AttractAnimations() const { return _attractAnimations.get(); }
    PylexGarageHubAnimations* HubAnimations() const { return _hubAnimations.get(); }
    bool ShowingIntroCar() const { return _showIntroCar; }

    /// Raised with the hub's name each time a hub has finished entering.
    std::function<void(const std::string&)> OnHubFinishedEntering = [](const std::string&) {};

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnStart(const std::string& reason) override;
    void OnReset() override;
    void OnUpdate(float dt) override;
    void OnFinished() override;
    void OnHomeButtonPressed() override { RequestGotoCollection(); }
    void OnCarDriveBy(PylexCarEvent) override { Interacted(); }
    // There is no override for a car leaving the portal, so lifting one off does not by itself
    // count as an interaction.
    void OnCarOnPortal(PylexCarEvent) override { Interacted(); }
    void OnInfraredGateABlocked() override { Interacted(); }
    void OnInfraredGateBBlocked() override { Interacted(); }
    void OnFocusChanged(bool hasFocus) override;

private:
    PylexGarageHub* HubOf(Hub hub) const;
    void Interacted();
    void StopAttract();
    void StartEnteringHub(Hub hub);
    void FinishedEnteringHub(Hub hub);
    int SelectNextAttractAnimationIndex();
    void UpdateCarSeenVO();

    // The base's reference, cast to the garage's own type in `OnInit`; it hides the private base
    // member of the same name.
    Ref<PylexGarageGameModeBehaviour> _behaviour;
    std::unique_ptr<PylexGarageHubAnimations> _hubAnimations;
    std::unique_ptr<PylexGarageCarController> _carController;
    std::unique_ptr<PylexAttractAnimations> _attractAnimations;
    Hub _requestedHub = Hub::None;
    std::string _requestHubReason;
    Hub _activeHub = Hub::None;
    // Up from an accepted request until the hub has finished entering, so it outlasts
    // `_requestedHub`, which is emptied when the entry starts.
    bool _transitioningBetweenHubs = false;
    std::unique_ptr<PylexIntroHub> _introHub;
    std::unique_ptr<PylexCollection> _collection;
    std::unique_ptr<PylexWheelChange> _wheelChange;
    std::unique_ptr<PylexCarWash> _carWash;
    // Borrowed pointers to the hubs owned above, indexed by `Hub`.
    std::array<PylexGarageHub*, 4> _garageHubList{};
    float _timeOffPortal = 0;
    int64_t _introCarApn = DefaultCarApn;
    bool _showIntroCar = true;
    // The last target handed to the controller, which can be the default car, the intro car or 0
    // as well as a portal car.
    int64_t _lastPortalAPN = 0;
    // Left alone by a reset, which lets the first update of a new run recognise the car that was
    // last displayed.
    int64_t _lastDisplayedAPN = 0;
    bool _leftArmOnScreenButtonDown = false;
    bool _rightArmOnScreenButtonDown = false;
    PylexVOList _collectionFirstSeenCarScanVOList;
    PylexVOList _collectionSeenBeforeCarScanVOList;
    PylexVOList _wheelChangeCarScanVOList;
    PylexVOList _carWashCarScanVOList;
    int _carStationaryCount = 0;
    bool _firstUpdate = true;
    int64_t _lastSeenVOCarApn = 0;
    bool _intro = false;
    float _introTimer = 0;
    std::vector<int> _reusableAttractIndexList;
    int _lastSelectedAttractIndex = -1;
};

} // namespace Pylex
