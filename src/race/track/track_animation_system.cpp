/*
 * Starts animated props as a car nears their places on the track, and plays each instance once by
 * counted race steps. TrackAnimationSystem makes hidden instances when it is built or reset, and
 * Update moves those whose place the look-ahead point has passed from the waiting list to the
 * triggered one. A started prop also enters the shared list of running animations, whose holder
 * steps it with Sample and shows it with Pose; Update itself does not advance a clip. Finished
 * props are destroyed by Update while others still wait, otherwise by ClearAllAnimations.
 */
#include "race/track/track_animation_system.h"

#include "app/core/frame_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"

namespace Gameplay {

// The instance must be built before the two wrappers, which look up their components on it; the
// order of the members in the class ensures that.
RuntimeTrackAnimObject::RuntimeTrackAnimObject(const AnimHolder& holder, float distance, RunningAnimations& running)
    : _running(running),
      animatedObject(Instantiate(holder)),
      animation(animatedObject->GetComponent<Animation>(), holder.animatorAnimationName),
      animator(animatedObject->GetComponent<Animator>(), holder.animatorAnimationName),
      distanceToTriggerOn(distance) {}

Ref<SceneObject> RuntimeTrackAnimObject::Instantiate(const AnimHolder& holder) {
    const Ref<SceneObject> instance = holder.animatedTemplate ? Engine::Instantiate(holder.animatedTemplate)
                                                              : Engine::Instantiate(*holder.animatedObject);
    // Whatever the source's own place, the instance starts at the origin, unrotated.
    instance->SetPosition(Vec3(0));
    instance->SetRotation({1, 0, 0, 0});
    instance->SetActive(false);
    return instance;
}

bool RuntimeTrackAnimObject::ShouldTrigger(const ITrack& track, float lastCarPosition, float carPosition) const {
    // An instance without either component is finished from the start and so never triggers. Since
    // started is not cleared again, the others trigger once.
    return track.HasPassedPointOnTrack(lastCarPosition, carPosition, distanceToTriggerOn) && !Finished() && !playing &&
           !started;
}

void RuntimeTrackAnimObject::PlayAnimation() {
    // shared_from_this needs a shared_ptr that already owns the object, which make_shared in
    // InstantiateAnimation provides.
    _running.push_back(shared_from_this());
    animatedObject->SetActive(true);
    playing = started = true;
    numFrames = 0;
    Sample(0);
}

void RuntimeTrackAnimObject::Sample(int deltaFrames) {
    numFrames += deltaFrames;
    // A frame may run several steps, of which only the last is drawn: each pose rebuilds the prop's look, so the
    // steps between are only counted, while the first pose and the end of the clip are shown at once.
    const float seconds = FrameManager::FrameUpdateTime * static_cast<float>(numFrames);
    // Both must end: a prop with a 1 s Animation and a 3 s Animator goes on until 3 s are passed,
    // and a missing component counts as ended.
    if (numFrames == 0 || (animator.EndsBy(seconds) && animation.EndsBy(seconds)))
        Pose();
}

void RuntimeTrackAnimObject::Pose() {
    // posedFrames starts at -1, so step 0 is shown too; a second call for the same step count
    // stops here.
    if (std::exchange(posedFrames, numFrames) == numFrames)
        return;
    const float seconds = FrameManager::FrameUpdateTime * static_cast<float>(numFrames);
    animator.Sample(seconds);
    animation.Sample(seconds);
    if (Finished()) {
        playing = false;
        std::erase(_running, shared_from_this());
    }
}

void RuntimeTrackAnimObject::Destroy() {
    Engine::Destroy(animatedObject);
    // Changes nothing in the list if the prop never started or has already left it.
    std::erase(_running, shared_from_this());
}

TrackAnimationSystem::TrackAnimationSystem(const ITrack& track, const IRace& race,
                                           std::vector<TrackAnimObject> animations, RunningAnimations& running)
    : _track(&track), _race(&race), _running(&running), trackAnimList(std::move(animations)) {
    InstantiateRaceAnimations();
}

void TrackAnimationSystem::Update(float carDistance, float currentSpeed) {
    if (runtimeList.empty())
        return;
    const float ahead = WhereWillCarBeInASecond(carDistance, currentSpeed);
    // The first step only notes the position: with last and current equal, no point counts as
    // passed.
    if (_lastCarTriggerDist == InvalidCarDist)
        _lastCarTriggerDist = ahead;
    // Keeps the look-ahead from falling back when the car brakes. At 100 with speed 60 it is 115;
    // at 101 with speed 50 it would be 106, and HasPassedPointOnTrack would take 115 to 106 for a
    // lap's wrap and trigger nearly the whole track. So carDistance has to go on counting up
    // across laps.
    const float carPosition = std::max(ahead, _lastCarTriggerDist);

    for (const auto& waiting : runtimeList) {
        if (waiting->ShouldTrigger(*_track, _lastCarTriggerDist, carPosition)) {
            waiting->PlayAnimation();
            runningList.push_back(waiting);
        }
    }
    for (const auto& triggered : runningList) {
        // Taken out only now, as erasing within the loop above would break its iteration.
        std::erase(runtimeList, triggered);
        if (triggered->Finished())
            triggered->Destroy();
    }
    std::erase_if(runningList, [](const auto& triggered) { return triggered->Finished(); });
    _lastCarTriggerDist = carPosition;
}

void TrackAnimationSystem::Reset() {
    // Must come before the new choice, which empties both lists and with them the way to reach the
    // old instances.
    ClearAllAnimations();
    InstantiateRaceAnimations();
    _lastCarTriggerDist = InvalidCarDist;
}

void TrackAnimationSystem::ClearAllAnimations() {
    for (const auto& waiting : runtimeList)
        waiting->Destroy();
    // Those that ended after the last trigger are still in the scene, and nobody else knows of them.
    for (const auto& triggered : runningList)
        triggered->Destroy();
}

void TrackAnimationSystem::InstantiateRaceAnimations() {
    runtimeList.clear();
    runningList.clear();
    for (const auto& [holders, distance] : trackAnimList) {
        if (_track->IsOverlappingRace(*_race, distance)) {
            InstantiateAnimation(holders, distance);
            continue;
        }
        // Outside the race's stretch no instance is made, and the scene's own props for that place
        // are hidden.
        for (const AnimHolder& holder : holders) {
            if (holder.animatedObject)
                holder.animatedObject->SetActive(false);
        }
    }
}

void TrackAnimationSystem::InstantiateAnimation(const std::vector<AnimHolder>& holders, float distance) {
    if (holders.empty())
        return;
    const AnimHolder& chosen = holders[Random::Range(0, static_cast<int>(holders.size()))];
    runtimeList.push_back(std::make_shared<RuntimeTrackAnimObject>(chosen, distance, *_running));
}

} // namespace Gameplay
