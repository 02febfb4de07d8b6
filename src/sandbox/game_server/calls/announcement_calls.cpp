/*
 * Lets a player claim or dismiss a waiting announcement and answers with the whole list that
 * remains. Both calls locate it through Find, change the player's list and then report, and the
 * same report follows a Setup.
 */
#include "sandbox/game_server/calls/announcement_calls.h"

#include "platform/encoding.h"
#include "sandbox/game_server/call.h"

// Announcements wait until the player claims their rewards or, for those without, dismisses them. Dismissing one
// that has rewards forfeits nothing: it stays to be claimed.

namespace Sandbox {
namespace {

void ReportAnnouncements(Call& call) {
    ServerAnnouncementsUpdate& update = call.reply.announcementsUpdate;
    update.update = ServerUpdates::Full;
    update.keys.clear();
    update.values.clear();
    // Each announcement is copied, so the escaping stays in the reply. Escaping the stored texts
    // would escape them again at every report.
    for (ServerAnnouncement announcement : call.player.Section<ServerAnnouncements>().waiting) {
        for (std::string* text :
             {&announcement.title, &announcement.header, &announcement.body, &announcement.deepLinkLoc})
            *text = Platform::UrlEscape(*text);
        update.Set(announcement.id, announcement);
    }
}
REGISTER_FOLLOW_UP(Setup, ReportAnnouncements);

// Refuses an unknown id, so callers may use the iterator unchecked, but only until the list
// changes.
std::vector<ServerAnnouncement>::iterator Find(Call& call) {
    auto& waiting = call.player.Section<ServerAnnouncements>().waiting;
    const auto found = std::ranges::find(waiting, call.Get<std::string>("announcementId"), &ServerAnnouncement::id);
    RequireInSync(found != waiting.end(), "No such announcement");
    return found;
}

void ClaimAnnouncement(Call& call) {
    const auto announcement = Find(call);
    // Both ends count as running: with an end time of 2000, a claim at 2000 passes and one at 2001
    // is refused.
    Require(call.now >= announcement->startTime && call.now <= announcement->endTime,
            "The announcement is not running");
    const auto rewards = announcement->rewards.ToDictionary();
    Require(!rewards.empty(), "The announcement has no rewards");
    for (const auto& [key, amount] : rewards)
        call.Grant(key, amount);
    // Comes after the last use of the iterator, which the erase invalidates.
    call.player.Section<ServerAnnouncements>().waiting.erase(announcement);
    ReportAnnouncements(call);
}
REGISTER_CALL(AnnouncementClaim, ClaimAnnouncement);

void DismissAnnouncement(Call& call) {
    const auto announcement = Find(call);
    if (announcement->rewards.ToDictionary().empty())
        call.player.Section<ServerAnnouncements>().waiting.erase(announcement);
    ReportAnnouncements(call);
}
REGISTER_CALL(AnnouncementDismiss, DismissAnnouncement);

} // namespace
} // namespace Sandbox
