/*
 * Drives the download controls: it shows the size on a button, starts the content manager's run on
 * a click, and feeds its progress to the bar. The run reports back through one callback, which
 * either raises the success event for the owning screen or restores the controls and shows the
 * error codes. The owner must call Init first, UpdateProgress regularly and DeInit at the end.
 */
#include "content/cms/cms_download_flow_helper.h"

#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_shared_vars.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/top_bar/top_bar.h"
#include "app/ui/widgets/progress_bars.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {
namespace {

// Takes the errors by value, because the coroutine outlives the call that started it while the
// message box is open. Phase 2 with type 7 would read "(P2E7)"; a single external error is enough
// to select the server message.
Routine DownloadErrorRoutine(std::vector<CmsInitError> errors) {
    bool isExternal = false;
    std::string codes;
    for (const auto& [type, phase] : errors) {
        isExternal |= std::ranges::count(DynamicAssetManager::ExternalCMSErrorTypes, type) > 0;
        codes += fmt::format("(P{}E{})", static_cast<int>(phase), static_cast<int>(type));
    }
    const Strings message = isExternal ? Strings("CMS_Download_ServerError") : Strings("CMS_Download_Error");
    co_await UIMessageBox::Show(MessageBoxType::Ok, Localise(Strings("ERROR_TitleError")),
                                Localise(message) + "\n" + codes);
}

} // namespace

REGISTER_COMPONENT(CMSDownloadFlowHelper);

void CMSDownloadFlowHelper::Bind(Fields& fields) {
    fields.Required("ProgressBar", _progressBar);
    fields.Required("DownloadButton", _downloadButton);
    fields.Required("SkipButton", SkipButton);
    fields.Required("ButtonText", _buttonText);
    fields.Optional("InstallingIcon", _installingIcon);
    fields.Optional("WaitingNote", _waitingNote);
}

void CMSDownloadFlowHelper::OnAwake() {
    SkipButton->GetObject().SetActive(false);
}

void CMSDownloadFlowHelper::Init(const NimbraSharedUIVars& services) {
    _content = services.DynamicAssetManager;
    _topBar = services.TopBarController;
    const DownloadPreparationResult preparation = _content->PrepareDownloadAndCleanup();
    _downloadButton->OnClick.Add(this, &CMSDownloadFlowHelper::OnDownloadClicked);
    _progressBar->TargetPercentage = 0;
    _buttonText->SetText(
        Localise(Strings("CMS_Download_Data"), CmsUtilities::MakeReadibleDownloadSizeString(preparation.DownloadSize)));
}

void CMSDownloadFlowHelper::UpdateProgress() {
    if (!_content)
        return;
    const float progress = _content->CurrentProgress();
    _progressBar->TargetPercentage = progress;
    if (!_waitingNote)
        return;
    const bool running = _run.IsRunning();
    // While idle the clock restarts on each update, so a new run gets its full quiet period. If
    // the bar stops at 0.4 at second 10, the note appears at second 13 and goes with the next
    // change.
    if (!running || progress != _progressAtLastMove) {
        _progressAtLastMove = progress;
        _lastMoveTime = Time::Unscaled();
    }
    _waitingNote->SetActive(running && Time::Unscaled() - _lastMoveTime >= QuietSecondsBeforeWaiting);
}

void CMSDownloadFlowHelper::OnDownloadClicked() {
    // A run that an earlier visit abandoned is still on its way to its abort point.
    if (_content->IsInitRunning())
        return;

    // A run with nothing to fetch completes as it starts, so it starts last.
    ShowRunning(true);
    // The state has to be saved before the run starts, since a failure may restore it from within
    // the start.
    if (_topBar) {
        _savedTopBarState = _topBar->CurrentTopBarState();
        _topBar->SetupTopBarMode(TopBarState::Off);
    }
    _content->OnAssetDownloadComplete =
        [self = Ref<CMSDownloadFlowHelper>(this)](const std::vector<CmsInitError>& errors) {
            if (self)
                self->AssetDownloadCompleteDelegate(errors);
        };
    _run = RoutineRunner::StartRoutine(_content->PerformDownloadAndCleanup());
}

void CMSDownloadFlowHelper::AssetDownloadCompleteDelegate(const std::vector<CmsInitError>& errors) {
    // Clearing the handle first keeps a later DeInit from aborting a run that has already
    // reported.
    _run = {};
    if (errors.empty()) {
        // Putting what arrived in place takes a while longer with the bar full.
        if (_installingIcon) {
            _downloadButton->GetObject().SetActive(false);
            _installingIcon->SetActive(true);
        }
        // The buttons stay locked and the top bar stays off on success; the listener is expected
        // to lead on from here.
        return OnDownloadCompleteSuccess();
    }
    if (_topBar)
        _topBar->SetupTopBarMode(_savedTopBarState);
    ShowRunning(false);
    RoutineRunner::StartRoutine(DownloadErrorRoutine(errors));
}

// Skipping is locked together with downloading, so neither button can be used during a run.
void CMSDownloadFlowHelper::ShowRunning(bool isRunning) {
    _downloadButton->SetInteractable(!isRunning);
    SkipButton->SetInteractable(!isRunning);
}

// Clearing the skip button also drops the handler the owning screen attached to it.
void CMSDownloadFlowHelper::DeInit() {
    _downloadButton->OnClick.Clear();
    SkipButton->OnClick.Clear();
    if (!_content)
        return;
    // The callback goes before the abort, so that an aborted run cannot report to a helper that is
    // closing down. Only a run started here and still going is aborted.
    _content->OnAssetDownloadComplete = nullptr;
    if (std::exchange(_run, {}).IsRunning())
        _content->AbortInit();
}

} // namespace Nimbra
