/*
 * Drives the look of a boosting car through textured meshes that follow the track and a swollen,
 * tinted copy of the body, and also plays a separate level-up animation. OnAwake hides the meshes,
 * SpawnEffects gives them and the body copy materials of their own, and UpdateFromPhysics then
 * advances them from the car's state. In each update the meshes are placed first; after that the
 * current effect types decide what starts or stops, and curves over time set the opacity. Mesh
 * visibility needs an owner, so Hide or Initialise must come before it can change.
 */
#include "race/visuals/car_visual_effects_system.h"

#include "engine/animation/animator.h"
#include "engine/rendering/renderer.h"
#include "race/car/physics/car_physics_model.h"
#include "race/visuals/material_depth_control.h"

namespace Gameplay {
namespace {

/// How deep below an effect mesh's object its renderer may lie.
constexpr int RendererSearchDepth = 3;
/// The skin's copy of the body stands just outside it, so that the two do not fight over the same surface.
constexpr float SkinInflation = 1.04f;

// Searches depth first and tests the object itself before its children, so the nearest renderer on
// the first matching branch wins. A depth of 3 reaches great-grandchildren; at 0 just the object
// itself is tested.
Ref<Renderer> FindRenderer(const Ref<SceneObject>& object, int depth) {
    if (const Ref<Renderer> found = object->GetComponent<Renderer>())
        return found;
    if (depth == 0)
        return nullptr;
    for (const Ref<SceneObject>& child : object->Children()) {
        if (const Ref<Renderer> found = FindRenderer(child, depth - 1))
            return found;
    }
    return nullptr;
}

} // namespace

void AnimatedTexturesEffect::Bind(Fields& fields) {
    fields.Optional("effect", effect);
    fields.Optional("playerEffectTintColour", playerEffectTintColour);
    fields.Optional("aiEffectTintColour", aiEffectTintColour);
    fields.Optional("numFrames", numFrames);
    fields.Optional("xCount", xCount);
    fields.Optional("yCount", yCount);
    fields.Optional("frameSpeed", frameSpeed);
    fields.Optional("alphaCurve", alphaCurve);
    fields.Optional("forceOn", forceOn);
    fields.Optional("yUVScrollSpeed", yUVScrollSpeed);
    fields.Optional("xUVScrollSpeed", xUVScrollSpeed);
}

void AnimatedTexturesEffect::Hide(const Component& owner) {
    _owner = &owner;
    Show(false);
}

// Hiding is recorded under the owner's name, apart from the object's active flag, so the two can
// be changed independently.
void AnimatedTexturesEffect::Show(bool shown) {
    if (!_owner)
        return;
    for (const Ref<SceneObject>& object : skinObjects) {
        if (object)
            object->SetHiddenBy(*_owner, !shown);
    }
}

void AnimatedTexturesEffect::Initialise(bool player, const Component& owner) {
    isPlayer = player;
    _owner = &owner;
    active = false;
    if (!effect)
        return;
    // With no frames the texture scrolls and the atlas size does not matter. A flip-book needs at
    // least one column and one row, because NewTextureFrame divides by both; a bad atlas is logged
    // and its frames are then left alone.
    _validAtlas = numFrames <= 0 || (xCount > 0 && yCount > 0);
    if (!_validAtlas)
        Log::Fault("The texture effect on \"{}\" has {} frames in a {}x{} atlas", effect->GetObject().Path(), numFrames,
                   xCount, yCount);

    const Ref<Renderer> renderer = FindRenderer(Ref<SceneObject>(&effect->GetObject()), RendererSearchDepth);
    // The effect's own material comes first, and the renderer's first shared one is the fallback.
    // With neither, `materials` gains nothing and later colour and frame changes have no target.
    std::shared_ptr<Material> current = effect->Material();
    if (!current && renderer && !renderer->SharedMaterials().empty())
        current = renderer->SharedMaterials().front();
    if (current) {
        // The copy keeps tint and texture offset from spreading to other cars that use the same
        // material. The effect and the renderer must both get this same copy, since later changes
        // are made through `materials`.
        const std::shared_ptr<Material> own = current->Copy();
        effect->SetMaterial(own);
        if (renderer)
            renderer->SetMaterials({own});
        materials.push_back(own);
    }
    // OnAwake may have listed this object already, so it is added just when it is not there yet.
    if (std::ranges::find(skinObjects, Ref<SceneObject>(&effect->GetObject())) == skinObjects.end())
        skinObjects.emplace_back(&effect->GetObject());
    effect->Deactivate();
    Show(false);
    // The model keeps its effect meshes switched off until a race readies them; they stay hidden until a boost.
    effect->GetObject().SetActive(true);
}

// Called on every update of a boost, so the check on `active` is what stops the fade and the
// flip-book from restarting each time.
void AnimatedTexturesEffect::StartEffect() {
    if (active)
        return;
    active = true;
    textureFrameTimer = 0;
    overallTime = 0;
    // A random first frame, such as 0 to 7 for eight frames. Zero frames must not reach the
    // distribution, whose upper bound may not lie below its lower one.
    frame = numFrames > 0 ? std::uniform_int_distribution<int>(0, numFrames - 1)(_random) : 0;
    Show(true);
}

void AnimatedTexturesEffect::StopEffect(bool force) {
    if (force || active)
        active = false;
}

void AnimatedTexturesEffect::Update(const std::vector<MultiEffectRouteFollower::eType>& types) {
    const auto holds = [&](MultiEffectRouteFollower::eType type) {
        return std::ranges::find(types, type) != types.end();
    };
    // The end of a boost just clears `active`, which lets the next boost start afresh. The opacity
    // goes on following the curve, as `overallTime` is reset by StartEffect alone.
    if (holds(MultiEffectRouteFollower::eType::BOOST))
        StartEffect();
    else
        active = false;

    // The mesh follows its own type, not `active`: a SPEED_DEPENDENT one is switched on by the
    // first update and stays on, while a BOOST one comes and goes with the boost.
    if (effect) {
        if (holds(effect->Type()) && !effect->Active())
            effect->Activate();
        else if (!holds(effect->Type()) && effect->Active())
            effect->Deactivate();
    }

    const float step = scaleWithTime ? Time::Delta() : Time::UnscaledDelta();
    textureFrameTimer += step;
    // At most one frame passes in an update, and the timer restarts from zero. At 10 frames a
    // second and steps of 0.04 s, the third step reaches 0.12, beyond 0.1, and turns the frame. A
    // `frameSpeed` of 0 also keeps scrolling offsets from reaching the material, since
    // NewTextureFrame writes them.
    if (frameSpeed > 0 && textureFrameTimer > 1 / frameSpeed) {
        textureFrameTimer = 0;
        NewTextureFrame();
    }
    // The remainder keeps the sign of the scroll, so `yUV` stays between -1 and 1 in either
    // direction.
    yUV = std::fmod(yUV + step * yUVScrollSpeed, 1.0f);
    xUV += step * xUVScrollSpeed;

    overallTime += Time::Delta();
    const float alpha = forceOn ? 1 : alphaCurve.Evaluate(overallTime);
    SetColour(isPlayer ? playerEffectTintColour : aiEffectTintColour, alpha);
}

void AnimatedTexturesEffect::NewTextureFrame() {
    if (numFrames <= 0) {
        for (const auto& material : materials)
            material->Set("_MainTex_ST", Vec4(1, 1, xUV, yUV));
        return;
    }
    if (!_validAtlas)
        return;
    // Advances before drawing and wraps at the end: with eight frames, 7 is followed by 0.
    if (++frame >= numFrames)
        frame -= numFrames;
    // Scale first, then offset, counting frames along a row before the next row. Frame 5 of a 4x2
    // atlas is column 1 of row 1, which gives (0.25, 0.5, 0.25, 0.5).
    const Vec4 scaleOffset(1.0f / static_cast<float>(xCount), 1.0f / static_cast<float>(yCount),
                           static_cast<float>(frame % xCount) / static_cast<float>(xCount),
                           static_cast<float>(frame / xCount) / static_cast<float>(yCount));
    for (const auto& material : materials)
        material->Set("_MainTex_ST", scaleOffset);
}

// The fade multiplies the tint's own alpha, so a tint of 0.5 at a fade of 0.5 ends at 0.25.
// Visibility depends on the fade alone, and a mesh at zero is hidden.
void AnimatedTexturesEffect::SetColour(Color tint, float alpha) {
    for (const auto& material : materials)
        material->SetColor(tint.WithAlpha(tint.a * alpha));
    Show(alpha > 0);
}

void AnimatedSkinEffect::Bind(Fields& fields) {
    fields.Optional("skinfocus", skinfocus);
    fields.Optional("carSkinMaterial", carSkinMaterial);
    fields.Optional("skinAlphaCurve", skinAlphaCurve);
    fields.Optional("playerEffectTintColour", playerEffectTintColour);
    fields.Optional("aiEffectTintColour", aiEffectTintColour);
    fields.Optional("forceOn", forceOn);
}

// Without a material, a body or its mesh nothing is made, and Update then does nothing because
// `skin` stays null.
void AnimatedSkinEffect::Initialise(Ref<SceneObject> effectsTransform, Ref<SceneObject> visualObject, bool player) {
    isPlayer = player;
    if (!carSkinMaterial || !visualObject)
        return;
    const Ref<Renderer> body = visualObject->GetComponent<Renderer>();
    if (!body || !body->GetMesh())
        return;
    const Ref<Renderer> copy = Renderer::Create(body->GetMesh(), body->SharedMaterials(), effectsTransform);
    SceneObject& object = copy->GetObject();
    object.SetName(visualObject->Name() + "_skin");
    object.SetLayer(visualObject->Layer());
    // Swollen about the middle of the body, so that it stands just outside it all round.
    const Vec3 scale = visualObject->LocalScale() * SkinInflation;
    const Vec3 middle = body->LocalBounds().Center();
    object.SetRotation(visualObject->Rotation());
    object.SetLocalScale(scale);
    // Puts the middle of the copy on the middle of the body, and reads the rotation set above. For
    // an unturned body at the origin with scale 1 and its middle at height 1, the copy goes to
    // -0.04, and its middle to -0.04 + 1.04 = 1.
    object.SetPosition(visualObject->TransformPoint(middle) - object.Rotation() * (middle * scale));

    skin = object.AddComponent<MaterialDepthControl>();
    // A copy again, because the tint depends on whose car this is and its alpha changes during a
    // boost.
    const std::shared_ptr<Material> material = carSkinMaterial->Copy();
    material->SetColor(isPlayer ? playerEffectTintColour : aiEffectTintColour);
    skin->SetMaterial(material, skinfocus ? skinfocus : effectsTransform);
    skinVisuals = Ref<SceneObject>(&object);
    skinVisuals->SetActive(false);
}

// The skin vanishes as soon as the boost ends, and the timer returns to zero so that each boost
// runs the curve from its beginning.
void AnimatedSkinEffect::Update(bool boosting) {
    if (!skinVisuals || !skin)
        return;
    skinVisuals->SetActive(boosting);
    boostingTimer = boosting ? boostingTimer + Time::Delta() : 0;
    const float alpha = forceOn ? 1 : skinAlphaCurve.Evaluate(boostingTimer);
    const Color tint = isPlayer ? playerEffectTintColour : aiEffectTintColour;
    skin->SetMaterialColour(tint.WithAlpha(alpha));
}

REGISTER_COMPONENT(CarVisualEffectsSystem);

void CarVisualEffectsSystem::Bind(Fields& fields) {
    fields.Optional("skinEffect", skinEffect);
    fields.Optional("animatedTextureEffectSides", animatedTextureEffectSides);
    fields.Optional("animatedTextureEffectFront", animatedTextureEffectFront);
    fields.Optional("animatedTextureEffectOuterSheath", animatedTextureEffectOuterSheath);
}

// Sets the owner and hides the meshes before SpawnEffects runs, so that they do not show while the
// model is still being prepared.
void CarVisualEffectsSystem::OnAwake() {
    for (AnimatedTexturesEffect* texture : TextureEffects()) {
        if (texture->effect)
            texture->skinObjects.emplace_back(&texture->effect->GetObject());
        texture->Hide(*this);
    }
}

void CarVisualEffectsSystem::SpawnEffects(Ref<SceneObject> visualObject, bool isPlayer) {
    for (AnimatedTexturesEffect* texture : TextureEffects())
        texture->Initialise(isPlayer, *this);
    skinEffect.Initialise(Ref<SceneObject>(&GetObject()), std::move(visualObject), isPlayer);
}

std::vector<MultiEffectRouteFollower::eType> CarVisualEffectsSystem::GetCurrentEffectTypes(bool boosting) {
    std::vector<MultiEffectRouteFollower::eType> types{MultiEffectRouteFollower::eType::SPEED_DEPENDENT};
    if (boosting)
        types.push_back(MultiEffectRouteFollower::eType::BOOST);
    return types;
}

// The boost state is read once, so that the meshes and the body skin agree within a step.
// `scaleWithTime` and the transforms are set before Update, which uses the first and may switch
// the mesh on.
void CarVisualEffectsSystem::UpdateFromPhysics(const CarPhysicsModel& physics) {
    const bool boosting = physics.Boosting();
    const bool playerLane = physics.IsPlayer();
    for (AnimatedTexturesEffect* texture : TextureEffects()) {
        texture->scaleWithTime = physics.Tuning().DebugCarSausageScaleWithTime;
        if (texture->effect)
            texture->effect->UpdateTransform(physics.Distance, physics.CentreOffset, physics.HorizontalOffset(),
                                             physics.Track(), playerLane, physics.CurrentYaw(), physics.BoostJump());
    }
    const auto types = GetCurrentEffectTypes(boosting);
    for (AnimatedTexturesEffect* texture : TextureEffects())
        texture->Update(types);
    skinEffect.Update(boosting);
}

void CarLevelUpAnimationBehaviour::Bind(Fields& fields) {
    fields.Optional("CarLevelUpAnimator", CarLevelUpAnimator);
}

// Animation events arrive by name; other names are ignored.
void CarLevelUpAnimationBehaviour::OnMessage(std::string_view method, const std::string&) {
    if (method == "ChangeLevelNumberEvent")
        ChangeLevelNumberEvent();
}

// Does not touch `ReadyToChangeLevelNumber`, which is set when the event arrives.
void CarLevelUpAnimationBehaviour::PlayerCarLevelUpAnimation() {
    if (CarLevelUpAnimator)
        CarLevelUpAnimator->Play(AnimationState, -1, 0.f);
}

REGISTER_COMPONENT(CarLevelUpAnimationBehaviour);

} // namespace Gameplay
