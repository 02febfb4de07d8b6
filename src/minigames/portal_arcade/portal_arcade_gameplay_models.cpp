/*
 * Fills the end report from a game's statistics and two scores: a stat already in the report is
 * overwritten, other entries stay, and null statistics leave just the scores to write.
 */
#include "minigames/portal_arcade/portal_arcade_gameplay_models.h"

#include "backend/server/requests.h"

namespace Nimbra {

void CopyGameResults(const CarAndPlayerStats* stats, int cumulative, int highest, RequestMiniGameEnd& request) {
    if (stats) {
        for (const auto& [stat, value] : stats->PlayerStats())
            request.playerStats[stat] = value;
        for (const auto& [car, table] : stats->CarStats()) {
            for (const auto& [stat, value] : table)
                request.carStats[car][stat] = value;
        }
    }
    request.score = cumulative;
    request.highScore = highest;
}

} // namespace Nimbra
