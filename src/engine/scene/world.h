/*
 * Declares the owner of the root objects and, through them, of all below; the component and doomed
 * lists hold `Ref`s, which own nothing and may go empty. Requests to destroy or to change scenes
 * through the queue only add to a list, and `EndFrame` carries them out.
 */
#pragma once

#include "engine/scene/scenes.h"

namespace Engine {

/// Owns the scene objects and calls their components' hooks. Internal to the engine.
class World {
public:
    std::vector<std::unique_ptr<SceneObject>>& Roots() { return _roots; }
    std::vector<Ref<SceneObject>> RootsOf(std::string_view scene) const;
    // While a scene is being built its name wins, so the roots of an additive load join it and not
    // the active scene.
    const std::string& SceneForNewRoots() const { return _sceneBeingBuilt.empty() ? activeScene : _sceneBeingBuilt; }

    static std::optional<std::string> FindScenePath(std::string_view name);
    void LoadScene(const std::string& name, LoadMode mode);
    void UnloadScene(const std::string& name);
    void QueueSceneChange(std::function<void()> change) { _sceneChanges.push_back(std::move(change)); }

    void Track(Component& component);
    void QueueDestruction(Ref<SceneObject> object) { _doomedObjects.push_back(object); }
    void QueueDestruction(Ref<Component> component) { _doomedComponents.push_back(component); }

    void Update() { RunFrameHook(&Component::OnUpdate); }
    void LateUpdate() { RunFrameHook(&Component::OnLateUpdate); }
    /// Carries out the queued destructions and scene changes.
    void EndFrame();
    /// Calls a hook of every woken component on an active object.
    void Broadcast(const std::function<void(Component&)>& hook);
    void DestroyEverything();

    std::vector<std::string> loadedScenes;
    std::string activeScene;

private:
    void StartNewComponents();
    void RunFrameHook(void (Component::*hook)());
    void FlushDestruction();
    void DestroyNow(SceneObject& object);
    static void Retire(Component& component);

    std::vector<std::unique_ptr<SceneObject>> _roots;
    // Holds a component until its `OnStart` has been called, which for a disabled one may take
    // many frames.
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::function<void()>> _sceneChanges;
    std::string _sceneBeingBuilt;
};

} // namespace Engine
