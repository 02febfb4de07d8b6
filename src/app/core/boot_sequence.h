#pragma once

#include "app/core/app_services.h"

namespace Nimbra {

enum class CmsErrorType;
struct FrontendTransitionData;
struct NimbraSharedMetastateContextVars;
struct NimbraSharedUIVars;

/// Creates the services stage by stage behind the splash and the loading screen, and ends in the front end.
/// A stage has no failure branch: the service that it waits for tells the player, and retries or reloads.
class BootSequence : public Object {
public:
    enum class BootupStage {
        BlackScreen,
        SplashScreen,
        ReadyToShowLoadingScreen,
        LoadingScreen,
        CheckManifest,
        Finished
    };

    /// The reduced flow is for a scene that is opened beside the game's: it has no screens and enters no context.
    BootSequence(ApplicationBehaviour& app, bool normalBootFlow);

    Routine InitSystems();
    /// Replaces the splash by the loading screen when it is time.
    void Update();
    void StopManifestDownload();
    BootupStage Stage() const { return _stage; }

    /// Set before boot, when a hosted experience takes the window over: boot then ends once the content manifest has
    /// arrived, with the app's screens cleared and no play context entered.
    static bool& HandsOverAfterBoot();

private:
    static constexpr float SplashSeconds = 0.5f;

    void InitQualitySettings();
    Routine InitUI();
    void InitCoreServices();
    Routine OpenSession();
    Routine InitContent();
    Routine SetUpPlayer();
    void InitPlayerServices();
    void FinishInit();

    void ShowLoadingScreen();
    Routine DownloadManifest();
    void ManifestDownloadCompleteDelegate(CmsErrorType error);
    Routine RetryManifestDownload(CmsErrorType error);
    void WarnOfOutdatedContent() const;
    std::shared_ptr<FrontendTransitionData> FirstFrontendVisit() const;
    NimbraSharedMetastateContextVars& ContextVars() const;

    ApplicationBehaviour& _app;
    AppServices& _services;
    bool _normalBootFlow;
    BootupStage _stage = BootupStage::BlackScreen;
    float _splashTimer = 0;
    std::shared_ptr<NimbraSharedUIVars> _uiVars;
    RoutineHandle _manifestRoutine;
};

} // namespace Nimbra
