/*
 * Keeps the table of component types by name and moves components through their life. `Refresh`
 * compares the object's state with what the component was last told and calls only the hooks that
 * are due, so it can be called repeatedly.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/world.h"

#include <map>

namespace Engine {
namespace {

std::map<std::string, ComponentFactory, std::less<>>& ComponentTypes() {
    // Made on first use, because registration runs from static initialisers in other source files,
    // whose order is not fixed.
    static std::map<std::string, ComponentFactory, std::less<>> types;
    return types;
}

} // namespace

bool RegisterComponentType(const char* name, ComponentFactory factory) {
    return ComponentTypes().emplace(name, factory).second;
}

std::unique_ptr<Component> MakeComponentByName(std::string_view name) {
    const auto found = ComponentTypes().find(name);
    return found == ComponentTypes().end() ? nullptr : found->second();
}

std::vector<std::string> RegisteredComponentTypes() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : ComponentTypes())
        names.push_back(name);
    return names;
}

void Component::Publish(const char* property, const Value& value) const {
    if (_element)
        _element->Set(property, value);
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    OnEnabledChanged();
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_object->ActiveInHierarchy())
        return _routines.Start(std::move(routine));
    Log::Warning("A routine was not started, because \"{}\" is inactive", _object->Path());
    return {};
}

void Component::Refresh() {
    if (_retired || _object->IsUnderConstruction())
        return;
    if (!_object->ActiveInHierarchy()) {
        _routines.StopAll();
    } else if (!std::exchange(_awake, true)) {
        Global<World>().Track(*this);
        Log::Guarded(typeid(*this), [this] { OnAwake(); });
    }

    // Read again after `OnAwake`, which may have disabled the component or deactivated its object.
    const bool running = _enabled && _object->ActiveInHierarchy();
    // The flag changes before the hook runs, so a nested `Refresh` does not call the same hook
    // twice.
    if (std::exchange(_running, running) != running)
        Log::Guarded(typeid(*this), [&] { running ? OnEnable() : OnDisable(); });
}

} // namespace Engine
