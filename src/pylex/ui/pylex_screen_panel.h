#pragma once

#include "pylex/audio/pylex_vo_manager.h"

namespace Engine {
class Animator;
}

namespace Pylex {

/// Ties a panel id to its objects in a screen's view: its root, the animator of its entry and exit, and an optional
/// animator of its own content.
struct PylexScreenPanelData {
    /// Replaces the panel animator's state when the panel is entered from the panel `FromId`.
    struct ExplicitTransitionOverride {
        void Bind(Fields& fields) {
            fields.Required("FromId", FromId);
            fields.Required("PanelAnimationState", PanelAnimationState);
        }

        std::string FromId;
        std::string PanelAnimationState;
    };

    void Bind(Fields& fields);
    /// The state to play on `PanelAnimator` when entered from the panel `fromId`; ids compare ignoring case.
    const std::string& GetPanelAnimationState(std::string_view fromId) const;

    std::string Id;
    Ref<SceneObject> RootObject;
    Ref<Animator> EntryExitAnimator;
    Ref<Animator> PanelAnimator;
    std::string _panelAnimationState;
    std::optional<std::vector<ExplicitTransitionOverride>> _explicitTransitionOverrideList;
    PylexVOIdList StartVOIdList;
};

/// One section of a screen, with the logic that runs while it is shown.
class PylexScreenPanel : public Object {
public:
    void Init(const PylexScreenPanelData& data);
    void DeInit();
    void Start();
    void Update(float dt);
    void StartFinishing();
    void Finish();
    const std::string& GetPanelAnimationState(std::string_view fromId) const {
        return _data.GetPanelAnimationState(fromId);
    }

    const std::string& Id() const { return _data.Id; }
    Ref<SceneObject> RootObject() const { return _data.RootObject; }
    Ref<Animator> EntryExitAnimator() const { return _data.EntryExitAnimator; }
    Ref<Animator> PanelAnimator() const { return _data.PanelAnimator; }
    const PylexVOIdList& StartVOIdList() const { return _data.StartVOIdList; }
    bool Active() const { return _active; }
    float ActiveTimer() const { return _activeTimer; }
    bool Finishing() const { return _finishing; }
    bool ReadyToFinish() const { return _readyToFinish; }

protected:
    virtual void OnInit() = 0;
    virtual void OnDeInit() = 0;
    virtual void OnStart() = 0;
    virtual void OnUpdate(float dt) = 0;
    virtual void OnStartFinishing() = 0;
    virtual void OnFinish() = 0;

    bool TryMarkReadyToFinish();

    /// `OnUpdate` waits until the panel has been active this long.
    float _startUpdateAfterTime = 1.5f;

private:
    PylexScreenPanelData _data;
    bool _active = false;
    float _activeTimer = 0;
    bool _finishing = false;
    bool _readyToFinish = false;
};

/// Keeps the panels of one screen, lets one of them be active, and switches between them through their entry and
/// exit animations.
class PylexScreenPanelManager {
public:
    NESTED_NAMED_ENUM(State, Idle, Entering, Exiting);

    static constexpr std::string_view AnimatorEnterState = "Activating";
    static constexpr std::string_view AnimatorExitState = "Deactivating";

    void Init() { _panels.clear(); }
    void DeInit();
    void AddPanel(std::shared_ptr<PylexScreenPanel> panel) { _panels.push_back(std::move(panel)); }
    bool HasActivePanel() const { return _activePanel != nullptr; }
    /// Refused while a switch runs, for an unknown id and for the active panel.
    bool TryRequestPanel(std::string_view id, const PylexScreenPanelData* optionalPanelData = nullptr);
    bool TryRequestNoPanel();
    bool IsPanelActive(std::string_view id) const;
    void Update(float dt);
    State GetState() const { return _state; }
    /// Null while no panel is active.
    const PylexScreenPanel* ActivePanel() const { return _activePanel.get(); }

    static void PlayState(Animator& animator, std::string_view state);
    static void PlayStateIfNotCurrent(Animator& animator, std::string_view state);
    static bool IsStatePlaying(const Animator& animator, std::string_view state);
    static bool IsCurrentStateAtEnd(const Animator& animator);

private:
    void StartFinishingActivePanel(bool playExit);
    void StartPanel(const std::shared_ptr<PylexScreenPanel>& panel, const std::optional<std::string>& fromId);
    void FinishActivePanel(bool switchRootOff);
    /// Over unless the active panel's exit animation is half played.
    bool IsStateNotPlayingOrPlayingAtEnd() const;

    std::vector<std::shared_ptr<PylexScreenPanel>> _panels;
    std::shared_ptr<PylexScreenPanel> _activePanel;
    std::shared_ptr<PylexScreenPanel> _requestedPanel;
    State _state = State::Idle;
};

} // namespace Pylex
