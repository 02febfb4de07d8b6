/*
 * Rewrites a countdown text at each update from the time left until the moment given to
 * SetEndTime; until that call, the text stays as it was.
 */
#include "progression/announcements/announcements_timer.h"

#include "backend/server_clock.h"
#include "engine/ui/graphics.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {

REGISTER_COMPONENT(AnnouncementsTimer);

void AnnouncementsTimer::Bind(Fields& fields) {
    fields.Required("_text", _text);
}

void AnnouncementsTimer::OnUpdate() {
    if (!_endTime)
        return;
    const bool running = ServerTime() < *_endTime;
    // Whole minutes come first, then days and hours are split off. With 26 h 5 min 40 s left, the
    // parts are 1, 2 and 5, shown as 01, 02 and 05.
    const auto left = std::chrono::floor<std::chrono::minutes>(TimeUntil(*_endTime));
    const auto days = std::chrono::floor<std::chrono::days>(left);
    const auto hours = std::chrono::floor<std::chrono::hours>(left - days);
    const auto minutes = left - days - hours;
    const auto part = [&](int64_t value, Strings unit) {
        return Format(running ? "{0:00}{1}" : "{0}{1}", value, Localise(unit));
    };
    _text->SetText(part(days.count(), Strings("Abbreviation_Days")) + " " +
                   part(hours.count(), Strings("Abbreviation_Hours")) + " " +
                   part(minutes.count(), Strings("Abbreviation_Minutes")));
}

} // namespace Nimbra
