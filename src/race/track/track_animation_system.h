#pragma once

#include "race/track/i_track.h"
#include "race/track/track_animation.h"

namespace Gameplay {

class RuntimeTrackAnimObject;

/// The track animations that are playing, which add and remove themselves. Step them over a copy.
using RunningAnimations = std::vector<std::shared_ptr<RuntimeTrackAnimObject>>;

/// One instance of an animated prop: hidden until it is played, then posed by race steps rather than by the clock.
class RuntimeTrackAnimObject : public std::enable_shared_from_this<RuntimeTrackAnimObject> {
public:
    /// The list must outlive the object's use.
    RuntimeTrackAnimObject(const AnimHolder& holder, float distance, RunningAnimations& running);

    bool ShouldTrigger(const ITrack& track, float lastCarPosition, float carPosition) const;
    void PlayAnimation();
    /// Moves the clip on by race steps. What it shows follows at the next `Pose`, or at once when the clip ends.
    void Sample(int deltaFrames);
    /// Shows the clip at the time that its steps have reached, unless it shows that already.
    void Pose();
    bool Finished() const { return animator.Finished() && animation.Finished(); }
    bool IsPlayingAnimation() const { return playing; }
    void Stop() { Destroy(); }
    void Destroy();

private:
    static Ref<SceneObject> Instantiate(const AnimHolder& holder);

    RunningAnimations& _running;
    Ref<SceneObject> animatedObject;
    AnimationInterface animation;
    AnimatorInterface animator;
    float distanceToTriggerOn = 0;
    bool playing = false;
    bool started = false;
    int numFrames = 0;
    /// The steps that `Pose` has shown.
    int posedFrames = -1;
};

/// Starts a race's track animations as the player's car approaches them.
class TrackAnimationSystem {
public:
    /// For a race without animations.
    TrackAnimationSystem() = default;
    /// The track, the race and the list must outlive the system's use.
    TrackAnimationSystem(const ITrack& track, const IRace& race, std::vector<TrackAnimObject> animations,
                         RunningAnimations& running);

    /// One race step, with the player car's distance and speed.
    void Update(float carDistance, float currentSpeed);
    /// Replaces the waiting animations by a new choice. Stop the playing ones first.
    void Reset();
    void ClearAllAnimations();

    /// The faster the car, the farther ahead of it animations start.
    static float WhereWillCarBeInASecond(float carDistance, float currentSpeed) {
        return carDistance + std::max(currentSpeed - 45, 0.0f);
    }

private:
    static constexpr float InvalidCarDist = -1;

    void InstantiateRaceAnimations();
    void InstantiateAnimation(const std::vector<AnimHolder>& holders, float distance);

    const ITrack* _track = nullptr;
    const IRace* _race = nullptr;
    RunningAnimations* _running = nullptr;
    std::vector<TrackAnimObject> trackAnimList;
    /// Waiting for their trigger.
    std::vector<std::shared_ptr<RuntimeTrackAnimObject>> runtimeList;
    /// Triggered, and not yet destroyed.
    std::vector<std::shared_ptr<RuntimeTrackAnimObject>> runningList;
    float _lastCarTriggerDist = InvalidCarDist;
};

} // namespace Gameplay
