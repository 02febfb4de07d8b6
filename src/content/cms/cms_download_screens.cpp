#include "content/cms/cms_download_screens.h"

#include "app/core/application_behaviour.h"
#include "app/core/loading_screen_transition_data.h"
#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "carview/showroom/attract_camera_behaviour.h"
#include "content/cms/cms_boot_screen_transition_data.h"
#include "content/cms/cms_download_flow_helper.h"
#include "engine/ui/controls.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "frontend/context/frontend_transition_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/showdowns/showdown_manager.h"

namespace Nimbra {

namespace {

/// The front end while it is the game's current context, else none.
Ref<FrontendMetaStateContext> CurrentFrontend() {
    const auto contexts = ApplicationBehaviour::NimbraMetaStateManager();
    return contexts ? contexts->GetCurrentContext().As<FrontendMetaStateContext>() : nullptr;
}

} // namespace

REGISTER_SCREEN(CMSBootScreenViewBehaviour, CMSBootScreenController);
REGISTER_SCREEN(CMSPostBootScreenViewBehaviour, CMSPostBootScreenController);

void CMSDownloadViewBehaviour::Bind(Fields& fields) {
    fields.Required("DownloadFlowHelper", DownloadFlowHelper);
}

void CMSBootScreenController::OnInitView() {
    CMSDownloadFlowHelper& download = *View->DownloadFlowHelper;
    download.Init(SharedVars());
    download.OnDownloadCompleteSuccess.Add(this, &CMSBootScreenController::EnterFrontend);
    download.SkipButton->OnClick.Add(this, &CMSBootScreenController::EnterFrontend);
}

void CMSBootScreenController::Update(float) {
    View->DownloadFlowHelper->UpdateProgress();
}

void CMSBootScreenController::EnterFrontend() {
    const auto data = GetUITransitionData<CMSBootScreenTransitionData>();
    if (!data)
        return;
    const auto loading = LoadingScreenTransitionData::For("splash");
    loading->UseSplashOverKeyArt = true;
    data->contextTransistionData->loadData = loading;
    SharedVars().ScreenManager->TransitionScreen(UIActions::SetScreen, ScreenEnums::LOADING_SCREEN, loading);
    ApplicationBehaviour::NimbraMetaStateManager()->EnterContext(MetaStateContextType::Frontend,
                                                                 data->contextTransistionData);
}

void CMSBootScreenController::OnDeInitView() {
    View->DownloadFlowHelper->OnDownloadCompleteSuccess.RemoveAll(this);
    View->DownloadFlowHelper->DeInit();
}

void CMSPostBootScreenController::OnInitView() {
    // A car scanned now would start its own download over this one.
    if (const auto frontend = CurrentFrontend())
        frontend->DisableScanning();
    AttractCameraBehaviour::IsInPopupScreen() = true;
    CMSDownloadFlowHelper& download = *View->DownloadFlowHelper;
    download.Init(SharedVars());
    download.OnDownloadCompleteSuccess.Add(this, &CMSPostBootScreenController::AdvanceFromScreen);
    download.SkipButton->OnClick.Add(this, &CMSPostBootScreenController::OnSkipClicked);
}

void CMSPostBootScreenController::Update(float) {
    View->DownloadFlowHelper->UpdateProgress();
}

void CMSPostBootScreenController::AdvanceFromScreen() {
    RoutineRunner::StartRoutine(OnFinishDownloadRoutine());
}

Routine CMSPostBootScreenController::OnFinishDownloadRoutine() {
    // The content manager answers no query until its run has ended, which is after this call.
    co_await NextFrame{};
    co_await Definitions::UnloadMetagameCommon();
    co_await Definitions::LoadCommonAssetBundles(false, SharedVars().DynamicAssetManager);
    co_await Definitions::LoadMetagameCommon(SharedVars().DynamicAssetManager);
    // The showroom could not load the showdown's prize cars without their content.
    if (const auto& showdowns = PlayerInventory::ShowdownManager())
        RoutineRunner::StartRoutine(showdowns->LoadMissingPrizeCarsAsync());
    // The player has no button left to go on by. With the content on the device, the way back leads past this offer
    // to where the player asked for it.
    WhenScreensCanChange([this] { SequencedTransition(true); });
}

void CMSPostBootScreenController::OnDeInitView() {
    if (const auto frontend = CurrentFrontend())
        frontend->EnableScanning(this);
    AttractCameraBehaviour::IsInPopupScreen() = false;
    View->DownloadFlowHelper->OnDownloadCompleteSuccess.RemoveAll(this);
    View->DownloadFlowHelper->DeInit();
}

} // namespace Nimbra
