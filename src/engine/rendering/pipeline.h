#pragma once

#include "engine/core/event.h"
#include "engine/data/value.h"

namespace Engine {

class Camera;
class LodGroup;
class Renderer;

/// One of the toolkit's views of the world, made when it is first used.
class Viewport {
public:
    Viewport() = default;
    Viewport(const Viewport&) = delete;
    Viewport& operator=(const Viewport&) = delete;
    ~Viewport();

    /// Shows what the camera sees, in a picture of this many pixels.
    void Show(const Camera& camera, glm::ivec2 size, bool onScreen);
    /// Stops drawing, unless it was shown in this frame.
    void HideUnlessShown();
    /// As a shader parameter, this stands for the view's picture.
    Ref<SceneObject> GetObject() const { return _object; }

private:
    void Set(const char* property, const Value& value);

    Ref<SceneObject> _object;
    Value::Record _shown;
    int64_t _shownInFrame = -1;
    bool _onScreen = true;
};

/// Hands the cameras and renderers to the toolkit before each frame is drawn. Reached as a `Global`.
class Pipeline : public Object {
public:
    Pipeline();

    /// The enabled camera of the greatest depth that draws to the screen.
    Ref<Camera> ScreenCamera() const;
    uint64_t NextMeshNumber() { return ++_meshNumber; }

    /// Raised with the screen's camera, before it draws.
    Event<Camera&> CameraDrawing;
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<LodGroup>> lodGroups;

private:
    void Draw();
    void DrawScreen(Camera& camera);

    Viewport _screen;
    uint64_t _meshNumber = 0;
};

} // namespace Engine
