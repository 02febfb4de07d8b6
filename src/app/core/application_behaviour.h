#pragma once

#include "game.h"

namespace Engine {
class Button;
class Camera;
} // namespace Engine

namespace Nimbra {

class AccountManager;
class AnalyticsManager;
class AssetManager;
class BackendManager;
class CameraEffectsManager;
class CarFactory;
class DebugMenu;
class DynamicAssetManager;
class FTUEManager;
class GameSparksAccountManager;
class GeneralSave;
class MixesManager;
class NimbraMetaStateContextManager;
class NimbraUIScreenManager;
class RateItHandler;
class SaveGameManager;
class StoreManager;
class TopBarController;
class UIScreenViewManagerBehaviour;
class WebView;
struct AppServices;
class BootSequence;

/// The root component: it owns every long-lived service, ticks them, and restarts the game in place.
///
/// A service is absent until the boot stage that creates it has run, and once the root is gone.
class ApplicationBehaviour : public Component {
public:
    ApplicationBehaviour();
    ~ApplicationBehaviour() override;

    static Ref<ApplicationBehaviour> Instance();

    static Ref<Nimbra::AccountManager> AccountManager();
    static Ref<Nimbra::AnalyticsManager> AnalyticsManager();
    static Ref<Nimbra::AssetManager> AssetManager();
    static Ref<Nimbra::BackendManager> BackendManager();
    static Ref<Nimbra::CameraEffectsManager> CameraEffectsManager();
    static Ref<Nimbra::CarFactory> CarFactory();
    static Ref<Nimbra::DebugMenu> DebugMenu();
    static Ref<Nimbra::DynamicAssetManager> DynamicAssetManager();
    static Ref<Nimbra::FTUEManager> FTUEManager();
    static Ref<Nimbra::GameSparksAccountManager> GameSparksAccountManager();
    static Ref<Nimbra::GeneralSave> GeneralSave();
    static Ref<Nimbra::MixesManager> MixesManager();
    static Ref<NimbraMetaStateContextManager> NimbraMetaStateManager();
    static Ref<Nimbra::RateItHandler> RateItHandler();
    static Ref<Nimbra::SaveGameManager> SaveGameManager();
    static Ref<NimbraUIScreenManager> ScreenManager();
    static Ref<Nimbra::StoreManager> StoreManager();
    static Ref<Nimbra::WebView> WebView();
    static Ref<UIScreenViewManagerBehaviour> UiScreenViewManagerBehaviour();
    static Ref<TopBarController> GetTopBarController();
    static Ref<Engine::Camera> Camera();

    /// A GUID made on first use and kept for as long as the game is installed.
    static std::string DeviceId();
    /// Whether the back key went down in this frame; with `testMessageBox`, only while no message box is open.
    static bool TestSystemBackButton(bool testMessageBox);

    /// From the last boot stage on.
    bool Inited() const { return _inited; }
    /// Boot has gone on into the front end, with no content to download first.
    bool HasBooted() const;
    DateTime AppAwakeUTCTime() const { return _awakeTime; }
    bool IsWebViewOpen() const;
    void OpenURL(const std::string& url, bool inWebViewOnly);

    /// While a block is raised, the back key sends the game to the background instead of going back. Pair the calls.
    /// While another experience runs in the window, it handles the back key itself and the root does nothing with it.
    void HandBackKeyOver(bool handedOver) { _backKeyHandedOver = handedOver; }
    /// Boot has run to its end: the front end has been entered, or the app has been handed over.
    bool HasBootFinished() const;
    void RaiseSystemBackBlock() { ++_systemBackBlock; }
    void LowerSystemBackBlock() { --_systemBackBlock; }
    /// While one is set, the back key presses that button instead of going back. Absent clears it.
    void OverrideBackButton(Ref<Button> button) { _backButtonOverride = button; }

    /// Releases everything and boots afresh.
    void Reload();
    /// The same for a routine, which it never returns to.
    Routine ReloadAndWait();

    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnMessage(std::string_view method, const std::string& argument) override;
    void OnDestroy() override;

    Event<> OnApplicationInitialised;
    /// Raised in the frame after the in-app browser closed.
    Event<> OnWebViewClosed;

private:
    friend class BootSequence;

    static const AppServices& Services();

    void InitAndroid();
    void UpdateServices();
    void HandleBackKey();
    void SaveToServer();
    Routine AnnounceWebViewClosed();
    Routine ReleaseAndBootAgain();
    Routine DrainAssetManager();

    std::unique_ptr<AppServices> _services;
    std::unique_ptr<BootSequence> _boot;
    std::shared_ptr<Template> _uiRootTemplate;
    DateTime _awakeTime;
    RoutineHandle _reload;
    int _systemBackBlock = 0;
    bool _backKeyHandedOver = false;
    Ref<Button> _backButtonOverride;
    bool _inited = false;
};

} // namespace Nimbra
