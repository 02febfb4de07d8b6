/*
 * Turns button presses and the scene manager's events into panels, animations and routines. The
 * view binds the parts, and the controller attaches its handlers on init and removes those on the
 * manager's static events on deinit. Two closes that work once lead from the welcome panel through
 * the tutorial to BeginARSession; after that the manager's state changes choose the panel. Work
 * that takes time runs as coroutines, which test or fetch the manager again after a wait because
 * it may have gone meanwhile.
 */
#include "app/analytics/event_dispatch.h"
#include "app/core/routine_runner.h"
#include "app/native/permissions.h"
#include "app/native/photo_album.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "ar/ar_animator_controller.h"
#include "ar/ar_meta_state_context.h"
#include "ar/ar_scene_manager.h"
#include "carview/effects/screen_flash.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {

/// The AR screen's parts, and what it hands the scene manager.
class ARScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Required("ARWelcomeScreen", ARWelcomeScreen);
        fields.Required("ARFindingPlanesScreen", ARFindingPlanesScreen);
        fields.Required("ARPlacementScreen", ARPlacementScreen);
        fields.Required("ARRotationScreen", ARRotationScreen);
        fields.Required("ARScaleScreen", ARScaleScreen);
        // A part bound as optional may be missing, so every use of one has to test it first.
        fields.Optional("ARPlaneTooSmallForScaleScreen", ARPlaneTooSmallForScaleScreen);
        fields.Required("ArObjectTooCloseScreen", ArObjectTooCloseScreen);
        fields.Optional("EditorOnlyScreen", EditorOnlyScreen);
        fields.Optional("GestureTutorial", GestureTutorial);
        fields.Required("ChangeCarButton", ChangeCarButton);
        fields.Required("ArStartSessionButton", ArStartSessionButton);
        fields.Required("BuildARCarButton", BuildARCarButton);
        fields.Required("RemoveWorldSpaceUI", RemoveWorldSpaceUI);
        fields.Required("ResetARStateButton", ResetARStateButton);
        fields.Required("CameraTakePicturebutton", CameraTakePicturebutton);
        fields.Required("DebugToggleScaleStyle", DebugToggleScaleStyle);
        fields.Required("AnimButtonOne", AnimButtonOne);
        fields.Required("AnimButtonTwo", AnimButtonTwo);
        fields.Required("AnimButtonThree", AnimButtonThree);
        fields.Optional("BaseballCardButton", BaseballCardButton);
        fields.Required("ScreenAnimator", ScreenAnimator);
        fields.Required("ScreenCanvasGroup", ScreenCanvasGroup);
        fields.Optional("ScaleText", ScaleText);
        fields.Optional("ScaleStepsPanel", ScaleStepsPanel);
        fields.Required("ScreenFlash", ScreenFlash);
        fields.Optional("ARPlaneTooSmallDisplayTime", ARPlaneTooSmallDisplayTime);
        fields.Required("ARCarScaleInfo", ARCarScaleInfo);
        fields.Required("CarHologramObject", CarHologramObject);
        fields.Required("CarDropBoxObject", CarDropBoxObject);
        fields.Required("ARCarAnimator", ARCarAnimator);
        fields.Required("ArRootAnimator", ArRootAnimator);
        // Update and ScaleARCarDownSize clamp their index to the last step, which only works with
        // at least one: an empty list would give an upper bound of -1.
        if (ARCarScaleInfo.empty())
            throw LoadError("the AR screen needs a size step");
    }

    Ref<SceneObject> ARWelcomeScreen, ARFindingPlanesScreen, ARPlacementScreen, ARRotationScreen, ARScaleScreen,
        ARPlaneTooSmallForScaleScreen, ArObjectTooCloseScreen, EditorOnlyScreen, GestureTutorial;
    /// What shows the step's label: only while sizes go in steps, as free sizes leave the label behind.
    Ref<SceneObject> ScaleStepsPanel;
    Ref<Button> ChangeCarButton, ArStartSessionButton, BuildARCarButton, RemoveWorldSpaceUI, ResetARStateButton,
        CameraTakePicturebutton, DebugToggleScaleStyle, AnimButtonOne, AnimButtonTwo, AnimButtonThree,
        BaseballCardButton;
    Ref<Animator> ScreenAnimator;
    Ref<CanvasGroup> ScreenCanvasGroup;
    Ref<Text> ScaleText;
    Ref<Nimbra::ScreenFlash> ScreenFlash;
    // In seconds; ShowTooSmallMessage waits this long before it hides the panel.
    float ARPlaneTooSmallDisplayTime = 5;
    // Indexed by the controller's scaleIndex, and never empty once Bind has succeeded.
    std::vector<CarScaleInfo> ARCarScaleInfo;
    std::shared_ptr<Template> CarHologramObject;
    std::shared_ptr<Template> CarDropBoxObject;
    std::shared_ptr<ARAnimatorController> ARCarAnimator;
    std::shared_ptr<ARAnimatorController> ArRootAnimator;
};

/// The one screen of AR: welcome, gesture tutorial, then the guidance of the scene manager's placement, and the play
/// state's size, show, card, reset, photo and change-car controls.
class ARScreenController : public NimbraUIScreenController<ARScreenViewBehaviour, ARMetaStateContext> {
public:
    // Position in the view's ARCarScaleInfo. Readers clamp it to the list, so it may briefly lie
    // outside.
    int scaleIndex = 0;
    // True while the message is up, so that further refusals do not start a second one.
    bool isShowingScaleFailMessage = false;
    float _pinchScalingModifier = 0.001f;
    float _uniformScaleMin = 0.028f;
    float _uniformScaleMax = 1.68f;
    // Off means free sizes within the two limits above; ShowScaleSteps keeps the label's panel in
    // line with it.
    bool _debugSteppedScale = false;

protected:
    void OnInitView() override {
        View->ChangeCarButton->OnClick.Add(this, &ARScreenController::OnRequestChangeCar);
        View->ArStartSessionButton->OnClick.Add(this, &ARScreenController::OnRequestCloseWelcomeScreen);
        View->BuildARCarButton->OnClick.Add(this, &ARScreenController::OnRequestBuildARCar);
        View->RemoveWorldSpaceUI->OnClick.Add(this, &ARScreenController::OnRequestToggleWorldSpaceUI);
        View->ResetARStateButton->OnClick.Add(this, &ARScreenController::ResetARState);
        // A second handler on the same button: a reset also puts the card away.
        View->ResetARStateButton->OnClick.Add(this, &ARScreenController::HideBaseballCardIfShowing);
        View->CameraTakePicturebutton->OnClick.Add(this, &ARScreenController::OnRequestARScreenshot);
        View->DebugToggleScaleStyle->OnClick.Add(this, &ARScreenController::DebugToggleScale);
        View->AnimButtonOne->OnClick.Add(this, &ARScreenController::PlayAnimationOne);
        View->AnimButtonTwo->OnClick.Add(this, &ARScreenController::PlayAnimationTwo);
        View->AnimButtonThree->OnClick.Add(this, &ARScreenController::PlayAnimationThree);
        if (View->GestureTutorial) {
            // The tutorial's button is not bound by name but looked up below the panel. Its click
            // is what leads to BeginARSession.
            if (const Ref<Button> go = View->GestureTutorial->GetComponentInChildren<Button>(true))
                go->OnClick.Add(this, &ARScreenController::OnRequestCloseGestureScreen);
        }
        if (View->BaseballCardButton)
            View->BaseballCardButton->OnClick.Add(this, &ARScreenController::ToggleBaseballCard);
        View->ARWelcomeScreen->SetActive(true);
        // These events belong to the manager's class, not to this screen, so each handler added
        // here needs its match in OnDeInitView.
        ARSceneManager::OnARObjectStateChange().Add(this, &ARScreenController::OnARObjectStateChange);
        ARSceneManager::ARCarScaleChangeWontFit().Add(this, &ARScreenController::OnScaleRequestPlaneTooSmall);
        ARSceneManager::OnARObjectTooCloseBegin().Add(this, &ARScreenController::OnARObjectTooCloseBegin);
        ARSceneManager::OnARObjectTooCloseEnd().Add(this, &ARScreenController::OnARObjectTooCloseEnd);
        // The photo button is hidden through its object along with the panels and returns only at
        // PlacementComplete. Optional panels may be null, hence the test in the loop.
        for (const Ref<SceneObject>& panel :
             {View->ARFindingPlanesScreen, View->ARPlacementScreen, View->ARRotationScreen, View->ARScaleScreen,
              Ref<SceneObject>(&View->CameraTakePicturebutton->GetObject()), View->ARPlaneTooSmallForScaleScreen,
              View->ArObjectTooCloseScreen, View->EditorOnlyScreen, View->GestureTutorial}) {
            if (panel)
                panel->SetActive(false);
        }
        View->ARWelcomeScreen->SetActive(true);
        ShowScaleSteps();
    }

    void OnActivationStart() override {
        // The back function is held outside this controller, so it captures a reference it can
        // test rather than a bare this.
        SetBackFunction([self = Ref<ARScreenController>(this)] {
            if (self)
                self->OnRequestReturn();
        });
    }
    void OnDeactivationEnd() override { SetBackFunction({}); }

    void OnDeactivationStart() override {
        // These four run on the view and would otherwise go on driving panels and the manager
        // while the screen leaves. The car animation's routine runs on RoutineRunner and is
        // stopped in OnDeInitView.
        for (const RoutineHandle& routine : {_screenshotRoutine, _StartAR, _ARResetRoutine, _scaleCarRoutine})
            routine.Stop();
    }

    void OnDeInitView() override {
        ARSceneManager::OnARObjectStateChange().Remove(this, &ARScreenController::OnARObjectStateChange);
        ARSceneManager::ARCarScaleChangeWontFit().Remove(this, &ARScreenController::OnScaleRequestPlaneTooSmall);
        ARSceneManager::OnARObjectTooCloseBegin().Remove(this, &ARScreenController::OnARObjectTooCloseBegin);
        ARSceneManager::OnARObjectTooCloseEnd().Remove(this, &ARScreenController::OnARObjectTooCloseEnd);
        // A session start that was stopped midway has left the top bar without input, and this
        // gives it back.
        AllowInputOnTopBar(true);
        _playAnim.Stop();
    }

    void Update(float) override {
        const Ref<ARSceneManager> manager = Manager();
        if (View->ScaleText && Context()) {
            const auto& steps = View->ARCarScaleInfo;
            // With three steps an index of 5 reads step 2 and an index of -1 reads step 0, so the
            // label always has a valid entry.
            const size_t step = static_cast<size_t>(Math::Clamp(scaleIndex, 0, static_cast<int>(steps.size()) - 1));
            SetText(View->ScaleText, Localise(steps[step]._scaleUIValue));
        }
        // Scaling is suspended while a car animation plays; SetupPlayingAnimation sets and clears
        // the flag.
        if (manager && !manager->IsPlayingCarAnim)
            manager->ScaleCar(_pinchScalingModifier, _uniformScaleMin, _uniformScaleMax, scaleIndex, scaleIndex,
                              _debugSteppedScale, View->ARCarScaleInfo);
    }

private:
    // Fetched anew at each use, and null without a context, so every caller has to test the
    // result.
    Ref<ARSceneManager> Manager() const { return Context() ? Context()->ARManager() : nullptr; }

    float PlayAnimationAndGetLength(const std::string& name, int layer, Ref<Animator> animator = nullptr) {
        if (!animator)
            animator = View->ScreenAnimator;
        // A missing animator or state counts as an animation of no length, so callers that wait on
        // the result go straight on instead of hanging.
        if (!animator || !animator->HasState(name))
            return 0;
        animator->Play(name, layer, 0.f);
        const Animator::StateInfo state = animator->CurrentState(layer);
        // Playing backwards takes as long as playing forwards, hence the absolute value. A clip of
        // 3 seconds at speed 2 gives 1.5; a speed of 0 gives 0 rather than a division by zero. If
        // the layer does not report the requested state, the length would be another clip's, so
        // that gives 0 too.
        const float speed = std::abs(animator->speed);
        return state.name == name && speed > 0 ? state.length / speed : 0;
    }

    void OnRequestChangeCar() { View->StartRoutine(TransitionToCarSelectScreen()); }
    void OnRequestReturn() { View->StartRoutine(TransitionToGarageScreen()); }

    Routine TransitionToCarSelectScreen() {
        if (Context())
            Context()->SwitchToFrontendGarage();
        // There is nothing to wait for; the co_return is what makes this function a coroutine, so
        // that StartRoutine can take it.
        co_return;
    }
    Routine TransitionToGarageScreen() {
        if (Context())
            Context()->SwitchToFrontend();
        co_return;
    }

    void OnRequestCloseWelcomeScreen() {
        // The exchange returns the old flag, so a second tap during the exit animation finds it
        // true and starts nothing.
        if (std::exchange(_isWelcomeScreenClosed, true))
            return;
        // Blocked until TransitionToGestureScreen has finished the exit animation and allows input
        // again.
        AllowInputOnTopBar(false);
        View->StartRoutine(TransitionToGestureScreen());
    }

    Routine TransitionToGestureScreen() {
        const float length = PlayAnimationAndGetLength("Welcome_Exit", 0);
        const double start = Time::Now();
        // The welcome panel stays active until its exit animation has run, as hiding it earlier
        // would cut the animation off.
        co_await Until{[start, length] { return Time::Now() - start > length; }};
        View->ARWelcomeScreen->SetActive(false);
        if (View->GestureTutorial)
            View->GestureTutorial->SetActive(true);
        AllowInputOnTopBar(true);
    }

    void OnRequestCloseGestureScreen() {
        if (std::exchange(_isGestureScreenClosed, true))
            return;
        // The handle is kept so that OnDeactivationStart can stop a session that is still
        // starting.
        _StartAR = View->StartRoutine(BeginARSession());
    }

    Routine BeginARSession() {
        AllowInputOnTopBar(false);
        const Ref<ARSceneManager> manager = Manager();
        if (manager && manager->IsARReady && manager->IsARSupported) {
            // ScaleARCarDownSize steps down by one before it scales, so starting from 1 brings the
            // car to step 0, the first entry.
            scaleIndex = 1;
            co_await ScaleARCarDownSize();
            const Ref<Animator> tutorial =
                View->GestureTutorial ? View->GestureTutorial->GetComponent<Animator>() : nullptr;
            const float length = tutorial ? PlayAnimationAndGetLength("Exit", 0, tutorial) : 0;
            // The clock starts before the session does, so the exit animation and the session
            // start overlap. With a 2 second animation and a start of 1.5 seconds, 0.5 seconds
            // remain to wait; a start of 3 seconds leaves none.
            const double start = Time::Now();
            if (manager)
                co_await manager->StartARSession();
            co_await Until{[start, length] { return Time::Now() - start > length; }};
            // Several waits have passed, so the manager is fetched again before it is given the
            // templates and animators.
            if (const Ref<ARSceneManager> still = Manager()) {
                still->UpdateCarParentTemplate(View->CarHologramObject);
                still->UpdateARCarAnimator(View->ARCarAnimator);
                still->UpdateRootAnimator(View->ArRootAnimator);
            }
            if (View->GestureTutorial)
                View->GestureTutorial->SetActive(false);
            // A surface found while the session started has already put up the panel of the next step.
            const Ref<ARSceneManager> now = Manager();
            if (!now || now->PreviousARObjectState == ARSceneManager::ARObjectState::WaitingForPlane) {
                View->ARFindingPlanesScreen->SetActive(true);
                PlayAnimationAndGetLength("FindingPlanes_Enter", 0);
            }
        }
        AllowInputOnTopBar(true);
    }

    void OnARObjectStateChange(ARSceneManager::ARObjectState state) {
        using enum ARSceneManager::ARObjectState;
        // Everything is cleared first, the two warnings included, so panels of the previous state
        // never linger beside the new one.
        for (const Ref<SceneObject>& panel :
             {View->ARWelcomeScreen, View->ARFindingPlanesScreen, View->ARPlacementScreen, View->ARRotationScreen,
              View->ARScaleScreen, Ref<SceneObject>(&View->CameraTakePicturebutton->GetObject()),
              View->ARPlaneTooSmallForScaleScreen, View->ArObjectTooCloseScreen}) {
            if (panel)
                panel->SetActive(false);
        }
        // The panel is switched on before its entry animation plays on the screen's animator.
        const auto show = [this](const Ref<SceneObject>& panel, const char* state) {
            panel->SetActive(true);
            PlayAnimationAndGetLength(state, 0);
        };
        switch (state) {
        case WaitingForPlane:
            show(View->ARFindingPlanesScreen, "FindingPlanes_Enter");
            break;
        case WaitingForPlacement:
            show(View->ARPlacementScreen, "PlaceCar_Enter");
            break;
        case WaitingForRotation:
            show(View->ARRotationScreen, "RotateCar_Enter");
            break;
        case PlacementComplete:
            // Photos are offered only here, once the car stands; the loop above hides the button
            // in all other states.
            View->CameraTakePicturebutton->GetObject().SetActive(true);
            show(View->ARScaleScreen, "PlayScreen_Enter");
            break;
        // While one of these animations runs no guidance applies, so the panels stay hidden until
        // the next state.
        case WaitingForPlacementAnimation:
        case WaitingForResetAnimation:
            break;
        }
    }

    // The values that come with the event are not used; the message is the same for every refusal.
    void OnScaleRequestPlaneTooSmall(Vec3, Vec2) { View->StartRoutine(ShowTooSmallMessage()); }

    Routine ShowTooSmallMessage() {
        // The guard is tested after this wait, so of several refusals in one frame the first
        // routine to resume shows the message and the others leave.
        co_await EndOfFrame{};
        if (!View->ARPlaneTooSmallForScaleScreen || isShowingScaleFailMessage)
            co_return;
        isShowingScaleFailMessage = true;
        View->ARPlaneTooSmallForScaleScreen->SetActive(true);
        co_await Seconds{View->ARPlaneTooSmallDisplayTime};
        View->ARPlaneTooSmallForScaleScreen->SetActive(false);
        // Cleared only after the full display time. A state change may have hidden the panel
        // before that, and hiding it again does no harm.
        isShowingScaleFailMessage = false;
    }

    void OnARObjectTooCloseBegin(Ref<SceneObject>) {
        View->ArObjectTooCloseScreen->SetActive(true);
        // Layer 2 lets the warning play without replacing the panel animations, which run on layer
        // 0.
        PlayAnimationAndGetLength("TooClose_Enter", 2);
    }

    void OnARObjectTooCloseEnd(Ref<SceneObject>) {
        const Ref<ARSceneManager> manager = Manager();
        // With several objects too close, the warning stays until the manager counts none. It also
        // goes when there is no manager left to ask.
        if (!manager || manager->GetNumObjectsTooClose() <= 0)
            View->StartRoutine(TooCloseExitAnimation());
    }

    Routine TooCloseExitAnimation() {
        // The panel is hidden only after its exit animation, or without delay if the animator
        // lacks that state.
        co_await Seconds{PlayAnimationAndGetLength("TooClose_Exit", 2)};
        View->ArObjectTooCloseScreen->SetActive(false);
    }

    void OnRequestBuildARCar() { View->StartRoutine(BuildARCar()); }

    Routine BuildARCar() {
        if (const Ref<ARSceneManager> manager = Manager())
            manager->RequestBuildARCar(View->CarDropBoxObject);
        co_return;
    }

    void OnRequestToggleWorldSpaceUI() { View->StartRoutine(ToggleUI()); }

    Routine ToggleUI() {
        const Ref<ARSceneManager> manager = Manager();
        const Ref<SceneObject> card = manager ? manager->ArWorldUI() : nullptr;
        if (!card)
            co_return;
        // Locked until the animation is over, so a second press cannot reverse the card halfway.
        View->RemoveWorldSpaceUI->SetInteractable(false);
        // The goal is fixed before the card is touched, since the activation below changes what
        // ActiveSelf reports.
        const bool aim = !card->ActiveSelf();
        // Revealing activates the card before its animation and hiding deactivates it after the
        // wait, so the card is active during both.
        if (aim)
            card->SetActive(true);
        RoutineRunner::StartRoutine(ARSceneManager::PlayAnimation(card, aim ? "Reveal" : "Hide", 0, 0));
        const Ref<Animator> animator = card->GetComponent<Animator>();
        // Waits for the longer of the two states whichever one plays: with 0.5 seconds for Reveal
        // and 0.8 for Hide, both directions take 0.8. Without an animator the wait is 0.
        float longest = 0;
        for (const char* state : {"Reveal", "Hide"})
            longest = std::max(longest, animator ? animator->StateLength(state) : 0.f);
        co_await Seconds{longest};
        View->RemoveWorldSpaceUI->SetInteractable(true);
        // The card may have been destroyed during the wait.
        if (card)
            card->SetActive(aim);
    }

    void ResetARState() {
        // One above the target, as ScaleARCarDownSize takes one off. The shrinking and the panel's
        // exit animation then run side by side in two routines.
        scaleIndex = 1;
        _scaleCarRoutine = View->StartRoutine(ScaleARCarDownSize());
        _ARResetRoutine = View->StartRoutine(RequestARStateReset());
    }

    void HideBaseballCardIfShowing() {
        if (const Ref<ARSceneManager> manager = Manager())
            manager->HideBaseballCardIfShowing();
    }

    Routine RequestARStateReset() {
        // The manager's reset begins only when the play panel has finished leaving.
        co_await Seconds{PlayAnimationAndGetLength("PlayScreen_Exit", 0)};
        if (const Ref<ARSceneManager> manager = Manager())
            manager->StartARResetAnimation();
    }

    Routine ScaleARCarDownSize() {
        const Ref<ARSceneManager> manager = Manager();
        // A scaling already under way is left to finish, and the index is not touched in that
        // case.
        if (!manager || manager->IsScalingOverTime())
            co_return;
        // Steps down but never below the first size: 3 becomes 2, and 0 stays 0.
        scaleIndex = std::max(0, scaleIndex - 1);
        const auto& steps = View->ARCarScaleInfo;
        // The upper bound catches an index beyond the list, so 4 with three steps reads step 2.
        // The step is copied into the coroutine, so its values last through the wait below.
        const CarScaleInfo step = steps[static_cast<size_t>(std::min<int>(scaleIndex, std::ssize(steps) - 1))];
        // The lights take the new step's values before the size starts to move, while the size
        // itself takes _arCarScaleTime to get there.
        manager->UpdateLightingSettings(step._cameraLightRange, step._cameraLightIntensity, step._carLightRange,
                                        step._carLightIntensity);
        co_await manager->ScaleARCarToSizeOverTime(step._arCarUniformScale, step._uiUniformScale, step._uiOffset,
                                                   step._arCarScaleTime);
    }

    void DebugToggleScale() {
        _debugSteppedScale = !_debugSteppedScale;
        ShowScaleSteps();
    }

    void ShowScaleSteps() const {
        if (View->ScaleStepsPanel)
            View->ScaleStepsPanel->SetActive(_debugSteppedScale);
    }

    void ToggleBaseballCard() {
        if (const Ref<ARSceneManager> manager = Manager())
            manager->ToggleBaseballCard();
    }

    // Each button pairs a state name with an index from 0 to 2, and passes itself along so that it
    // can be locked while its animation plays.
    void PlayAnimationOne() { PlayCarAnim("AR_Car_AnimOne", 0, View->AnimButtonOne); }
    void PlayAnimationTwo() { PlayCarAnim("AR_Car_AnimTwo", 1, View->AnimButtonTwo); }
    void PlayAnimationThree() { PlayCarAnim("AR_Car_AnimThree", 2, View->AnimButtonThree); }

    void PlayCarAnim(const std::string& state, int index, Ref<Button> button) {
        const Ref<ARSceneManager> manager = Manager();
        if (!manager)
            return;
        // The manager decides through this flag whether the animation may start. If it refuses, no
        // controls are locked and the returned length is ignored.
        bool canPlay = false;
        const float length = manager->PlayCarAnimation(canPlay, state, index);
        if (canPlay)
            _playAnim = RoutineRunner::StartRoutine(SetupPlayingAnimation(length, button));
    }

    Routine SetupPlayingAnimation(float length, Ref<Button> button) {
        const Ref<ARSceneManager> manager = Manager();
        const Ref<SceneObject> card = manager ? manager->ArWorldUI() : nullptr;
        const Ref<Animator> cardAnimator = card ? card->GetComponent<Animator>() : nullptr;
        // ToggleUI flips whatever it finds, so it is started only when the card's animator stands
        // in Reveal; otherwise it could bring a hidden card up. The layer count is tested before
        // layer 0 is read.
        if (cardAnimator && cardAnimator->LayerCount() > 0 && cardAnimator->CurrentState(0).name == "Reveal")
            View->StartRoutine(ToggleUI());
        // Makes Update leave the car's size alone until the animation is over.
        if (manager)
            manager->IsPlayingCarAnim = true;
        // Blocks the whole screen's controls, not just the pressed button, so that no reset or
        // second animation can be requested meanwhile.
        View->ScreenCanvasGroup->SetBlocksRaycasts(false);
        button->SetInteractable(false);
        co_await Seconds{length};
        // The flag is cleared on the manager of the moment, as the one from before the wait may
        // have gone.
        if (const Ref<ARSceneManager> still = Manager())
            still->IsPlayingCarAnim = false;
        View->ScreenCanvasGroup->SetBlocksRaycasts(true);
        button->SetInteractable(true);
    }

    void OnRequestARScreenshot() { _screenshotRoutine = View->StartRoutine(DoARScreenshot()); }

    Routine DoARScreenshot() {
        const Ref<Nimbra::ScreenFlash> flash = View->ScreenFlash;
        const Ref<ARSceneManager> manager = Manager();
        // A flash still in use means the previous photo has not finished, so the press is ignored.
        if (!manager || flash->InUse())
            co_return;
        manager->AttemptPhoto();
        flash->Flash();
        // Shared with the manager's routine, which fills it, so the buffer lives as long as either
        // routine needs it.
        const auto picture = std::make_shared<Bytes>();
        co_await manager->MakeScreenshot(picture);
        // An empty buffer means no picture was made, so there is nothing to show or save.
        if (picture->empty())
            co_return;
        flash->SetScreenShot(*picture);
        bool good = false;
        const auto save = PhotoAlbum::SavePNG(*picture, "", "");
        // The result is read only after this wait, when saving has ended.
        co_await save;
        switch (save->result) {
        case PhotoAlbum::Result::OK:
            good = true;
            // Success is reported only once the picture is in the album, unlike the attempt, which
            // is reported before the picture is taken.
            if (const Ref<ARSceneManager> still = Manager())
                still->PhotoSucceeded();
            break;
        case PhotoAlbum::Result::FAILED:
            UIMessageBox::Show(MessageBoxType::Ok, Strings("PHOTOALBUM_SaveFailed"),
                               Strings("PHOTOALBUM_UnableToSave"));
            break;
        // The braces give box its own scope; without them the jump to the default label would
        // cross its initialisation, which C++ forbids.
        case PhotoAlbum::Result::NO_PERMISSION: {
            const auto box = UIMessageBox::Show(MessageBoxType::CancelOpenSettings, Strings("ERROR_PermissionRequired"),
                                                Strings("PHOTOALBUM_PermissionDescription"));
            co_await box;
            // The settings open only if the user asks for them. The picture is not saved again
            // afterwards, so this still counts as a failure below.
            if (box->Data == MessageBoxButton::OpenSettings)
                co_await Permissions::Instance().DoOpenAppPermissionSettings();
            break;
        }
        default:
            break;
        }
        // Every outcome but OK ends here, so the flash does not carry on as though the photo had
        // been kept.
        if (!good)
            flash->Abort();
        // Keeps the routine alive until the flash has finished. The flash is tested first because
        // it may be destroyed during the wait.
        co_await While{[flash] { return flash && flash->InUse(); }};
    }

    // Neither flag is ever set back, so each of the two panels can be closed once in the life of
    // this controller.
    bool _isWelcomeScreenClosed = false;
    bool _isGestureScreenClosed = false;
    // Kept so that OnDeactivationStart can stop them; a handle holds only the latest routine
    // started for it.
    RoutineHandle _StartAR, _scaleCarRoutine, _ARResetRoutine, _screenshotRoutine;
    RoutineHandle _playAnim;
};

REGISTER_SCREEN(ARScreenViewBehaviour, ARScreenController);

} // namespace Nimbra
