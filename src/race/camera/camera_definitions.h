#pragma once

#include "race/camera/camera_transitions.h"
#include "race/effects/effects_definitions.h"

namespace Gameplay {

struct CameraDefinitionsEffects;

/// The tuning of the race's follow cameras and of their effects. Angles are degrees and fields of view vertical.
struct CameraDefinitions : Asset {
    using DirectMapCurveResponse = EffectsDefinitions::DirectMapCurveResponse;
    using AnimationCurveResponse = EffectsDefinitions::AnimationCurveResponse;
    using DurationAnimationCurveResponse = EffectsDefinitions::DurationAnimationCurveResponse;

    /// Per channel, the share of the old value that a step keeps: 0 follows at once.
    struct LerpFactors {
        void Bind(Fields& fields);

        float position = 0;
        float up = 0;
        float lookat = 0;
        float fov = 0;
    };

    /// How the camera moves when it lags behind the car's place across the lane.
    struct SideOffsetMotion {
        void Bind(Fields& fields);

        AnimationCurveResponse forward;
        AnimationCurveResponse up;
    };

    /// The tuning of one kind of camera.
    struct CoreCarCamera {
        void Bind(Fields& fields);

        std::string name;
        eCamera camera = eCamera::STANDARD;
        float lanePosMotionFactor = 0;
        LerpFactors smoothing;
        DirectMapCurveResponse lookAheadSpeedResponseCurve;
        DirectMapCurveResponse carProxSpeedResponseCurve;
        DirectMapCurveResponse heightSpeedResponseCurve;
        DirectMapCurveResponse fovSpeedResponseCurve;
        DirectMapCurveResponse heightSteepnessResponseCurve;
        DirectMapCurveResponse lookAheadSteepnessResponseCurve;
        AnimationCurveResponse cornerMoveResponseCurve;
        AnimationCurveResponse cornerSeverityResponseCurve;
        DirectMapCurveResponse inclineSlowdownResponseCurve;
    };

    struct DebugFeatures {
        void Bind(Fields& fields);

        bool showDebugCameraInfo = false;
        /// The weight of the look-ahead camera against the standard one.
        float lookAheadBlend = 0;
        /// Scales all smoothing; 0 switches it off.
        float cameraSmoothingScale = 1;
    };

    struct FovEffect : EffectsDefinitions::Effect {
        void Bind(Fields& fields);

        DurationAnimationCurveResponse fov;
    };

    struct MotionEffect : EffectsDefinitions::Effect {
        void Bind(Fields& fields);

        DurationAnimationCurveResponse forward;
        DurationAnimationCurveResponse up;
        DurationAnimationCurveResponse right;
    };

    struct CameraPostProcessEffect : EffectsDefinitions::Effect {
        void Bind(Fields& fields);

        DurationAnimationCurveResponse colour;
        DurationAnimationCurveResponse vignette;
        DurationAnimationCurveResponse bloom;
        DurationAnimationCurveResponse chroma;
    };

    struct SlowMoEffect : EffectsDefinitions::Effect {
        void Bind(Fields& fields);

        DurationAnimationCurveResponse slowdown;
    };

    void Bind(Fields& fields) override;
    /// The first entry of the kind, or else the first entry. Throws `LoadError` when there is none.
    const CoreCarCamera& GetCamera(eCamera cam) const;
    /// Throws `LoadError` without camera entries.
    void CheckIntegrity() const;

    std::vector<CoreCarCamera> coreCarCameras;
    DebugFeatures debugFeatures;
    float fovMin = 0;
    float fovMax = 0;
    /// The track normal's angle above the horizon below which the car counts as upside down.
    float invertedThreshold = 0;
    float defaultTimeDilation = 0;
    /// Bloom added for each unit of time dilation.
    float defaultBloomEffect = 0;
    SideOffsetMotion laneOffsetCameraMotion;
    std::vector<CameraDefinitionsEffects> effects;
};

/// The camera effects that one race happening plays. Any of them may be absent.
struct CameraDefinitionsEffects {
    NESTED_NAMED_ENUM(eContext, StartOfRace = 0, HitWall = 1, Boost = 3, Inverted = 6);

    void Bind(Fields& fields);

    eContext context = eContext::StartOfRace;
    std::optional<CameraDefinitions::FovEffect> fovEffect;
    std::optional<CameraDefinitions::MotionEffect> motionEffect;
    std::optional<CameraDefinitions::MotionEffect> camTargetMotionEffect;
    std::optional<CameraDefinitions::CameraPostProcessEffect> postProcessEffect;
    std::optional<CameraDefinitions::SlowMoEffect> slowmoEffect;
};

} // namespace Gameplay
