#pragma once

#include "minigames/portal_arcade/portal_arcade_gameplay_models.h"

namespace Nimbra {

class NimbraUIScreenManager;

/// Registers each portal game with the class of its model and the path of its definition.
class IPortalArcadeGameModelRegistry {
public:
    virtual ~IPortalArcadeGameModelRegistry() = default;
    virtual bool RegisterMiniGameModel(MiniGames game,
                                       std::function<std::unique_ptr<IPortalArcadeGameplayModel>()> make,
                                       std::string definitionPath) = 0;

    template <class Model>
    bool RegisterMiniGameModel(MiniGames game, std::string definitionPath) {
        return RegisterMiniGameModel(game, [] { return std::make_unique<Model>(); }, std::move(definitionPath));
    }
};

/// Which games the arcade has, and how a game's best score is read.
namespace PortalArcadeMiniGameManager {

void RegisterMiniGameModels(IPortalArcadeGameModelRegistry& registry);
/// The player's stored best, by the stat that the catalogue names for the game; 0 without one.
int GetMiniGameHighScore(MiniGames game);

} // namespace PortalArcadeMiniGameManager

/// One visit of the arcade: loads the game's scenes, plays it from intro to outro as often as the player asks, and
/// when the visit ends sends its report and announces the coins it earned.
class PortalArcadeGameController : public Object {
public:
    explicit PortalArcadeGameController(std::unique_ptr<IPortalArcadeGameplayModel> model);
    ~PortalArcadeGameController() override;

    Routine Init(MiniGames game, AsyncResult result);
    void Reset();
    Routine DeInit(AsyncResult result);
    /// The soft currency that the visit's points earn: every band at or below them.
    int GetReward() const;
    /// The lowest band above the visit's points that pays soft currency: its score and amount, or none.
    std::optional<std::pair<int, int>> NextRewardBand() const;

    IPortalArcadeGameplayModel& GameplayModel() const { return *_model; }
    std::shared_ptr<const PortalArcadeGameDefinition> BaseDefinition() const { return _model->BaseDefinition(); }
    MiniGames MiniGame() const { return _miniGame; }

    Ref<NimbraUIScreenManager> ScreenManager;

private:
    struct Play {
        bool complete = false;
        int score = 0;
        bool outroFirst = false;
    };

    void StartActive(Routine routine);
    Routine WaitForSetScreen() const;
    Routine IntroRoutine(bool firstPlay);
    Routine GameplayRoutine();
    Routine ReplayRoutine();

    std::unique_ptr<IPortalArcadeGameplayModel> _model;
    RoutineHandle _active;
    MiniGames _miniGame{};
    int _introHighScore = 0;
    std::shared_ptr<Play> _play;
};

} // namespace Nimbra
