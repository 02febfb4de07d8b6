#pragma once

#include "gamedata/careers/career_data.h"
#include "gamedata/careers/chapter_data.h"

namespace Nimbra {

struct ServerStateUpdate;

/// Keeps the server's schedule of seasonal careers, and builds the records of careers and their parts.
class CareerManager : public Object {
public:
    struct SeasonalCareer {
        std::string Id;
        Careers Career{};
        DateTime StartsAt;
        DateTime EndsAt;
    };

    explicit CareerManager(const ServerStateUpdate& initialState);

    void OnBackendUpdate(const ServerStateUpdate& update);

    /// In catalogue order. A seasonal career is listed from the moment it is scheduled until it ends.
    std::vector<CareerData> GetAllActiveDigitalCareers() const;
    std::optional<CareerData> GetClassicDigitalCareer() const;
    /// `DailyD1` when none is scheduled.
    Careers GetDailyDigitalCareer() const;
    bool IsSeasonalCareerActive(Careers career) const;

    std::vector<ChapterData> GetAllChapters(Careers career) const;
    /// Null when there is none.
    const CareerChapterDefinition* GetChapterMetaData(std::string_view chapterId) const;
    std::vector<EventData> GetAllEventData(std::string_view chapterId) const { return ChapterData(chapterId).Events(); }
    /// An id that the catalogue lacks gives an empty record.
    EventData GetEventData(std::string_view eventId) const;
    RaceData GetRaceData(std::string_view raceId) const;

    /// The cars that a chapter's event cards show already, so that each picks different ones.
    std::vector<int64_t> carsUsedInEventPanels;

private:
    std::vector<SeasonalCareer> UnendedEntries(Careers career) const;

    std::vector<SeasonalCareer> _seasonalCareers;
};

} // namespace Nimbra
