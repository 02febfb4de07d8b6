#pragma once

#include "engine/ui/graphics.h"
#include "game.h"

namespace Engine {
class Animator;
class Camera;
class RectTransform;
} // namespace Engine

namespace Gameplay {

class Car;
class RivalPositionIndicatorBehaviour;

/// Follows one car into the active camera's view before each frame is drawn, for the marker that points at it.
class CarRivalPositionController : public Object {
public:
    explicit CarRivalPositionController(Car& car) : _entityParent(car) {}
    ~CarRivalPositionController() override { Unload(); }

    void SetUI(Ref<RivalPositionIndicatorBehaviour> behaviour);
    void UpdateIndicator(Camera& camera);
    void Reset();
    void Unload();
    void Update() {}

    /// World units along the car's up.
    int HeightAboveCar = 1;

private:
    Car& _entityParent;
    Ref<RivalPositionIndicatorBehaviour> _behaviour;
};

/// The race screen's marker for the rival: over the car while it is on screen, at the edge and flashing when it is
/// off screen and near.
class RivalPositionIndicatorBehaviour : public Component {
public:
    NESTED_NAMED_ENUM(Side, None, Left, Bottom, Right, Top);

    static constexpr float RIGHT = 90;
    static constexpr float BOTTOM = 0;
    static constexpr float LEFT = -90;
    static constexpr float TOP = 180;
    static constexpr const char* FLASHING_ANIMATION_BOOL = "ShouldFlash";

    void Bind(Fields& fields) override;
    /// Makes the marker when the rival's car carries a controller.
    void OnStart() override;

    /// A viewport point: x and y 0 to 1 across the screen, z the depth.
    void SetIndicatorValues(Vec3 viewport);
    static bool IsWithinScreenBounds(Vec3 clip);
    /// The point on the screen's right edge towards the clip point, and the side; false for the centre itself.
    static bool CalculateScreenSpaceIndicatorPosition(Vec3 clip, Vec2& point, Side& side);
    void RotateIndicatorToSide(Side side);
    void SetSizeInView(float depth);
    void SetSizeOutOfView(float depth);
    void SetAlphaOutOfView(float depth);
    void DoFlashing(float depth);
    void StopFlashing();
    void Reset() {}

    std::shared_ptr<Template> _indicatorTemplate;
    Curve _distanceToSizeInView;
    Curve _distanceToSizeOutsideView;
    Curve _distanceToAlphaOutsideView;
    float _flashingDistance = 0;

private:
    void SetScale(float scale);

    Ref<RectTransform> _indicatorRectTransform;
    Ref<class PositionIndicatorScript> _indicatorScript;
    Ref<Animator> _animator;
    Ref<RectTransform> _canvas;
};

/// The marker's own images: tinted, turned and faded together.
class PositionIndicatorScript : public Component {
public:
    void Bind(Fields& fields) override { fields.Optional("_colorImages", _colorImages); }
    void OnStart() override;

    void ChangeColor(Color colour);
    /// Degrees about the screen's normal.
    void ChangeRotation(float z);
    void ChangeAlpha(float alpha);

    std::vector<Ref<Graphic>> _colorImages;

private:
    std::vector<Ref<Graphic>> _childImages;
};

} // namespace Gameplay
