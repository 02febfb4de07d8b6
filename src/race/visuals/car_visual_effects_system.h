#pragma once

#include "race/effects/effects_definitions.h"
#include "race/visuals/multi_effect_route_follower.h"

#include <random>

namespace Engine {
class Animator;
class Material;
} // namespace Engine

namespace Gameplay {

class CarPhysicsModel;
class MaterialDepthControl;

/// An effect mesh along the track beside a car, with a flip-book or scrolling texture that fades in at each boost.
class AnimatedTexturesEffect {
public:
    void Bind(Fields& fields);

    /// Gives the mesh a material of this car's own, and switches it off. `owner` hides and shows the mesh.
    void Initialise(bool isPlayer, const Component& owner);
    void Update(const std::vector<MultiEffectRouteFollower::eType>& types);
    void StartEffect();
    void StopEffect(bool force);
    void NewTextureFrame();
    void SetColour(Color tint, float alpha);
    /// Hides the mesh without touching its state.
    void Hide(const Component& owner);

    Ref<MultiEffectRouteFollower> Effect() const { return effect; }
    void ForceOn(bool on) { forceOn = on; }

    Ref<MultiEffectRouteFollower> effect;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<Ref<SceneObject>> skinObjects;
    Color playerEffectTintColour;
    Color aiEffectTintColour;
    bool active = false;
    int numFrames = 0;
    int xCount = 1;
    int yCount = 1;
    /// Frames a second; 0 stops the flip-book.
    float frameSpeed = 0;
    float textureFrameTimer = 0;
    int frame = 0;
    float overallTime = 0;
    EffectsDefinitions::DurationAnimationCurveResponse alphaCurve;
    bool forceOn = false;
    float yUVScrollSpeed = 0;
    float xUVScrollSpeed = 0;
    float yUV = 0;
    float xUV = 0;
    bool isPlayer = false;
    /// Unscaled frame time unless set.
    bool scaleWithTime = false;

private:
    void Show(bool shown);

    const Component* _owner = nullptr;
    bool _validAtlas = true;
    std::minstd_rand _random;
};

/// A tinted copy of the car's body that fades in while the car boosts.
class AnimatedSkinEffect {
public:
    void Bind(Fields& fields);

    void Initialise(Ref<SceneObject> effectsTransform, Ref<SceneObject> visualObject, bool isPlayer);
    void Update(bool boosting);
    void ForceOn(bool on) { forceOn = on; }

    Ref<SceneObject> skinfocus;
    Ref<SceneObject> skinVisuals;
    std::shared_ptr<Material> carSkinMaterial;
    EffectsDefinitions::DurationAnimationCurveResponse skinAlphaCurve;
    Ref<MaterialDepthControl> skin;
    float boostingTimer = 0;
    bool isPlayer = false;
    Color playerEffectTintColour;
    Color aiEffectTintColour;
    bool forceOn = false;
};

/// The boost skin of a car model: three effect meshes that follow the track beside the car, and a tinted copy of the
/// body.
class CarVisualEffectsSystem : public Component {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;

    /// Once the model has loaded, with its body.
    void SpawnEffects(Ref<SceneObject> visualObject, bool isPlayer);
    /// Once a race step, after the car's visuals and sound.
    void UpdateFromPhysics(const CarPhysicsModel& physics);
    static std::vector<MultiEffectRouteFollower::eType> GetCurrentEffectTypes(bool boosting);

    AnimatedSkinEffect skinEffect;
    AnimatedTexturesEffect animatedTextureEffectSides;
    AnimatedTexturesEffect animatedTextureEffectFront;
    AnimatedTexturesEffect animatedTextureEffectOuterSheath;

private:
    std::array<AnimatedTexturesEffect*, 3> TextureEffects() {
        return {&animatedTextureEffectFront, &animatedTextureEffectSides, &animatedTextureEffectOuterSheath};
    }
};

/// Plays a car's level-up animation and says when the new level number may show.
class CarLevelUpAnimationBehaviour : public Component {
public:
    static constexpr const char* AnimationState = "Animate";

    void Bind(Fields& fields) override;
    void OnMessage(std::string_view method, const std::string& argument) override;

    /// From its start, also when it plays already: each call is a level-up of its own.
    void PlayerCarLevelUpAnimation();
    /// Called by the animation.
    void ChangeLevelNumberEvent() { ReadyToChangeLevelNumber = true; }

    bool ReadyToChangeLevelNumber = false;
    Ref<Animator> CarLevelUpAnimator;
};

} // namespace Gameplay
