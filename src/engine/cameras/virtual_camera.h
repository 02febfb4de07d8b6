#pragma once

#include "engine/math/spline.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Where a view stands, and through what lens.
struct CameraShot {
    static CameraShot Blend(const CameraShot& from, const CameraShot& to, float weight);

    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;
};

/// A viewpoint that a `CameraBrain` can take. It stands at its object, or at `followOffset` in the space of `follow`,
/// and faces its object's forward, or `lookAt`. A `Behaviour` of this type authors the public fields.
class VirtualCamera : public Component {
public:
    void Bind(Fields& fields) override;
    void OnEnable() override;

    virtual CameraShot CurrentShot() const;

    int priority = 10;
    float fieldOfView = 60;
    Ref<SceneObject> follow;
    Vec3 followOffset{0};
    Ref<SceneObject> lookAt;
    /// In world space.
    Vec3 lookAtOffset{0};

protected:
    CameraShot ShotFrom(Vec3 position) const;
};

/// Orbits `follow` (or its own place) on three rings.
class FreeLookCamera : public VirtualCamera {
public:
    struct Axis {
        void Bind(Fields& fields);

        float value = 0;
        /// Moves the value by `speed` times itself in each frame.
        float inputValue = 0;
        float speed = 1;
        /// The seconds that motion takes to die down after the input.
        float glide = 0.15f;
        float motion = 0;
    };

    void Bind(Fields& fields) override;
    void OnUpdate() override;
    void OnDisable() override { xAxis.motion = yAxis.motion = 0; }
    CameraShot CurrentShot() const override;

    /// Degrees about y, in -180..180; at 0 the camera is on the -z side.
    Axis xAxis;
    /// From the bottom ring (0) to the top one (1).
    Axis yAxis{.value = 0.5f};
    /// The height and radius of the bottom, middle and top ring.
    std::array<Vec2, 3> orbits{{{0.5f, 6}, {2, 6}, {5, 3}}};
};

/// The weighted mean of the virtual cameras on its children.
class MixingCamera : public VirtualCamera {
public:
    std::vector<Ref<VirtualCamera>> ChildCameras() const;
    float Weight(size_t child) const;
    void SetWeight(size_t child, float weight);
    CameraShot CurrentShot() const override;

private:
    std::vector<float> _weights;
};

/// Moves its object along a path in its parent's space, whose keys run from 0 to 1.
class DollyCart : public Component {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    float position = 0;

private:
    Spline _path;
};

/// Blend times between virtual cameras by their objects' names, authored as "blends": [{ "from", "to", "seconds" }].
/// A name left out fits any camera.
class CameraBlendSettings : public Asset {
public:
    void Bind(Fields& fields) override { fields.Required("blends", _blends); }
    /// By the entry that names most of the two.
    std::optional<float> Seconds(const std::string& from, const std::string& to) const;

private:
    struct Blend {
        void Bind(Fields& fields);

        std::string from;
        std::string to;
        float seconds = 0;
    };

    std::vector<Blend> _blends;
};

/// Makes the camera on its object follow the enabled virtual camera of the highest priority (the latest enabled among
/// equals), or the one that a timeline cuts to, and eases from one to the next.
class CameraBrain : public Component {
public:
    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnLateUpdate() override;

    Ref<VirtualCamera> LiveCamera() const { return _live; }
    bool IsBlending() const { return _blendElapsed < _blendSeconds; }
    /// Takes this camera whatever the priorities, blending for the given time; an absent one ends that.
    void Override(Ref<VirtualCamera> camera, float blendSeconds = 0);

    float defaultBlendSeconds = 1;
    std::shared_ptr<CameraBlendSettings> customBlends;

private:
    Ref<VirtualCamera> Choose() const;
    void SwitchTo(Ref<VirtualCamera> camera);

    Ref<VirtualCamera> _live;
    Ref<VirtualCamera> _override;
    float _overrideBlendSeconds = 0;
    /// The blend starts from this camera while it lasts, and from the frozen shot otherwise.
    Ref<VirtualCamera> _outgoing;
    CameraShot _outgoingShot;
    std::optional<CameraShot> _shown;
    float _blendSeconds = 0;
    float _blendElapsed = 0;
};

} // namespace Engine
