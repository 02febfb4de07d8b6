/*
 * Holds the schedule of seasonal careers and joins it with the catalogue on each query. The
 * schedule starts from the initial state and is later replaced by backend updates. The getters
 * keep no results, so two calls around an update or an end date may differ. Dates are judged
 * against `ServerTime`.
 */
#include "gamedata/careers/career_manager.h"

#include "backend/backend_manager.h"
#include "backend/features/feature_toggle_service.h"
#include "backend/server/state_update.h"
#include "backend/server_clock.h"
#include "gamedata/catalogue/definitions.h"

namespace Nimbra {

CareerManager::CareerManager(const ServerStateUpdate& initialState) {
    OnBackendUpdate(initialState);
    if (const Ref<BackendManager> backend = BackendManager::Instance())
        backend->OnStateUpdate.Add(this, &CareerManager::OnBackendUpdate);
}

void CareerManager::OnBackendUpdate(const ServerStateUpdate& update) {
    // A full update replaces the whole schedule, so a career it leaves out is dropped and an empty
    // one clears the list; other updates change nothing.
    if (update.seasonalCareersUpdate.update != ServerUpdates::Full)
        return;
    _seasonalCareers.clear();
    for (const ServerSeasonalCareer& entry : update.seasonalCareersUpdate.careers) {
        _seasonalCareers.push_back(
            {entry.id, entry.career, FromUnixMilliseconds(entry.startsAt), FromUnixMilliseconds(entry.endsAt)});
    }
}

std::vector<CareerManager::SeasonalCareer> CareerManager::UnendedEntries(Careers career) const {
    std::vector<SeasonalCareer> entries;
    std::ranges::copy_if(_seasonalCareers, std::back_inserter(entries), [&](const SeasonalCareer& entry) {
        // The start is not checked, so an entry that begins tomorrow counts as unended.
        return entry.Career == career && entry.EndsAt > ServerTime();
    });
    return entries;
}

std::vector<CareerData> CareerManager::GetAllActiveDigitalCareers() const {
    // Matters just for seasonal careers that are daily or physical; a career that is not seasonal
    // is listed either way.
    const bool dailyPhysical = FeatureToggleService::Instance().IsFeatureEnabled(Features::DailyPhysical);
    std::vector<CareerData> careers;
    for (const DigitalCareerDefinition& career : Catalogue().DigitalCareers) {
        if (!career.Seasonal) {
            careers.emplace_back(career);
        } else if (dailyPhysical || !(career.Daily || career.Physical)) {
            // A career with two unended entries is listed twice, each with its own id and dates;
            // one with no entry is left out.
            for (const SeasonalCareer& entry : UnendedEntries(career.Career))
                careers.emplace_back(career, entry.Id, entry.StartsAt, entry.EndsAt);
        }
    }
    return careers;
}

std::optional<CareerData> CareerManager::GetClassicDigitalCareer() const {
    const auto& careers = Catalogue().DigitalCareers;
    const auto found = std::ranges::find(careers, Careers::Campaign, &DigitalCareerDefinition::Career);
    return found == careers.end() ? std::nullopt : std::optional(CareerData(*found));
}

Careers CareerManager::GetDailyDigitalCareer() const {
    for (const DigitalCareerDefinition& career : Catalogue().DigitalCareers) {
        // The first match in catalogue order wins, even if its entry has not begun yet.
        if (career.Seasonal && career.Daily && !UnendedEntries(career.Career).empty())
            return career.Career;
    }
    return Careers::DailyD1;
}

bool CareerManager::IsSeasonalCareerActive(Careers career) const {
    const auto entry = std::ranges::find(_seasonalCareers, career, &SeasonalCareer::Career);
    const DateTime now = ServerTime();
    // Both bounds are strict, so a career scheduled for tomorrow may be listed by
    // `GetAllActiveDigitalCareers` but is not active here.
    return entry != _seasonalCareers.end() && entry->StartsAt < now && now < entry->EndsAt;
}

std::vector<ChapterData> CareerManager::GetAllChapters(Careers career) const {
    std::vector<ChapterData> chapters;
    for (const CareerChapterDefinition& chapter : Catalogue().CareerChapters) {
        if (chapter.Career == career)
            chapters.emplace_back(chapter);
    }
    return chapters;
}

const CareerChapterDefinition* CareerManager::GetChapterMetaData(std::string_view chapterId) const {
    return Catalogue().FindChapter(chapterId);
}

EventData CareerManager::GetEventData(std::string_view eventId) const {
    // The check comes first because `EventData` looks the id up with `at`, which has no fallback.
    return Catalogue().CareerEvents.contains(eventId) ? EventData(eventId) : EventData(CareerEventDefinition{});
}

RaceData CareerManager::GetRaceData(std::string_view raceId) const {
    return Catalogue().CareerRaces.contains(raceId) ? RaceData(raceId) : RaceData(CareerRaceDefinition{});
}

} // namespace Nimbra
