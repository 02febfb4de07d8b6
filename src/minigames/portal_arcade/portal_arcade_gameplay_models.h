/*
 * Puts the portal games behind one interface, so that the controller needs no knowledge of their
 * types. The first template holds the definition and finds the scene behaviour, with defaults for
 * a game that has no scores. The second forwards to a behaviour that has them, and the aliases at
 * the end bind it to the three games and their slide shows. LoadDefinition comes first, then Init,
 * then StartGameplay for each play, with DeInit last.
 */
#pragma once

#include "app/core/async_request_result.h"
#include "minigames/portal_arcade/mini_game_definitions.h"
#include "minigames/portal_arcade/portal_arcade_game_behaviour.h"

namespace Nimbra {

struct RequestMiniGameEnd;

/// Copies a game's visit statistics, its points and its best play into the end report.
void CopyGameResults(const CarAndPlayerStats* stats, int cumulative, int highest, RequestMiniGameEnd& request);

/// What the arcade's controller asks of a portal game.
class IPortalArcadeGameplayModel : public Object {
public:
    virtual std::shared_ptr<const PortalArcadeGameDefinition> BaseDefinition() const = 0;
    // False means that no controller is created for the game, so later calls can count on a
    // definition being there.
    virtual bool LoadDefinition(const std::string& path) = 0;
    // Must set the result on each path, because the caller reads it as soon as the routine ends.
    virtual Routine Init(MiniGames game, AsyncResult result) = 0;
    virtual Routine DeInit(AsyncResult result) = 0;
    virtual Routine Reset() = 0;
    virtual void GetResults(RequestMiniGameEnd& request) const = 0;
    virtual int GetHighestScore() const = 0;
    virtual int GetCumulativeScore() const = 0;
    virtual void StartGameplay() = 0;
    virtual ScreenEnums GetFTUEScreenId() const = 0;

    // Raised once a play is over; the controller attaches to it anew for each play.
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
        // The cast gives null when there is no active behaviour or it belongs to another game, and
        // Init then fails before OnInit runs.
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
    // By default the report is left untouched; a game with scores overrides this together with the
    // two getters below.
    void GetResults(RequestMiniGameEnd&) const override {}
    int GetHighestScore() const override { return 0; }
    int GetCumulativeScore() const override { return 0; }
    ScreenEnums GetFTUEScreenId() const override { return ScreenEnums::FTUE_SLIDE_SHOW; }

    MiniGames MiniGame{};
    std::shared_ptr<const Definition> Definition_;
    Ref<Behaviour> GameBehaviour;

protected:
    void FireGameplayCompleteEvent(const PortalArcadeGameplayCompleteEventArgs& args) { GameplayComplete(args); }
    // The default hooks wait a frame and succeed, so a game overrides just the stages where it has
    // work to do.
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

/// The model of a launch game, whose behaviour forwards to its game logic.
template <class Definition, class Behaviour, ScreenEnums SlideShow>
class LaunchGameplayModel : public PortalArcadeGameplayModel<Definition, Behaviour> {
    using Base = PortalArcadeGameplayModel<Definition, Behaviour>;

public:
    // The behaviour is found in Init, so a screen passed in earlier is stored here but does not
    // reach the behaviour.
    void InitUI(Ref<SlingshotScreenController> screen) {
        _screenController = screen;
        // The base depends on the template parameters, so its members are found only through
        // this->.
        if (this->GameBehaviour)
            this->GameBehaviour->SetScreenController(screen);
    }
    void GetResults(RequestMiniGameEnd& request) const override {
        // Without a behaviour the report keeps its values, rather than having its scores set to 0.
        if (this->GameBehaviour)
            CopyGameResults(this->GameBehaviour->Stats(), GetCumulativeScore(), GetHighestScore(), request);
    }
    int GetHighestScore() const override { return this->GameBehaviour ? this->GameBehaviour->GetHighestScore() : 0; }
    int GetCumulativeScore() const override {
        return this->GameBehaviour ? this->GameBehaviour->GetCumulativeScore() : 0;
    }
    ScreenEnums GetFTUEScreenId() const override { return SlideShow; }

protected:
    // The behaviour needs its definition before its own Init. No null check is needed, since the
    // base's Init has already returned if there was none.
    Routine OnInit(AsyncResult result) override {
        this->GameBehaviour->SetGameDefinition(this->Definition_);
        this->GameBehaviour->Init();
        this->GameBehaviour->GameplayComplete.Add(this, &LaunchGameplayModel::OnGameplayComplete);
        result->SetSuccess();
        co_return;
    }
    Routine OnDeInit(AsyncResult result) override {
        // Checked again because the behaviour belongs to a scene and may be gone by the time the
        // visit ends.
        if (this->GameBehaviour)
            this->GameBehaviour->GameplayComplete.Remove(this, &LaunchGameplayModel::OnGameplayComplete);
        result->SetSuccess();
        co_return;
    }
    // Nothing to do here: on a replay the controller calls ResetBehaviour on the active behaviour
    // itself. The co_return is what makes this body a coroutine.
    Routine OnReset() override { co_return; }
    void OnStartGameplay() override {
        if (this->GameBehaviour)
            this->GameBehaviour->StartGameplay();
    }

private:
    // Middle link between behaviour and controller: the controller listens to the model and so
    // does not depend on the behaviour's type.
    void OnGameplayComplete(const PortalArcadeGameplayCompleteEventArgs& args) {
        this->FireGameplayCompleteEvent(args);
    }

    Ref<SlingshotScreenController> _screenController;
};

using PortalArcadeHoopsGameplayModel =
    LaunchGameplayModel<PortalArcadeHoopsGameDefinition, PortalArcadeHoopsGameBehaviour, ScreenEnums::FTUE_HOOPS>;
using PortalArcadeSlingshotGameplayModel =
    LaunchGameplayModel<PortalArcadeSlingshotGameDefinition, PortalArcadeSlingshotGameBehaviour,
                        ScreenEnums::FTUE_SLINGSHOT>;
using PortalArcadeReactorGameplayModel =
    LaunchGameplayModel<PortalArcadeReactorGameDefinition, PortalArcadeReactorGameBehaviour, ScreenEnums::FTUE_REACTOR>;

} // namespace Nimbra
