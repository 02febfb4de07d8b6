/*
 * Writes the state of an experienced player straight into the game's records. `PassFirstSteps`
 * goes through the live `FTUEManager` and the general save, while `MarkNewsSeen` builds an
 * announcements record and puts it into the save store itself.
 */
#include "app/debug/returning_player.h"

#include "app/core/application_behaviour.h"
#include "app/metastate/ftue_manager.h"
#include "backend/save/general_save.h"
#include "backend/save/save_game_manager.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "progression/announcements/announcements_manager.h"

namespace Nimbra {

void PassFirstSteps() {
    FTUEManager& ftue = *ApplicationBehaviour::FTUEManager();
    ftue.SetAgeSubmitted(true);
    ftue.MarkPrologueRacePending_Home();
    // Takes effect only on a pending race, so the call before it must come first.
    ftue.MarkPrologueRaceComplete();
    ftue.SetForceCityFTUEOff(true);
    for (int tooltip = 0; tooltip < FTUEManager::MaxTooltipsCount; ++tooltip)
        ftue.SetTooltipSeen(tooltip, true);
    ApplicationBehaviour::GeneralSave()->SetHasConnectedToPortal(true);
}

void MarkNewsSeen(bool season, bool showdown) {
    SaveGameManager& store = *ApplicationBehaviour::SaveGameManager();
    // A record that exists is left as it is, even if it lacks the news asked for here.
    if (store.LoadData<AnnouncementsManager::SaveData>(AnnouncementsManager::SaveKey))
        return;
    AnnouncementsManager::SaveData seen;
    if (season) {
        seen.LastAnnouncedMix = MixId(Catalogue().GetPropertyInt(Properties::SupportedCarProductSeries),
                                      Catalogue().GetPropertyInt(Properties::SupportedCarProductSeason));
        // The highest count that the byte can hold, so no limit on showings can lie above it.
        seen.TimesCurrentMixAnnouncementShown = std::numeric_limits<uint8_t>::max();
    }
    // Without a showdown manager the showdown fields keep their defaults.
    if (const auto& showdowns = PlayerInventory::ShowdownManager(); showdown && showdowns) {
        seen.LastShowdownEndTime = showdowns->ActiveShowdown().EndTime;
        seen.TimesShowdownShown = std::numeric_limits<uint8_t>::max();
    }
    // Stored even if neither kind of news was asked for, and from then on further calls return
    // early.
    store.SaveData(AnnouncementsManager::SaveKey, seen);
}

} // namespace Nimbra
