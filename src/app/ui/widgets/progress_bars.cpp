/*
 * Turns progress figures into widths, fills, texts and anchors. The four components work
 * independently, and three of them divide through Share. One bar closes in on its target over
 * successive late updates. Another reads its public values a single time as it starts, so they
 * must be set before then. The remaining two change only when their setters are called.
 */
#include "app/ui/widgets/progress_bars.h"

#include "engine/ui/view_parts.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {
namespace {

// An empty range counts as no progress, where a plain division would put infinity or NaN into a
// width or an anchor.
float Share(float part, float whole) {
    return whole == 0 ? 0 : part / whole;
}

} // namespace

REGISTER_COMPONENT(SlicedProgressBar);
REGISTER_COMPONENT(ProgressBar_SetValues);
REGISTER_COMPONENT(FillBarBehaviour);
REGISTER_COMPONENT(ProgressSliderDot);

void SlicedProgressBar::Bind(Fields& fields) {
    fields.Required("_childRect", _childRect);
    fields.Optional("TargetPercentage", TargetPercentage);
    fields.Optional("AnimationSpeed", AnimationSpeed);
    fields.Optional("_minSize", _minSize);
}

void SlicedProgressBar::OnLateUpdate() {
    // OnTargetReached fires once per arrival, since equal values skip this block. Reset sets both
    // to 0, so it raises no event.
    if (_currentPercentage != TargetPercentage) {
        _currentPercentage = AnimationSpeed <= 0 ? TargetPercentage
                                                 : Math::MoveTowards(_currentPercentage, TargetPercentage,
                                                                     AnimationSpeed * Time::Delta());
        if (_currentPercentage == TargetPercentage)
            OnTargetReached();
    }
    // The child's own scale is divided out: in a bar 200 wide, a child scaled to 0.5 needs a width
    // of 400 to look full.
    const float fullWidth = Share(GetRect().Size().x, _childRect->GetObject().LocalScale().x);
    // The minimum affects only what is drawn: at 0 with the default _minSize, a tenth of the bar
    // still shows.
    _childRect->SetWidth(fullWidth * Math::Clamp(_currentPercentage, _minSize, 1));
}

void ProgressBar_SetValues::Bind(Fields& fields) {
    fields.Optional("minValue", minValue);
    fields.Optional("maxValue", maxValue);
    fields.Optional("currentValue", currentValue);
    fields.Optional("currentText", currentText);
    fields.Optional("currentTextSuffix", currentTextSuffix);
    fields.Optional("percentageText", percentageText);
    fields.Optional("percentageTextSuffix", percentageTextSuffix);
    fields.Optional("currentAndTotalText", currentAndTotalText);
    fields.Optional("progressBarObject", progressBarObject);
}

void ProgressBar_SetValues::OnStart() {
    // With a minimum of 100, a maximum of 300 and a current value of 150 the share is 0.25, so the
    // texts read 25 and "150 / 300": the minimum counts for the share alone.
    const float share = Share(currentValue - minValue, maxValue - minValue);
    const int current = Math::FloorToInt(currentValue);
    SetText(currentText, Format("{0}{1}", current, currentTextSuffix));
    SetText(percentageText, Format("{0}{1}", Math::FloorToInt(share * 100), percentageTextSuffix));
    SetText(currentAndTotalText, Format("{0} / {1}", current, Math::FloorToInt(maxValue)));
    if (progressBarObject)
        progressBarObject->SetFill(share);
}

void FillBarBehaviour::Bind(Fields& fields) {
    fields.Optional("_text", _text);
    fields.Optional("_referenceRectTransforms", _referenceRectTransforms);
    fields.Optional("_fillBarRectTransforms", _fillBarRectTransforms);
    fields.Optional("_hideFillWhenZero", _hideFillWhenZero);
    fields.Optional("_fillStartWidth", _fillStartWidth);
    fields.Optional("_fillEndWidthOffset", _fillEndWidthOffset);
}

void FillBarBehaviour::SetText(std::string text) {
    // Qualified because the member of the same name hides the free function.
    Engine::SetText(_text, std::move(text));
}

void FillBarBehaviour::SetPercentageFill(float fill) {
    if (!_referenceRectTransforms)
        return;
    const float endWidth = _referenceRectTransforms->Size().x - _fillEndWidthOffset;
    for (const Ref<RectTransform>& rect : _fillBarRectTransforms) {
        rect->GetObject().SetActive(!_hideFillWhenZero || fill > 0);
        // Between a start width of 40 and an end width of 280, a fill of 0.5 gives 160. Nothing
        // clamps the fill, so 1.5 would give 400.
        rect->SetWidth(Math::LerpUnclamped(_fillStartWidth, endWidth, fill));
    }
    _percentageFill = fill;
}

void ProgressSliderDot::Bind(Fields& fields) {
    fields.Optional("_pointsTarget", _pointsTarget);
    fields.Optional("_rewardValue", _rewardValue);
}

void ProgressSliderDot::SetupProgressDot(int pointTarget, int pointsMax, int rewardValue) {
    SetText(_pointsTarget, Localise(Strings("SHOWDOWN_POINTS"), pointTarget));
    SetText(_rewardValue, std::to_string(rewardValue));
    RectTransform& rect = GetRect();
    // Only the right anchor moves: 30 points of 120 put it at 0.25. The casts matter, as integer
    // division would give 0 for each target below the maximum.
    rect.SetAnchors(rect.AnchorMin(),
                    {Share(static_cast<float>(pointTarget), static_cast<float>(pointsMax)), rect.AnchorMax().y});
}

} // namespace Nimbra
