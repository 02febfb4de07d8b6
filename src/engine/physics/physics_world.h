#pragma once

#include "engine/core/services.h"
#include "engine/physics/physics.h"

#include <set>
#include <tuple>

namespace Engine {

/// The world behind `Physics`: it keeps one simulated object for each rigid body and for each collider that stands
/// alone, and rebuilds them when the colliders change. Internal to the engine.
class PhysicsWorld : public Object {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(Collider& collider);
    void Unregister(Collider& collider);

    void SetAutoSimulation(bool on);
    bool AutoSimulation() const { return _auto; }
    void Simulate(float seconds);
    Vec3 Gravity() const { return _gravity; }
    void SetGravity(Vec3 gravity);
    size_t BodyCount() const { return _entries.size(); }
    double LastStepSeconds() const { return _lastStepSeconds; }

    Vec3 VelocityOf(const Rigidbody& body) const;
    Vec3 AngularVelocityOf(const Rigidbody& body) const;
    void SetVelocityOf(Rigidbody& body, Vec3 velocity);
    void SetAngularVelocityOf(Rigidbody& body, Vec3 velocity);
    void AddForceTo(Rigidbody& body, Vec3 force, Rigidbody::ForceMode mode);
    /// Applies the body's mass, drag, gravity, constraints and kind.
    void Refresh(Rigidbody& body);

private:
    struct Bullet;
    struct Entry;
    struct Event;

    void Reconcile();
    void BuildEntry(Entry& entry);
    void Apply(Entry& entry);
    void PushPoses();
    void Step();
    void SweepSolids(std::vector<Event>& events);
    void PullPoses();
    void FindContacts(std::vector<Event>& events);
    void SweepTriggers(std::vector<Event>& events);
    void Dispatch(std::vector<Event>& events);
    Entry* EntryOf(const Rigidbody& body) const;

    std::unique_ptr<Bullet> _bullet;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::vector<Ref<Rigidbody>> _bodies;
    std::vector<Ref<Collider>> _colliders;
    /// Pairs touching after the last step, by their entries and the colliders that touch.
    using Pair = std::tuple<const Entry*, const Collider*, const Entry*, const Collider*>;
    std::set<Pair> _touching;
    /// Met by a sweep in the last step, before they touched.
    std::set<Pair> _swept;
    bool _dirty = false;
    bool _auto = false;
    float _carried = 0;
    double _lastStepSeconds = 0;
    Vec3 _gravity{0, -9.81f, 0};
};

} // namespace Engine
