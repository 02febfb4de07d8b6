#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

enum class LoadMode { Replace, Additive };

/// A load or unload that ends with the frame.
struct SceneOperation {
    bool isDone = false;

    bool KeepWaiting() const { return !isDone; }
};

/// Scenes are the QML files of the resource folder "scenes", found by file name. A scene that is missing or does not
/// fit the code is a fault.
namespace Scenes {

bool Exists(std::string_view name);
/// An additive load is complete on return. A replacing one happens at the end of the frame, after the old scenes'
/// objects have been destroyed.
void Load(const std::string& name, LoadMode mode);
std::shared_ptr<SceneOperation> LoadAsync(const std::string& name, LoadMode mode);
std::shared_ptr<SceneOperation> UnloadAsync(const std::string& name);

bool IsLoaded(std::string_view name);
/// In the order of loading.
std::vector<std::string> Loaded();
/// The scene that new root objects join.
std::string Active();
/// False when it is not loaded.
bool SetActive(const std::string& name);
std::vector<Ref<SceneObject>> RootObjects(std::string_view name);

} // namespace Scenes
} // namespace Engine
