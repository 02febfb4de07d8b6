#include "minigames/portal_arcade/portal_arcade_gameplay_models.h"

#include "backend/server/requests.h"

namespace Nimbra {
namespace {

void CopyResults(const CarAndPlayerStats* stats, int cumulative, int highest, RequestMiniGameEnd& request) {
    if (stats) {
        for (const auto& [stat, value] : stats->PlayerStats())
            request.playerStats[stat] = value;
        for (const auto& [car, table] : stats->CarStats()) {
            for (const auto& [stat, value] : table)
                request.carStats[car][stat] = value;
        }
    }
    request.score = cumulative;
    request.highScore = highest;
}

} // namespace

void PortalArcadeHoopsGameplayModel::InitUI(Ref<SlingshotScreenController> screen) {
    _screenController = screen;
    if (GameBehaviour)
        GameBehaviour->SetScreenController(screen);
}

void PortalArcadeHoopsGameplayModel::GetResults(RequestMiniGameEnd& request) const {
    if (GameBehaviour)
        CopyResults(GameBehaviour->Stats(), GetCumulativeScore(), GetHighestScore(), request);
}

int PortalArcadeHoopsGameplayModel::GetHighestScore() const {
    return GameBehaviour ? GameBehaviour->GetHighestScore() : 0;
}

int PortalArcadeHoopsGameplayModel::GetCumulativeScore() const {
    return GameBehaviour ? GameBehaviour->GetCumulativeScore() : 0;
}

Routine PortalArcadeHoopsGameplayModel::OnInit(AsyncResult result) {
    GameBehaviour->SetGameDefinition(Definition_);
    GameBehaviour->Init();
    GameBehaviour->GameplayComplete.Add(this, &PortalArcadeHoopsGameplayModel::OnGameplayComplete);
    result->SetSuccess();
    co_return;
}

Routine PortalArcadeHoopsGameplayModel::OnDeInit(AsyncResult result) {
    if (GameBehaviour)
        GameBehaviour->GameplayComplete.Remove(this, &PortalArcadeHoopsGameplayModel::OnGameplayComplete);
    result->SetSuccess();
    co_return;
}

void PortalArcadeHoopsGameplayModel::OnStartGameplay() {
    if (GameBehaviour)
        GameBehaviour->StartGameplay();
}

} // namespace Nimbra
