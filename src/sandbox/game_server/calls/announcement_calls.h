#pragma once

#include "sandbox/game_server/player_state.h"

namespace Sandbox {

/// The announcements that wait for one player, with their texts as written; the server escapes them on the way out.
struct ServerAnnouncements {
    static constexpr const char* Name = "announcements";

    void Members(auto& visit) { visit("waiting", waiting); }

    std::vector<ServerAnnouncement> waiting;
};

} // namespace Sandbox
