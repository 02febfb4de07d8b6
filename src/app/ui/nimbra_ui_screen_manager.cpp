/*
 * Maps UI actions onto the layers of a UIScreenManager and keeps the top bar, the background, the
 * message box and the transition analytics in step. Initialize comes first, as it makes the stack
 * and the message box; CreateSubSystems then subscribes to the stack's events and pushes the bar
 * and the background. A transition shuts off the bar's input and changes a layer, and the stack
 * reports back through OnScreenCreated, OnActivate and OnActivated, the last of which gives the
 * input back. Update and LateTick count frames and follow the top screen, so they belong once in
 * each frame.
 */
#include "app/ui/nimbra_ui_screen_manager.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_meta_state_context.h"
#include "app/native/permission_prompt.h"
#include "app/ui/message_box/message_box.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "app/ui/top_bar/top_bar.h"
#include "app/ui/ui_background.h"
#include "app/ui/ui_definition.h"
#include "app/ui/ui_screen_manager.h"
#include "app/ui/ui_screen_view_manager_behaviour.h"
#include "backend/features/feature_toggle_service.h"
#include "engine/input/input.h"
#include "engine/scene/host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

namespace Nimbra {
namespace {

constexpr std::string_view UIDefinitionsPath = "UI/UIDefinition";
constexpr std::string_view MessageBoxPath = "UI/FirstPassPrefabs/Common/MessageBox";

constexpr int BackgroundLayer = static_cast<int>(UILayer::Background);
constexpr int ScreenLayer = static_cast<int>(UILayer::Default);
constexpr int TopBarLayer = static_cast<int>(UILayer::TopBar);
constexpr int ModalLayer = static_cast<int>(UILayer::Modal);
// Debug has to stay the last enumerator: its value 4 gives five layers, 0 to 4.
constexpr int LayerCount = static_cast<int>(UILayer::Debug) + 1;
/// How long the screens stand still before kept views are built: long enough to be sure that the player has
/// arrived, and short enough to be done before most leave again.
constexpr int SettledFramesBeforeBuilding = 20;

} // namespace

NimbraUIScreenManager::NimbraUIScreenManager() = default;
NimbraUIScreenManager::~NimbraUIScreenManager() = default;

Routine NimbraUIScreenManager::Initialize(Ref<UIScreenViewManagerBehaviour> root,
                                          std::shared_ptr<NimbraSharedUIVars> sharedVars) {
    const auto definition = root ? Resources::Load<UIDefinition>(UIDefinitionsPath) : nullptr;
    if (!definition) {
        Log::Error("The screen table {} could not be loaded, so no screen can be shown", UIDefinitionsPath);
        co_return;
    }
    _screensCanvasGroup = root->ScreensContainer->GetComponent<CanvasGroup>();
    _sharedUIVars = std::move(sharedVars);
    // A copy of the loaded table, so that ModfyUIDefForToggleFeatures changes this manager's table
    // and not the loaded resource.
    _uiDefinition = std::make_shared<UIDefinition>(*definition);
    _uiScreenManager = std::make_unique<UIScreenManager>();
    _uiScreenManager->Init(LayerCount, root->ScreensContainer, _uiDefinition, this, _sharedUIVars);
    // A popped screen is kept to cover the next one while that comes in. HandOver turns this off
    // again.
    _uiScreenManager->LayerShouldKeepPopped(ScreenLayer, true);
    // Gives the first transition a time from which OnActivated can measure how long the player
    // stayed before it.
    _previousScreenChangeFinishedTime = Time::UtcNow();
    co_await CreateMessageBox(root->RootCanvas);
}

Routine NimbraUIScreenManager::CreateMessageBox(Ref<SceneObject> parent) {
    const auto source = Resources::Load<Template>(MessageBoxPath);
    const auto view = source ? Instantiate(source, parent)->GetComponent<MessageBoxViewBehaviour>() : nullptr;
    if (!view)
        co_return;
    // The static cast does not check the type, so the prefab's view must create a
    // MessageBoxController.
    _messageBoxController = std::static_pointer_cast<MessageBoxController>(view->CreateScreenController());
    const AsyncResult result = NewResult();
    co_await _messageBoxController->InitRoutine(this, _sharedUIVars, nullptr, result);
    if (!result->DidSucceed)
        co_return;
    UIMessageBox::Init(_messageBoxController);
    Permissions::Instance().DialogHandler = std::make_shared<PermissionPrompt>();
    // Set only once the message box works. Until then Update records no top screen, LateTick
    // leaves the input alone and no kept view is built ahead.
    _initialised = true;
}

Routine NimbraUIScreenManager::CreateSubSystems() {
    // The handlers are added before the first push, so the bar and the background pass through
    // them too; that is how OnActivate gets to switch the bar to Off. The stack must exist by now.
    _uiScreenManager->OnPushScreenCreatedScreen.Add(this, &NimbraUIScreenManager::OnScreenCreated);
    _uiScreenManager->OnActivate.Add(this, &NimbraUIScreenManager::OnActivate);
    _uiScreenManager->OnActivated.Add(this, &NimbraUIScreenManager::OnActivated);
    _uiScreenManager->OnViewBuiltAhead.Add(this, &NimbraUIScreenManager::OnViewBuiltAhead);

    const auto topBar = std::make_shared<ScreenResult>();
    _uiScreenManager->PushScreen(TopBarLayer, ScreenEnums::TOP_BAR, nullptr, topBar);
    co_await topBar;
    // A result without a controller of this type leaves the field null, which the handlers test
    // before they use the bar.
    _topBarController = std::dynamic_pointer_cast<TopBarController>(topBar->Data);
    // The bar shows the buttons of a screen as it comes in, and the first press on one of them is not lost.
    if (_topBarController)
        _uiScreenManager->LayerComesInWith(ScreenLayer, _topBarController->View);

    const auto background = std::make_shared<ScreenResult>();
    _uiScreenManager->PushScreen(BackgroundLayer, ScreenEnums::UIBACKGROUND, nullptr, background);
    co_await background;
    _backgroundController = std::dynamic_pointer_cast<UIBackgroundController>(background->Data);
}

void NimbraUIScreenManager::ModfyUIDefForToggleFeatures() {
    // With the feature on, the table stays as loaded. With it off, one screen gets another
    // template, and a table that lacks this screen is left as it is.
    if (FeatureToggleService::Instance().IsFeatureEnabled(Features::AgileMode))
        return;
    if (UIScreenDefinition* screen = _uiDefinition->GetScreenDefinition(ScreenEnums::PHYSICAL_PLAY_SELECTION))
        screen->TemplateResourcePath = "UI/ViewPrefabs/PhysicalPlaySelectionScreen_NoAgile";
}

void NimbraUIScreenManager::Update(float deltaTime) {
    if (_uiScreenManager)
        _uiScreenManager->Update(deltaTime);
    // With no screen up, the identifier of the last one stays, so a transition can still name
    // where it came from.
    if (const Ref<IUIScreenController> top = _initialised ? GetCurrentTopScreen() : nullptr)
        _currentScreenID = top->ScreenID();
    // After a modal closes, the count runs 1, 2, 3, 4 while BoxUp still reports a box, and at 5 it
    // reports none. The cap holds it there, and starting at 5 means that no box is reported before
    // the first modal.
    _framesWithoutModal = HasModals() ? 0 : std::min(_framesWithoutModal + 1, FramesBetweenModals);
    BuildAheadWhenSettled();
}

void NimbraUIScreenManager::KeepViews(const std::vector<ScreenEnums>& screens) {
    if (!_uiScreenManager)
        return;
    std::vector<UIScreenIdentifier> identifiers(screens.begin(), screens.end());
    _uiScreenManager->KeepViews(std::move(identifiers));
    // A new list waits out the full settled time again before its views are built.
    _settledFrames = 0;
}

bool NimbraUIScreenManager::HasParkedView(ScreenEnums screen) const {
    return _uiScreenManager && _uiScreenManager->HasParkedView(screen);
}

void NimbraUIScreenManager::BuildAheadWhenSettled() {
    const Ref<IUIScreenController> top = _initialised ? GetCurrentTopScreen() : nullptr;
    // An initialised manager has its stack, so a top screen found here also means that
    // _uiScreenManager can be used without a test.
    const bool settled = top && top->ViewState() == UIScreenViewState::Activated && _uiScreenManager->IsSettled();
    _settledFrames = settled ? _settledFrames + 1 : 0;
    // One busy frame sets the count back to 0. Frames 1 to 20 of a still screen do nothing, and
    // from the 21st on each frame asks for one step of building.
    if (_settledFrames > SettledFramesBeforeBuilding)
        _uiScreenManager->BuildKeptViewAhead(ScreenLayer);
}

void NimbraUIScreenManager::LateTick(float) {
    if (!_initialised || !_screensCanvasGroup)
        return;
    // This frame's presses met the screens as the last frame left them.
    const bool wasOpen = _screensCanvasGroup->BlocksRaycasts();
    // The screens take presses only while the modal layer and the screen layer can both act, the
    // same condition under which SetScreen is allowed.
    const bool open = CanDoAction(UIActions::SetScreen);
    _screensCanvasGroup->SetBlocksRaycasts(open);
    const Ref<IUIScreenController> modal = HasModals() ? _uiScreenManager->PeekScreenFromLayer(ModalLayer) : nullptr;
    _uiScreenManager->Presses().WatchStanding(wasOpen, open, GetCurrentScreen(), modal,
                                              _screensCanvasGroup->GetObject());
}

void NimbraUIScreenManager::SetCurrentContext(Ref<NimbraMetaStateContext> context) {
    _metaStateContext = context;
    // Other controllers receive the context when they are created or built ahead, so a change
    // reaches the bar at once but a screen only at its next such event.
    if (_topBarController)
        _topBarController->SetCurrentContext(context);
}

Ref<IUIScreenController> NimbraUIScreenManager::GetCurrentTopScreen() const {
    // HasModals is true only when the stack exists, so the peek needs no test of its own;
    // GetCurrentScreen makes that test itself.
    return HasModals() ? _uiScreenManager->PeekScreenFromLayer(ModalLayer) : GetCurrentScreen();
}

Ref<IUIScreenController> NimbraUIScreenManager::GetCurrentScreen() const {
    return _uiScreenManager ? _uiScreenManager->PeekScreenFromLayer(ScreenLayer) : nullptr;
}

void NimbraUIScreenManager::HandOver(std::function<BoxTally()> guestBoxes) {
    _guestBoxes = std::move(guestBoxes);
    for (int layer = 0; layer < LayerCount; ++layer) {
        // The background stays up, since it is told below to turn transparent; layers 1 to 4 are
        // emptied.
        if (layer == BackgroundLayer)
            continue;
        // No screen of the app comes back, so none is kept to cover the next.
        _uiScreenManager->LayerShouldKeepPopped(layer, false);
        _uiScreenManager->FlushLayer(layer);
    }
    if (_backgroundController)
        _backgroundController->SetBackground("Transparent");
}

bool NimbraUIScreenManager::HasModals() const {
    return _uiScreenManager && _uiScreenManager->HasScreen(ModalLayer);
}

std::optional<int> NimbraUIScreenManager::BoxUp() const {
    // Without a guest function the tally is zero and not up, which leaves the answer to the app's
    // own boxes.
    const BoxTally guest = _guestBoxes ? _guestBoxes() : BoxTally{};
    const bool modalUp = HasModals() || _framesWithoutModal < FramesBetweenModals;
    if (!UIMessageBox::IsShowing() && !modalUp && !guest.Up)
        return std::nullopt;
    // The sum of running counts serves as the box's number. After two message boxes, three modals
    // and one guest box it is 6, and whichever source shows the next one makes it 7. The counts
    // must therefore never be reset, or two boxes could share a number.
    return UIMessageBox::ShownCount() + _modalsShown + guest.Shown;
}

bool NimbraUIScreenManager::CanDoAction(UIActions action) const {
    // Without its screen table the stack was never made, and no screen can change.
    if (!_uiScreenManager)
        return false;
    switch (action) {
    case UIActions::SetScreen:
        // SetScreen empties the modal layer as well as replacing the screen, so both have to be
        // free.
        return _uiScreenManager->CanLayerAct(ModalLayer) && _uiScreenManager->CanLayerAct(ScreenLayer);
    case UIActions::PushModal:
    case UIActions::PopModal:
        return _uiScreenManager->CanLayerAct(ModalLayer);
    default:
        return true;
    }
}

void NimbraUIScreenManager::TransitionScreen(UIActions action, const UIScreenIdentifier& screen,
                                             UITransitionDataPtr data) {
    // The caller does not want the result, but the other overload needs one to complete and to
    // watch for failure.
    TransitionScreen(action, screen, std::move(data), std::make_shared<ScreenResult>());
}

void NimbraUIScreenManager::TransitionScreen(UIActions action, const UIScreenIdentifier& screen,
                                             UITransitionDataPtr data, std::shared_ptr<ScreenResult> result) {
    // Shut off so that the bar takes no further press during the change. OnActivated gives the
    // input back once a screen is up, and FreeTopBarOnFailure does so when a push fails.
    SetTopBarInput(false);
    _screenChangeStartTime = Time::UtcNow();
    // This is the top screen as of the last Update, so two transitions within one frame both name
    // the same origin.
    _previousScreenIdentifier = _currentScreenID;

    switch (action) {
    case UIActions::SetScreen:
        _uiScreenManager->FlushLayer(ModalLayer);
        _uiScreenManager->FlushAndPushScreen(ScreenLayer, screen, data, result);
        break;
    case UIActions::PopAndPushModal:
        // With modal A up and B requested, A is popped here and the fall-through pushes B on the
        // same layer with the same data and result.
        _uiScreenManager->PopScreen(ModalLayer);
        [[fallthrough]];
    case UIActions::PushModal:
        _uiScreenManager->PushScreen(ModalLayer, screen, data, result);
        break;
    case UIActions::PopModal:
        _uiScreenManager->PopScreen(ModalLayer, data);
        // A pop pushes no screen whose result could be awaited, so the input comes back and the
        // result completes right here.
        SetTopBarInput(true);
        return result->SetSuccess();
    case UIActions::PushScreen:
    case UIActions::PopScreen:
    case UIActions::PopAndPushScreen:
        return result->SetFailure("No layer takes " + EnumName(action));
    default:
        throw std::out_of_range("actionType");
    }
    RoutineRunner::StartRoutine(FreeTopBarOnFailure(result));
}

/// No activation follows a screen that does not load, and the bar may be the player's only way out.
Routine NimbraUIScreenManager::FreeTopBarOnFailure(std::shared_ptr<ScreenResult> result) {
    // The routine holds its own share of the result, which therefore lives until the push has
    // ended. A success needs nothing here, as the activation that follows frees the bar.
    co_await result;
    if (!result->DidSucceed)
        SetTopBarInput(true);
}

void NimbraUIScreenManager::SetTopBarInput(bool enabled) {
    if (_topBarController)
        _topBarController->View->SetInputEnabled(enabled);
}

void NimbraUIScreenManager::OnScreenCreated(int layer, IUIScreenController& controller, const UITransitionDataPtr&) {
    // Counted at creation, so when PopAndPushModal swaps one modal for another within a frame,
    // BoxUp still gives a new number.
    if (layer == ModalLayer)
        ++_modalsShown;
    if (layer == ScreenLayer && _topBarController) {
        const UIScreenDefinition* definition = _uiDefinition->GetScreenDefinition(controller.ScreenID());
        // A screen that the table does not list gets the Closed city path.
        _topBarController->SetCurrentScreen(controller,
                                            definition ? definition->TopBarProperties.cityPath : CityPathWays::Closed);
    }
    // Only controllers of this base navigate through a context, so others are passed over. The bar
    // handed on may be null while CreateSubSystems has not finished.
    if (auto* screen = dynamic_cast<INimbraUIScreenController*>(&controller)) {
        screen->SetTopBarController(_topBarController);
        screen->SetNimbraMetaStateContext(_metaStateContext);
    }
}

void NimbraUIScreenManager::OnViewBuiltAhead(int, IUIScreenController& controller) {
    // The screen is not on show yet, so it gets its references but is neither counted as a modal
    // nor made the bar's current screen.
    if (auto* screen = dynamic_cast<INimbraUIScreenController*>(&controller)) {
        screen->SetTopBarController(_topBarController);
        screen->SetNimbraMetaStateContext(_metaStateContext);
    }
}

void NimbraUIScreenManager::OnActivate(int layer, IUIScreenController& controller) {
    if (layer == ScreenLayer) {
        // The background follows the screen layer alone; a modal leaves it as it is.
        if (_backgroundController)
            _backgroundController->SetBackground(controller.BaseView()->BackgroundTag());
        // Whatever held the bar's buttons off belonged to the screen before, which may have gone before it could
        // give them back; the bar outlives it.
        if (_topBarController) {
            _topBarController->AllowInputOnTopBar(true);
            _topBarController->SetupTopBarMode(
                _uiDefinition->GetScreenDefinition(controller.ScreenID())->TopBarProperties.state);
        }
    } else if (auto* topBar = dynamic_cast<TopBarController*>(&controller)) {
        // The bar starts out hidden from use in the Off state, and the next screen to activate
        // sets the state from its own definition.
        topBar->SetupTopBarMode(TopBarState::Off);
    }
}

void NimbraUIScreenManager::OnActivated(int layer, IUIScreenController& controller) {
    SetTopBarInput(true);
    const DateTime now = Time::UtcNow();
    // The bar and the background activate through this handler as well, but only screens and
    // modals are reported.
    if (auto* analytics = Analytics(); analytics && (layer == ScreenLayer || layer == ModalLayer)) {
        // The two spans are the stay before the change and the change itself. If the last change
        // finished at 100, this one started at 160 and now is 163, they are 60 and 3 in the
        // clock's own units.
        analytics->PostUXTransitionEvent(
            _previousScreenIdentifier.Value, controller.ScreenID(), "",
            static_cast<int>((_screenChangeStartTime - _previousScreenChangeFinishedTime).count()),
            static_cast<int>((now - _screenChangeStartTime).count()));
    }
    // Moved on only after the event has used the old value, and for every layer, reported or not.
    _previousScreenChangeFinishedTime = now;
}

} // namespace Nimbra
