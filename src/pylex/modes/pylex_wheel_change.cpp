/*
 * Lets two robot arms take a wheel off the car on the jack and fit one again while the player
 * keeps them engaged. Each update aims the arms, advances the voice-over timers, passes on which
 * arms are engaged, and then steps each arm's state in UpdateArm. The arm never moves the car's
 * own wheel: it carries a copy while the real one is hidden, and shows the real one again when the
 * copy has been fitted. The hub callbacks start the enter and exit animations, and the exit has to
 * wait until both arms are idle.
 */
#include "pylex/modes/pylex_wheel_change.h"

#include "engine/core/random.h"
#include "engine/sound/audio_mixer.h"
#include "pylex/garage/pylex_car_wheels_controller_behaviour.h"

namespace Pylex {

REGISTER_COMPONENT(PylexWheelChangeBehaviour);

// Only the two arms are required. Sounds and click objects are tested for null where they are
// used, so a scene may do without them.
void PylexWheelChangeBehaviour::Bind(Fields& fields) {
    PylexGarageHubBehaviour::Bind(fields);
    fields.Required("_leftRobotArmBehaviour", _leftRobotArmBehaviour);
    fields.Required("_rightRobotArmBehaviour", _rightRobotArmBehaviour);
    fields.Optional("_leftArmClickObject", _leftArmClickObject);
    fields.Optional("_rightArmClickObject", _rightArmClickObject);
    fields.Optional("_leftArmAudioSource", _leftArmAudioSource);
    fields.Optional("_rightArmAudioSource", _rightArmAudioSource);
    fields.Optional("_leftFittingWheelAudioListBehaviour", _leftFittingWheelAudioListBehaviour);
    fields.Optional("_rightFittingWheelAudioListBehaviour", _rightFittingWheelAudioListBehaviour);
    fields.Optional("_leftThrowWheelAudioListBehaviour", _leftThrowWheelAudioListBehaviour);
    fields.Optional("_rightThrowWheelAudioListBehaviour", _rightThrowWheelAudioListBehaviour);
    fields.Optional("_leftAbortAudioClip", _leftAbortAudioClip);
    fields.Optional("_rightAbortAudioClip", _rightAbortAudioClip);
    fields.Optional("_leftRetractAudioClip", _leftRetractAudioClip);
    fields.Optional("_rightRetractAudioClip", _rightRetractAudioClip);
    fields.Optional("_removedWheelVOIdList", _removedWheelVOIdList);
    fields.Optional("_attachedWheelVOIdList", _attachedWheelVOIdList);
    fields.Optional("_enterModeVOIdList", _enterModeVOIdList);
    fields.Optional("_exitModeVOIdList", _exitModeVOIdList);
    fields.Optional("_promptPlayVOIdList", _promptPlayVOIdList);
    fields.Optional("_idleVOIdList", _idleVOIdList);
}

// Creates the parts of an arm that don't depend on the scene; InitArm must follow before the arm
// is updated.
PylexWheelChange::ArmData PylexWheelChange::PartialInitArmData(int wheelIndex) {
    ArmData arm;
    arm.WheelIndex = wheelIndex;
    arm.RobotArmController = std::make_shared<PylexRobotArmController>();
    arm.AudioVolumeController = std::make_shared<PylexAudioVolumeController>();
    return arm;
}

void PylexWheelChange::InitArm(ArmData& arm, const Ref<PylexRobotArmBehaviour>& behaviour, Ref<SceneObject> clickObject,
                               Ref<AudioSource> source, Ref<PylexAudioListBehaviour> fitting,
                               Ref<PylexAudioListBehaviour> thrown, std::shared_ptr<AudioClip> abort,
                               std::shared_ptr<AudioClip> retract) {
    arm.RobotArmController->Init(behaviour, 1);
    arm.ClickObject = clickObject;
    arm.AudioVolumeController->Init(source);
    arm.FittingWheelAudioBehaviour = fitting;
    arm.ThrowWheelAudioBehaviour = thrown;
    // Both lists are set not to play as one-shots, unlike the abort and retract clips, which
    // PlayAbort starts that way.
    for (const Ref<PylexAudioListBehaviour>& list : {fitting, thrown}) {
        if (list)
            list->SetPlayOneShot(false);
    }
    arm.AudioSource = source;
    arm.AbortAudioClip = std::move(abort);
    arm.RetractAudioClip = std::move(retract);
    // Every state that UpdateArm or the enter and exit methods play, fade to or test is registered
    // here with the same 0 they pass later. A new state has to be added to this list as well.
    for (const std::string_view state :
         {WheelEnterAnimationStateName, WheelExitAnimationStateName, IdleReadyAnimationStateName,
          WheelReachAnimationStateName, WheelRemoveAnimationStateName, WheelRemovedAndWaitingAnimationStateName,
          WheelThrowAnimationStateName, WheelPickUpNewAnimationStateName, WheelIdleReadyPickUpNewAnimationStateName,
          WheelReplaceAnimationStateName, WheelIdleReplacedAnimationStateName, WheelThrowNewAnimationStateName})
        arm.RobotArmController->AnimatorController().TryRegisterAnimationState(state, 0);
}

void PylexWheelChange::OnInit() {
    _wheelChangeBehaviour = Behaviour().As<PylexWheelChangeBehaviour>();
    const PylexWheelChangeBehaviour& b = *_wheelChangeBehaviour;
    _removedWheelVOList.Init(b.RemovedWheelVOIdList().IdList, false, VOManager());
    _attachedWheelVOList.Init(b.AttachedWheelVOIdList().IdList, false, VOManager());
    _enterModeVOList.Init(b.EnterModeVOIdList().IdList, false, VOManager());
    _exitModeVOList.Init(b.ExitModeVOIdList().IdList, false, VOManager());
    _promptPlayVOList.Init(b.PromptPlayVOIdList().IdList, false, VOManager());
    _idleVOList.Init(b.IdleVOIdList().IdList, false, VOManager());
    // Both arms work on the same side of the car: the left arm on the front left wheel, the right
    // arm on the rear left one. The order matters, as OnUpdate gives the left input to entry 0 and
    // the right input to entry 1.
    _armDataList = {PartialInitArmData(FrontLeftWheelIndex), PartialInitArmData(RearLeftWheelIndex)};
    InitArm(_armDataList[0], b.LeftRobotArmBehaviour(), b.LeftArmClickObject(), b.LeftArmAudioSource(),
            b.LeftFittingWheelAudioListBehaviour(), b.LeftThrowWheelAudioListBehaviour(), b.LeftAbortAudioClip(),
            b.LeftRetractAudioClip());
    InitArm(_armDataList[1], b.RightRobotArmBehaviour(), b.RightArmClickObject(), b.RightArmAudioSource(),
            b.RightFittingWheelAudioListBehaviour(), b.RightThrowWheelAudioListBehaviour(), b.RightAbortAudioClip(),
            b.RightRetractAudioClip());
}

void PylexWheelChange::OnDeInit() {
    for (ArmData& arm : _armDataList) {
        // The copy is removed first, because detaching it from the hand still needs the controller
        // that is shut down two lines below.
        DestroyRobotArmWheel(arm);
        arm.AudioVolumeController->DeInit();
        arm.RobotArmController->DeInit();
    }
    _armDataList.clear();
    _carOnJackObject = {};
    _wheelController = {};
    for (PylexVOList* list : {&_removedWheelVOList, &_attachedWheelVOList, &_enterModeVOList, &_exitModeVOList,
                              &_promptPlayVOList, &_idleVOList})
        list->DeInit();
    _wheelChangeBehaviour = {};
}

// Setting the same car again changes nothing, so repeated calls don't keep putting the idle
// voice-over off. A null car clears the wheel controller too, which makes Camber and CarWheel
// return null and the arms see no car.
void PylexWheelChange::SetCarInstanceObject(Ref<SceneObject> car) {
    if (car == _carOnJackObject)
        return;
    _carOnJackObject = car;
    _wheelController = car ? car->GetComponentInParent<PylexCarWheelsControllerBehaviour>() : nullptr;
    _voIdleTimer = 0;
}

// Counts the arms holding a wheel at this moment, from 0 to 2, while _wheelsRemoved is the running
// total since the last reset.
int PylexWheelChange::GetNumberOfWheelsRemoved() const {
    return static_cast<int>(std::ranges::count_if(
        _armDataList, [](const ArmData& arm) { return static_cast<bool>(arm.HeldWheelTransform); }));
}

Ref<SceneObject> PylexWheelChange::Camber(const ArmData& arm) const {
    if (!_carOnJackObject || !_wheelController)
        return nullptr;
    return _wheelController->CarWheelController().GetWheelCamberTransform(arm.WheelIndex);
}

// An arm that comes back to Idle from its work has fitted or dropped its wheel, so the exit
// animation never starts from the middle of a wheel change. An arm still waiting to enter counts
// as not ready.
bool PylexWheelChange::IsReadyToStartExitingHub() const {
    return std::ranges::all_of(_armDataList, [](const ArmData& arm) { return arm.State == ArmData::StateType::Idle; });
}

void PylexWheelChange::OnUpdate(float dt) {
    const bool active = Active();
    for (ArmData& arm : _armDataList) {
        // Without an active hub or a car the hand returns to its default aim instead of staying on
        // the last wheel.
        const Ref<SceneObject> camber = active ? Camber(arm) : nullptr;
        if (camber)
            arm.RobotArmController->TargetHandAimWorldPosition(camber->Position());
        else
            arm.RobotArmController->SetTargetHandAimWorldPositionToDefault();
    }
    if (active && HasFocus()) {
        _voPromptTimer += dt;
        _voIdleTimer += dt;
        // If another voice is speaking, the prompt is dropped, not put off: the timer is moved on
        // either way. Only OnReset sets it back to 0.
        if (_voPromptTimer >= PlayPromptAfterSeconds) {
            if (!VOManager() || !VOManager()->IsPlaying())
                _promptPlayVOList.PlayNext(false, false);
            _voPromptTimer = NeverPlayPromptAfterSeconds;
        }
        if (_voIdleTimer >= PlayVOIdleAfterSeconds) {
            if (!VOManager() || !VOManager()->IsPlaying())
                _idleVOList.PlayNext(false, false);
            // Unlike the prompt, the idle line comes round again after each further
            // PlayVOIdleAfterSeconds without an engaged arm.
            _voIdleTimer = 0;
        }
    }
    // The list is empty before OnInit and after OnDeInit, when the two indices would not exist.
    if (_armDataList.size() == ArmCount) {
        _armDataList[0].RobotArmController->SetArmEngaged(LeftArmEngaged() && active);
        _armDataList[1].RobotArmController->SetArmEngaged(RightArmEngaged() && active);
    }
    for (ArmData& arm : _armDataList) {
        // Read back from the controller after the input was passed on above, so the arm's state
        // and its controller use the same value in this frame.
        const bool engaged = arm.RobotArmController->ArmEngaged();
        if (engaged) {
            _voPromptTimer = NeverPlayPromptAfterSeconds;
            _voIdleTimer = 0;
        }
        UpdateArm(arm, engaged, dt);
        arm.RobotArmController->Update(dt);
        arm.AudioVolumeController->Update(dt);
        if (arm.ClickObject && arm.ClickObject->ActiveSelf()) {
            // Runs after UpdateArm, so a click shown in this frame already counts this frame's
            // time.
            arm.ClickTimer += dt;
            if (arm.ClickTimer >= ClickEffectDuration) {
                arm.ClickObject->SetActive(false);
                arm.ClickTimer = 0;
            }
        }
    }
}

// A full change goes Idle, Reaching, PullingBackWithWheel, ThrowingWheel, PickUpNew, ReplaceNew,
// WaitingToReleaseAfterReplace and back to Idle. The player engages the arm to pull the wheel off,
// lets go to throw it away, engages again to fit the new one and lets go to retract. At most one
// state change happens in each call, and most of them wait for an animation state to reach its
// end.
void PylexWheelChange::UpdateArm(ArmData& arm, bool engaged, float) {
    using S = ArmData::StateType;
    PylexAnimatorController& animator = arm.RobotArmController->AnimatorController();
    const auto atEnd = [&](std::string_view state) { return animator.IsAnimationStateAtEnd(state, 0); };
    const auto play = [&](std::string_view state) { animator.TryPlayAnimationState(state, 0); };
    const auto crossFade = [&](std::string_view state) {
        animator.TryCrossFadeToAnimationState(state, CrossFadeSeconds, 0);
    };
    const bool active = Active();
    // A car on the jack counts only with the wheel the arm works on.
    const bool car = static_cast<bool>(CarWheel(arm));
    // Lost when the player lets go, the car or its wheel is gone, or the hub is no longer active;
    // several states treat these three alike.
    const bool working = engaged && car && active;
    switch (arm.State) {
    case S::WaitingToEnter:
        break;
    case S::Entering:
        // The enter animation was started, but the end of the idle state is awaited, so the
        // animator has to pass from one to the other by itself. Reaching and removing, picking up
        // and replacing work the same way.
        if (atEnd(IdleReadyAnimationStateName))
            arm.State = S::Idle;
        break;
    case S::Exiting:
        if (atEnd(WheelExitAnimationStateName))
            arm.State = S::WaitingToEnter;
        break;
    case S::Idle:
        // Some paths enter Idle while the fade to the idle pose is still running. Without the
        // cross-fade test the arm could start to reach from the middle of that blend.
        if (atEnd(IdleReadyAnimationStateName) && !animator.IsCrossFading(0) && working) {
            play(WheelReachAnimationStateName);
            PlaySound(arm, arm.FittingWheelAudioBehaviour);
            arm.State = S::Reaching;
        }
        break;
    case S::Reaching:
        // Letting go before the wheel is off breaks off the reach. Nothing has to be undone,
        // because the copy is made only at the end of the remove animation.
        if (!(car && engaged)) {
            crossFade(IdleReadyAnimationStateName);
            PlayAbort(arm, arm.AbortAudioClip);
            arm.State = S::BlendingReachingToIdle;
        } else if (atEnd(WheelRemoveAnimationStateName)) {
            ShowClick(arm);
            // Done at the exact end of the removal, when the hand is at the wheel, so the change
            // from the real wheel to the copy isn't seen.
            HideCarWheelAndCreateRobotArmWheel(arm);
            play(WheelRemovedAndWaitingAnimationStateName);
            UpdateVOCounter(_wheelsRemoved, _wheelsRemovedTargetForVO, WheelsRemovedTargetForVOIncreaseMin,
                            WheelsRemovedTargetForVOIncreaseMax, _removedWheelVOList);
            arm.State = S::PullingBackWithWheel;
        }
        break;
    case S::BlendingReachingToIdle:
        if (!animator.IsCrossFading(0) && atEnd(IdleReadyAnimationStateName))
            arm.State = S::Idle;
        break;
    case S::PullingBackWithWheel:
        // The arm keeps the wheel for as long as the player stays engaged; letting go is what
        // throws it.
        if (atEnd(WheelRemovedAndWaitingAnimationStateName) && !working) {
            play(WheelThrowAnimationStateName);
            PlaySound(arm, arm.ThrowWheelAudioBehaviour);
            arm.State = S::ThrowingWheel;
        }
        break;
    case S::ThrowingWheel:
        if (atEnd(WheelThrowAnimationStateName)) {
            if (!car || !active) {
                DestroyRobotArmWheel(arm);
                crossFade(IdleReadyAnimationStateName);
                arm.State = S::Idle;
            } else {
                // The copy stays attached through the throw and the pick-up and serves as the new
                // wheel too; no second one is made.
                play(WheelPickUpNewAnimationStateName);
                arm.State = S::PickUpNew;
            }
        }
        break;
    case S::PickUpNew:
        if (atEnd(WheelIdleReadyPickUpNewAnimationStateName)) {
            // The new wheel can't be fitted without a car, so it is thrown away. With a car but no
            // engaged arm neither branch applies, and the arm waits here holding the wheel.
            if (!car || !active) {
                play(WheelThrowNewAnimationStateName);
                PlaySound(arm, arm.ThrowWheelAudioBehaviour);
                arm.State = S::ThrowNew;
            } else if (engaged) {
                play(WheelReplaceAnimationStateName);
                PlaySound(arm, arm.FittingWheelAudioBehaviour);
                arm.State = S::ReplaceNew;
            }
        }
        break;
    case S::ReplaceNew:
        // Breaking off the fitting returns to the pick-up pose with the wheel still in the hand,
        // so the player can try again.
        if (!working) {
            crossFade(WheelIdleReadyPickUpNewAnimationStateName);
            PlayAbort(arm, arm.AbortAudioClip);
            arm.State = S::BlendingReplaceNewToPickupNew;
        } else if (atEnd(WheelIdleReplacedAnimationStateName)) {
            ShowClick(arm);
            DestroyRobotArmWheelAndShowCarWheel(arm);
            UpdateVOCounter(_wheelsAttached, _wheelsAttachedTargetForVO, WheelsAttachedTargetForVOIncreaseMin,
                            WheelsAttachedTargetForVOIncreaseMax, _attachedWheelVOList);
            arm.State = S::WaitingToReleaseAfterReplace;
        }
        break;
    case S::BlendingReplaceNewToPickupNew:
        if (!animator.IsCrossFading(0) && atEnd(WheelIdleReadyPickUpNewAnimationStateName))
            arm.State = S::PickUpNew;
        break;
    case S::WaitingToReleaseAfterReplace:
        // The arm stays at the fitted wheel until the player lets go. Going straight to Idle would
        // make a still engaged arm take the new wheel off again.
        if (!working) {
            PlayAbort(arm, arm.RetractAudioClip);
            crossFade(IdleReadyAnimationStateName);
            arm.State = S::Idle;
        }
        break;
    case S::ThrowNew:
        if (atEnd(WheelThrowNewAnimationStateName)) {
            DestroyRobotArmWheel(arm);
            crossFade(IdleReadyAnimationStateName);
            arm.State = S::Idle;
        }
        break;
    }
}

// The volume goes back to full first, so a sound doesn't start at a lower level left in the
// controller.
void PylexWheelChange::PlaySound(ArmData& arm, const Ref<PylexAudioListBehaviour>& sound) {
    arm.AudioVolumeController->SetVolume(1);
    if (sound)
        sound->PlayNext();
}

void PylexWheelChange::PlayAbort(ArmData& arm, const std::shared_ptr<AudioClip>& clip) {
    if (!arm.AudioSource)
        return;
    // Stops the running sound even if no clip follows, since the movement it belongs to has been
    // broken off.
    arm.AudioSource->Stop();
    if (clip)
        arm.AudioSource->PlayOneShot(clip);
}

void PylexWheelChange::ShowClick(ArmData& arm) {
    if (!arm.ClickObject)
        return;
    arm.ClickObject->SetActive(true);
    // A click shown while the last one is still visible gets its full duration again.
    arm.ClickTimer = 0;
}

// Returns the first object below the camber that has a source. It doesn't test whether the object
// is active, because the same search has to find the wheel again after it was hidden.
Ref<SceneObject> PylexWheelChange::CarWheel(const ArmData& arm) const {
    const Ref<SceneObject> camber = Camber(arm);
    if (!camber || camber->ChildCount() == 0)
        return nullptr;
    // The wheel model hangs somewhere below the camber's first child, as an instance of its own.
    for (const Ref<SceneObject>& object : camber->Child(0)->Subtree()) {
        if (object->Source())
            return object;
    }
    return nullptr;
}

void PylexWheelChange::HideCarWheelAndCreateRobotArmWheel(ArmData& arm) {
    // One copy for each arm: a second one would overwrite the only reference through which the
    // first is destroyed.
    if (arm.HeldWheelTransform)
        return;
    const Ref<SceneObject> wheel = CarWheel(arm);
    if (!wheel)
        return;
    // The world pose is put on the copy before it is attached, so it starts exactly where the real
    // wheel is. The world scale goes in as local scale, which is the same only while no scaled
    // parent is above the copy.
    const Pose pose = wheel->WorldPose();
    const Ref<SceneObject> copy = Instantiate(*wheel);
    copy->SetLocalScale(pose.scale);
    copy->SetPosition(pose.position);
    copy->SetRotation(pose.rotation);
    // If the hand refuses the copy, it is destroyed and the car keeps its visible wheel; the real
    // one is hidden only after the copy is in place.
    if (!arm.RobotArmController->TryAttachTransformToHand(copy)) {
        Destroy(copy);
        return;
    }
    arm.HeldWheelTransform = copy;
    wheel->SetActive(false);
}

void PylexWheelChange::DestroyRobotArmWheel(ArmData& arm) {
    if (!arm.HeldWheelTransform)
        return;
    Ref<SceneObject> held;
    // Detached before it is destroyed, so the controller doesn't keep a reference to a dead
    // object.
    arm.RobotArmController->TryRemoveAttachedTransform(held);
    Destroy(arm.HeldWheelTransform);
    arm.HeldWheelTransform = {};
}

void PylexWheelChange::DestroyRobotArmWheelAndShowCarWheel(ArmData& arm) {
    // An arm that holds nothing leaves the car's wheel as it is, which lets OnReset call this for
    // both arms without asking for their state.
    if (!arm.HeldWheelTransform)
        return;
    DestroyRobotArmWheel(arm);
    if (const Ref<SceneObject> wheel = CarWheel(arm))
        wheel->SetActive(true);
}

// Speaks when the count meets the target and then moves the target on by a random step: a target
// of 3 with a step of 4 gives 7. The target moves even if another voice is playing, so a missed
// line isn't made up for at the next wheel.
void PylexWheelChange::UpdateVOCounter(int& counter, int& target, int min, int max, PylexVOList& list) {
    ++counter;
    if (counter != target)
        return;
    if (!VOManager() || !VOManager()->IsPlaying())
        list.PlayNext(false, false);
    target += RandomRange(min, max);
}

void PylexWheelChange::OnReset() {
    for (ArmData& arm : _armDataList) {
        arm.RobotArmController->Reset();
        if (arm.ClickObject)
            arm.ClickObject->SetActive(false);
        arm.ClickTimer = 0;
        // Has to come before SetCarInstanceObject(nullptr) below, because the hidden wheel is
        // found through the car.
        DestroyRobotArmWheelAndShowCarWheel(arm);
        arm.State = ArmData::StateType::WaitingToEnter;
    }
    SetCarInstanceObject(nullptr);
    _wheelsRemoved = _wheelsAttached = 0;
    // New first targets are drawn for each visit, from the same ranges as the later steps, so the
    // lines don't come at the same wheel each time.
    _wheelsRemovedTargetForVO = RandomRange(WheelsRemovedTargetForVOIncreaseMin, WheelsRemovedTargetForVOIncreaseMax);
    _wheelsAttachedTargetForVO =
        RandomRange(WheelsAttachedTargetForVOIncreaseMin, WheelsAttachedTargetForVOIncreaseMax);
    _voPromptTimer = _voIdleTimer = 0;
}

void PylexWheelChange::PlayRobotArmEnterAnimation() {
    for (ArmData& arm : _armDataList) {
        arm.RobotArmController->AnimatorController().TryPlayAnimationState(WheelEnterAnimationStateName, 0);
        // The state is set together with the animation, whatever it was before; UpdateArm starts
        // nothing for the arm until the idle pose is reached.
        arm.State = ArmData::StateType::Entering;
    }
}

void PylexWheelChange::PlayRobotArmExitAnimation() {
    for (ArmData& arm : _armDataList) {
        arm.RobotArmController->AnimatorController().TryPlayAnimationState(WheelExitAnimationStateName, 0);
        arm.State = ArmData::StateType::Exiting;
    }
}

void PylexWheelChange::OnStartEnteringHub() {
    PlayRobotArmEnterAnimation();
}

void PylexWheelChange::OnFinishedEnteringHub() {
    // The welcome is left out when no car is in the centre.
    if (_carInCentre)
        _enterModeVOList.PlayNext(true, true);
}

void PylexWheelChange::OnPrepareToExitHub() {
    // Uses the running total, so the farewell also plays if all removed wheels have been fitted
    // again. OnReset clears the total, so it must not run before this.
    if (_wheelsRemoved > 0)
        _exitModeVOList.PlayNext(true, true);
}

void PylexWheelChange::OnStartExitingHub() {
    PlayRobotArmExitAnimation();
}

} // namespace Pylex
