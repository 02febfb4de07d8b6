/*
 * Tilts a car by posing the object above it so that a chosen pivot stays where it is. `Setup`
 * binds the car and measures its wheels, and each update builds the pose from those distances,
 * `Rotation` and `Offset`. The timeline track drives the same two fields and clears them when it
 * stops. While no car is bound, the update leaves the pose alone.
 */
#include "carview/factory/car_animator.h"

#include "engine/animation/timeline.h"
#include "engine/math/spline.h"

namespace Nimbra {
using namespace CarWheelConsts;

namespace {

/// Depth first, but blind to what lies below the third node that it visits.
Ref<SceneObject> FindChild(const SceneObject& node, std::string_view name, int& visits) {
    // The count runs on through the whole recursion, so the caller must start each search from 0.
    // The node itself goes unchecked here, as its parent has already compared its name.
    if (++visits == 3)
        return nullptr;
    for (const Ref<SceneObject>& child : node.Children()) {
        if (child->Name() == name)
            return child;
        if (const Ref<SceneObject> found = FindChild(*child, name, visits))
            return found;
    }
    return nullptr;
}

void Centre(SceneObject& object) {
    object.SetLocalPosition(Vec3(0));
    object.SetLocalRotation(Quat(1, 0, 0, 0));
}

/// Turns the car of a rig's `CarAnimator` over time: "rotation" (Euler angles in degrees) and "offset" (added to the
/// pivot), each `[[time, x, y, z], ...]` in the game's axes. When the timeline stops the car stands as it would
/// without the animator, since the race goes on applying the animator's pose to the car.
class CarAnimatorTrack : public Engine::TimelineTrack {
public:
    void Bind(Fields& fields) override {
        TimelineTrack::Bind(fields);
        fields.Optional("rotation", _rotation);
        fields.Optional("offset", _offset);
    }

    std::unique_ptr<Engine::TrackPlayer> Build(Ref<SceneObject> bound) const override {
        // Without an object, or without a `CarAnimator` on it, the player still exists but does
        // nothing.
        return std::make_unique<Player>(this, bound ? bound->GetComponent<CarAnimator>() : nullptr);
    }

private:
    struct Player : Engine::TrackPlayer {
        Player(Ref<const CarAnimatorTrack> track, Ref<CarAnimator> animator) : track(track), animator(animator) {}

        void Evaluate(float time) override {
            if (!animator)
                return;
            // A channel that the asset leaves out keeps the value it has on the animator.
            if (track->_rotation)
                animator->Rotation = track->_rotation->Evaluate(time);
            if (track->_offset)
                animator->Offset = track->_offset->Evaluate(time);
        }

        void Stop() override {
            if (!animator)
                return;
            animator->Rotation = Vec3(0);
            animator->Offset = Vec3(0);
        }

        Ref<const CarAnimatorTrack> track;
        Ref<CarAnimator> animator;
    };

    std::optional<Engine::Spline> _rotation;
    std::optional<Engine::Spline> _offset;
};
REGISTER_ASSET(CarAnimatorTrack);

} // namespace

REGISTER_COMPONENT(CarAnimator);

void CarAnimator::Bind(Fields& fields) {
    fields.Optional("m_animationOrigin", m_animationOrigin);
    fields.Optional("m_rotation", Rotation);
    fields.Optional("m_offset", Offset);
}

void CarAnimator::Restart(Ref<SceneObject> vehicleRoot) {
    // Must come before any wheel is measured: the distances are taken in world space, and a tilt
    // left from an earlier car would distort them.
    Centre(GetObject());
    m_vehicleRoot = vehicleRoot;
    m_wheels = {};
}

void CarAnimator::Setup(Ref<SceneObject> vehicleRoot, const CarWheelsController& wheels) {
    Restart(vehicleRoot);
    if (!vehicleRoot)
        return;
    m_wheels = wheels.WheelCambers();
    // A wheel that is missing counts as lying at the car's root, so the car stays bound and its
    // pivot can still be computed.
    for (int wheel = 0; wheel < MaxWheels; ++wheel)
        m_wheelDeltas[wheel] = m_wheels[wheel] ? m_wheels[wheel]->Position() - vehicleRoot->Position() : Vec3(0);
}

void CarAnimator::Setup(Ref<SceneObject> vehicleRoot) {
    Restart(vehicleRoot);
    if (!vehicleRoot)
        return;
    // Brings the car's root onto this object, so that the distances below can be measured from
    // here.
    Centre(*vehicleRoot);
    for (int wheel = 0; wheel < MaxWheels; ++wheel) {
        int visits = 0;
        if (!(m_wheels[wheel] = FindChild(*vehicleRoot, WheelNames[wheel], visits))) {
            // One missing wheel unbinds the car, which keeps `OnUpdate` from using distances that
            // were only partly filled in.
            m_vehicleRoot = nullptr;
            return;
        }
        m_wheelDeltas[wheel] = m_wheels[wheel]->Position() - GetObject().Position();
    }
}

// Since a failed `Setup` leaves no root, the first child is tried again at each call. Losing all
// children lets go of the old car, so that the next one gets bound.
void CarAnimator::EditorUpdate() {
    if (GetObject().ChildCount() == 0)
        m_vehicleRoot = nullptr;
    else if (!m_vehicleRoot)
        Setup(GetObject().Child(0));
}

std::pair<int, int> CarAnimator::PivotWheels() const {
    if (m_animationOrigin == eAnimationOrigin::AXLE_F)
        return {WHEEL_FL, WHEEL_FR};
    if (m_animationOrigin == eAnimationOrigin::AXLE_R)
        return {WHEEL_RL, WHEEL_RR};
    // The single-wheel origins double as wheel indices, so their order must match the wheel
    // constants. Returning the same wheel twice makes the midpoint that wheel itself.
    const int wheel = static_cast<int>(m_animationOrigin);
    return {wheel, wheel};
}

void CarAnimator::OnUpdate() {
    if (!m_vehicleRoot)
        return;
    const auto [first, second] = PivotWheels();
    const Vec3 pivot = (m_wheelDeltas[first] + m_wheelDeltas[second]) / 2.0f + Offset;
    const Quat turn = Math::Euler(Rotation);
    // The turn alone would carry the pivot away, and this position brings it back. With the pivot
    // at (0, 0, -2) and half a turn about Y, the position is (0, 0, -4): the pivot turns to (0, 0,
    // 2) and lands on (0, 0, -2) again. Without rotation the two terms cancel, so `Offset` alone
    // never moves the car.
    GetObject().SetLocalPosition(pivot + turn * -pivot);
    GetObject().SetLocalRotation(turn);
}

// Uses where the wheels are now, not the distances stored by `Setup`. `Offset` is added along the
// world's axes, and this object's position stands in if either wheel is missing.
Vec3 CarAnimator::GetPivot() const {
    const auto [first, second] = PivotWheels();
    if (!m_wheels[first] || !m_wheels[second])
        return GetObject().Position() + Offset;
    return (m_wheels[first]->Position() + m_wheels[second]->Position()) / 2.0f + Offset;
}

} // namespace Nimbra
