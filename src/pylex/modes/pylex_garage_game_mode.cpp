#include "pylex/modes/pylex_garage_game_mode.h"

namespace Pylex {

std::string_view PylexGarageGameMode::GetHubName(Hub hub) {
    const auto index = static_cast<int>(hub);
    return index >= 0 && index < static_cast<int>(HubNames.size()) ? HubNames[static_cast<size_t>(index)] : "";
}

PylexGarageGameMode::Hub PylexGarageGameMode::GetHubFromName(std::string_view name) {
    for (size_t i = 0; i < HubNames.size(); ++i)
        if (EqualsIgnoreCase(HubNames[i], name))
            return static_cast<Hub>(i);
    return Hub::None;
}

void PylexGarageGameMode::OnStart(const std::string& reason) {
    RequestHub(_intro ? Hub::Intro : Hub::Collection, reason);
}

void PylexGarageGameMode::OnReset() {
    _requestedHub = _activeHub = Hub::None;
    _transitioningBetweenHubs = false;
    _introTimer = 0;
}

void PylexGarageGameMode::RequestHub(Hub hub, const std::string& /*reason*/) {
    if (!IsActive() || hub == _activeHub || _transitioningBetweenHubs)
        return;
    _requestedHub = hub;
    _transitioningBetweenHubs = true;
}

void PylexGarageGameMode::OnUpdate(float dt) {
    if (_requestedHub != Hub::None) {
        _activeHub = std::exchange(_requestedHub, Hub::None);
        _transitioningBetweenHubs = false;
        SetReadyToHideLoadingScreen(true);
        OnHubFinishedEntering(std::string(GetHubName(_activeHub)));
    }
    if (_activeHub == Hub::Intro) {
        _introTimer += dt;
        if (_introTimer > _timeToHoldIntro) {
            _intro = false;
            RequestHub(Hub::Collection, "Intro");
        }
    }
}

} // namespace Pylex
