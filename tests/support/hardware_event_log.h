/*
 * Records hub events for a test. Construction subscribes one handler to each event type below
 * COUNT, the handler appends a copy to one shared list, and the queries read that list in order of
 * arrival.
 */
#pragma once

#include "devicelink/hub/qxkit_behaviour.h"

namespace Testing {

/// Keeps every event that the hardware hub hands out.
class HardwareEventLog : public Engine::Object {
public:
    using Type = Nimbra::QXKitEvent::Type;

    // The loop casts integers back to types, so the values must run from 0 to COUNT without gaps.
    HardwareEventLog() {
        for (int type = 0; type < static_cast<int>(Type::COUNT); ++type)
            Nimbra::QXKitBehaviour::Register(static_cast<Type>(type), this, &HardwareEventLog::Keep);
    }

    std::vector<Nimbra::QXKitEvent> Of(Type type) const {
        std::vector<Nimbra::QXKitEvent> found;
        std::ranges::copy_if(events, std::back_inserter(found), [&](const auto& event) { return event.type == type; });
        return found;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Nimbra::QXKitEvent& event : events)
            names.push_back(Engine::EnumName(event.type));
        return names;
    }

    std::vector<Nimbra::QXKitEvent> events;

private:
    void Keep(const Nimbra::QXKitEvent& event) { events.push_back(event); }
};

} // namespace Testing
