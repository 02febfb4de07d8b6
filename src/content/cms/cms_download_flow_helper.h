#pragma once

#include "app/ui/top_bar/i_top_bar.h"
#include "content/cms/dynamic_asset_manager.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Nimbra {

class SlicedProgressBar;
class TopBarController;
struct NimbraSharedUIVars;

/// The controls that offer the content download, run it behind a progress bar and report its errors.
class CMSDownloadFlowHelper : public Component {
public:
    /// A download whose bar has stood still for this many seconds says that it waits for the server.
    static constexpr double QuietSecondsBeforeWaiting = 3;

    void Bind(Fields& fields) override;
    void OnAwake() override;

    /// Prepares the download and shows its size.
    void Init(const NimbraSharedUIVars& services);
    /// Also tells, while the bar stands still, that the game waits for the server.
    void UpdateProgress();
    /// Aborts a run that is under way.
    void DeInit();

    /// Hidden.
    Ref<Button> SkipButton;
    Event<> OnDownloadCompleteSuccess;

private:
    void OnDownloadClicked();
    void AssetDownloadCompleteDelegate(const std::vector<CmsInitError>& errors);
    void ShowRunning(bool isRunning);

    Ref<SlicedProgressBar> _progressBar;
    Ref<Button> _downloadButton;
    Ref<Text> _buttonText;
    Ref<SceneObject> _installingIcon;
    Ref<SceneObject> _waitingNote;
    Ref<DynamicAssetManager> _content;
    Ref<TopBarController> _topBar;
    TopBarState _savedTopBarState = TopBarState::Off;
    RoutineHandle _run;
    float _progressAtLastMove = -1;
    /// In real seconds.
    double _lastMoveTime = 0;
};

} // namespace Nimbra
