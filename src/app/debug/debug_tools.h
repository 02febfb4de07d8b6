#pragma once

#include "game.h"

namespace Nimbra {

/// Base of tools that keep a template of their own on screen while they are enabled.
class DebugOverlay : public Component {
public:
    void OnDisable() override { Destroy(_overlay); }

protected:
    Ref<SceneObject> ShowOverlay(std::string_view name);

private:
    Ref<SceneObject> _overlay;
};

/// Steps through a list of cameras with two buttons in the lower right corner.
class DebugCameraSwitcher : public DebugOverlay {
public:
    struct Entry {
        void Bind(Fields& fields);

        std::string name;
        Ref<SceneObject> cam;
    };

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;

    std::vector<Entry> cams;
    int camindex = 0;

private:
    void Advance(int step);

    Ref<SceneObject> _title;
};

/// Flies its object with W, A, S, D, Q and E, and turns it with the right mouse button.
class DebugFirstPersonCam : public Component {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    /// Units a frame.
    float moveSpeed = 0.2f;
    /// Degrees a pixel.
    float panSpeed = 0.2f;
    bool invert = true;
};

/// The box in the lower left corner that is set aside for texture memory figures.
class DebugMemoryOutput : public DebugOverlay {
public:
    void OnEnable() override { ShowOverlay("MemoryBox"); }
};

} // namespace Nimbra
