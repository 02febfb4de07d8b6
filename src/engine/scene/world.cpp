/*
 * Runs components from their start to their farewell, and loads and unloads the scenes they live
 * in. Each frame hook first starts the new components, and `EndFrame` frees what is doomed before
 * it changes scenes. Hooks may create, doom or queue more while a list is being walked, so loops
 * go by index or take the list away first, and a `Ref` is checked before use.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/data/resources.h"

namespace Engine {

std::vector<Ref<SceneObject>> World::RootsOf(std::string_view scene) const {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : _roots) {
        if (root->_scene == scene)
            roots.emplace_back(*root);
    }
    return roots;
}

std::optional<std::string> World::FindScenePath(std::string_view name) {
    // The slash makes "Cave" match "scenes/cave" but not "scenes/icecave".
    const std::string ending = "/" + ToLower(name);
    for (const std::string& path : Resources::List("scenes")) {
        if (path.ends_with(ending) && Resources::FindFile(path, ".qml"))
            return path;
    }
    return std::nullopt;
}

void World::LoadScene(const std::string& name, LoadMode mode) {
    const std::optional<std::string> path = FindScenePath(name);
    if (!path)
        return Log::Fault("There is no scene \"{}\"", name);
    // The name is copied, since unloading erases the very element it would refer to. The path was
    // found first, so an unknown name leaves the loaded scenes alone.
    while (mode == LoadMode::Replace && !loadedScenes.empty())
        UnloadScene(std::string(loadedScenes.back()));

    std::vector<Ref<SceneObject>> roots;
    _sceneBeingBuilt = name;
    Log::Guarded(typeid(World), [&] { roots = Resources::Load<Template>(*path)->Build(nullptr); });
    _sceneBeingBuilt.clear();

    // Listed before its objects wake, so that their first hooks find the scene loaded.
    loadedScenes.push_back(name);
    if (activeScene.empty())
        activeScene = name;
    for (const Ref<SceneObject>& root : roots)
        root->FinishConstruction(nullptr);
}

void World::UnloadScene(const std::string& name) {
    // Erases every entry of the name: a scene loaded twice goes with both sets of roots.
    if (std::erase(loadedScenes, name) == 0)
        return;
    // Asked again each time, since farewell hooks may add roots to the scene.
    for (auto roots = RootsOf(name); !roots.empty(); roots = RootsOf(name)) {
        std::ranges::copy(roots, std::back_inserter(_doomedObjects));
        FlushDestruction();
    }
    if (activeScene == name)
        activeScene = loadedScenes.empty() ? "" : loadedScenes.front();
}

void World::Track(Component& component) {
    _unstarted.emplace_back(component);
    if (component._hasFrameHooks)
        _updating.emplace_back(component);
}

void World::StartNewComponents() {
    // A start may wake further components, which then start in this same pass.
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        // The flag is set before the call, so `OnStart` runs once at most. A component that is not
        // running keeps its place in the list until it is.
        if (component && component->_running && !std::exchange(component->_started, true))
            Log::Guarded(typeid(*component), [&] { component->OnStart(); });
    }
    std::erase_if(_unstarted, [](const Ref<Component>& component) { return !component || component->_started; });
}

void World::RunFrameHook(void (Component::*hook)()) {
    StartNewComponents();
    std::erase_if(_updating, [](const Ref<Component>& component) { return !component; });
    // A component added by a hook in this pass is reached but not started yet, so it waits for the
    // next pass.
    for (size_t i = 0; i < _updating.size(); ++i) {
        Component* component = _updating[i].Get();
        if (component && component->_running && component->_started)
            Log::Guarded(typeid(*component), [&] { (component->*hook)(); });
    }
}

void World::EndFrame() {
    FlushDestruction();
    // A change queued by one of these waits for the end of the next frame.
    for (const auto& change : std::exchange(_sceneChanges, {}))
        change();
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
    for (const Ref<Component>& component : FindComponents<Component>()) {
        if (component && component->_awake)
            Log::Guarded(typeid(Component), [&] { hook(*component); });
    }
}

void World::DestroyEverything() {
    _sceneChanges.clear();
    while (!loadedScenes.empty())
        UnloadScene(std::string(loadedScenes.back()));
    while (!_roots.empty()) {
        QueueDestruction(*_roots.front());
        FlushDestruction();
    }
}

void World::FlushDestruction() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (!component)
                continue;
            Retire(*component);
            SceneObject& object = component->GetObject();
            std::erase_if(object._components, [&](const auto& owned) { return owned.get() == component.Get(); });
        }

        // All that goes together hears of it before any of it is freed, so farewells may still use each other.
        const std::vector<Ref<SceneObject>> doomed = std::exchange(_doomedObjects, {});
        for (const Ref<SceneObject>& object : doomed) {
            if (!object)
                continue;
            for (const Ref<Component>& component : object->GetComponentsInChildren<Component>(true))
                Retire(*component);
        }
        for (const Ref<SceneObject>& object : doomed) {
            // Empty by now if it was queued twice or went with a doomed parent.
            if (object)
                DestroyNow(*object);
        }
    }
}

void World::DestroyNow(SceneObject& object) {
    // Catches components added since the first pass; those already retired are skipped.
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(true))
        Retire(*component);
    if (object._peer)
        object._peer->SetVisible(false);
    // Hands back the owning pointer, which is dropped here, freeing the object and all below it.
    object.Detach();
}

// Says farewell once, however often it is asked. A running component hears `OnDisable` first; one
// that is awake but disabled hears only `OnDestroy`. Routines stop last, so any that a farewell
// starts stop too.
void World::Retire(Component& component) {
    if (std::exchange(component._retired, true))
        return;
    if (std::exchange(component._running, false))
        Log::Guarded(typeid(component), [&] { component.OnDisable(); });
    if (component._awake)
        Log::Guarded(typeid(component), [&] { component.OnDestroy(); });
    component.StopAllRoutines();
}

} // namespace Engine
