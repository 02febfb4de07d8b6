#pragma once

#include "game.h"

namespace Engine {
class Animation;
class Animator;
} // namespace Engine

namespace Gameplay {

/// Names something animated, and the clip or state to play on it.
struct AnimHolder {
    /// "animatedObject" is an object of the scene or a template.
    void Bind(Fields& fields);
    void PlayAnimation() const;
    /// An animator counts as playing until it reaches a state named "END".
    bool IsPlayingAnimation() const;

    Ref<SceneObject> animatedObject;
    std::shared_ptr<Template> animatedTemplate;
    Ref<Animation> animation;
    Ref<Animator> animator;
    std::string animatorAnimationName;
};

/// A place on the track where a prop comes to life.
struct TrackAnimObject {
    void Bind(Fields& fields);

    /// Alternatives, of which each race picks one.
    std::vector<AnimHolder> animationHolder;
    float distanceToTriggerOn = 0;
};

class ITrackAnim {
public:
    virtual ~ITrackAnim() = default;

    virtual const std::vector<TrackAnimObject>& AnimObjects() const = 0;
};

/// The component of a track-animation scene.
class TrackAnimBehaviour : public Component, public ITrackAnim {
public:
    void Bind(Fields& fields) override { fields.Required("animationObjects", animationObjects); }
    const std::vector<TrackAnimObject>& AnimObjects() const override { return animationObjects; }

private:
    std::vector<TrackAnimObject> animationObjects;
};

/// Poses one clip at given times. Without a component to pose it is finished from the start.
class IAnimatedInterface {
public:
    virtual ~IAnimatedInterface() = default;

    virtual void Sample(float seconds) = 0;
    bool Finished() const { return finished; }
    /// Whether sampling it at that time would finish it.
    bool EndsBy(float seconds) const { return finished || seconds > Length(); }

protected:
    IAnimatedInterface(std::string name, bool absent) : animatorAnimationName(std::move(name)), finished(absent) {}

    /// Holds the time at the clip's end, beyond which the clip is finished.
    float Within(float length, float seconds);
    virtual float Length() const = 0;

    std::string animatorAnimationName;

private:
    bool finished;
};

class AnimationInterface : public IAnimatedInterface {
public:
    AnimationInterface(Ref<Animation> component, std::string clip);
    void Sample(float seconds) override;

private:
    float Length() const override;

    Ref<Animation> animation;
};

class AnimatorInterface : public IAnimatedInterface {
public:
    AnimatorInterface(Ref<Animator> component, std::string state);
    void Sample(float seconds) override;

private:
    float Length() const override;

    Ref<Animator> animator;
};

} // namespace Gameplay
