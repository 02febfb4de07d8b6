/*
 * Signs the local user in and then loads the achievement list. A failed sign-in and an empty list
 * are each tried again after a second, with a separate counter for each. Answers from the service
 * may arrive after the component is gone, so the callbacks hold a reference and test it before
 * use.
 */
#include "app/core/social_manager.h"

namespace Nimbra {

REGISTER_COMPONENT(SocialManager);

void SocialManager::OnAwake() {
    // The first instance stays the shared one; a later one destroys its own object.
    if (Instance())
        Destroy(GetObject());
    else
        Global<Ref<SocialManager>>() = this;
}

bool SocialManager::IsLocalUserAuthenticated() {
    // Refreshes the cached user as well, so callers test `_localUser` only after this call.
    _localUser = Service<Platform::GamesService>().GetLocalUser();
    return _localUser && _localUser->authenticated;
}

void SocialManager::RetryUserAuthentication(std::function<void(bool)> callback) {
    const bool signedIn = IsLocalUserAuthenticated();
    // Without a local user there is nobody to sign in, and the callback gets false at once.
    if (signedIn || !_localUser)
        callback(signedIn);
    else
        Authenticate(std::move(callback));
}

void SocialManager::Authenticate(std::function<void(bool)> callback) {
    Service<Platform::GamesService>().Authenticate([self = Ref<SocialManager>(this), callback](bool signedIn) {
        if (!self)
            return;
        self->OnAuthenticated(signedIn);
        if (callback)
            callback(signedIn);
    });
}

void SocialManager::OnAuthenticated(bool signedIn) {
    if (signedIn)
        LoadAchievements();
    else
        StartRoutine(RetryLater(&SocialManager::AuthenticationRetries, &SocialManager::AuthenticateAgain));
}

void SocialManager::AuthenticateAgain() {
    // The user may have signed in during the wait, so the state is asked again.
    if (!IsLocalUserAuthenticated() && _localUser)
        Authenticate({});
}

void SocialManager::LoadAchievements() {
    Service<Platform::GamesService>().LoadAchievementDescriptions(
        [self = Ref<SocialManager>(this)](const auto& descriptions) {
            if (self)
                self->OnAchievementsLoaded(descriptions);
        });
}

void SocialManager::OnAchievementsLoaded(const std::vector<Platform::AchievementDescription>& descriptions) {
    // Entries that are already listed stay untouched when the list is loaded again.
    for (const auto& description : descriptions)
        Achievements.try_emplace(description.id, Achievement{description.id});
    if (descriptions.empty())
        StartRoutine(RetryLater(&SocialManager::RetrieveAchievementRetries, &SocialManager::LoadAchievements));
}

Routine SocialManager::RetryLater(int SocialManager::* retriesLeft, void (SocialManager::*attempt)()) {
    if (this->*retriesLeft <= 0)
        co_return;
    // Counted before the wait. From 5, the first failure leaves 4, and the sixth ends without
    // another attempt.
    --(this->*retriesLeft);
    co_await Seconds{1};
    (this->*attempt)();
}

} // namespace Nimbra
