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
    void Bind(Fields& fields) override;
    void OnAwake() override;

    /// Prepares the download and shows its size.
    void Init(const NimbraSharedUIVars& services);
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
    Ref<DynamicAssetManager> _content;
    Ref<TopBarController> _topBar;
    TopBarState _savedTopBarState = TopBarState::Off;
    RoutineHandle _run;
};

} // namespace Nimbra
