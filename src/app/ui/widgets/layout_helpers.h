#pragma once

#include "engine/ui/ui_component.h"
#include "game.h"

namespace Nimbra {

/// Widens a plate and its gradient for every reward in a row beyond the first.
class MilestoneRewardSizeFitter : public UIComponent {
public:
    void Bind(Fields& fields) override;
    /// Each call widens them again.
    void SetUpSizes();

private:
    /// A `Row`.
    Ref<SceneObject> RewardLayout;
    Ref<RectTransform> GradientObject;
    float expandValue = 540;
};

/// Grows another rectangle by an offset, and takes over its size a frame later, when layouts have settled.
class CopyRectTransform : public UIComponent {
public:
    void Bind(Fields& fields) override;
    /// Takes over its anchors too.
    void CopyRect();
    void CopyRectOnly();

    Ref<RectTransform> rectToCopy;
    Vec2 offset{0};

private:
    Routine Copy(bool withAnchors);
};

/// Holds its rectangle between where it started and a sibling.
class LerpToRectTransform : public UIComponent {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    /// 0 to 1. A template can animate it through a property "interpolation" of its `Behaviour`.
    float _interpolation = 0;

private:
    struct Placement {
        static Placement Of(const RectTransform& rect);

        Vec2 anchorMin;
        Vec2 anchorMax;
        Vec2 position;
        Vec2 sizeDelta;
    };

    Ref<RectTransform> _target;
    Placement _start{};
};

/// Shortly after it starts, widens one rectangle by another, or fits its own `Grid` of two rows to its cells.
class DynamicSetWidth : public UIComponent {
public:
    void Bind(Fields& fields) override;
    void OnStart() override { StartRoutine(SetWidth()); }

private:
    Routine SetWidth();

    bool useExposedValues = false;
    Ref<RectTransform> referenceRect;
    Ref<RectTransform> dynamicRect;
};

} // namespace Nimbra
