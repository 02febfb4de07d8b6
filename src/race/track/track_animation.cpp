/*
 * Loads the choice of prop and clip for a track animation, and poses a clip at a time given in
 * seconds. Both wrappers round the animation components send their time through Within, which
 * holds it at the clip's end and notes when that end has been passed. A wrapper without a
 * component counts as finished at once, so code that drives both kinds for one prop can wait for
 * both.
 */
#include "race/track/track_animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"

namespace Gameplay {

REGISTER_COMPONENT(TrackAnimBehaviour);

void AnimHolder::Bind(Fields& fields) {
    // Read raw first, because the type of the value decides whether the object or the template is
    // filled.
    Value object;
    fields.Required("animatedObject", object);
    if (object.GetIf<Ref<SceneObject>>())
        ReadValue(object, animatedObject);
    else
        ReadValue(object, animatedTemplate);
    fields.Optional("animation", animation);
    fields.Optional("animator", animator);
    fields.Optional("animatorAnimationName", animatorAnimationName);
}

void AnimHolder::PlayAnimation() const {
    // A holder that names a template has no object here and plays nothing.
    if (!animatedObject)
        return;
    if (animation)
        animation->Play();
    else if (animator)
        animator->Play(animatorAnimationName);
}

bool AnimHolder::IsPlayingAnimation() const {
    if (!animatedObject)
        return false;
    return animation ? animation->IsPlaying() : animator && animator->CurrentState().name != "END";
}

void TrackAnimObject::Bind(Fields& fields) {
    fields.Required("animationHolder", animationHolder);
    fields.Required("distanceToTriggerOn", distanceToTriggerOn);
}

float IAnimatedInterface::Within(float length, float seconds) {
    // The end is passed only beyond the length, and the flag stays set: with a length of 2, 2.0
    // gives 2.0 unfinished, while 2.1 gives 2.0 and finishes.
    finished |= seconds > length;
    return std::min(seconds, length);
}

AnimationInterface::AnimationInterface(Ref<Animation> component, std::string clip)
    : IAnimatedInterface(std::move(clip), !component), animation(component) {}

void AnimationInterface::Sample(float seconds) {
    if (animation)
        animation->Sample(animatorAnimationName, Within(Length(), seconds));
}

float AnimationInterface::Length() const {
    return animation ? animation->ClipLength(animatorAnimationName) : 0;
}

AnimatorInterface::AnimatorInterface(Ref<Animator> component, std::string state)
    : IAnimatedInterface(std::move(state), !component), animator(component) {
    // The race's steps are the clip's clock: the game's own would move it on between poses, and hand its look over
    // a second time each frame.
    if (animator)
        animator->speed = 0;
}

void AnimatorInterface::Sample(float seconds) {
    if (!animator)
        return;
    const float length = Length();
    // Play takes a share of the state, not seconds: 1 s of a 4 s state becomes 0.25.
    animator->Play(animatorAnimationName, 0, Math::InverseLerp(0, length, Within(length, seconds)));
}

float AnimatorInterface::Length() const {
    return animator ? animator->CurrentState().length : 0;
}

} // namespace Gameplay
