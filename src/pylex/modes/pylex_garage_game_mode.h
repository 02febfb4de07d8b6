#pragma once

#include "pylex/modes/pylex_game_mode.h"

namespace Pylex {

/// The home of the experience: a garage with its intro, collection, car-wash and wheel-change hubs and one car in its
/// middle. The host starts it at start-up and after each race or dino battle; the home screen asks it to change hub.
class PylexGarageGameMode : public PylexGameMode {
public:
    NESTED_NAMED_ENUM(Hub, None = -1, Intro, Collection, CarWash, WheelChange, Count);
    static constexpr std::array<std::string_view, 4> HubNames{"Intro", "Collection", "CarWash", "WheelChange"};
    static constexpr float _timeToHoldIntro = 4.0f;

    static std::string_view GetHubName(Hub hub);
    /// The first hub of an equal name, ignoring case; `None` for any other.
    static Hub GetHubFromName(std::string_view name);

    std::string GetGameName() const override { return "Garage"; }

    Hub ActiveHub() const { return _activeHub; }
    Hub RequestedHub() const { return _requestedHub; }
    bool IsTransitioningBetweenHubs() const { return _transitioningBetweenHubs; }
    /// A car transition that hides the screens' controls is playing.
    bool RequestingHideUI() const { return false; }
    void RequestGotoCollection(const std::string& reason) { RequestHub(Hub::Collection, reason); }
    void RequestGotoCarWash() { RequestHub(Hub::CarWash, "Button"); }
    void RequestGotoWheelChange() { RequestHub(Hub::WheelChange, "Button"); }
    bool LeftArmOnScreenButtonDown() const { return _leftArmOnScreenButtonDown; }
    void SetLeftArmOnScreenButtonDown(bool down) { _leftArmOnScreenButtonDown = down; }
    bool RightArmOnScreenButtonDown() const { return _rightArmOnScreenButtonDown; }
    void SetRightArmOnScreenButtonDown(bool down) { _rightArmOnScreenButtonDown = down; }
    void SetIntroCarApn(int64_t apn) { _introCarApn = apn; }
    int64_t IntroCarApn() const { return _introCarApn; }

    /// Raised with the hub's name each time a hub has finished entering.
    std::function<void(const std::string&)> OnHubFinishedEntering = [](const std::string&) {};

protected:
    void OnStart(const std::string& reason) override;
    void OnUpdate(float dt) override;
    void OnReset() override;
    void OnHomeButtonPressed() override { RequestGotoCollection("Button"); }

private:
    void RequestHub(Hub hub, const std::string& reason);

    Hub _requestedHub = Hub::None;
    Hub _activeHub = Hub::None;
    bool _transitioningBetweenHubs = false;
    bool _intro = true;
    float _introTimer = 0;
    int64_t _introCarApn = PylexCarEvent::DefaultCarApn;
    bool _leftArmOnScreenButtonDown = false;
    bool _rightArmOnScreenButtonDown = false;
};

} // namespace Pylex
