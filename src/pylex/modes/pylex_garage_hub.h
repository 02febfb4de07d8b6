#pragma once

#include "pylex/modes/pylex_playable_director_queue.h"

#include <functional>
#include <memory>

namespace Nimbra {
class DynamicAssetManager;
}

namespace Pylex {

class AnimLauncher;
class PylexCarLoader;
class PylexCarRecords;
class PylexGarageGameModeBehaviour;
class PylexSaveGame;
class PylexTelemetryTracker;
class PylexVOManager;

/// The editor data that every garage hub has: its ambient animations and its attract timelines with their focus codes.
class PylexGarageHubBehaviour : public Component {
public:
    struct AttractAnimationData {
        void Bind(Fields& fields) {
            fields.Optional("Focus", Focus);
            fields.Required("PlayerableDirectorData", PlayerableDirectorData);
        }

        /// Empty, or a letter and a digit: "b1" while bay 1 is open, "c1" with a car in the middle, "e1" without.
        std::string Focus;
        PylexPlayableDirectorData PlayerableDirectorData;
    };

    void Bind(Fields& fields) override;

    const std::vector<Ref<AnimLauncher>>& AmbientAnimLauncherList() const { return _ambientAnimLauncherList; }
    const std::vector<AttractAnimationData>& AttractAnimationDataList() const { return _attractAnimationDataList; }

private:
    std::vector<Ref<AnimLauncher>> _ambientAnimLauncherList;
    std::vector<AttractAnimationData> _attractAnimationDataList;
};

/// One of the garage's four hubs: its services, attract timelines, arm inputs, and a life cycle of entering and
/// leaving with the telemetry of each visit.
class PylexGarageHub {
public:
    virtual ~PylexGarageHub() = default;

    void Init(std::string name, Ref<PylexGarageHubBehaviour> behaviour, PylexCarRecords* carRecords,
              PylexCarLoader* carLoader, PylexSaveGame* saveGame, PylexVOManager* voManager,
              PylexTelemetryTracker* telemetryTracker, Ref<DynamicAssetManager> dynamicAssetManager, int renderLayer);
    void DeInit();
    void Update(float dt);
    void Reset();
    void StartEnteringHub(const std::string& reason);
    void FinishedEnteringHub();
    void PrepareToExitHub();
    void StartExitingHub();
    void FinishedExitingHub();

    virtual bool IsReadyToStartExitingHub() const { return true; }

    const std::string& Name() const { return _name; }
    const Ref<PylexGarageHubBehaviour>& Behaviour() const { return _behaviour; }
    PylexCarRecords* CarRecords() const { return _carRecords; }
    PylexCarLoader* CarLoader() const { return _carLoader; }
    PylexSaveGame* SaveGame() const { return _saveGame; }
    PylexVOManager* VOManager() const { return _voManager; }
    const Ref<DynamicAssetManager>& GetDynamicAssetManager() const { return _dynamicAssetManager; }
    const std::vector<PylexPlayableDirectorData>& AttractPlayerableDirectorDataList() const {
        return _attractPlayerableDirectorDataList;
    }
    const std::vector<std::string>& AttractFocusList() const { return _attractFocusList; }
    int RenderLayer() const { return _renderLayer; }
    bool Active() const { return _active; }
    bool Inited() const { return _inited; }
    bool LeftArmEngaged() const { return _leftArmEngaged; }
    void SetLeftArmEngaged(bool engaged) { _leftArmEngaged = engaged; }
    bool RightArmEngaged() const { return _rightArmEngaged; }
    void SetRightArmEngaged(bool engaged) { _rightArmEngaged = engaged; }
    bool HasFocus() const { return _hasFocus; }
    void SetHasFocus(bool hasFocus) { _hasFocus = hasFocus; }

protected:
    virtual void OnInit() {}
    virtual void OnDeInit() {}
    virtual void OnUpdate(float) {}
    virtual void OnReset() {}
    virtual void OnStartEnteringHub() {}
    virtual void OnFinishedEnteringHub() {}
    virtual void OnPrepareToExitHub() {}
    virtual void OnStartExitingHub() {}
    virtual void OnFinishedExitingHub() {}

    static int RandomRange(int min, int max);
    static float RandomRange(float min, float max);

private:
    void SetAllowAmbientAnimations(bool allow);

    std::string _name;
    Ref<PylexGarageHubBehaviour> _behaviour;
    PylexCarRecords* _carRecords = nullptr;
    PylexCarLoader* _carLoader = nullptr;
    PylexSaveGame* _saveGame = nullptr;
    PylexVOManager* _voManager = nullptr;
    PylexTelemetryTracker* _telemetryTracker = nullptr;
    Ref<DynamicAssetManager> _dynamicAssetManager;
    std::vector<PylexPlayableDirectorData> _attractPlayerableDirectorDataList;
    std::vector<std::string> _attractFocusList;
    int _renderLayer = 0;
    bool _leftArmEngaged = false;
    bool _rightArmEngaged = false;
    bool _active = false;
    bool _hasFocus = false;
    bool _inited = false;
};

/// Plays the timelines that move the garage from hub to hub: the old hub's exit, then the new hub's entry, a special
/// one on its first visit since start-up.
class PylexGarageHubAnimations {
public:
    NESTED_NAMED_ENUM(Type, None, In, Out);

    struct HubStats {
        std::string HubName;
        int EntryCount = 0;
    };

    using HubNotice = std::function<void(const std::string&)>;

    void Init(Ref<PylexGarageGameModeBehaviour> behaviour, std::function<void()> aboutToStart,
              HubNotice afterStartHubAnimation, HubNotice afterReachedEndHubAnimation);
    void DeInit();
    void Update(float dt);
    bool IsPlaying() const { return _inited && _playableDirectorQueue && _playableDirectorQueue->IsPlaying(); }
    bool TryPlayAnimation(const std::string& targetHubName, Type type);
    void Reset();
    int EntryCount(std::string_view hubName) const;

private:
    HubStats& StatsOf(const std::string& hubName);

    Ref<PylexGarageGameModeBehaviour> _behaviour;
    std::unique_ptr<PylexPlayableDirectorQueue> _playableDirectorQueue;
    bool _transitioningToTarget = false;
    std::string _targetHudName;
    Type _targetAnimationType = Type::None;
    std::string _sourceHubName;
    Type _sourceAnimationType = Type::None;
    std::vector<PylexPlayableDirectorQueue::QueueData> _reusableQueueData;
    std::vector<HubStats> _hubStats;
    std::function<void()> _onAnimationsAboutToStart;
    HubNotice _onAfterStartHubAnimation;
    HubNotice _onAfterReachedEndHubAnimation;
    bool _inited = false;
};

/// The intro's editor data: the timeline that plays as the garage opens.
class PylexIntroHubBehaviour : public PylexGarageHubBehaviour {
public:
    void Bind(Fields& fields) override;
    const Ref<PlayableDirector>& PlayableDirectorOnStart() const { return _playableDirectorOnStart; }

private:
    Ref<PlayableDirector> _playableDirectorOnStart;
};

/// The garage's opening scene: a start timeline and the welcome line.
class PylexIntroHub : public PylexGarageHub {
protected:
    void OnInit() override;
    void OnReset() override;
    void OnStartEnteringHub() override;

private:
    Ref<PylexIntroHubBehaviour> _behaviour;
};

} // namespace Pylex
