#pragma once

#include "app/core/async_request_result.h"
#include "minigames/portal_arcade/mini_game_definitions.h"
#include "minigames/portal_arcade/portal_arcade_game_behaviour.h"

namespace Nimbra {

struct RequestMiniGameEnd;

/// What the arcade's controller asks of a portal game.
class IPortalArcadeGameplayModel : public Object {
public:
    virtual std::shared_ptr<const PortalArcadeGameDefinition> BaseDefinition() const = 0;
    virtual bool LoadDefinition(const std::string& path) = 0;
    virtual Routine Init(MiniGames game, AsyncResult result) = 0;
    virtual Routine DeInit(AsyncResult result) = 0;
    virtual Routine Reset() = 0;
    virtual void GetResults(RequestMiniGameEnd& request) const = 0;
    virtual int GetHighestScore() const = 0;
    virtual int GetCumulativeScore() const = 0;
    virtual void StartGameplay() = 0;
    virtual ScreenEnums GetFTUEScreenId() const = 0;

    Event<const PortalArcadeGameplayCompleteEventArgs&> GameplayComplete;
};

/// A game's model over its definition and the behaviour of its scenes.
template <class Definition, class Behaviour>
class PortalArcadeGameplayModel : public IPortalArcadeGameplayModel {
public:
    std::shared_ptr<const PortalArcadeGameDefinition> BaseDefinition() const override { return Definition_; }

    bool LoadDefinition(const std::string& path) override {
        Definition_ = Resources::Load<Definition>(path);
        return Definition_ != nullptr;
    }

    Routine Init(MiniGames game, AsyncResult result) override {
        MiniGame = game;
        GameBehaviour = PortalArcadeGameManagerBehaviour::ActiveGameBehaviour().template As<Behaviour>();
        if (!GameBehaviour) {
            result->SetFailure("");
            co_return;
        }
        co_await OnInit(result);
    }

    Routine DeInit(AsyncResult result) override { co_await OnDeInit(result); }
    Routine Reset() override { co_await OnReset(); }
    void StartGameplay() override { OnStartGameplay(); }
    void GetResults(RequestMiniGameEnd&) const override {}
    int GetHighestScore() const override { return 0; }
    int GetCumulativeScore() const override { return 0; }
    ScreenEnums GetFTUEScreenId() const override { return ScreenEnums::FTUE_SLIDE_SHOW; }

    MiniGames MiniGame{};
    std::shared_ptr<const Definition> Definition_;
    Ref<Behaviour> GameBehaviour;

protected:
    void FireGameplayCompleteEvent(const PortalArcadeGameplayCompleteEventArgs& args) { GameplayComplete(args); }
    virtual Routine OnInit(AsyncResult result) {
        co_await NextFrame{};
        result->SetSuccess();
    }
    virtual Routine OnDeInit(AsyncResult result) {
        co_await NextFrame{};
        result->SetSuccess();
    }
    virtual Routine OnReset() { co_await NextFrame{}; }
    virtual void OnStartGameplay() {}
};

class PortalArcadeHoopsGameplayModel
    : public PortalArcadeGameplayModel<PortalArcadeHoopsGameDefinition, PortalArcadeHoopsGameBehaviour> {
public:
    void InitUI(Ref<SlingshotScreenController> screen);
    void GetResults(RequestMiniGameEnd& request) const override;
    int GetHighestScore() const override;
    int GetCumulativeScore() const override;
    ScreenEnums GetFTUEScreenId() const override { return ScreenEnums::FTUE_HOOPS; }

protected:
    Routine OnInit(AsyncResult result) override;
    Routine OnDeInit(AsyncResult result) override;
    Routine OnReset() override { co_return; }
    void OnStartGameplay() override;

private:
    void OnGameplayComplete(const PortalArcadeGameplayCompleteEventArgs& args) { FireGameplayCompleteEvent(args); }

    Ref<SlingshotScreenController> _screenController;
};

} // namespace Nimbra
