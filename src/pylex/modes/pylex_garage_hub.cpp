/*
 * Runs the life cycle of a garage hub, plays the timelines that lead from one hub to another, and
 * supplies the intro hub. A hub's public methods wrap its virtual hooks with the shared work: the
 * active flag, the ambient animations and the telemetry. A visit goes through StartEnteringHub,
 * FinishedEnteringHub, PrepareToExitHub, StartExitingHub and FinishedExitingHub.
 * PylexGarageHubAnimations does not call the hubs itself; it builds queue steps from the editor
 * data and reports each hub's entry and exit through the callbacks given to Init.
 */
#include "pylex/modes/pylex_garage_hub.h"

#include "engine/animation/timeline.h"
#include "engine/core/random.h"
#include "pylex/analytics/pylex_analytics_manager.h"
#include "pylex/audio/pylex_vo_manager.h"
#include "pylex/garage/pylex_ambient_animations.h"
#include "pylex/modes/pylex_garage_game_mode_behaviour.h"
#include "pylex/ui/pylex_timeline_utils.h"

namespace Pylex {

REGISTER_COMPONENT(PylexGarageHubBehaviour);
REGISTER_COMPONENT(PylexIntroHubBehaviour);

void PylexGarageHubBehaviour::Bind(Fields& fields) {
    fields.Optional("_ambientAnimLauncherList", _ambientAnimLauncherList);
    fields.Optional("_attractAnimationDataList", _attractAnimationDataList);
}

// The services come in as plain pointers that the hub does not own, so they must outlive its use
// of them. A null behaviour is accepted and leaves the attract lists empty.
void PylexGarageHub::Init(std::string name, Ref<PylexGarageHubBehaviour> behaviour, PylexCarRecords* carRecords,
                          PylexCarLoader* carLoader, PylexSaveGame* saveGame, PylexVOManager* voManager,
                          PylexTelemetryTracker* telemetryTracker, Ref<DynamicAssetManager> dynamicAssetManager,
                          int renderLayer) {
    _name = std::move(name);
    _behaviour = behaviour;
    _carRecords = carRecords;
    _carLoader = carLoader;
    _saveGame = saveGame;
    _voManager = voManager;
    _telemetryTracker = telemetryTracker;
    _dynamicAssetManager = dynamicAssetManager;
    _renderLayer = renderLayer;
    _attractPlayerableDirectorDataList.clear();
    _attractFocusList.clear();
    if (_behaviour) {
        // The two lists run in parallel: the focus code at an index belongs to the timeline at the
        // same index. Both are cleared above, so a second Init does not add the entries twice.
        for (const auto& attract : _behaviour->AttractAnimationDataList()) {
            _attractPlayerableDirectorDataList.push_back(attract.PlayerableDirectorData);
            _attractFocusList.push_back(attract.Focus);
        }
    }
    SetAllowAmbientAnimations(false);
    _active = false;
    _inited = true;
    // Comes last, so the hook finds every service, the attract lists and the inited flag already
    // set.
    OnInit();
}

void PylexGarageHub::DeInit() {
    // The hook runs first, while the behaviour and the services can still be reached.
    OnDeInit();
    _inited = _active = false;
    _name.clear();
    _behaviour = {};
    _carRecords = nullptr;
    _carLoader = nullptr;
    _voManager = nullptr;
    _renderLayer = 0;
    _attractPlayerableDirectorDataList.clear();
    _attractFocusList.clear();
}

void PylexGarageHub::Update(float dt) {
    if (_inited)
        OnUpdate(dt);
}

void PylexGarageHub::Reset() {
    OnReset();
    SetAllowAmbientAnimations(false);
    _active = false;
}

// Resets before it starts, so a visit begins from a clean state even if the last one did not reach
// FinishedExitingHub. The hub counts as active before telemetry and the hook run.
void PylexGarageHub::StartEnteringHub(const std::string& reason) {
    OnReset();
    SetAllowAmbientAnimations(false);
    _active = true;
    if (_telemetryTracker) {
        _telemetryTracker->StartGame(_name, reason);
        _telemetryTracker->StartGameRound();
    }
    OnStartEnteringHub();
}

// Ambient animations are held back until now, so they do not launch during the entry timeline.
void PylexGarageHub::FinishedEnteringHub() {
    OnFinishedEnteringHub();
    SetAllowAmbientAnimations(true);
}

void PylexGarageHub::PrepareToExitHub() {
    // Active() still returns true inside this hook; the flag drops just after it.
    OnPrepareToExitHub();
    SetAllowAmbientAnimations(false);
    _active = false;
}

void PylexGarageHub::StartExitingHub() {
    OnStartExitingHub();
    if (_telemetryTracker) {
        // The round closes before the game that contains it, the reverse of the order in
        // StartEnteringHub.
        _telemetryTracker->EndGameRound();
        _telemetryTracker->EndGame();
    }
}

void PylexGarageHub::FinishedExitingHub() {
    // Runs before OnReset, so the hook can still read what the visit left behind.
    OnFinishedExitingHub();
    OnReset();
    SetAllowAmbientAnimations(false);
    _active = false;
}

// Both ends are included: RandomRange(1, 3) passes 1 and 4, treating the engine's upper bound as
// exclusive. Keep max below the largest int, or max + 1 overflows.
int PylexGarageHub::RandomRange(int min, int max) {
    return Engine::Random::Range(min, max + 1);
}

float PylexGarageHub::RandomRange(float min, float max) {
    return Engine::Random::Range(min, max);
}

void PylexGarageHub::SetAllowAmbientAnimations(bool allow) {
    if (!_behaviour)
        return;
    for (const Ref<AnimLauncher>& launcher : _behaviour->AmbientAnimLauncherList()) {
        if (!launcher)
            continue;
        // The timer is set to zero whether launching is being allowed or stopped, so no old
        // countdown carries over.
        launcher->SetNextAnimationTimer(0);
        launcher->SetAllowLaunchAnims(allow);
    }
}

void PylexGarageHubAnimations::Init(Ref<PylexGarageGameModeBehaviour> behaviour, std::function<void()> aboutToStart,
                                    HubNotice afterStartHubAnimation, HubNotice afterReachedEndHubAnimation) {
    _behaviour = behaviour;
    _onAnimationsAboutToStart = std::move(aboutToStart);
    _onAfterStartHubAnimation = std::move(afterStartHubAnimation);
    _onAfterReachedEndHubAnimation = std::move(afterReachedEndHubAnimation);
    _playableDirectorQueue = std::make_unique<PylexPlayableDirectorQueue>();
    _playableDirectorQueue->Init();
    _reusableQueueData.clear();
    // Visit counts start again here and not in Reset, so each hub's first-time entry can play once
    // more after Init.
    _hubStats.clear();
    _inited = true;
}

void PylexGarageHubAnimations::DeInit() {
    _inited = false;
    _reusableQueueData.clear();
    if (_playableDirectorQueue)
        _playableDirectorQueue->DeInit();
    _behaviour = {};
    _playableDirectorQueue.reset();
    _onAnimationsAboutToStart = {};
    _onAfterStartHubAnimation = {};
    _onAfterReachedEndHubAnimation = {};
}

// Completes a transition: once the queue has stopped playing, the target becomes the source from
// which the next transition leaves.
void PylexGarageHubAnimations::Update(float) {
    if (!_inited)
        return;
    _playableDirectorQueue->Update();
    if (_transitioningToTarget && !_playableDirectorQueue->IsPlaying()) {
        _transitioningToTarget = false;
        _sourceHubName = _targetHudName;
        _sourceAnimationType = _targetAnimationType;
    }
}

// Finds or creates the hub's visit count, ignoring case. The reference is good until another hub
// is added, since growth may move the vector's elements.
PylexGarageHubAnimations::HubStats& PylexGarageHubAnimations::StatsOf(const std::string& hubName) {
    for (HubStats& stats : _hubStats) {
        if (EqualsIgnoreCase(stats.HubName, hubName))
            return stats;
    }
    return _hubStats.emplace_back(HubStats{hubName, 0});
}

int PylexGarageHubAnimations::EntryCount(std::string_view hubName) const {
    for (const HubStats& stats : _hubStats) {
        if (EqualsIgnoreCase(stats.HubName, hubName))
            return stats.EntryCount;
    }
    return 0;
}

// Queues the source hub's exit if the garage is in that hub, then the target's entry, and for Out
// the target's exit as well. Going In from hub A to hub B gives two steps: A's exit, B's entry.
// Returns false and changes nothing while the queue plays, when the target and type are those
// already reached, or when the name is unknown.
bool PylexGarageHubAnimations::TryPlayAnimation(const std::string& targetHubName, Type type) {
    PylexGarageGameModeBehaviour::HubData target;
    if (!_inited || _playableDirectorQueue->IsPlaying() ||
        (targetHubName == _sourceHubName && type == _sourceAnimationType) || !_behaviour ||
        !_behaviour->TryGetHubDataByName(targetHubName, target))
        return false;
    HubStats& stats = StatsOf(targetHubName);
    const int visits = stats.EntryCount;
    // The root is passed twice: switched on as the exit starts and off when it ends. The callback
    // is tested when it runs, so an unset notice is skipped.
    const auto exitStep = [this](const PylexGarageGameModeBehaviour::HubData& hub) {
        _reusableQueueData.emplace_back(
            hub.ExitPlayableDirector, false, hub.RootObject, hub.RootObject, nullptr, nullptr, 0, nullptr, "",
            [this](const std::string& name) {
                if (_onAfterReachedEndHubAnimation)
                    _onAfterReachedEndHubAnimation(name);
            },
            hub.Id);
    };
    _reusableQueueData.clear();
    PylexGarageGameModeBehaviour::HubData source;
    if (_sourceAnimationType == Type::In && _behaviour->TryGetHubDataByName(_sourceHubName, source))
        exitStep(source);
    // With a count of 0 the first-time timeline plays if there is one; the count then becomes 1,
    // and later visits use the normal entry.
    const Ref<PlayableDirector> entry = visits == 0 && target.FirstTimeEntryPlayableDirector
                                            ? target.FirstTimeEntryPlayableDirector
                                            : target.EntryPlayableDirector;
    _reusableQueueData.emplace_back(
        entry, false, target.RootObject, nullptr, nullptr, nullptr, 0,
        [this](const std::string& name) {
            if (_onAfterStartHubAnimation)
                _onAfterStartHubAnimation(name);
        },
        target.Id, nullptr, "");
    if (type == Type::Out)
        exitStep(target);
    if (_onAnimationsAboutToStart)
        _onAnimationsAboutToStart();
    // The queue copies the steps, so the reusable list can be emptied straight after.
    _playableDirectorQueue->Play(_reusableQueueData);
    _reusableQueueData.clear();
    _targetHudName = targetHubName;
    _targetAnimationType = type;
    _transitioningToTarget = true;
    // Looks the entry up again instead of using the earlier reference, which would dangle if a
    // callback had made the vector grow.
    StatsOf(targetHubName).EntryCount = visits + 1;
    return true;
}

// Returns to the state before the first transition but keeps the visit counts, so first-time
// entries do not repeat.
void PylexGarageHubAnimations::Reset() {
    if (_playableDirectorQueue)
        _playableDirectorQueue->Stop();
    if (_behaviour) {
        // Covers every hub, not just the queued ones: an entry that has ended leaves its root
        // switched on, and the queue no longer knows of it.
        for (const auto& hub : _behaviour->HubDataList()) {
            for (const auto& director :
                 {hub.FirstTimeEntryPlayableDirector, hub.EntryPlayableDirector, hub.ExitPlayableDirector}) {
                if (director)
                    director->Stop();
            }
            if (hub.RootObject)
                hub.RootObject->SetActive(false);
        }
    }
    _transitioningToTarget = false;
    _targetAnimationType = _sourceAnimationType = Type::None;
    _targetHudName.clear();
    _sourceHubName.clear();
}

void PylexIntroHubBehaviour::Bind(Fields& fields) {
    PylexGarageHubBehaviour::Bind(fields);
    fields.Optional("_playableDirectorOnStart", _playableDirectorOnStart);
}

void PylexIntroHub::OnInit() {
    // Keeps the behaviour as its derived type in a member of this class, separate from the base's
    // private one of the same name. The methods below test it before use.
    _behaviour = Behaviour().As<PylexIntroHubBehaviour>();
}

// StartEnteringHub calls this just before OnStartEnteringHub, so the timeline is reset before it
// plays.
void PylexIntroHub::OnReset() {
    if (_behaviour && _behaviour->PlayableDirectorOnStart())
        PylexUIUtils::ResetPlayableDirector(*_behaviour->PlayableDirectorOnStart(), true);
}

void PylexIntroHub::OnStartEnteringHub() {
    if (_behaviour && _behaviour->PlayableDirectorOnStart())
        PylexUIUtils::PlayPlayableDirector(*_behaviour->PlayableDirectorOnStart(), true);
    if (VOManager() && VOManager()->inited)
        VOManager()->PlayVO("Welcome", true, true);
}

} // namespace Pylex
