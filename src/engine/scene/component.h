#pragma once

#include "engine/core/routine.h"
#include "engine/data/fields.h"
#include "engine/scene/host.h"

namespace Engine {

/// A piece of behaviour on a scene object. Overrides of the hooks need not call these empty defaults.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Reads the authored fields. Every object and component of the template exists by now; none is awake.
    virtual void Bind(Fields&) {}
    /// Once: inside instantiation, or when the object first becomes active.
    virtual void OnAwake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// A message by name, from a plug-in, an animation event or a template's `send`.
    virtual void OnMessage(std::string_view /*method*/, const std::string& /*argument*/) {}

    /// Not available in the constructor.
    SceneObject& GetObject() const { return *_object; }
    /// The `Behaviour` element that attached this component; null for one added by code.
    Element* GetElement() const { return _element.get(); }
    /// Sets a property of that element, if there is one, for the template's bindings to follow.
    void Publish(const char* property, const Value& value) const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _running; }

    /// The routine stops when the object is deactivated or destroyed, and does not start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { _routines.StopAll(); }

    // These search the component's object; they are defined with `SceneObject`.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

protected:
    /// Follows `SetEnabled`, also on an inactive object.
    virtual void OnEnabledChanged() {}

private:
    friend class SceneObject;
    friend class World;
    template <class T>
    friend std::unique_ptr<Component> MakeComponent();

    /// Wakes, enables or disables the component to match its object's state.
    void Refresh();

    SceneObject* _object = nullptr;
    std::unique_ptr<Element> _element;
    RoutineHost _routines;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _retired = false;
    bool _hasFrameHooks = true;
};

/// Leaves classes without frame hooks out of the frame loop; a screen has hundreds of those.
template <class T>
std::unique_ptr<Component> MakeComponent() {
    using Inherited = void (Component::*)();
    std::unique_ptr<Component> component = std::make_unique<T>();
    component->_hasFrameHooks = !requires {
        requires std::same_as<decltype(&T::OnUpdate), Inherited>;
        requires std::same_as<decltype(&T::OnLateUpdate), Inherited>;
    };
    return component;
}

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponentType(const char* name, ComponentFactory factory);
/// Null for an unknown name.
std::unique_ptr<Component> MakeComponentByName(std::string_view name);
/// Every name that `Behaviour` elements may use, sorted.
std::vector<std::string> RegisteredComponentTypes();

} // namespace Engine

/// Makes a `Component` class available to `Behaviour` elements under its own name. Goes into its source file.
#define REGISTER_COMPONENT(Type)                                                                                       \
    [[maybe_unused]] static const bool registered##Type =                                                              \
        ::Engine::RegisterComponentType(#Type, &::Engine::MakeComponent<Type>)
