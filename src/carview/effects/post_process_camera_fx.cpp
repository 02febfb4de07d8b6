/*
 * Wraps single numbers of a camera's effect blocks so that other code can read and change them.
 * The factories tie a block to one of its floats, and setting a value writes straight through to
 * that block. The race goes through static calls to one shared bloom wrapper, while the overlay
 * makes wrappers of its own and ties each to a slider and a button.
 */
#include "carview/effects/post_process_camera_fx.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace Nimbra {
namespace {

// Shared through `Global`, and empty until the first `PostProcessCameraFX` awakes. Each later one
// replaces the wrapper.
struct LatestCamera {
    std::optional<AdjustablePostEffect> bloom;
};

} // namespace

REGISTER_COMPONENT(PostProcessCameraFX);
REGISTER_COMPONENT(PostProcessStackDebugFX);

// The last three arguments are the slider's lowest and highest value and the row in the overlay:
// here 0 to 5 in row 0.
AdjustablePostEffect AdjustablePostEffect::ChromaEffect(const Ref<PostProcessVolume>& volume) {
    return {"Chroma", volume, std::type_identity<ChromaticAberration>(), &ChromaticAberration::intensity, 0, 5, 0};
}

AdjustablePostEffect AdjustablePostEffect::BloomEffect(const Ref<PostProcessVolume>& volume) {
    return {"Bloom", volume, std::type_identity<Bloom>(), &Bloom::intensity, 0, 25, 1};
}

AdjustablePostEffect AdjustablePostEffect::ColorGradingEffect(const Ref<PostProcessVolume>& volume) {
    return {"ColourGrade", volume, std::type_identity<ColorGrading>(), &ColorGrading::saturation, -200, 200, 2};
}

// The range is not applied here; `min` and `max` only set up the slider. Without a block `value`
// keeps its 0 too, so it never shows a number that was not written.
void AdjustablePostEffect::SetValue(float newValue) {
    if (_block)
        *_parameter = value = newValue;
}

// Switches the whole block, not just the wrapped parameter.
void AdjustablePostEffect::SetEnabled(bool isEnabled) {
    if (_block)
        _block->enabled = enabled = isEnabled;
}

void PostProcessCameraFX::OnAwake() {
    // The default is the intensity found at this moment. An object without a volume still replaces
    // the earlier wrapper, with one that ignores new values and reads as 0.
    Global<LatestCamera>().bloom = AdjustablePostEffect::BloomEffect(GetComponent<PostProcessVolume>());
}

void PostProcessCameraFX::SetPostFxValue(eType type, float value) {
    if (auto& bloom = Global<LatestCamera>().bloom; bloom && type == eType::BLOOM)
        bloom->SetValue(value);
}

float PostProcessCameraFX::GetDefaultPostFxValue(eType type) {
    const auto& bloom = Global<LatestCamera>().bloom;
    return bloom && type == eType::BLOOM ? bloom->GetDefaultValue() : 0;
}

void PostProcessStackDebugFX::OnStart() {
    const Ref<PostProcessVolume> post = GetComponent<PostProcessVolume>();
    AddRow(AdjustablePostEffect::ChromaEffect(post));
    AddRow(AdjustablePostEffect::BloomEffect(post));
    AddRow(AdjustablePostEffect::ColorGradingEffect(post));
}

void PostProcessStackDebugFX::AddRow(AdjustablePostEffect wrapped) {
    // Shared by the closures of the slider and the button, which outlive this call and must see
    // the same state.
    const auto effect = std::make_shared<AdjustablePostEffect>(std::move(wrapped));
    const Ref<SceneObject> row = _rows.emplace_back(Instantiate(Resources::Load<Template>("ui/effects/PostEffectRow")));
    row->SetName(effect->Name());
    row->GetPeer()->Set("index", effect->effectIndex);
    row->FindChild("title")->GetComponent<Text>()->SetText(effect->Name());

    const Ref<Slider> slider = row->GetComponentInChildren<Slider>();
    slider->SetRange(effect->min, effect->max);
    slider->SetValue(effect->value);
    // Added after the starting value is set, so that filling in the slider cannot write to the
    // effect.
    slider->OnValueChanged.Add(this, [effect](float value) { effect->SetValue(value); });

    const Ref<Button> button = row->GetComponentInChildren<Button>();
    // Reads the state back from the effect: without a block, a click changes nothing and the label
    // stays at "Enabled[ ]".
    const auto showState = [effect, button] {
        button->GetComponent<Text>()->SetText(effect->enabled ? "Enabled[x]" : "Enabled[ ]");
    };
    showState();
    button->OnClick.Add(this, [effect, showState] {
        effect->SetEnabled(!effect->enabled);
        showState();
    });
}

void PostProcessStackDebugFX::OnDestroy() {
    for (const Ref<SceneObject>& row : _rows)
        Destroy(row);
}

} // namespace Nimbra
