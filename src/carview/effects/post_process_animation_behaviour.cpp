/*
 * Keeps the starting value of each parameter it drives and rewrites that parameter every frame as
 * start plus offset. Storing the base values fills a list of closures, one for each listed
 * parameter whose block the profile holds, and the update runs that list against the offsets read
 * from the element. Since each write begins from the stored base, offsets never pile up over
 * frames. Storing again takes whatever the parameters hold at that moment as the new bases.
 */
#include "carview/effects/post_process_animation_behaviour.h"

namespace Nimbra {
namespace {

float Sum(float base, float offset) {
    return base + offset;
}

// Alpha is added like the other channels, and nothing is clamped here.
Color Sum(Color base, Color offset) {
    return {base.r + offset.r, base.g + offset.g, base.b + offset.b, base.a + offset.a};
}

} // namespace

REGISTER_COMPONENT(PostProcessAnimationBehaviour);

void PostProcessAnimationBehaviour::OnAwake() {
    _postProcessVolume = GetComponent<PostProcessVolume>();
    StorePostProcessBaseValues();
}

// `Owner` is deduced apart from `Block` because a pointer to an inherited member has the type of
// the base class that declares it. A block that the profile lacks gets no driver.
template <class Block, class Owner, class T>
void PostProcessAnimationBehaviour::Drive(const char* offsetName, T Owner::* parameter) {
    if (const Ref<Block> block = _profile->Find<Block>()) {
        // `base` is copied once, when the driver is made: from a base of 2, an offset of 4 writes
        // 6, and an offset of 1 in the next frame writes 3. `offsetName` is kept as a bare
        // pointer, so pass string literals or other text that outlives the driver.
        _drivers.push_back([=, base = (*block).*parameter](const Value& offsets) {
            const Value* offset = offsets.Find(offsetName);
            (*block).*parameter = offset ? Sum(base, ValueAs<T>(*offset)) : base;
        });
    }
}

void PostProcessAnimationBehaviour::StorePostProcessBaseValues(Ref<PostProcessVolume> volume) {
    // Drops the drivers first, as they would otherwise go on writing to the blocks of the profile
    // before. A null volume thus leaves nothing to drive.
    _drivers.clear();
    _profile = volume ? volume->profile : nullptr;
    if (!_profile)
        return;
    Drive<Bloom>("_bloomIntensityOffset", &Bloom::intensity);
    Drive<Bloom>("_bloomThresholdOffset", &Bloom::threshold);
    Drive<Bloom>("_bloomDiffusionOffset", &Bloom::diffusion);
    Drive<Bloom>("_bloomColourOffset", &Bloom::color);
    Drive<Vignette>("_vignetteIntensityOffset", &Vignette::intensity);
    Drive<Vignette>("_vignetteSmoothnessOffset", &Vignette::smoothness);
    Drive<Vignette>("_vignetteColourOffset", &Vignette::color);
    Drive<ColorGrading>("_colourGradingSaturationOffset", &ColorGrading::saturation);
    Drive<ColorGrading>("_colourGradingBrightnessOffset", &ColorGrading::brightness);
    Drive<ColorGrading>("_colourGradingContrastOffset", &ColorGrading::contrast);
    Drive<ChromaticAberration>("_chromaticAbberationIntensityOffset", &ChromaticAberration::intensity);
    Drive<DepthOfField>("_depthOfFieldFocusDistanceOffset", &DepthOfField::focusDistance);
    Drive<DepthOfField>("_depthOfFieldAperatureOffset", &DepthOfField::aperture);
    Drive<DepthOfField>("_depthOfFieldFocalLengthOffset", &DepthOfField::focalLength);
    Drive<LensDistortion>("_lensDistortionIntensityOffset", &LensDistortion::intensity);
    Drive<LensDistortion>("_lensDistortionOffsetXOffset", &LensDistortion::centerX);
    Drive<LensDistortion>("_lensDistortionOffsetYOffset", &LensDistortion::centerY);
    Drive<LensDistortion>("_lensDistortionScaleXOffset", &LensDistortion::scaleX);
    Drive<LensDistortion>("_lensDistortionScaleYOffset", &LensDistortion::scaleY);
}

void PostProcessAnimationBehaviour::OnUpdate() {
    if (!_postProcessVolume || !_profile)
        return;
    const Value offsets = GetElement() && GetElement()->Has("offsets") ? GetElement()->Get("offsets") : Value();
    for (const auto& drive : _drivers)
        drive(offsets);
    // The texture replaces the block's own instead of being added to it, so it has no driver and
    // no stored base.
    if (const Ref<LensDistortion> lens = _profile->Find<LensDistortion>())
        lens->texture = _lensDistortionTexture;
}

} // namespace Nimbra
