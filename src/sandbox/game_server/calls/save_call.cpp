#include "sandbox/game_server/call.h"

namespace Sandbox {
namespace {

struct LatestSave {
    static constexpr const char* Name = "latestSave";

    void Members(auto& visit) {
        visit("sessionId", sessionId);
        visit("deviceOrder", deviceOrder);
    }

    std::string sessionId;
    int deviceOrder = -1;
};

void KeepSave(Call& call) {
    const LatestSave save{call.sessionId, call.Get<int>("deviceOrder")};
    LatestSave& latest = call.player.Section<LatestSave>();
    // A save that had to be sent again may arrive after a newer one.
    if (save.sessionId == latest.sessionId && save.deviceOrder >= 0 && save.deviceOrder < latest.deviceOrder)
        return;
    latest = save;
    call.player.save = call.Get<std::string>("data");
}
REGISTER_CALL(Save, KeepSave);

} // namespace
} // namespace Sandbox
