#pragma once

#include "game.h"
#include "platform/device.h"
#include "platform/games_service.h"
#include "platform/phone.h"

#include <deque>

namespace Sandbox {
using namespace Engine;

/// The phone around the game, as far as it needs no window of its own. It is a service under its own type too, so that
/// a test can set its switches and see what was asked of it.
class Phone final : public Object,
                    public Platform::Device,
                    public Platform::Activity,
                    public Platform::SystemPages,
                    public Platform::RuntimePermissions,
                    public Platform::GamesService {
public:
    enum class Page { AppSettings, BluetoothSettings, NFCSettings, PlayStore };

    const Platform::SystemInfo& Info() const override { return info; }
    Platform::MemoryTotals Memory() const override;
    void ReleaseFreedMemory() override;
    Platform::NetworkReachability Reachability() const override { return reachability; }
    Platform::ScreenInsets SafeAreaInsets() const override { return insets; }
    void SetSleepTimeout(Platform::SleepTimeout timeout) override { sleepTimeout = timeout; }
    std::filesystem::path PicturesFolder() const override { return picturesFolder; }
    bool IsLocationEnabled() const override { return locationEnabled; }
    bool IsExpansionFileAvailable() const override { return expansionFileAvailable; }

    void Init(const std::string& objectName) override { _linkReceiver = objectName; }
    void ClearIntents() override { _intents.clear(); }
    void MoveTaskToBack() override;
    /// Hands the link to the app in the next frame.
    void SendDeepLink(std::string url);

    void OpenAppSettings() override { Open(Page::AppSettings); }
    void OpenBluetoothSettings() override { Open(Page::BluetoothSettings); }
    void OpenNFCSettings() override { Open(Page::NFCSettings); }
    void OpenPlayStore() override { Open(Page::PlayStore); }

    bool HasUserAuthorized(std::string_view systemName) const override;
    void GrantPermission(const std::string& replyObject, int bits, int requestId) override;

    std::optional<Platform::LocalUser> GetLocalUser() const override { return localUser; }
    void Authenticate(std::function<void(bool)> answer) override;
    void LoadAchievementDescriptions(
        std::function<void(const std::vector<Platform::AchievementDescription>&)> answer) override;

    Platform::SystemInfo info;
    /// The sandbox is on this machine, so it can be reached without a network.
    Platform::NetworkReachability reachability = Platform::NetworkReachability::ViaLocalAreaNetwork;
    Platform::ScreenInsets insets;
    Platform::SleepTimeout sleepTimeout = Platform::SleepTimeout::SystemSetting;
    std::filesystem::path picturesFolder;
    bool locationEnabled = true;
    bool expansionFileAvailable = true;
    int timesMovedToBack = 0;

    std::vector<Page> pagesOpened;
    /// Raised while the app is out of focus: the moment at which a player would flip a switch.
    Event<Page> PageVisited;

    int grantedPermissions = 0;
    /// `Granted`, `Denied` or `Refused`, for the coming prompts. When they run out, the player grants.
    std::deque<std::string_view> permissionAnswers;

    std::optional<Platform::LocalUser> localUser = Platform::LocalUser{"local"};
    bool signInSucceeds = true;
    int signInAttempts = 0;
    std::vector<Platform::AchievementDescription> achievements;
    int achievementRequests = 0;

private:
    void Open(Page page);
    Routine Visit(Page page);
    void DeliverIntents();

    std::string _linkReceiver;
    std::vector<std::string> _intents;
    RoutineHost _routines;
};

/// Instantiates one of the phone's own panels, above the game and beyond the reach of its scene loads.
Ref<SceneObject> ShowPhonePanel(std::string_view name);

} // namespace Sandbox
