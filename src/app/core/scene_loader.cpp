/*
 * Starts the load in the constructor; only an asynchronous one leaves an operation behind, so in
 * every other case `KeepWaiting` is false at once.
 */
#include "app/core/scene_loader.h"

#include "app/core/util.h"

namespace Nimbra {

SceneLoader::SceneLoader(const std::string& sceneNameOrPath, bool async, bool additive) {
    const std::string name = Util::SceneNameOf(sceneNameOrPath);
    if (name.empty() || Scenes::IsLoaded(name))
        return;
    const LoadMode mode = additive ? LoadMode::Additive : LoadMode::Replace;
    if (async)
        _operation = Scenes::LoadAsync(name, mode);
    else
        Scenes::Load(name, mode);
}

} // namespace Nimbra
