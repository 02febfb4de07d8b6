#pragma once

#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "backend/shared_enums.h"
#include "minigames/portal_arcade/portal_arcade_game_controller.h"

#include <map>

namespace Nimbra {

/// The play context of the portal's games: it runs the chosen game's controller for the visit, with automatic physics
/// on while it lasts, and watches for the portal dropping.
class PortalArcadeMetaStateContext : public NimbraMetaStateContext, public IPortalArcadeGameModelRegistry {
public:
    PortalArcadeMetaStateContext();
    ~PortalArcadeMetaStateContext() override;

    using IPortalArcadeGameModelRegistry::RegisterMiniGameModel;
    bool RegisterMiniGameModel(MiniGames game, std::function<std::unique_ptr<IPortalArcadeGameplayModel>()> make,
                               std::string definitionPath) override;
    std::unique_ptr<PortalArcadeGameController> CreateController(MiniGames game) const;
    bool CanPlay(MiniGames game) const { return _controllerFunctorMap.contains(game); }

    Routine EnterContextRoutine(AsyncResult result) override;
    Routine ExitContextRoutine(AsyncResult result) override;
    void Update(float dt) override;
    std::string GetSecondaryIdentifier() const override;

    /// False, doing nothing, while the screens cannot change.
    bool SwitchToFrontend();
    void SwitchToFrontendBecauseOfPortal();
    void ReplayGame();

    template <class Model>
    Ref<Model> GetActiveGameplayModel() const {
        return _controller ? Ref<IPortalArcadeGameplayModel>(&_controller->GameplayModel()).As<Model>() : nullptr;
    }
    template <class Model>
    bool TryGetActiveGameplayModel(Ref<Model>& model) const {
        model = GetActiveGameplayModel<Model>();
        return model != nullptr;
    }

    MiniGames MiniGameIdentifier() const { return _miniGameIdentifier; }
    /// Asks for the portal again when it drops; the in-game screen and the slide show arm it.
    NimbraPortalDisconnectListener* PortalDisconnectListener() const { return _portalDisconnectListener.get(); }

private:
    struct Functor {
        std::function<std::unique_ptr<IPortalArcadeGameplayModel>()> make;
        std::string gameDefinitionPath;
    };

    MiniGames _miniGameIdentifier{};
    std::unique_ptr<NimbraPortalDisconnectListener> _portalDisconnectListener;
    std::unique_ptr<PortalArcadeGameController> _controller;
    std::map<MiniGames, Functor> _controllerFunctorMap;
};

} // namespace Nimbra
