#pragma once

#include "game.h"

namespace Nimbra {

/// Asks the phone for sets of permissions, with none of the explaining that `Permissions` does.
class PermissionGranter : public Component {
public:
    /// Bits of a set.
    enum Permission {
        NONE = 0,
        WRITE_EXTERNAL_STORAGE = 1,
        ACCESS_COARSE_LOCATION = 2,
        ACCESS_FINE_LOCATION = 4,
        ACCESS_CAMERA = 8,
        ACCESS_MICROPHONE = 16,
        ACCESS_LOCATION = ACCESS_FINE_LOCATION,
    };

    struct Reply {
        int requestId = 0;
        int bits = NONE;
    };

    /// Asks for a set and gathers the answers until every bit of it has one.
    class AsyncRequest : public Object {
    public:
        explicit AsyncRequest(int bits);
        AsyncRequest(const AsyncRequest&) = delete;

        bool hasFinished() const { return (granted | denied | refused) == request; }
        bool isSuccessful() const { return granted == request; }
        bool KeepWaiting() const { return !hasFinished(); }

        const int request;
        int granted = NONE;
        int denied = NONE;
        int refused = NONE;

    private:
        void Gather(int& answers, int bits);
    };

    static constexpr std::string_view GO_PERMISSION_GRANTER = "AndroidUtilityFN_PermissionGranter";

    static PermissionGranter& Instance();
    static void GrantPermission(int bits);
    /// Skips names that it does not know. Throws `std::invalid_argument` when the text starts with no request id.
    static Reply parsePermissionsString(std::string_view text);

    void OnMessage(std::string_view method, const std::string& argument) override;

    Event<int> PermissionGrantedCallback;
    Event<int> PermissionDeniedCallback;
    Event<int> PermissionRefusedCallback;
};

} // namespace Nimbra
