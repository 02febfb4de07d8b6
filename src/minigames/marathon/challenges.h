#pragma once

#include "app/core/async_request_result.h"
#include "minigames/shared/addition_text_handler.h"
#include "minigames/slingshot/trigger_reporter.h"

namespace Engine {
class PlayableDirector;
} // namespace Engine

namespace Nimbra {

class ChallengeSet;
class MarathonDebugStats;
class MarathonManager;
class PortalArcadeSlingshotGameDefinition;
class SlingshotChallengeCollectionDefinition;
class SlingshotChallengeDefinition;
class SlingshotCar;
class SlingshotScreenController;

/// Marks a box of a playspace that the boxes challenge counts.
class ChallengeBoxMarker : public Component {};

/// A hoop of a playspace, which lights up once a car has flown through it.
class ChallengeHoopsMarker : public Component {
public:
    void Bind(Fields& fields) override;
    void PlayCompletion() const;
    /// Lit again for the next run of its challenge.
    void ResetCompletion() const;

private:
    /// Playing it moves its own bookkeeping on.
    mutable AdditionTextHandler::AnimatorHandler _completionAnimator;
    /// Shown from the pass until the challenge starts again.
    Ref<SceneObject> _lit;
    /// Restarted at the pass.
    Ref<SceneObject> _flash;
    std::string _passAudioEvent = "event:/Slingshot/BasketBall/Score_Standard";
};

/// One task of a marathon playspace; the set is done when all of its tasks are.
class Challenge : public Component {
public:
    /// Objects that a challenge copies into its playspace while it runs.
    struct ChallengeObjects {
        struct PrefabToClone {
            void Bind(Fields& fields);
            bool Valid() const { return _prefab && _root; }
            std::shared_ptr<Template> _prefab;
            Ref<SceneObject> _root;
        };
        void Bind(Fields& fields);
        void Init();
        void Cleanup();

        Ref<SceneObject> _root;
        std::vector<PrefabToClone> _prefabs;
        std::vector<Ref<SceneObject>> _clonedObjects;
    };

    void Bind(Fields& fields) override;

    virtual void Deactivate();
    virtual void Init(const SlingshotChallengeDefinition& definition);
    virtual void StartChallenge() { _progress.clear(); }
    virtual void StopChallenge() { _progress.clear(); }
    virtual void Cleanup();
    std::string GetTitle() const;
    virtual std::string GetDebugTitle() const { return {}; }
    virtual std::string GetChallengeTitle() const { return {}; }

    void Completed(SlingshotCar* car);
    bool HasCompleted() const { return _completed; }
    bool IsCelebrationPlaying() const;
    const std::string& GetProgress() const { return _progress; }
    void SetProgress(std::string progress) { _progress = std::move(progress); }
    void SetProgressOutOf(int value, int outOf) { _progress = fmt::format("{}/{}", value, outOf); }
    int Score() const { return _score; }
    Ref<ChallengeSet> Parent() const { return _challengeSet; }
    void SetParent(Ref<ChallengeSet> set) { _challengeSet = std::move(set); }
    MarathonManager* Game() const;

    /// Told of each box or hoop hit, up to the number required.
    std::function<void(SceneObject&)> _reportObjectHit;

protected:
    /// The localised title of the game's key for this kind.
    std::string TitleOf(std::string_view kind) const;
    /// Where the challenge's things are: its root and the copies, or its own object without a root.
    std::vector<Ref<SceneObject>> ObjectsOfChallenge() const;

private:
    int _score = 0;
    ChallengeObjects _challengeObjects;
    Ref<PlayableDirector> celebrationTimeline;
    bool _completed = false;
    std::string _progress;
    Ref<ChallengeSet> _challengeSet;
};

class ChallengeBoxes : public Challenge {
public:
    void Bind(Fields& fields) override;
    void Init(const SlingshotChallengeDefinition& definition) override;
    void StartChallenge() override;
    void StopChallenge() override;
    void OnUpdate() override;
    std::string GetDebugTitle() const override { return "Boxes"; }
    std::string GetChallengeTitle() const override;

private:
    struct BoxTarget {
        Ref<SceneObject> _target;
        Vec3 _originalPosition{0};
        Ref<Rigidbody> _rigidbody;
    };
    void ResetObjective();
    void ReportHit(SceneObject& box);

    int _boxesRequired = 5;
    float _targetDistanceThreshold = 1.4142135f;
    std::vector<BoxTarget> _targets;
    std::set<const SceneObject*> _targetsHit;
    float _lowestHeightOfAllBoxes = std::numeric_limits<float>::max();
    int _reportIndex = 0;
};

class ChallengeHoops : public Challenge {
public:
    void Init(const SlingshotChallengeDefinition& definition) override;
    void StartChallenge() override;
    void Cleanup() override;
    std::string GetDebugTitle() const override { return "Hoops"; }
    std::string GetChallengeTitle() const override;

private:
    void OnHoop(TriggerReporter& hoop, Collider& other);
    void UpdateProgress();
    void Unsubscribe();

    int _hoopsRequired = 1;
    std::vector<Ref<TriggerReporter>> _hoopTriggers;
    std::vector<const TriggerReporter*> _hoopsTriggered;
    int _reportIndex = 0;
};

/// A target high up that a car must reach.
class ChallengeHighJump : public Challenge {
public:
    void Bind(Fields& fields) override;
    void Init(const SlingshotChallengeDefinition& definition) override;
    void StartChallenge() override;
    void Cleanup() override;
    std::string GetDebugTitle() const override { return "High Jump"; }
    std::string GetChallengeTitle() const override;

private:
    void OnTarget(TriggerReporter& trigger, Collider& other);

    Ref<TriggerReporter> _highJumpTrigger;
};

/// A distance, height or speed to reach, by the best of the cars launched since the set started.
class ChallengeMeasured : public Challenge {
public:
    void StartChallenge() override;
    void OnUpdate() override;

protected:
    virtual int TargetOf(const SlingshotChallengeDefinition& definition) const = 0;
    /// The value and the car that holds it.
    virtual std::pair<float, SlingshotCar*> Measure() const = 0;
    void Init(const SlingshotChallengeDefinition& definition) override;

private:
    int _target = 0;
    int _best = 0;
};

class ChallengeDistance : public ChallengeMeasured {
public:
    std::string GetDebugTitle() const override { return "Distance"; }
    std::string GetChallengeTitle() const override;

protected:
    int TargetOf(const SlingshotChallengeDefinition& definition) const override;
    std::pair<float, SlingshotCar*> Measure() const override;
};

class ChallengeHeight : public ChallengeMeasured {
public:
    std::string GetDebugTitle() const override { return "Height"; }
    std::string GetChallengeTitle() const override;

protected:
    int TargetOf(const SlingshotChallengeDefinition& definition) const override;
    std::pair<float, SlingshotCar*> Measure() const override;
};

class ChallengeSpeed : public ChallengeMeasured {
public:
    std::string GetDebugTitle() const override { return "Speed"; }
    std::string GetChallengeTitle() const override;

protected:
    int TargetOf(const SlingshotChallengeDefinition& definition) const override;
    std::pair<float, SlingshotCar*> Measure() const override;
};

/// The root of a marathon playspace: the challenges below it, cleared together.
class ChallengeSet : public Component {
public:
    void OnAwake() override;

    Routine Init(std::shared_ptr<const SlingshotChallengeDefinition> definition, MarathonManager* manager,
                 Ref<SlingshotScreenController> screen);
    void StartChallenge();
    void StopChallenge();
    void Cleanup();
    void Deactivate();
    void DebugCompleteAll();
    int ChallengeCount() const { return static_cast<int>(_challenges.size()); }
    bool HasCompleted() const;
    bool IsCelebrationPlaying() const;
    void ChallengeCompleted(SlingshotCar* car);
    void UpdateUI(SlingshotScreenController& screen) const;
    void UpdateDebugStats(MarathonDebugStats& debugStats) const;
    const std::vector<Ref<Challenge>>& Challenges() const { return _challenges; }
    int Score() const { return _score; }
    const std::string& Name() const { return _name; }
    MarathonManager* Manager() const { return _manager; }

private:
    /// Adds the kind when it is required and missing; drops it when it is there and not required, returning it.
    template <class Kind>
    Ref<Challenge> SetupComponent(bool required);
    void Gather();

    int _score = 0;
    std::vector<Ref<Challenge>> _challenges;
    bool _initialised = false;
    bool _started = false;
    std::string _name;
    MarathonManager* _manager = nullptr;
    Lifetime _managerLifetime;
};

/// Loads, starts and sequences the marathon's playspaces.
class ChallengesManager {
public:
    void Init(Ref<SceneObject> parent, std::shared_ptr<const SlingshotChallengeCollectionDefinition> collection,
              MarathonManager* manager, Ref<SlingshotScreenController> screen);
    int Count() const;
    int FirstChallengeIndex() const;
    int NextIndex() const;
    Routine StartChallenge(int index, AsyncResult result);
    void StopChallenge();
    void Reset();
    Routine WaitForChallengeCelebration() const;
    void Update() const;
    void UpdateDebugStats(MarathonDebugStats& debugStats) const;
    bool IsChallengeActive() const { return _challengeSet != nullptr; }
    bool HasChallengeCompleted() const { return _challengeSet && _challengeSet->HasCompleted(); }
    int GetScore() const { return _challengeSet ? _challengeSet->Score() : 0; }
    bool UserQuit() const;
    Ref<ChallengeSet> Set() const { return _challengeSet; }
    void SetScreen(Ref<SlingshotScreenController> screen) { _screenController = std::move(screen); }

    int Index = -1;

private:
    Ref<SceneObject> _parentObject;
    Ref<ChallengeSet> _challengeSet;
    std::shared_ptr<const SlingshotChallengeCollectionDefinition> _collection;
    MarathonManager* _marathonManager = nullptr;
    Ref<SlingshotScreenController> _screenController;
};

} // namespace Nimbra

namespace Nimbra {

/// One task of the slingshot playground, which announces when it is done.
class BaseSlingshotObjective : public Component {
public:
    void Bind(Fields& fields) override;
    virtual void InitObjective() = 0;
    virtual void StartObjective() = 0;
    virtual void StopObjective() = 0;
    /// A short text of what to do, for the playground's screen.
    virtual std::string Describe() const = 0;
    Ref<PlayableDirector> CelebrationTimeline() const { return celebrationTimeline; }

    Event<> OnObjectiveComplete;

private:
    Ref<PlayableDirector> celebrationTimeline;
};

/// Knock over more of the targets than a number: the targets are the container's direct children.
class BoxKnockDownObjective : public BaseSlingshotObjective {
public:
    void Bind(Fields& fields) override;
    void InitObjective() override;
    void StartObjective() override;
    void StopObjective() override;
    void OnUpdate() override;
    std::string Describe() const override;
    void ResetObjective();
    int TargetsHit() const { return static_cast<int>(_targetsHit.size()); }
    /// More than the number before reset.
    int TargetsNeeded() const { return _targetsHitBeforeReset + 1; }
    void SetTargetsContainer(Ref<SceneObject> container) { _targetsContainer = std::move(container); }

private:
    Ref<SceneObject> _targetsContainer;
    int _targetsHitBeforeReset = 5;
    float _targetDistanceThreshold = 1.4142135f;
    std::set<int> _targetsHit;
    std::vector<Vec3> _originalTargetPositions;
    std::vector<Ref<SceneObject>> _targets;
    float _lowestHeightOfAllBoxes = std::numeric_limits<float>::max();
};

/// Reach any of some trigger areas: a hoop to fly through or a target to jump to.
class HitTriggerAreaObjective : public BaseSlingshotObjective {
public:
    NESTED_NAMED_ENUM(HitTriggerAreaObjectiveKind, Hoop, HighJump);

    void Bind(Fields& fields) override;
    void InitObjective() override {}
    void StartObjective() override;
    void StopObjective() override;
    std::string Describe() const override;
    HitTriggerAreaObjectiveKind HitTriggerAreaObjectiveType() const { return _hitTriggerAreaObjectiveType; }

private:
    void TriggerAreaEntered(TriggerReporter& reporter, Collider& other);

    Ref<SceneObject> _triggerObjectRoot;
    std::vector<Ref<TriggerReporter>> _triggerAreas;
    HitTriggerAreaObjectiveKind _hitTriggerAreaObjectiveType = HitTriggerAreaObjectiveKind::Hoop;
};

} // namespace Nimbra
