#pragma once

#include "engine/scene/scene_object.h"

#include <tuple>

namespace Engine {

/// Base of the blocks of a profile.
struct PostEffect : Object {
    bool enabled = true;
};

struct Bloom : PostEffect {
    static constexpr const char* Name = "bloom";
    void Members(auto& visit) {
        visit("intensity", intensity);
        visit("threshold", threshold);
        visit("diffusion", diffusion);
        visit("color", color);
    }

    float intensity = 0;
    float threshold = 0.8f;
    /// How far the glow spreads, 1 to 10.
    float diffusion = 7;
    Color color;
};

struct Vignette : PostEffect {
    static constexpr const char* Name = "vignette";
    void Members(auto& visit) {
        visit("intensity", intensity);
        visit("smoothness", smoothness);
        visit("color", color);
    }

    float intensity = 0;
    float smoothness = 0.5f;
    Color color{0, 0, 0, 1};
};

/// Each in per cent, 0 for no change.
struct ColorGrading : PostEffect {
    static constexpr const char* Name = "colorGrading";
    void Members(auto& visit) {
        visit("saturation", saturation);
        visit("brightness", brightness);
        visit("contrast", contrast);
    }

    float saturation = 0;
    float brightness = 0;
    float contrast = 0;
};

/// An effect with nothing to set but its strength, 0 to 1.
struct SimplePostEffect : PostEffect {
    void Members(auto& visit) { visit("intensity", intensity); }

    float intensity = 0;
};

struct ChromaticAberration : SimplePostEffect {
    static constexpr const char* Name = "chromaticAberration";
};

struct Grain : SimplePostEffect {
    static constexpr const char* Name = "grain";
};

/// Drawn as streaks towards the middle of the picture.
struct MotionBlur : SimplePostEffect {
    static constexpr const char* Name = "motionBlur";
};

/// Kept, but not drawn.
struct AmbientOcclusion : SimplePostEffect {
    static constexpr const char* Name = "ambientOcclusion";
};

/// Kept, but not drawn.
struct DepthOfField : PostEffect {
    static constexpr const char* Name = "depthOfField";
    void Members(auto& visit) {
        visit("focusDistance", focusDistance);
        visit("aperture", aperture);
        visit("focalLength", focalLength);
    }

    float focusDistance = 10;
    float aperture = 5.6f;
    float focalLength = 50;
};

struct LensDistortion : PostEffect {
    static constexpr const char* Name = "lensDistortion";
    void Members(auto& visit) {
        visit("intensity", intensity);
        visit("centerX", centerX);
        visit("centerY", centerY);
        visit("scaleX", scaleX);
        visit("scaleY", scaleY);
    }

    /// In per cent.
    float intensity = 0;
    float centerX = 0;
    float centerY = 0;
    float scaleX = 1;
    float scaleY = 1;
    Sprite texture;
};

/// The effects of a camera. Authored as `{ "type": "PostProcessProfile", "bloom": { "intensity": 2 }, ... }`.
class PostProcessProfile : public Asset {
public:
    void Bind(Fields& fields) override;

    /// Absent when the profile lacks the block.
    template <class Effect>
    Ref<Effect> Find() {
        auto& block = std::get<std::optional<Effect>>(_blocks);
        return block ? &*block : nullptr;
    }

    std::shared_ptr<PostProcessProfile> Copy() const { return std::make_shared<PostProcessProfile>(*this); }
    /// The values of the enabled blocks, by block.
    Value::Record Describe();

private:
    template <class... Effects>
    using Blocks = std::tuple<std::optional<Effects>...>;

    Blocks<Bloom, Vignette, ColorGrading, ChromaticAberration, Grain, MotionBlur, AmbientOcclusion, DepthOfField,
           LensDistortion>
        _blocks;
};

/// Holds the profile of the camera on its object.
class PostProcessVolume : public Component {
public:
    void Bind(Fields& fields) override { fields.Optional("profile", profile); }

    std::shared_ptr<PostProcessProfile> profile;
};

/// Switches post-processing on for the camera on its object, and says how its edges are smoothed.
class PostProcessLayer : public Component {
public:
    NESTED_NAMED_ENUM(Antialiasing, None, FastApproximate, SubpixelMorphological, Temporal);
    NESTED_NAMED_ENUM(Quality, Low, Medium, High);

    Antialiasing antialiasing = Antialiasing::None;
    Quality quality = Quality::Low;
    bool fastMode = false;
};

/// While enabled, the camera on its object sees the glare of the sun.
class FlareLayer : public Component {};

} // namespace Engine
