#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct LocalUser {
    std::string id;
    bool authenticated = false;
};

struct AchievementDescription {
    std::string id;
};

/// The platform's player sign-in and achievements. A service; it answers in a later frame, when the caller may be gone.
class GamesService {
public:
    virtual ~GamesService() = default;

    virtual std::optional<LocalUser> GetLocalUser() const = 0;
    virtual void Authenticate(std::function<void(bool signedIn)> answer) = 0;
    virtual void
    LoadAchievementDescriptions(std::function<void(const std::vector<AchievementDescription>&)> answer) = 0;
};

} // namespace Platform
