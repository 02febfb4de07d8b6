/*
 * Declares the garage mode in which two robot arms swap wheels on a jacked car, split into a
 * behaviour that holds the editor's references and a mode that runs the play. Each arm has its own
 * ArmData with its state, held wheel, click timer and sounds, while the car, the counters and the
 * voice-over lists are shared by both. Control comes in through the hub overrides, and UpdateArm
 * advances a single arm from its own engaged flag. The car's wheel and the arm's wheel are
 * separate objects, which the hide, create, destroy and show helpers exchange.
 */
#pragma once

#include "pylex/audio/pylex_audio_list.h"
#include "pylex/audio/pylex_vo_manager.h"
#include "pylex/garage/pylex_robot_arm.h"
#include "pylex/modes/pylex_garage_hub.h"

namespace Pylex {

// A forward declaration is enough here because the type appears only inside a Ref; code that calls
// into the wheel controller has to include its full definition.
class PylexCarWheelsControllerBehaviour;

/// The wheel change's editor data: its two arms with their click effects and sounds, and its voice-over.
class PylexWheelChangeBehaviour : public PylexGarageHubBehaviour {
public:
    void Bind(Fields& fields) override;

    // These accessors hand out references to the members themselves, so a result is valid only
    // while the behaviour lives. Code that keeps a value for longer must take a copy.
    const Ref<PylexRobotArmBehaviour>& LeftRobotArmBehaviour() const { return _leftRobotArmBehaviour; }
    const Ref<PylexRobotArmBehaviour>& RightRobotArmBehaviour() const { return _rightRobotArmBehaviour; }
    const Ref<SceneObject>& LeftArmClickObject() const { return _leftArmClickObject; }
    const Ref<SceneObject>& RightArmClickObject() const { return _rightArmClickObject; }
    const Ref<AudioSource>& LeftArmAudioSource() const { return _leftArmAudioSource; }
    const Ref<AudioSource>& RightArmAudioSource() const { return _rightArmAudioSource; }
    const Ref<PylexAudioListBehaviour>& LeftFittingWheelAudioListBehaviour() const {
        return _leftFittingWheelAudioListBehaviour;
    }
    const Ref<PylexAudioListBehaviour>& RightFittingWheelAudioListBehaviour() const {
        return _rightFittingWheelAudioListBehaviour;
    }
    const Ref<PylexAudioListBehaviour>& LeftThrowWheelAudioListBehaviour() const {
        return _leftThrowWheelAudioListBehaviour;
    }
    const Ref<PylexAudioListBehaviour>& RightThrowWheelAudioListBehaviour() const {
        return _rightThrowWheelAudioListBehaviour;
    }
    const std::shared_ptr<AudioClip>& LeftAbortAudioClip() const { return _leftAbortAudioClip; }
    const std::shared_ptr<AudioClip>& RightAbortAudioClip() const { return _rightAbortAudioClip; }
    const std::shared_ptr<AudioClip>& LeftRetractAudioClip() const { return _leftRetractAudioClip; }
    const std::shared_ptr<AudioClip>& RightRetractAudioClip() const { return _rightRetractAudioClip; }
    const PylexVOIdList& RemovedWheelVOIdList() const { return _removedWheelVOIdList; }
    const PylexVOIdList& AttachedWheelVOIdList() const { return _attachedWheelVOIdList; }
    const PylexVOIdList& EnterModeVOIdList() const { return _enterModeVOIdList; }
    const PylexVOIdList& ExitModeVOIdList() const { return _exitModeVOIdList; }
    const PylexVOIdList& PromptPlayVOIdList() const { return _promptPlayVOIdList; }
    const PylexVOIdList& IdleVOIdList() const { return _idleVOIdList; }

private:
    Ref<PylexRobotArmBehaviour> _leftRobotArmBehaviour;
    Ref<PylexRobotArmBehaviour> _rightRobotArmBehaviour;
    Ref<SceneObject> _leftArmClickObject;
    Ref<SceneObject> _rightArmClickObject;
    Ref<AudioSource> _leftArmAudioSource;
    Ref<AudioSource> _rightArmAudioSource;
    Ref<PylexAudioListBehaviour> _leftFittingWheelAudioListBehaviour;
    Ref<PylexAudioListBehaviour> _rightFittingWheelAudioListBehaviour;
    Ref<PylexAudioListBehaviour> _leftThrowWheelAudioListBehaviour;
    Ref<PylexAudioListBehaviour> _rightThrowWheelAudioListBehaviour;
    std::shared_ptr<AudioClip> _leftAbortAudioClip;
    std::shared_ptr<AudioClip> _rightAbortAudioClip;
    std::shared_ptr<AudioClip> _leftRetractAudioClip;
    std::shared_ptr<AudioClip> _rightRetractAudioClip;
    PylexVOIdList _removedWheelVOIdList;
    PylexVOIdList _attachedWheelVOIdList;
    PylexVOIdList _enterModeVOIdList;
    PylexVOIdList _exitModeVOIdList;
    PylexVOIdList _promptPlayVOIdList;
    PylexVOIdList _idleVOIdList;
};

/// The wheel change: with the car raised on the jack, each arm pulls off its wheel while its input is held, throws it
/// away on release and picks up a new one, fits it at the next hold and retracts at the next release.
class PylexWheelChange : public PylexGarageHub {
public:
    static constexpr std::string_view WheelEnterAnimationStateName = "Wheel_Entry";
    static constexpr std::string_view WheelExitAnimationStateName = "Wheel_Exit";
    static constexpr std::string_view IdleReadyAnimationStateName = "Idle_Ready";
    static constexpr std::string_view WheelReachAnimationStateName = "Wheel_Reach";
    static constexpr std::string_view WheelRemoveAnimationStateName = "Wheel_Remove";
    static constexpr std::string_view WheelRemovedAndWaitingAnimationStateName = "Wheel_Removed_And_Waiting";
    static constexpr std::string_view WheelThrowAnimationStateName = "Wheel_Throw";
    static constexpr std::string_view WheelPickUpNewAnimationStateName = "Wheel_PickUpNew";
    // The text does not follow the constant's name here: the state is "Wheel_Idle_Ready_New",
    // without "PickUp", so look for the value and not the name when matching it to an animator.
    static constexpr std::string_view WheelIdleReadyPickUpNewAnimationStateName = "Wheel_Idle_Ready_New";
    static constexpr std::string_view WheelReplaceAnimationStateName = "Wheel_Replace";
    static constexpr std::string_view WheelIdleReplacedAnimationStateName = "Wheel_Idle_Replaced";
    static constexpr std::string_view WheelThrowNewAnimationStateName = "Wheel_Throw_New";
    static constexpr float ClickEffectDuration = 1.0f;
    static constexpr float CrossFadeSeconds = 0.5f;
    static constexpr int WheelsRemovedTargetForVOIncreaseMin = 5;
    static constexpr int WheelsRemovedTargetForVOIncreaseMax = 10;
    static constexpr int WheelsAttachedTargetForVOIncreaseMin = 5;
    static constexpr int WheelsAttachedTargetForVOIncreaseMax = 10;
    static constexpr float PlayPromptAfterSeconds = 7.0f;
    // The most negative finite float. Adding a frame's time to it rounds back to the same value,
    // so a timer that holds it cannot count up to a positive threshold such as 7 seconds.
    static constexpr float NeverPlayPromptAfterSeconds = std::numeric_limits<float>::lowest();
    static constexpr float PlayVOIdleAfterSeconds = 60.0f;
    static constexpr int FrontLeftWheelIndex = 0;
    // The two wheel indices are 0 and 2, not consecutive, so an arm's place in a list of two
    // cannot stand in for its WheelIndex.
    static constexpr int RearLeftWheelIndex = 2;
    static constexpr int ArmCount = 2;
    static constexpr int RemovableWheelCount = 2;

    // A copy of an ArmData shares its controllers and clips through shared_ptr but has its own
    // State and ClickTimer. Changing a copy therefore does not move the real arm on, which is why
    // the helpers that modify an arm take it by reference.
    struct ArmData {
        // The state belongs to the arm and not to the mode, so one arm can be throwing a wheel
        // while the other is still idle. Removing and replacing have separate states because the
        // same hold input means "pull off" the first time and "fit" the next.
        NESTED_NAMED_ENUM(StateType, WaitingToEnter, Entering, Exiting, Idle, Reaching, BlendingReachingToIdle,
                          PullingBackWithWheel, ThrowingWheel, PickUpNew, ReplaceNew, BlendingReplaceNewToPickupNew,
                          WaitingToReleaseAfterReplace, ThrowNew);

        StateType State = StateType::WaitingToEnter;
        int WheelIndex = 0;
        Ref<SceneObject> HeldWheelTransform;
        std::shared_ptr<PylexRobotArmController> RobotArmController;
        Ref<SceneObject> ClickObject;
        float ClickTimer = 0;
        Ref<PylexAudioListBehaviour> FittingWheelAudioBehaviour;
        Ref<PylexAudioListBehaviour> ThrowWheelAudioBehaviour;
        std::shared_ptr<PylexAudioVolumeController> AudioVolumeController;
        Ref<AudioSource> AudioSource;
        std::shared_ptr<AudioClip> AbortAudioClip;
        std::shared_ptr<AudioClip> RetractAudioClip;
    };

    bool IsReadyToStartExitingHub() const override;

    void SetCarInstanceObject(Ref<SceneObject> car);
    void CarInCentre(bool inCentre) { _carInCentre = inCentre; }
    void CurrentGarageCarApn(int64_t apn) { _currentGarageCarApn = apn; }
    int GetNumberOfWheelsRemoved() const;

    // This is the live list, not a snapshot. A reference to one of its elements dangles once the
    // vector is cleared or reallocated.
    const std::vector<ArmData>& Arms() const { return _armDataList; }
    int WheelsRemoved() const { return _wheelsRemoved; }
    int WheelsAttached() const { return _wheelsAttached; }
    const PylexVOList& RemovedWheelVOList() const { return _removedWheelVOList; }
    const PylexVOList& AttachedWheelVOList() const { return _attachedWheelVOList; }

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
    // Being static and given only the wheel index, this cannot reach the behaviour's references;
    // InitArm takes an existing arm and receives those as arguments.
    static ArmData PartialInitArmData(int wheelIndex);
    void InitArm(ArmData& arm, const Ref<PylexRobotArmBehaviour>& behaviour, Ref<SceneObject> clickObject,
                 Ref<AudioSource> source, Ref<PylexAudioListBehaviour> fitting, Ref<PylexAudioListBehaviour> thrown,
                 std::shared_ptr<AudioClip> abort, std::shared_ptr<AudioClip> retract);
    // The input arrives as a level for this frame, not as a press or release event, so a change of
    // input has to be recognised from the arm's State.
    void UpdateArm(ArmData& arm, bool engaged, float dt);
    /// The camber of the arm's wheel on the car on the jack; none when there is no car, or it has no such wheel.
    Ref<SceneObject> Camber(const ArmData& arm) const;
    /// The wheel model on that camber; none when the car has none there.
    Ref<SceneObject> CarWheel(const ArmData& arm) const;
    void HideCarWheelAndCreateRobotArmWheel(ArmData& arm);
    // Static, so it can deal only with the arm's own wheel; it has no access to the car. Use
    // DestroyRobotArmWheelAndShowCarWheel when the car's wheel must come back as well.
    static void DestroyRobotArmWheel(ArmData& arm);
    void DestroyRobotArmWheelAndShowCarWheel(ArmData& arm);
    // The counter and its target are passed by reference so that both can be changed, and the
    // limits and list are arguments. One method thus fits removed and attached wheels alike, each
    // with its own range of 5 to 10.
    void UpdateVOCounter(int& counter, int& target, int min, int max, PylexVOList& list);
    static void PlaySound(ArmData& arm, const Ref<PylexAudioListBehaviour>& sound);
    static void PlayAbort(ArmData& arm, const std::shared_ptr<AudioClip>& clip);
    static void ShowClick(ArmData& arm);
    void PlayRobotArmEnterAnimation();
    void PlayRobotArmExitAnimation();

    Ref<PylexWheelChangeBehaviour> _wheelChangeBehaviour;
    Ref<SceneObject> _carOnJackObject;
    /// Holds the car's wheel controller.
    Ref<PylexCarWheelsControllerBehaviour> _wheelController;
    PylexVOList _removedWheelVOList;
    PylexVOList _attachedWheelVOList;
    PylexVOList _enterModeVOList;
    PylexVOList _exitModeVOList;
    PylexVOList _promptPlayVOList;
    PylexVOList _idleVOList;
    std::vector<ArmData> _armDataList;
    bool _carInCentre = false;
    int64_t _currentGarageCarApn = 0;
    int _wheelsRemoved = 0;
    int _wheelsAttached = 0;
    // Zero lies below the range of 5 to 10, so it is not a target that the limits above could
    // give.
    int _wheelsRemovedTargetForVO = 0;
    int _wheelsAttachedTargetForVO = 0;
    float _voPromptTimer = 0;
    float _voIdleTimer = 0;
};

} // namespace Pylex
