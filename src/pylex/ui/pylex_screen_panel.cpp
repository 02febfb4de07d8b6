/*
 * Runs the life of a screen's panels and the switch from one to the next. A request only records
 * the wanted panel and starts the active one finishing; the switch itself happens in the manager's
 * Update. That waits until the exit animation is over and the old panel is ready, finishes it, and
 * starts the new one in the same call. A panel has to pass through Start, StartFinishing and
 * Finish in that order, and calls out of turn are ignored.
 */
#include "pylex/ui/pylex_screen_panel.h"

#include "engine/animation/animator.h"

#include <algorithm>

namespace Pylex {

void PylexScreenPanelData::Bind(Fields& fields) {
    fields.Required("Id", Id);
    fields.Required("RootObject", RootObject);
    fields.Required("EntryExitAnimator", EntryExitAnimator);
    fields.Optional("PanelAnimator", PanelAnimator);
    fields.Optional("_panelAnimationState", _panelAnimationState);
    fields.Optional("_explicitTransitionOverrideList", _explicitTransitionOverrideList);
    fields.Optional("StartVOIdList", StartVOIdList);
}

// The first override with a matching id wins, and without one the default state is used. The
// reference points into this data, so it lasts only as long as the data stays unchanged.
const std::string& PylexScreenPanelData::GetPanelAnimationState(std::string_view fromId) const {
    if (_explicitTransitionOverrideList) {
        for (const ExplicitTransitionOverride& entry : *_explicitTransitionOverrideList) {
            if (EqualsIgnoreCase(entry.FromId, fromId))
                return entry.PanelAnimationState;
        }
    }
    return _panelAnimationState;
}

void PylexScreenPanel::Init(const PylexScreenPanelData& data) {
    _data = data;
    OnInit();
}

// The data is cleared before the hook runs, so OnDeInit sees an empty id and null references.
void PylexScreenPanel::DeInit() {
    _data = {};
    OnDeInit();
}

void PylexScreenPanel::Start() {
    if (_active)
        return;
    _activeTimer = 0;
    _finishing = _readyToFinish = false;
    _active = true;
    OnStart();
}

void PylexScreenPanel::Update(float dt) {
    if (!_active)
        return;
    // The timer is tested before dt is added. With a wait of 1.5 and steps of 0.5, the first three
    // calls see 0, 0.5 and 1.0 and skip OnUpdate; the fourth sees 1.5 and runs it.
    if (_activeTimer >= _startUpdateAfterTime)
        OnUpdate(dt);
    // A finishing panel becomes ready at its next Update at the latest. OnUpdate has had its turn
    // by then and may have called TryMarkReadyToFinish itself.
    if (_finishing && !_readyToFinish)
        _readyToFinish = true;
    _activeTimer += dt;
}

bool PylexScreenPanel::TryMarkReadyToFinish() {
    if (!_finishing || _readyToFinish)
        return false;
    _readyToFinish = true;
    return true;
}

void PylexScreenPanel::StartFinishing() {
    if (!_active || _finishing)
        return;
    // The hook runs before the flag is set, so TryMarkReadyToFinish still returns false inside it.
    OnStartFinishing();
    _finishing = true;
}

void PylexScreenPanel::Finish() {
    if (!_active || !_finishing)
        return;
    OnFinish();
    _active = _finishing = false;
}

void PylexScreenPanelManager::DeInit() {
    _panels.clear();
    _activePanel.reset();
    _requestedPanel.reset();
    _state = State::Idle;
}

void PylexScreenPanelManager::PlayState(Animator& animator, std::string_view state) {
    animator.Play(state, 0, 0.0f);
}

void PylexScreenPanelManager::PlayStateIfNotCurrent(Animator& animator, std::string_view state) {
    if (!IsStatePlaying(animator, state))
        PlayState(animator, state);
}

bool PylexScreenPanelManager::IsStatePlaying(const Animator& animator, std::string_view state) {
    return animator.CurrentState(0).name == state;
}

bool PylexScreenPanelManager::IsCurrentStateAtEnd(const Animator& animator) {
    return animator.CurrentState(0).normalisedTime >= 1;
}

// Only an unfinished exit animation counts as something to wait for. No active panel, no animator
// or any other state, the entry state included, gives true.
bool PylexScreenPanelManager::IsStateNotPlayingOrPlayingAtEnd() const {
    const Ref<Animator> animator = _activePanel ? _activePanel->EntryExitAnimator() : Ref<Animator>();
    return !animator || !IsStatePlaying(*animator, AnimatorExitState) || IsCurrentStateAtEnd(*animator);
}

bool PylexScreenPanelManager::TryRequestPanel(std::string_view id, const PylexScreenPanelData*) {
    if (_state != State::Idle)
        return false;
    const auto found =
        std::ranges::find_if(_panels, [&](const auto& panel) { return EqualsIgnoreCase(panel->Id(), id); });
    if (found == _panels.end() || *found == _activePanel)
        return false;
    // With no active panel the state stays Idle, so another request before the next Update
    // replaces this one.
    _requestedPanel = *found;
    // Panels that share an entry and exit animator switch without the exit animation; the old
    // panel then only has to become ready.
    if (_activePanel)
        StartFinishingActivePanel(_activePanel->EntryExitAnimator().Get() !=
                                  _requestedPanel->EntryExitAnimator().Get());
    return true;
}

// Also drops a request that has not started yet, and returns true even when no panel is active.
bool PylexScreenPanelManager::TryRequestNoPanel() {
    if (_state != State::Idle)
        return false;
    _requestedPanel.reset();
    StartFinishingActivePanel(true);
    return true;
}

bool PylexScreenPanelManager::IsPanelActive(std::string_view id) const {
    return _activePanel && EqualsIgnoreCase(_activePanel->Id(), id);
}

void PylexScreenPanelManager::StartFinishingActivePanel(bool playExit) {
    if (!_activePanel)
        return;
    _activePanel->StartFinishing();
    if (playExit && _activePanel->EntryExitAnimator())
        PlayStateIfNotCurrent(*_activePanel->EntryExitAnimator(), AnimatorExitState);
    _state = State::Exiting;
}

void PylexScreenPanelManager::StartPanel(const std::shared_ptr<PylexScreenPanel>& panel,
                                         const std::optional<std::string>& fromId) {
    _activePanel = panel;
    const Ref<SceneObject> root = panel->RootObject();
    const Ref<Animator> animator = panel->EntryExitAnimator();
    // A root that is already on may be shared with the previous panel, so an entry state that is
    // current is not played again. A root that was off gets its entry from the beginning.
    if (root && root->ActiveSelf()) {
        if (animator)
            PlayStateIfNotCurrent(*animator, AnimatorEnterState);
    } else {
        if (root)
            root->SetActive(true);
        if (animator)
            PlayState(*animator, AnimatorEnterState);
    }
    const std::string& state = panel->GetPanelAnimationState(fromId.value_or(""));
    if (const Ref<Animator> content = panel->PanelAnimator(); content && !state.empty())
        content->Play(state);
    panel->Start();
}

// Needs an active panel. Its OnFinish runs while the root is still on.
void PylexScreenPanelManager::FinishActivePanel(bool switchRootOff) {
    _activePanel->Finish();
    if (switchRootOff && _activePanel->RootObject())
        _activePanel->RootObject()->SetActive(false);
    _activePanel.reset();
}

void PylexScreenPanelManager::Update(float dt) {
    std::optional<std::string> fromId;
    bool startRequested = false;
    switch (_state) {
    case State::Exiting:
        if (IsStateNotPlayingOrPlayingAtEnd() && _activePanel && _activePanel->Finishing() &&
            _activePanel->ReadyToFinish()) {
            // Copied now because FinishActivePanel drops the panel, and StartPanel needs the id to
            // choose a transition override.
            fromId = _activePanel->Id();
            // A root that the next panel also uses stays on, so the view does not blink off
            // between the two.
            const bool switchRootOff =
                !_requestedPanel || _requestedPanel->RootObject().Get() != _activePanel->RootObject().Get();
            FinishActivePanel(switchRootOff);
            _state = State::Idle;
            startRequested = true;
        }
        break;
    case State::Entering:
        if (IsStateNotPlayingOrPlayingAtEnd())
            _state = State::Idle;
        break;
    case State::Idle:
        startRequested = true;
        break;
    }
    if (startRequested && _requestedPanel) {
        // Emptying the slot keeps the next idle Update from starting the same panel again.
        const auto panel = std::exchange(_requestedPanel, nullptr);
        StartPanel(panel, fromId);
        _state = IsStateNotPlayingOrPlayingAtEnd() ? State::Idle : State::Entering;
    }
    // A panel started just above gets its first Update here, with the same dt.
    if (_activePanel)
        _activePanel->Update(dt);
}

} // namespace Pylex
