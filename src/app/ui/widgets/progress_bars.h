#pragma once

#include "engine/ui/graphics.h"
#include "game.h"

namespace Nimbra {

/// A bar whose child's width moves towards a share of its own.
class SlicedProgressBar : public UIComponent {
public:
    void Bind(Fields& fields) override;
    void OnLateUpdate() override;

    float CurrentPercentage() const { return _currentPercentage; }
    void Reset() { _currentPercentage = TargetPercentage = 0; }

    /// 0 to 1.
    float TargetPercentage = 0;
    /// In bar lengths a second; at 0 the bar jumps.
    float AnimationSpeed = 0;
    Event<> OnTargetReached;

private:
    Ref<RectTransform> _childRect;
    float _minSize = 0.1f;
    float _currentPercentage = 0;
};

/// A filled bar with texts, which shows its values once, when it starts.
class ProgressBar_SetValues : public Component {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;

    float minValue = 0;
    float maxValue = 0;
    float currentValue = 0;

private:
    Ref<Text> currentText;
    std::string currentTextSuffix;
    Ref<Text> percentageText;
    std::string percentageTextSuffix;
    Ref<Text> currentAndTotalText;
    Ref<Image> progressBarObject;
};

/// A bar made of rectangles that grow across a reference rectangle.
class FillBarBehaviour : public Component {
public:
    void Bind(Fields& fields) override;

    void SetText(std::string text);
    void SetPercentageFill(float fill);
    float PercentageFill() const { return _percentageFill; }

private:
    Ref<Text> _text;
    Ref<RectTransform> _referenceRectTransforms;
    std::vector<Ref<RectTransform>> _fillBarRectTransforms;
    bool _hideFillWhenZero = false;
    float _fillStartWidth = 0;
    float _fillEndWidthOffset = 0;
    float _percentageFill = 0;
};

/// A reward's mark on a showdown's bar. Its right edge comes to lie at the mark's share of its parent.
class ProgressSliderDot : public UIComponent {
public:
    void Bind(Fields& fields) override;
    void SetupProgressDot(int pointTarget, int pointsMax, int rewardValue);

private:
    Ref<Text> _pointsTarget;
    Ref<Text> _rewardValue;
};

} // namespace Nimbra
