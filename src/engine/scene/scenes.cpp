/*
 * Offers scene changes as free functions over the one `World`, which keeps the list of loaded
 * scenes and the name of the active one. Queries read the world at once, while asynchronous loads
 * and unloads queue a closure there, which `World::EndFrame` runs after that frame's destructions.
 */
#include "engine/scene/scenes.h"

#include "engine/core/services.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace Engine::Scenes {
namespace {

std::shared_ptr<SceneOperation> AtEndOfFrame(std::function<void()> work) {
    const auto operation = std::make_shared<SceneOperation>();
    Global<World>().QueueSceneChange([operation, work] {
        operation->isDone = true;
        work();
    });
    return operation;
}

} // namespace

bool Exists(std::string_view name) {
    return World::FindScenePath(name).has_value();
}

void Load(const std::string& name, LoadMode mode) {
    // A replacing load destroys the old objects as it runs, perhaps the caller's own, so it has to
    // wait for the end of the frame.
    if (mode == LoadMode::Additive)
        Global<World>().LoadScene(name, mode);
    else
        LoadAsync(name, mode);
}

std::shared_ptr<SceneOperation> LoadAsync(const std::string& name, LoadMode mode) {
    return AtEndOfFrame([=] { Global<World>().LoadScene(name, mode); });
}

std::shared_ptr<SceneOperation> UnloadAsync(const std::string& name) {
    return AtEndOfFrame([=] { Global<World>().UnloadScene(name); });
}

bool IsLoaded(std::string_view name) {
    return std::ranges::count(Global<World>().loadedScenes, name) > 0;
}
std::vector<std::string> Loaded() {
    return Global<World>().loadedScenes;
}
std::string Active() {
    return Global<World>().activeScene;
}

bool SetActive(const std::string& name) {
    if (!IsLoaded(name))
        return false;
    Global<World>().activeScene = name;
    return true;
}

std::vector<Ref<SceneObject>> RootObjects(std::string_view name) {
    return Global<World>().RootsOf(name);
}

} // namespace Engine::Scenes
