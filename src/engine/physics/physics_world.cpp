/*
 * Keeps a Bullet world in step with the scene's rigid bodies and colliders and reports their
 * meetings to listeners. Registering or unregistering marks the world dirty; Simulate then
 * rebuilds what changed, pushes scene poses into Bullet, runs fixed steps and writes the results
 * back. The steps collect Events, which Dispatch delivers after the last one. An Entry ties one
 * Bullet object to its scene components, and the object's user pointer leads from a hit back to
 * its Entry. The keys in _touching remember pairs already told, so a lasting touch is not reported
 * anew in each step.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/log.h"
#include "engine/rendering/mesh.h"
#include "engine/runtime.h"

#include <btBulletDynamicsCommon.h>

#include <set>
#include <tuple>

namespace Engine {
namespace {

btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

Quat FromBt(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

// The scale is left out, since a btTransform is meant for rotation and position alone; BuildEntry
// works the scale into the shapes instead.
btTransform ToBt(const Pose& pose) {
    return btTransform(ToBt(pose.rotation), ToBt(pose.position));
}

// Positions count as equal within 0.00001 units. A quaternion and its negative are the same
// rotation, so the absolute value of the dot product is compared with 1. Scale is not looked at.
bool Near(const Pose& a, const Pose& b) {
    constexpr float Epsilon = 1e-5f;
    const Vec3 d = a.position - b.position;
    return glm::dot(d, d) < Epsilon * Epsilon && std::abs(std::abs(glm::dot(a.rotation, b.rotation)) - 1) < 1e-6f;
}

bool Runs(const Component& component) {
    return component.IsActiveAndEnabled();
}

template <class T>
void Drop(std::vector<Ref<T>>& list, const T& item) {
    std::erase_if(list, [&](const Ref<T>& entry) { return !entry || entry.Get() == &item; });
}

} // namespace

// The world holds pointers to the four members before it, so they must be declared first: they are
// then built earlier and destroyed later.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// A simulated object: a rigid body with all its colliders, or one collider standing alone.
struct PhysicsWorld::Entry {
    Ref<Rigidbody> body;
    /// A body's colliders in the order of its shape's children; one for a collider standing alone.
    std::vector<Ref<Collider>> colliders;
    // Members are destroyed from the last to the first, so object goes before the compound it
    // uses, and the compound before its child shapes.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionObject> object;
    /// The pose last written to the object or read from it.
    Pose pose;
    Vec3 scale{1};
    /// Where a moving body's centre was before the step, and how fast it went.
    btVector3 before{0, 0, 0};
    Vec3 velocityBefore{0};

    SceneObject& Owner() const { return body ? body->GetObject() : colliders.front()->GetObject(); }
    btRigidBody* RigidBody() const { return btRigidBody::upcast(object.get()); }
    bool IsDynamic() const { return body && !body->IsKinematic(); }
    bool IsTrigger() const { return !body && colliders.front()->isTrigger; }

    // An index outside the list, or a collider that is gone, falls back to the first collider;
    // without colliders the result is null. Callers that have no child index pass -1 to get the
    // first one.
    const Collider* ColliderAt(int child) const {
        if (child >= 0 && child < static_cast<int>(colliders.size()) && colliders[child])
            return colliders[child].Get();
        return colliders.empty() ? nullptr : colliders.front().Get();
    }

    /// Before the last step, when two bodies met in it.
    Vec3 Velocity() const { return IsDynamic() ? velocityBefore : Vec3(0); }

    // Takes 0.4 of the thinnest side of the shape's bounds, so a sphere of this radius fits inside
    // them. Bounds of 1 by 2 by 3 give 0.4. The compound must have a child, or there are no real
    // bounds to measure.
    float SweepRadius() const {
        btVector3 low, high;
        compound->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 size = high - low;
        return std::min({size.x(), size.y(), size.z()}) * 0.4f;
    }
};

/// A meeting found in a step, told to both sides once the step is over.
struct PhysicsWorld::Event {
    Ref<SceneObject> listener;
    Ref<Collider> other;
    bool trigger = false;
    Vec3 relativeVelocity{0};
    Vec3 point{0};
};

PhysicsWorld::PhysicsWorld() : _bullet(std::make_unique<Bullet>()) {
    _bullet->world.setGravity(ToBt(_gravity));
    _bullet->world.getSolverInfo().m_numIterations = 20;
}

// Bullet holds raw pointers to the objects that the entries own, so they leave the world before
// the entries are freed.
PhysicsWorld::~PhysicsWorld() {
    for (const auto& entry : _entries)
        _bullet->world.removeCollisionObject(entry->object.get());
}

// Dropping first keeps a second registration from listing the body twice. Nothing is built until
// the next Simulate that runs a step.
void PhysicsWorld::Register(Rigidbody& body) {
    Drop(_bodies, body);
    _bodies.emplace_back(&body);
    _dirty = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    // The velocities are copied back while the entry still exists, so the component can answer for
    // them once it has left the world.
    if (Entry* entry = EntryOf(body); entry && entry->RigidBody()) {
        body._velocity = FromBt(entry->RigidBody()->getLinearVelocity());
        body._angularVelocity = FromBt(entry->RigidBody()->getAngularVelocity());
    }
    Drop(_bodies, body);
    _dirty = true;
}

void PhysicsWorld::Register(Collider& collider) {
    Drop(_colliders, collider);
    _colliders.emplace_back(&collider);
    _dirty = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    Drop(_colliders, collider);
    _dirty = true;
}

void PhysicsWorld::SetAutoSimulation(bool on) {
    // Setting the same state again stops here, so the frame handler is not added twice.
    if (std::exchange(_auto, on) == on)
        return;
    Runtime& runtime = Service<Runtime>();
    if (on)
        runtime.FrameStarted.Add(this, [this] { Simulate(Time::Delta()); });
    else
        runtime.FrameStarted.RemoveAll(this);
    _carried = 0;
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
    _gravity = gravity;
    _bullet->world.setGravity(ToBt(gravity));
    for (const auto& entry : _entries) {
        if (entry->body)
            Refresh(*entry->body);
    }
}

// Time builds up in _carried and is spent in steps of 1/120 s: with nothing carried, a call with
// 0.02 s runs two steps and leaves about 0.0033 s for the next. A call that cannot fill a step
// leaves the world alone and reports 0 as its duration. Poses go in before the first step and come
// out after the last, so listeners see the final positions.
void PhysicsWorld::Simulate(float seconds) {
    const auto began = std::chrono::steady_clock::now();
    _carried += seconds;
    _lastStepSeconds = 0;
    if (_carried < Physics::FixedStep)
        return;
    Reconcile();
    PushPoses();
    std::vector<Event> events;
    while (_carried >= Physics::FixedStep) {
        _carried -= Physics::FixedStep;
        Step();
        // The order matters: SweepSolids notes its finds in _swept, which FindContacts reads and
        // clears, and FindContacts replaces _touching, to which SweepTriggers then adds. The
        // trigger sweep also has to see bodies where SweepSolids put them back, or it would report
        // triggers behind a wall.
        SweepSolids(events);
        FindContacts(events);
        SweepTriggers(events);
    }
    PullPoses();
    // Runs when the steps are over, so listeners may register or unregister bodies: that marks the
    // world dirty and leaves the entries in place until the next rebuild.
    Dispatch(events);
    _lastStepSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

PhysicsWorld::Entry* PhysicsWorld::EntryOf(const Rigidbody& body) const {
    for (const auto& entry : _entries) {
        if (entry && entry->body.Get() == &body)
            return entry.get();
    }
    return nullptr;
}

void PhysicsWorld::Reconcile() {
    if (!std::exchange(_dirty, false))
        return;
    std::erase_if(_bodies, [](const Ref<Rigidbody>& body) { return !body || !Runs(*body); });
    std::erase_if(_colliders, [](const Ref<Collider>& collider) { return !collider || !Runs(*collider); });

    // What the world should hold: each body with the solid colliders that move with it, and every other collider.
    std::vector<std::unique_ptr<Entry>> wanted;
    for (const Ref<Rigidbody>& body : _bodies) {
        auto entry = std::make_unique<Entry>();
        entry->body = body;
        for (const Ref<Collider>& collider : _colliders) {
            if (!collider->isTrigger && collider->AttachedRigidbody().Get() == body.Get())
                entry->colliders.push_back(collider);
        }
        wanted.push_back(std::move(entry));
    }
    for (const Ref<Collider>& collider : _colliders) {
        const Ref<Rigidbody> body = collider->AttachedRigidbody();
        // Triggers stand alone even under a rigid body, and so does a collider whose body is not
        // running. As standing objects they follow the scene through PushPoses.
        if (collider->isTrigger || !body || !Runs(*body)) {
            auto entry = std::make_unique<Entry>();
            entry->colliders.push_back(collider);
            wanted.push_back(std::move(entry));
        }
    }

    // Entries that stay as they are keep their simulated object, and with it their motion.
    std::vector<std::unique_ptr<Entry>> kept;
    for (auto& entry : wanted) {
        auto same = std::ranges::find_if(_entries, [&](const std::unique_ptr<Entry>& old) {
            return old && old->body.Get() == entry->body.Get() && old->colliders == entry->colliders &&
                   old->Owner().WorldPose().scale == old->scale;
        });
        // Moving a match out leaves a null in _entries, which marks it as taken both for this
        // search and for the loop below that retires the rest.
        if (same != _entries.end()) {
            kept.push_back(std::move(*same));
            continue;
        }
        BuildEntry(*entry);
        kept.push_back(std::move(entry));
    }
    for (const auto& old : _entries) {
        if (!old)
            continue;
        if (old->body && old->RigidBody()) {
            old->body->_velocity = FromBt(old->RigidBody()->getLinearVelocity());
            old->body->_angularVelocity = FromBt(old->RigidBody()->getAngularVelocity());
        }
        _bullet->world.removeCollisionObject(old->object.get());
    }
    _entries = std::move(kept);
    // The keys hold raw entry addresses, so pairs with a retired entry must go. New entries were
    // allocated while the old ones still existed, so no new address can equal a retired one and
    // pass as alive.
    std::erase_if(_touching, [this](const auto& pair) {
        const auto alive = [this](const Entry* entry) {
            return std::ranges::any_of(_entries, [&](const auto& held) { return held.get() == entry; });
        };
        return !alive(std::get<0>(pair)) || !alive(std::get<2>(pair));
    });
    _swept.clear();
}

void PhysicsWorld::BuildEntry(Entry& entry) {
    SceneObject& owner = entry.Owner();
    entry.pose = owner.WorldPose();
    entry.scale = entry.pose.scale;
    entry.compound = std::make_unique<btCompoundShape>();
    const bool moving = entry.body != nullptr;
    for (const Ref<Collider>& collider : entry.colliders) {
        const Collider::Shape shape = collider->GetShape();
        SceneObject& object = collider->GetObject();
        // A child collider sits where its object is in the owner's space.
        const Pose local{owner.InverseTransformPoint(object.Position()),
                         glm::inverse(entry.pose.rotation) * object.Rotation(), object.WorldPose().scale};
        const Vec3 scale = local.scale;
        std::unique_ptr<btCollisionShape> made;
        // The shapes are built at world size, so the scale goes into their measures. The absolute
        // values in the cases below keep a mirrored object from giving negative extents.
        Vec3 center = shape.center * scale;
        switch (shape.kind) {
        case Collider::Kind::Box:
            made = std::make_unique<btBoxShape>(ToBt(glm::abs(shape.size * scale) * 0.5f));
            break;
        case Collider::Kind::Sphere: {
            const Vec3 s = glm::abs(scale);
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 under a scale
            // of (1, 3, 2) becomes 1.5.
            made = std::make_unique<btSphereShape>(shape.radius * std::max({s.x, s.y, s.z}));
            break;
        }
        case Collider::Kind::Capsule: {
            const Vec3 s = glm::abs(scale);
            const float radius = shape.radius * std::max(s.x, s.z);
            // Bullet measures a capsule between the centres of its caps, not from end to end:
            // height 2 and radius 0.5 leave 1. One shorter than its caps gets 0 and is a sphere.
            const float height = std::max(shape.height * s.y - 2 * radius, 0.0f);
            made = std::make_unique<btCapsuleShape>(radius, height);
            break;
        }
        case Collider::Kind::Mesh: {
            if (!shape.mesh || shape.mesh->vertices.empty())
                continue;
            // Bullet's triangle meshes are meant for objects that stand still, so a rigid body
            // gets the convex hull of the vertices, even when it is kinematic.
            if (moving) {
                auto hull = std::make_unique<btConvexHullShape>();
                for (const Mesh::Vertex& vertex : shape.mesh->vertices)
                    hull->addPoint(ToBt(vertex.position * scale), false);
                hull->recalcLocalAabb();
                made = std::move(hull);
            } else {
                auto triangles = std::make_unique<btTriangleMesh>();
                for (const std::vector<uint32_t>& part : shape.mesh->parts) {
                    for (size_t i = 0; i + 2 < part.size(); i += 3) {
                        const auto corner = [&](size_t k) {
                            return ToBt(shape.mesh->vertices[part[i + k]].position * scale);
                        };
                        triangles->addTriangle(corner(0), corner(1), corner(2));
                    }
                }
                if (triangles->getNumTriangles() == 0)
                    continue;
                made = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
                // The shape refers to the triangle data without owning it, so the entry has to
                // keep it.
                entry.meshes.push_back(std::move(triangles));
            }
            center = Vec3(0);
            break;
        }
        }
        made->setMargin(shape.kind == Collider::Kind::Mesh ? 0.02f : made->getMargin());
        const btTransform placed(ToBt(local.rotation), ToBt(local.position + local.rotation * center));
        entry.compound->addChildShape(placed, made.get());
        entry.shapes.push_back(std::move(made));
    }

    const btTransform start = btTransform(ToBt(entry.pose.rotation), ToBt(entry.pose.position));
    if (entry.body) {
        Rigidbody& body = *entry.body;
        btVector3 inertia(0, 0, 0);
        // Mass 0 means immovable to Bullet, which fits a kinematic body; the floor of 0.0001 keeps
        // a dynamic body authored with 0 from becoming so.
        const float mass = body.IsKinematic() ? 0 : std::max(body.mass, 1e-4f);
        if (mass > 0 && entry.compound->getNumChildShapes() > 0)
            entry.compound->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, entry.compound.get(), inertia);
        info.m_startWorldTransform = start;
        if (!entry.colliders.empty()) {
            // A Bullet object has one friction and one restitution, so the first collider speaks
            // for the whole body.
            info.m_friction = entry.colliders.front()->friction;
            info.m_restitution = entry.colliders.front()->bounciness;
        }
        auto rigid = std::make_unique<btRigidBody>(info);
        entry.object = std::move(rigid);
        // The body is not in the world yet, so Apply only sets it up and leaves the adding to
        // addRigidBody below.
        Apply(entry);
        if (!body.IsKinematic()) {
            entry.RigidBody()->setLinearVelocity(ToBt(body._velocity));
            entry.RigidBody()->setAngularVelocity(ToBt(body._angularVelocity));
        }
        _bullet->world.addRigidBody(entry.RigidBody());
    } else {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(entry.compound.get());
        object->setWorldTransform(start);
        const Collider& collider = *entry.colliders.front();
        object->setFriction(collider.friction);
        object->setRestitution(collider.bounciness);
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (collider.isTrigger)
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object->setCollisionFlags(flags);
        entry.object = std::move(object);
        _bullet->world.addCollisionObject(entry.object.get());
    }
    // Entries live on the heap behind unique_ptr, so this address stays valid while they move
    // between lists.
    entry.object->setUserPointer(&entry);
}

void PhysicsWorld::Refresh(Rigidbody& body) {
    if (Entry* entry = EntryOf(body))
        Apply(*entry);
}

void PhysicsWorld::Apply(Entry& held) {
    Entry* entry = &held;
    btRigidBody* rigid = entry->RigidBody();
    if (!rigid || !entry->body)
        return;
    const Rigidbody& body = *entry->body;
    // Bullet chooses the collision group when a body is added, so a switch between kinematic and
    // dynamic needs the body taken out and put back.
    const bool inWorld = rigid->isInWorld();
    if (inWorld)
        _bullet->world.removeRigidBody(rigid);
    btVector3 inertia(0, 0, 0);
    const float mass = body.IsKinematic() ? 0 : std::max(body.mass, 1e-4f);
    if (mass > 0 && entry->compound->getNumChildShapes() > 0)
        entry->compound->calculateLocalInertia(mass, inertia);
    rigid->setMassProps(mass, inertia);
    rigid->updateInertiaTensor();
    if (body.IsKinematic()) {
        rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid->setActivationState(DISABLE_DEACTIVATION);
        rigid->setLinearVelocity({0, 0, 0});
        rigid->setAngularVelocity({0, 0, 0});
    } else {
        rigid->setCollisionFlags(rigid->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // setActivationState would not leave DISABLE_DEACTIVATION, which the kinematic branch
        // sets, so the state is forced.
        rigid->forceActivationState(ACTIVE_TAG);
    }
    // Bullet multiplies the speed by (1 - damping) to the power of the time step, so this turns
    // drag into exponential decay: drag 1 gives a damping of 0.632 and leaves 0.368 of the speed
    // after a second. Negative drag counts as 0.
    const auto damping = [](float drag) { return 1 - std::exp(-std::max(drag, 0.0f)); };
    rigid->setDamping(damping(body.drag), damping(body.angularDrag));
    rigid->setGravity(body.useGravity ? ToBt(_gravity) : btVector3(0, 0, 0));
    const int mask = body.Constraints();
    const auto free = [&](int bit) { return mask & bit ? 0.0f : 1.0f; };
    rigid->setLinearFactor({free(FreezePositionX), free(FreezePositionY), free(FreezePositionZ)});
    rigid->setAngularFactor({free(FreezeRotationX), free(FreezeRotationY), free(FreezeRotationZ)});
    if (inWorld)
        _bullet->world.addRigidBody(rigid);
}

// Teleports the objects that the scene moved since the last exchange; entry->pose holds what
// Bullet and the scene last agreed on. Writing unchanged poses as well would wake sleeping bodies
// each time.
void PhysicsWorld::PushPoses() {
    for (const auto& entry : _entries) {
        SceneObject& owner = entry->Owner();
        if (!owner.ActiveInHierarchy())
            continue;
        const Pose now = owner.WorldPose();
        if (Near(now, entry->pose))
            continue;
        entry->pose = now;
        const btTransform placed = ToBt(now);
        if (btRigidBody* rigid = entry->RigidBody()) {
            rigid->setWorldTransform(placed);
            rigid->setInterpolationWorldTransform(placed);
            rigid->activate(true);
        } else {
            entry->object->setWorldTransform(placed);
            _bullet->world.updateSingleAabb(entry->object.get());
        }
    }
}

void PhysicsWorld::Step() {
    for (const auto& entry : _entries) {
        if (entry->IsDynamic()) {
            // These let the sweeps retrace the step and give events the speed of the approach,
            // which the solver may have changed by the time contacts are read.
            entry->before = entry->object->getWorldTransform().getOrigin();
            entry->velocityBefore = FromBt(entry->RigidBody()->getLinearVelocity());
        }
    }
    // With 0 sub-steps Bullet advances once by the given time and skips its own accumulator, as
    // Simulate has already divided the time.
    _bullet->world.stepSimulation(Physics::FixedStep, 0, Physics::FixedStep);
}

namespace {

/// The nearest solid in the way of a moving body, itself and triggers left out.
struct SolidInTheWay : btCollisionWorld::ClosestConvexResultCallback {
    SolidInTheWay(const btCollisionObject* self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(self) {}

    // The sweep starts inside the body's own shape, so without the self test it could hit itself
    // at once.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return other != self && !(other->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) &&
               ClosestConvexResultCallback::needsCollision(proxy);
    }

    const btCollisionObject* self;
};

} // namespace

void PhysicsWorld::SweepSolids(std::vector<Event>& events) {
    // A body that moved further in one step than it is thick may have passed through something thin: it is put back
    // where it met it, and bounces off it.
    for (const auto& entry : _entries) {
        btRigidBody* rigid = entry->RigidBody();
        if (!entry->IsDynamic() || !rigid || !entry->body->continuous || entry->compound->getNumChildShapes() == 0)
            continue;
        const float radius = entry->SweepRadius();
        const btVector3 from = entry->before;
        const btVector3 to = rigid->getWorldTransform().getOrigin();
        // In a step of 1/120 s a radius of 0.4 is covered from about 48 units a second; slower
        // bodies are left to ordinary contacts.
        if ((to - from).length() < radius)
            continue;
        const btSphereShape probe(radius);
        const btQuaternion turn = rigid->getWorldTransform().getRotation();
        SolidInTheWay hit(rigid, from, to);
        _bullet->world.convexSweepTest(&probe, btTransform(turn, from), btTransform(turn, to), hit);
        if (!hit.hasHit())
            continue;
        const btVector3 direction = (to - from).normalized();
        btTransform placed = rigid->getWorldTransform();
        placed.setOrigin(from + (to - from) * hit.m_closestHitFraction - direction * 0.01f);
        rigid->setWorldTransform(placed);
        rigid->setInterpolationWorldTransform(placed);
        if (const auto* other = static_cast<const Entry*>(hit.m_hitCollisionObject->getUserPointer())) {
            const Entry* self = entry.get();
            const Collider* mine = self->ColliderAt(-1);
            const Collider* theirs = other->ColliderAt(-1);
            // The lower address goes first, so a pair builds the same key whichever side it is
            // found from. FindContacts and SweepTriggers order theirs alike.
            const auto key =
                self < other ? std::tuple(self, mine, other, theirs) : std::tuple(other, theirs, self, mine);
            if (mine && theirs && !_touching.contains(key) && _swept.insert(key).second) {
                const Vec3 at = FromBt(hit.m_hitPointWorld);
                const Vec3 relative = other->Velocity() - self->Velocity();
                events.push_back({&self->Owner(), const_cast<Collider*>(theirs), false, relative, at});
                events.push_back({&other->Owner(), const_cast<Collider*>(mine), false, -relative, at});
            }
        }
        const btVector3 normal = hit.m_hitNormalWorld;
        btVector3 velocity = rigid->getLinearVelocity();
        // The value is negative when the body moves into the surface. At -10 with bounciness 0.5
        // the change is +15 along the normal, which leaves +5; with bounciness 0 the body keeps
        // just its motion along the surface.
        if (const float along = velocity.dot(normal); along < 0) {
            const float bounce = entry->colliders.empty() ? 0 : entry->colliders.front()->bounciness;
            velocity -= (1 + bounce) * along * normal;
            rigid->setLinearVelocity(velocity);
        }
    }
}

void PhysicsWorld::PullPoses() {
    for (const auto& entry : _entries) {
        if (!entry->IsDynamic())
            continue;
        const btTransform& placed = entry->object->getWorldTransform();
        Pose pose = entry->pose;
        pose.position = FromBt(placed.getOrigin());
        pose.rotation = FromBt(placed.getRotation());
        if (Near(pose, entry->pose))
            continue;
        SceneObject& owner = entry->Owner();
        owner.SetPosition(pose.position);
        owner.SetRotation(pose.rotation);
        // Reading the pose back takes in any rounding by the parent transforms; otherwise the next
        // PushPoses could take it for a move by the scene.
        entry->pose = owner.WorldPose();
    }
}

void PhysicsWorld::FindContacts(std::vector<Event>& events) {
    decltype(_touching) touching;
    btDispatcher& dispatcher = _bullet->dispatcher;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        int contact = -1;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            // A manifold also keeps points where the shapes are near but apart; a gap of up to
            // 0.01 units counts as touching.
            if (manifold->getContactPoint(p).getDistance() <= 0.01f) {
                contact = p;
                break;
            }
        }
        if (contact < 0)
            continue;
        const auto* a = static_cast<const Entry*>(manifold->getBody0()->getUserPointer());
        const auto* b = static_cast<const Entry*>(manifold->getBody1()->getUserPointer());
        if (!a || !b)
            continue;
        const btManifoldPoint& point = manifold->getContactPoint(contact);
        const Collider* colliderA = a->ColliderAt(point.m_index0);
        const Collider* colliderB = b->ColliderAt(point.m_index1);
        if (!colliderA || !colliderB)
            continue;
        const auto key = a < b ? std::tuple(a, colliderA, b, colliderB) : std::tuple(b, colliderB, a, colliderA);
        // The insert runs first so that a lasting touch enters the new set even though it was told
        // before; otherwise the pair would be missing from it and be reported again in every
        // second step.
        if (!touching.insert(key).second || _touching.contains(key) || _swept.contains(key))
            continue;
        const bool trigger = a->IsTrigger() || b->IsTrigger();
        const Vec3 at = FromBt(point.getPositionWorldOnA());
        events.push_back({&a->Owner(), const_cast<Collider*>(colliderB), trigger, b->Velocity() - a->Velocity(), at});
        events.push_back({&b->Owner(), const_cast<Collider*>(colliderA), trigger, a->Velocity() - b->Velocity(), at});
    }
    // A meeting that a sweep found is told once, also in the step after it, when the bodies touch.
    touching.insert(_swept.begin(), _swept.end());
    _swept.clear();
    _touching = std::move(touching);
}

void PhysicsWorld::SweepTriggers(std::vector<Event>& events) {
    // A fast body can cross a thin trigger between two steps; the line its centre took finds what it crossed.
    for (const auto& entry : _entries) {
        const btRigidBody* rigid = entry->RigidBody();
        if (!entry->IsDynamic() || !rigid || !entry->body->continuous)
            continue;
        const btVector3 from = entry->before;
        const btVector3 to = rigid->getWorldTransform().getOrigin();
        if ((to - from).length2() < 1e-6f)
            continue;
        btCollisionWorld::AllHitsRayResultCallback hits(from, to);
        _bullet->world.rayTest(from, to, hits);
        for (int h = 0; h < hits.m_collisionObjects.size(); ++h) {
            const auto* trigger = static_cast<const Entry*>(hits.m_collisionObjects[h]->getUserPointer());
            if (!trigger || !trigger->IsTrigger())
                continue;
            const Collider* mine = entry->ColliderAt(0);
            const Collider* theirs = trigger->ColliderAt(0);
            const Entry* self = entry.get();
            const auto key =
                self < trigger ? std::tuple(self, mine, trigger, theirs) : std::tuple(trigger, theirs, self, mine);
            // The insert both tests and records: a trigger already touched is not told again, and
            // the next FindContacts finds the new pair in _touching.
            if (!mine || !_touching.insert(key).second)
                continue;
            const Vec3 at = FromBt(hits.m_hitPointWorld[h]);
            events.push_back({&trigger->Owner(), const_cast<Collider*>(mine), true, entry->Velocity(), at});
            events.push_back({&entry->Owner(), const_cast<Collider*>(theirs), true, -entry->Velocity(), at});
        }
    }
}

void PhysicsWorld::Dispatch(std::vector<Event>& events) {
    for (const Event& event : events) {
        if (!event.listener || !event.other || !event.listener->ActiveInHierarchy())
            continue;
        for (Component* component : event.listener->Components()) {
            auto* listener = dynamic_cast<PhysicsListener*>(component);
            if (!listener || !component->IsActiveAndEnabled() || !event.other)
                continue;
            const Ref<Component> alive(component);
            Log::Guarded(typeid(*component), [&] {
                if (event.trigger)
                    listener->OnTriggerEnter(*event.other);
                else
                    listener->OnCollisionEnter({event.other, event.relativeVelocity, event.point});
            });
            // When a component is destroyed in its own handler, the component list may have
            // changed or gone with its object, so the object's remaining listeners are skipped.
            if (!alive)
                break;
        }
    }
}

// Bullet's value rules while an entry exists; before the body is first built and after it is
// removed, the velocity stored in the component answers.
Vec3 PhysicsWorld::VelocityOf(const Rigidbody& body) const {
    if (body.IsKinematic())
        return Vec3(0);
    const Entry* entry = EntryOf(body);
    return entry && entry->RigidBody() ? FromBt(entry->RigidBody()->getLinearVelocity()) : body._velocity;
}

Vec3 PhysicsWorld::AngularVelocityOf(const Rigidbody& body) const {
    if (body.IsKinematic())
        return Vec3(0);
    const Entry* entry = EntryOf(body);
    return entry && entry->RigidBody() ? FromBt(entry->RigidBody()->getAngularVelocity()) : body._angularVelocity;
}

void PhysicsWorld::SetVelocityOf(Rigidbody& body, Vec3 velocity) {
    // Stored as well as applied, so a body without an entry starts with it in BuildEntry.
    body._velocity = velocity;
    if (Entry* entry = EntryOf(body); entry && entry->RigidBody() && !body.IsKinematic()) {
        entry->RigidBody()->setLinearVelocity(ToBt(velocity));
        // A sleeping body would not move with its new velocity until something woke it.
        entry->RigidBody()->activate(true);
    }
}

void PhysicsWorld::SetAngularVelocityOf(Rigidbody& body, Vec3 velocity) {
    body._angularVelocity = velocity;
    if (Entry* entry = EntryOf(body); entry && entry->RigidBody() && !body.IsKinematic()) {
        entry->RigidBody()->setAngularVelocity(ToBt(velocity));
        entry->RigidBody()->activate(true);
    }
}

// Each mode becomes an immediate change of velocity. Force and Acceleration count for one fixed
// step, however long the frame is: force 12 on mass 2 adds 6 / 120 = 0.05. Impulse 12 on the same
// mass adds 6 at once.
void PhysicsWorld::AddForceTo(Rigidbody& body, Vec3 force, Rigidbody::ForceMode mode) {
    if (body.IsKinematic())
        return;
    using Mode = Rigidbody::ForceMode;
    const float mass = std::max(body.mass, 1e-4f);
    Vec3 change{0};
    switch (mode) {
    case Mode::Force:
        change = force / mass * Physics::FixedStep;
        break;
    case Mode::Acceleration:
        change = force * Physics::FixedStep;
        break;
    case Mode::Impulse:
        change = force / mass;
        break;
    case Mode::VelocityChange:
        change = force;
        break;
    }
    SetVelocityOf(body, VelocityOf(body) + change);
}

namespace Physics {

// This and the functions below forward to the shared world, the same one that colliders register
// with.
void SetAutoSimulation(bool on) {
    Global<PhysicsWorld>().SetAutoSimulation(on);
}

bool AutoSimulation() {
    return Global<PhysicsWorld>().AutoSimulation();
}

void Simulate(float seconds) {
    Global<PhysicsWorld>().Simulate(seconds);
}

Vec3 Gravity() {
    return Global<PhysicsWorld>().Gravity();
}

void SetGravity(Vec3 gravity) {
    Global<PhysicsWorld>().SetGravity(gravity);
}

size_t BodyCount() {
    return Global<PhysicsWorld>().BodyCount();
}

double LastStepSeconds() {
    return Global<PhysicsWorld>().LastStepSeconds();
}

} // namespace Physics
} // namespace Engine
