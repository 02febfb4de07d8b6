#pragma once

#include "game.h"
#include "platform/games_service.h"

namespace Nimbra {

/// Signs the player in to the platform's games service and lists its achievements.
class SocialManager : public Component {
public:
    struct Achievement {
        std::string id;
    };

    static Ref<SocialManager> Instance() { return Global<Ref<SocialManager>>(); }

    void OnAwake() override;

    bool IsLocalUserAuthenticated();
    /// The callback gets the first answer only; retries go on without it.
    void RetryUserAuthentication(std::function<void(bool)> callback);
    /// The game has no achievements to report.
    void ReportAchievementProgress(const std::string& /*id*/, double /*percentage*/) {}

    std::map<std::string, Achievement> Achievements;
    /// Automatic retries left. They are never restored.
    int AuthenticationRetries = 5;
    int RetrieveAchievementRetries = 5;

private:
    void Authenticate(std::function<void(bool)> callback);
    void OnAuthenticated(bool signedIn);
    void AuthenticateAgain();
    void LoadAchievements();
    void OnAchievementsLoaded(const std::vector<Platform::AchievementDescription>& descriptions);
    Routine RetryLater(int SocialManager::* retriesLeft, void (SocialManager::*attempt)());

    std::optional<Platform::LocalUser> _localUser;
};

} // namespace Nimbra
