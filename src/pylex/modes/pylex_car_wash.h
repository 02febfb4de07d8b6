/*
 * Splits a garage hub mode into authored data and running state. PylexCarWashBehaviour takes its
 * fields in through Bind and hands them out through const accessors, while PylexCarWash keeps what
 * changes from frame to frame: a record for each arm, the foam patches, the sparkle and the voice
 * timers. The hub drives the controller through the protected On... hooks, from OnInit to
 * OnDeInit. UpdateFoamLevels takes the position and engaged flag of both arms as plain values, so
 * the arm records have to be up to date before the foam is worked out from them.
 */
#pragma once

#include "pylex/audio/pylex_audio_blend.h"
#include "pylex/audio/pylex_vo_manager.h"
#include "pylex/garage/pylex_robot_arm.h"
#include "pylex/modes/pylex_garage_hub.h"

namespace Engine {
// Forward declarations are enough because this header names these types just as Ref arguments and,
// for Mesh, as a const reference. Code that calls their members needs the full headers.
class ParticleBatch;
class ParticleSystem;
class Mesh;
} // namespace Engine

namespace Pylex {

/// The car wash's editor data: the water and foam arms with their poses at near and far reach, the looks of foam by
/// level, the foam-clear burst, the sparkle, its sounds and voice-over.
class PylexCarWashBehaviour : public PylexGarageHubBehaviour {
public:
    // One pose of an arm: three joint angles together with the reach they produce. The angles and
    // the length belong together, so changing a joint angle means measuring BaseToEndLength again.
    struct ArmLayoutData {
        void Bind(Fields& fields);

        /// Degrees about x of "ExtendRotation1" to "ExtendRotation3".
        float Rotation1 = 0;
        float Rotation2 = 0;
        float Rotation3 = 0;
        /// Across the ground from the turning joint to the nozzle.
        float BaseToEndLength = 0;
    };

    // Authored half of an arm. PylexCarWash has its own nested ArmData for the running half; the
    // two share a name but are separate types, so qualify the name wherever both are in reach.
    struct ArmData {
        void Bind(Fields& fields);

        Ref<PylexRobotArmBehaviour> RobotArmBehaviour;
        ArmLayoutData ClosestArmLayoutData;
        ArmLayoutData FurthestArmLayoutdata;
        std::shared_ptr<AudioClip> LoopingAudioClip;
        std::shared_ptr<AudioClip> StoppingAudioClip;
    };

    // One step in the look of the foam, tied to a FoamLevel. The behaviour holds a list of these,
    // so a new look is a new entry in the data and not a new field here.
    struct FoamLayerData {
        void Bind(Fields& fields);

        float FoamLevel = 0;
        std::shared_ptr<Template> ParticleTemplate;
        float EmissionRateOverTime = 0;
        float ShapeRadius = 0;
    };

    void Bind(Fields& fields) override;

    // Static, so the result can depend on the three arguments but on no behaviour instance. Both
    // authored poses come in by const reference and a new layout goes out by value, which leaves
    // the editor data as it was bound.
    static ArmLayoutData CalculateArmEntendData(float desiredLength, const ArmLayoutData& closest,
                                                const ArmLayoutData& furthest);

    // This accessor and those below return references into the behaviour, so a caller must not
    // keep one beyond the behaviour's lifetime. Copying a returned shared_ptr, on the other hand,
    // keeps its asset alive.
    const std::vector<ArmData>& ArmDataList() const { return _armDataList; }
    const std::vector<FoamLayerData>& FoamLayerDataList() const { return _foamLayerDataList; }
    const std::shared_ptr<Template>& FoamClearTemplate() const { return _foamClearTemplate; }
    const std::shared_ptr<Template>& SparkleTemplate() const { return _sparkleTemplate; }
    const Ref<SceneObject>& FoamDropObject() const { return _foamDropObject; }
    const std::shared_ptr<AudioMixer>& AudioMixer() const { return _audioMixer; }
    const std::string& AudioMixerGroup() const { return _audioMixerGroup; }
    const std::shared_ptr<AudioClip>& BubblesLoopAudioClip() const { return _bubblesLoopAudioClip; }
    const std::shared_ptr<AudioClip>& BubblesStoppingAudioClip() const { return _bubblesStoppingAudioClip; }
    const PylexVOIdList& RinseVOIdList() const { return _rinseVOIdList; }
    const PylexVOIdList& FoamVOIdList() const { return _foamVOIdList; }
    const PylexVOIdList& CleaningVOIdList() const { return _cleaningVOIdList; }
    const PylexVOIdList& EnterModeVOIdList() const { return _enterModeVOIdList; }
    const PylexVOIdList& ExitModeVOIdList() const { return _exitModeVOIdList; }
    const PylexVOIdList& PromptPlayVOIdList() const { return _promptPlayVOIdList; }
    const PylexVOIdList& IdleVOIdList() const { return _idleVOIdList; }

private:
    std::vector<ArmData> _armDataList;
    std::vector<FoamLayerData> _foamLayerDataList;
    std::shared_ptr<Template> _foamClearTemplate;
    std::shared_ptr<Template> _sparkleTemplate;
    Ref<SceneObject> _foamDropObject;
    // Spelled with Engine:: because the accessor AudioMixer() hides the type of the same name
    // inside this class; the bare name would find the function here.
    std::shared_ptr<Engine::AudioMixer> _audioMixer;
    std::string _audioMixerGroup;
    std::shared_ptr<AudioClip> _bubblesLoopAudioClip;
    std::shared_ptr<AudioClip> _bubblesStoppingAudioClip;
    PylexVOIdList _rinseVOIdList;
    PylexVOIdList _foamVOIdList;
    PylexVOIdList _cleaningVOIdList;
    PylexVOIdList _enterModeVOIdList;
    PylexVOIdList _exitModeVOIdList;
    PylexVOIdList _promptPlayVOIdList;
    PylexVOIdList _idleVOIdList;
};

/// The car wash: the water arm (left input) rinses and the foam arm (right input) lays foam, each sweeping along the
/// car while its input is held and gliding home 2 s after release. Foam grows where the foam jet hits, fades by itself
/// and is blown away where the water hits; a car that was foamed and is clean again sparkles.
class PylexCarWash : public PylexGarageHub {
public:
    // The three layer indices below run from 0 to 2 and must stay under this count. A fourth layer
    // needs both a new index and a higher count.
    static constexpr int AnimatorLayerCount = 3;
    // These names, and the state and parameter names below, have to match the arm's assets letter
    // for letter. A renamed joint or state is not caught by the compiler.
    static constexpr std::string_view ArmBaseJointId = "RotateArm";
    static constexpr std::string_view ArmExtendJointFirstId = "ExtendRotation1";
    static constexpr std::string_view ArmExtendJointSecondId = "ExtendRotation2";
    static constexpr std::string_view ArmExtendJointThirdId = "ExtendRotation3";
    static constexpr int ArmAnimationLayerIndex = 0;
    static constexpr std::string_view ArmIdleAnimationStateName = "Idle";
    static constexpr std::string_view ArmEntryAnimationStateName = "Entry";
    static constexpr std::string_view ArmExitAnimationStateName = "Exit";
    static constexpr int WaterSprayAnimationLayerIndex = 1;
    static constexpr std::string_view WaterSprayLoop1AnimationStateName = "SprayLoop01";
    static constexpr std::string_view WaterSprayLoop2AnimationStateName = "SprayLoop02";
    static constexpr std::string_view WaterSprayLoop3AnimationStateName = "SprayLoop03";
    static constexpr std::string_view WaterSprayLoop4AnimationStateName = "SprayLoop04";
    static constexpr std::string_view WaterSprayIdleAnimationStateName = "SprayIdle";
    static constexpr std::string_view WaterSprayExitAnimationParameterName = "ExitRoute";
    static constexpr int WaterTapAnimationLayerIndex = 2;
    static constexpr std::string_view WaterTapOnAnimationStateName = "SprayTapOn";
    static constexpr std::string_view WaterTapOffAnimationStateName = "SprayTapOff";
    static constexpr std::string_view WaterTapIdleAnimationStateName = "SprayTapIdle";
    static constexpr std::string_view WaterTapExitAnimationParameterName = "ExitWaterSpray";
    static constexpr int ArmCount = 2;
    static constexpr float ContractCarBoundingBoxLength = 0.5f;
    static constexpr float ContractCarBoundingBoxHeight = 0.25f;
    // Static inline lets a non-constexpr object be defined inside the class, with one instance
    // shared by the source files that include this header.
    static inline const Vec2 FoamMinSpacing{0.2f, 0.2f};
    static constexpr float FoamGrowthSpeed = 5.0f;
    // One fiftieth of FoamGrowthSpeed: as rates over the same time, fading takes 0.1 where growth
    // adds 5. Raising this toward the growth speed would leave foam struggling to build up under
    // its own jet.
    static constexpr float FoamDecaySpeed = 0.1f;
    static constexpr float FoamOffsetZ = 0.1f;
    static constexpr float SparkleTime = 2.0f;
    // Has to stay below SparkleTime. With 2 s in total and 0.5 s held back, emission has 1.5 s,
    // and the particles already out get the rest to die away.
    static constexpr float SparkleStopEmittingBeforeEndTime = 0.5f;
    static constexpr float SparkleDelayTime = 2.2f;
    static constexpr float TryPlayCleaningVOAfterSecondsMin = 10.0f;
    static constexpr float TryPlayCleaningVOAfterSecondsMax = 30.0f;
    static constexpr int TryPlayArmVOAfterSecondsMin = 5;
    static constexpr int TryPlayArmVOAfterSecondsMax = 10;
    static constexpr float PlayVOPromptAfterSeconds = 7.0f;
    // lowest() is the most negative finite float, about -3.4e38, whereas min() would be a tiny
    // positive number. Adding a frame time to it changes nothing, because neighbouring floats at
    // that size are about 2e31 apart, so a timer set to this value cannot count up to a threshold.
    static constexpr float NeverPlayVOPromptAfterSeconds = std::numeric_limits<float>::lowest();
    static constexpr float PlayVOIdleAfterSeconds = 60.0f;
    static constexpr float GunRadius = 0.1f;
    static constexpr float SweepSpeed = 0.7f;
    // The four turn values mirror each other about 0.5: 0.95 with 0.05, and 0.7 with 0.3. Change
    // them in pairs to keep both ends of the sweep alike, and keep the second pair inside the
    // first.
    static constexpr float TurnHigh = 0.95f;
    static constexpr float TurnLow = 0.05f;
    static constexpr float TurnBackAbove = 0.7f;
    static constexpr float TurnBackBelow = 0.3f;
    static constexpr float PositionGain = 15;
    // Above SweepSpeed, which leaves 0.3 of headroom for an arm to catch up with a target moving
    // at 0.7. At or below 0.7 an arm that lags could not close the gap.
    static constexpr float SweepSpeedLimit = 1;
    static constexpr float HomeSpeedLimit = 5;
    // Shared by both speed limits. From rest, a gain of 10 per second reaches the sweep limit of 1
    // in 0.1 s and the home limit of 5 in 0.5 s.
    static constexpr float AccelerationLimit = 10;
    static constexpr float ReturnHomeAfter = 2.0f;
    static constexpr float CrossFadeSeconds = 0.3f;
    static constexpr float FoamClearShownFor = 0.5f;
    static constexpr float BubbleSoundThreshold = 0.1f;

    // Running state of one arm. The defaults describe an arm that has not entered yet: not
    // engaged, at rest at position 0 and heading in the positive direction.
    struct ArmData {
        NESTED_NAMED_ENUM(StateType, WaitingToEnter, Entering, Idle, Exiting);

        StateType State = StateType::WaitingToEnter;
        std::shared_ptr<PylexRobotArmController> RobotArmController;
        float TargetLeftCarBaseRotationY = 0;
        float TargetRightCarBaseRotationY = 0;
        float TargetLeftCarDistance = 0;
        float TargetRightCarDistance = 0;
        bool Engaged = false;
        float Input = 0;
        float NoInputTimer = 0;
        float Velocity = 0;
        float Position = 0;
        // Kept apart from Position so that the goal can jump while the arm itself moves under the
        // speed and acceleration limits. Setting Position directly would skip that smoothing.
        float Target = 0;
        int Direction = 1;
        int EngagedCount = 0;
        int TryPlayVONextEngagedCount = 0;
        // Borrowed, not owned, and null until set. The car wash holds its voice lists in
        // unique_ptr members, so this pointer must not be used once those are released.
        PylexVOList* VOList = nullptr;
        std::shared_ptr<PylexAudioBlend> AudioBlender;
        std::shared_ptr<AudioClip> LoopingAudioClip;
        std::shared_ptr<AudioClip> StoppingAudioClip;
    };

    // One patch of foam. Location places it and Level says how much foam it has, while the
    // washing-away flag and timer are held separately, so the clearing effect can have a duration
    // of its own.
    struct FoamAreaData {
        std::vector<Ref<ParticleSystem>> ParticleSystemList;
        float Level = 0;
        Vec3 Location{0};
        bool WashingAway = false;
        float WashingAwayTimer = 0;
        Ref<SceneObject> FoamClearObject;
    };

    struct FoamData {
        std::vector<FoamAreaData> FoamAreaDataList;
    };

    // Starts disabled with zeroed values, so an entry has no influence until it is filled in and
    // enabled.
    struct FoamParticleData {
        bool Enabled = false;
        float ShapeRadius = 0;
        float ForceMultipierMinY = 0;
        float ForceMultipierMaxY = 0;
    };

    bool IsReadyToStartExitingHub() const override;

    void SetCarInstanceObject(Ref<SceneObject> car);
    bool IsFoamActive() const;

    const std::vector<ArmData>& Arms() const { return _armDataList; }
    const FoamData& Foam() const { return _foamData; }
    bool SparklePlaying() const { return _sparklePlaying; }
    bool RequiresSparkleOnClean() const { return _requiresSparkleOnClean; }
    Vec3 WorldCarBoundsMin() const { return _worldCarBoundsMin; }
    Vec3 WorldCarBoundsMax() const { return _worldCarBoundsMax; }
    const PylexAudioBlend& BubbleAudioBlend() const { return _bubbleAudioBlend; }
    // Call this just while the prompt list exists: the unique_ptr is dereferenced without a test,
    // unlike the accessors that return members held by value.
    const PylexVOList& PromptPlayVOList() const { return *_promptPlayVOList; }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnUpdate(float dt) override;
    void OnReset() override;
    void OnStartEnteringHub() override;
    void OnFinishedEnteringHub() override;
    void OnPrepareToExitHub() override;
    void OnStartExitingHub() override;

private:
    void ShowOnGarageLayer(SceneObject& effect) const;
    void ResetFoam();
    void SetupFoam(Vec2 planeMin, Vec2 planeMax, float depth, Vec2 spacing);
    void SetCarBounds(const SceneObject& car, const Mesh& mesh);
    void UpdateFoamLevels(float dt, float foamPosition, bool foamEngaged, float waterPosition, bool waterEngaged);
    // Takes the point as a single x value and the arm as a single position, so the jet is judged
    // along the sweep alone and height plays no part.
    float ArmGunIntensity(float armPosition, float radius, bool engaged, float pointX) const;
    void UpdateSparkle(float dt);
    void StopSparkles();
    // Changes the record in place through the reference. The record must be an element of
    // _armDataList that stays put for the call, so the list must not grow or shrink meanwhile.
    void UpdateArm(int index, ArmData& arm, bool input, float dt);
    void PlayRobotArmEnterAnimation();
    void PlayRobotArmExitAnimation();
    void PlayIfQuiet(PylexVOList& list);

    Ref<PylexCarWashBehaviour> _carWashBehaviour;
    // Seven owned lists, matching the seven id lists of the behaviour. A new kind of line needs an
    // id list there, its Bind entry and a list here.
    std::unique_ptr<PylexVOList> _rinseWheelVOList;
    std::unique_ptr<PylexVOList> _foamWheelVOList;
    std::unique_ptr<PylexVOList> _cleaningWheelVOList;
    std::unique_ptr<PylexVOList> _enterModeVOList;
    std::unique_ptr<PylexVOList> _exitModeVOList;
    std::unique_ptr<PylexVOList> _promptPlayVOList;
    std::unique_ptr<PylexVOList> _idleVOList;
    Vec3 _worldCarBoundsMin{0};
    Vec3 _worldCarBoundsMax{0};
    Vec3 _targetLeftCar{0};
    Vec3 _targetRightCar{0};
    Vec3 _dTargetLeftRightCar{0};
    // A flag of its own because zeroed bounds are also a legal box, so the vectors alone cannot
    // tell whether a car has been measured.
    bool _worldCarBoundsSet = false;
    std::vector<ArmData> _armDataList;
    FoamData _foamData;
    Ref<SceneObject> _carInstanceObject;
    Ref<SceneObject> _foamParticlesRootObject;
    /// Draws all the foam at once: a patch's own mesh would cost an upload and a draw of its own each frame.
    Ref<ParticleBatch> _foamBatch;
    Ref<ParticleSystem> _sparkleParticleSystem;
    Ref<SceneObject> _sparkleObject;
    bool _sparklePlaying = false;
    float _sparkleTimer = 0;
    float _sparkleDelayTimer = 0;
    // Remembers that the car has been foamed. Without it, a car that was clean from the start
    // would look the same as one just washed.
    bool _requiresSparkleOnClean = false;
    float _tryPlayCleaningVOTimer = 0;
    float _tryPlayCleaningVOAfterSeconds = 0;
    float _voPromptTimer = 0;
    float _voIdleTimer = 0;
    // A member and not a local, so its storage can carry over from one use to the next. Its
    // contents are scratch and should be rebuilt before they are read.
    std::vector<FoamParticleData> _reusabledFoamDataList;
    PylexAudioBlend _bubbleAudioBlend;
    /// The bubbling's stop plays once each time the foam runs low, not again each time it ends.
    bool _bubblesStoppingPlayed = false;
};

} // namespace Pylex
