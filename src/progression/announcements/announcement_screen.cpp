/*
 * Takes one definition off the front of the shared announcement queue, builds the page template it
 * names in a routine, and wires the buttons before the page fills itself. Pages sent by the server
 * go through a backend dismissal or claim before the screen moves on; other pages go straight to
 * Continue. Moving on replaces the modal with a new one while announcements remain and otherwise
 * backs out, so one controller shows one definition. Scanning is blocked from the start of
 * activation to the end of deactivation.
 */
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_shared_vars.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "audio/audio_manager_sound.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "devicelink/scan/car_scan_service.h"
#include "engine/ui/controls.h"
#include "engine/ui/view_parts.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "gamedata/announcements/generic_announcement_manager.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/mixes/mixes_manager.h"
#include "progression/announcements/announcement_pages.h"
#include "progression/announcements/announcements_manager.h"

namespace Nimbra {
namespace {

// Put before a definition's templateAddress, so GenericAnnouncementScreen loads from
// ui/announcements/GenericAnnouncementScreen.
constexpr const char* PageFolder = "ui/announcements/";

} // namespace

class AnnouncementScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override { fields.Required("Parent", Parent); }

    /// Where the page goes.
    Ref<SceneObject> Parent;
};

/// Shows the queued announcements one page at a time, as a modal over the home screen, with the claim, the
/// dismissal and the link of those that the server sent.
class AnnouncementScreenController
    : public NimbraUIScreenController<AnnouncementScreenViewBehaviour, FrontendMetaStateContext> {
protected:
    // With an empty queue _def, _load and the page stay unset, and OnActivationEnd then leaves the
    // screen.
    void OnInitView() override {
        const auto context = Context();
        const auto& scheduler = context ? context->AnnouncementsManager() : nullptr;
        if (!scheduler || scheduler->AnnouncementDefinitions().empty())
            return;
        auto& queue = scheduler->AnnouncementDefinitions();
        _def = queue.front();
        // Removed before the load, so the next screen does not meet a page that failed.
        queue.erase(queue.begin());
        _load = RoutineRunner::StartRoutine(LoadPage(_def));
    }

    void OnActivationStart() override { BlockScanning(true); }

    // A load that failed before this point is picked up here; one that fails later calls GiveWay
    // from LoadPage. While the load still runs, the screen stays.
    void OnActivationEnd() override {
        if (_def)
            AudioManagerUISound::PlayUISound(_def->SoundFX);
        // Without a page to show there is nothing to wait for.
        if (!_UIObject && !_load.IsRunning())
            GiveWay();
    }

    void OnDeactivationEnd() override { BlockScanning(false); }

    // Stopping the load first keeps it from instantiating a page under a view that is going away.
    void OnDeInitView() override {
        _load.Stop();
        _UIObject = nullptr;
    }

    void Update(float) override {
        if (_UIObject)
            _UIObject->Update();
    }

private:
    void BlockScanning(bool block) {
        const auto context = Context();
        if (const auto& scans = context ? context->FrontendScanFunctions() : nullptr)
            block ? scans->BlockScanning() : scans->UnBlockScanning();
    }

    Routine LoadPage(std::shared_ptr<AnnouncementTemplateDefinition> definition) {
        co_await NextFrame{};
        const auto source = Resources::Load<Template>(PageFolder + definition->templateAddress);
        // A missing template and a view that is gone by the next frame both give null and end in
        // the failure branch below.
        const Ref<SceneObject> page = source && View ? Instantiate(source, View->Parent) : nullptr;
        // A template without an AnnouncementTemplateBehaviour counts as a failure too, and its
        // instance is destroyed below.
        _UIObject = page ? page->GetComponent<AnnouncementTemplateBehaviour>() : nullptr;
        if (!_UIObject) {
            Log::Warning("The announcement page {} could not be made", definition->templateAddress);
            if (page)
                Destroy(page);
            // An announcement that cannot be shown gives way to the next one.
            if (ViewState() == UIScreenViewState::Activated)
                GiveWay();
            co_return;
        }
        ConnectButtons();
        const auto context = Context();
        _UIObject->Initialize(definition,
                              {.MixesManager = SharedVars().MixesManager,
                               .TargetedMissionsManager = context ? context->TargetedMissionsManager() : nullptr,
                               .GenericAnnouncementManager = PlayerInventory::GenericAnnouncementManager()});
    }

    void ConnectButtons() {
        // On a server page, continue and go-to first report the dismissal and then act, while
        // claim sends a request of its own. Buttons that the page lacks are skipped.
        if (const auto generic = _UIObject.As<GenericAnnouncementTemplate>()) {
            if (const auto button = generic->GetContinueButton())
                button->OnClick.Add(this, [this] { Dismiss(&AnnouncementScreenController::Continue); });
            if (const auto button = generic->GetClaimButton())
                button->OnClick.Add(this, &AnnouncementScreenController::Claim);
            if (const auto button = generic->GotoButton())
                button->OnClick.Add(this, [this] { Dismiss(&AnnouncementScreenController::GoToLinkedScreen); });
        } else if (const auto button = _UIObject->GetContinueButton()) {
            button->OnClick.Add(this, &AnnouncementScreenController::Continue);
        }
    }

    /// Leaves a screen that has no page for the next one, or for the screen below, once the screens can change.
    void GiveWay() {
        WhenScreensCanChange([this] { Continue(); });
    }

    // The page gets the press first: when NextPage returns true it has turned to another page of
    // its own, and this screen stays open.
    void Continue() {
        if (_UIObject && _UIObject->NextPage())
            return;
        const auto context = Context();
        const auto& scheduler = context ? context->AnnouncementsManager() : nullptr;
        if (!scheduler || !scheduler->HasAnnouncementsToShow())
            return BackOutScreen();
        // Pushes this same screen again, whose OnInitView takes the next definition from the
        // queue.
        TransitionScreenNoFlow(UIActions::PopAndPushModal, ScreenEnums::ANNOUNCEMENTS);
    }

    // A result still held means that a dismissal is on its way, so further presses are dropped.
    void Dismiss(void (AnnouncementScreenController::*then)()) {
        if (_dismissRequestResult)
            return;
        RoutineRunner::StartRoutine(DismissThen(then));
    }

    // Runs the given step whether or not the backend accepted the dismissal, so a failed request
    // does not hold the player on the page.
    Routine DismissThen(void (AnnouncementScreenController::*then)()) {
        const auto generic = _UIObject.As<GenericAnnouncementTemplate>();
        SetInteractable(generic->GetContinueButton(), false);
        SetInteractable(generic->GotoButton(), false);
        RequestAnnouncementDismiss request;
        request.announcementId = generic->AnnouncementId();
        _dismissRequestResult = BackendManager::Instance()->Send(request);
        const auto result = _dismissRequestResult;
        co_await result;
        // SyncState is the one failure that passes here without a message.
        if (!result->Succeeded() && result->ResultCode != ErrorCodes::SyncState)
            co_await ShowBackendError(result);
        _dismissRequestResult = nullptr;
        (this->*then)();
    }

    void Claim() {
        if (_rewardClaimRequestResult)
            return;
        RoutineRunner::StartRoutine(ClaimRewards());
    }

    // Success queues the rewards as notifications and backs out; failure shows the error, queues
    // nothing and goes on to the next announcement.
    Routine ClaimRewards() {
        const auto generic = _UIObject.As<GenericAnnouncementTemplate>();
        SetInteractable(generic->GetClaimButton(), false);
        _rewards = generic->Rewards();
        RequestAnnouncementClaim request;
        request.announcementId = generic->AnnouncementId();
        _rewardClaimRequestResult = BackendManager::Instance()->Send(request);
        const auto result = _rewardClaimRequestResult;
        co_await result;
        if (result->Succeeded()) {
            if (result->ServerStateUpdate) {
                for (const auto& [key, amount] : result->ServerStateUpdate->currenciesUpdate.ToDictionary()) {
                    // Adds only kinds that the page did not list, so none appears twice: a page
                    // with 100 of A and an update with 100 of A and 5 of B give 100 of A and 5 of
                    // B.
                    if (std::ranges::find(_rewards, key, &RewardData::Type) == _rewards.end())
                        _rewards.emplace_back(key, amount);
                }
            }
            auto& pending = PlayerInventory::PendingNotifications().Rewards;
            // Appended behind notifications that already wait, and before
            // CheckUnacknowledgedRewards is called, so the rewards are in place by then.
            pending.insert(pending.end(), _rewards.begin(), _rewards.end());
            _rewardClaimRequestResult = nullptr;
            _rewards.clear();
            if (const auto& announcements = PlayerInventory::GenericAnnouncementManager();
                announcements && announcements->CheckUnacknowledgedRewards)
                announcements->CheckUnacknowledgedRewards();
            co_return BackOutScreen();
        }
        co_await ShowBackendError(result);
        _rewardClaimRequestResult = nullptr;
        _rewards.clear();
        Continue();
    }

    // Runs once the dismissal has finished. An identifier that matches no ScreenEnums value, or a
    // lost context, falls back to Continue.
    void GoToLinkedScreen() {
        const auto generic = _UIObject.As<GenericAnnouncementTemplate>();
        const std::optional<ScreenEnums> screen = ParseEnum<ScreenEnums>(generic->GetScreenIdentifier());
        const auto context = Context();
        if (!screen || !context)
            return Continue();
        if (*screen == ScreenEnums::SHOP) {
            if (const auto mixes = SharedVars().MixesManager)
                mixes->DoShopVisit();
            DataManager::global().Set(Keys::SHOP_SELECTED_SECTION, 0);
        }
        // The old stack is dropped and HOME entered in its place before the linked screen is set,
        // so the flow no longer holds the screens visited earlier.
        context->ClearFlowStack();
        context->AddToFlowStack({EnumName(ScreenEnums::HOME), nullptr, UIActions::SetScreen});
        TransitionScreenNoFlow(UIActions::SetScreen, *screen);
    }

    std::shared_ptr<AnnouncementTemplateDefinition> _def;
    // Null until LoadPage has made the page and again after OnDeInitView, which is why Update and
    // Continue test it.
    Ref<AnnouncementTemplateBehaviour> _UIObject;
    RoutineHandle _load;
    std::vector<RewardData> _rewards;
    std::shared_ptr<BackendResult> _dismissRequestResult;
    // Set only while a claim is on its way; Claim reads it to drop repeated presses.
    std::shared_ptr<BackendResult> _rewardClaimRequestResult;
};

REGISTER_SCREEN(AnnouncementScreenViewBehaviour, AnnouncementScreenController);

} // namespace Nimbra
