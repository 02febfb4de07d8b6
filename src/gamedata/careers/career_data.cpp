/*
 * Works out a career's localised name and remaining time at each call, from its stored key and end
 * date.
 */
#include "gamedata/careers/career_data.h"

#include "backend/server_clock.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {

std::string CareerData::Name() const {
    return Localise(_careerDef.Name);
}

TimeSpan CareerData::TimeRemaining() const {
    return TimeUntil(_endDate);
}

} // namespace Nimbra
