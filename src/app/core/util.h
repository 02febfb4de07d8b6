#pragma once

#include "engine/scene/scenes.h"
#include "game.h"

/// Searches in object trees and scenes, and the text files of the streaming-assets folder.
namespace Nimbra::Util {

/// "Scenes/Race.qml" is the scene "Race".
std::string SceneNameOf(std::string_view nameOrPath);

/// Depth first, inactive objects included. Depth 0 is the object alone, and an empty tag matches every object.
template <class T>
Ref<T> GetFirstComponent(const SceneObject& object, int depth, std::string_view tag = {}) {
    if (const Ref<T> own = object.GetComponent<T>(); own && (tag.empty() || tag == object.Tag()))
        return own;
    for (int i = 0; depth > 0 && i < object.ChildCount(); ++i) {
        if (const Ref<T> found = GetFirstComponent<T>(*object.Child(i), depth - 1, tag))
            return found;
    }
    return {};
}

/// The scene is given by name or by path, and need not be loaded.
template <class T>
Ref<T> GetFirstComponentInScene(std::string_view scene, int depth, std::string_view tag = {}) {
    for (const Ref<SceneObject>& root : Scenes::RootObjects(SceneNameOf(scene))) {
        if (const Ref<T> found = GetFirstComponent<T>(*root, depth, tag))
            return found;
    }
    return {};
}

/// By name or by path; does nothing for a scene that is not loaded.
void SetActiveScene(std::string_view scene);
void SetObjectAndChildrensLayer(SceneObject& object, int layer);

/// A relative path starts in the streaming-assets folder. Empty when the file cannot be read.
std::string LoadStreamingAssetsTextFile(const std::filesystem::path& path);
bool StreamingAssetsFileExists(const std::filesystem::path& path);

} // namespace Nimbra::Util
