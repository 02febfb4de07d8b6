/*
 * Moves particles and trail points on the game clock in the late update, then builds them into
 * fresh meshes when a renderer is asked for one. Geometry is worked out in world space, and `Show`
 * brings it into the space of the renderer's object. A particle system makes its own quads, or
 * leaves that to the batch it has joined, which calls the same `AddQuads` and merges the results
 * from far to near. A trail keeps a queue of timed points and joins neighbours into a ribbon.
 */
#include "engine/rendering/particles.h"

#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/data/resources.h"
#include "engine/rendering/pipeline.h"

#include <algorithm>

namespace Engine {
namespace {

// Scale loses its sign and stays at least 0.0001 on each axis, so the matrix can always be
// inverted: (-2, 0, 1) becomes (2, 0.0001, 1).
Mat4 ToWorld(const SceneObject& object) {
    const Pose pose = object.WorldPose();
    return Math::Transform(pose.position, pose.rotation, glm::max(glm::abs(pose.scale), 1e-4f));
}

/// Gives a renderer a mesh that was built in world space, and leaves an idle one alone. `toWorld` is the renderer's
/// own, which the builder has at hand: finding an object's place walks all its parents.
void Show(Renderer& renderer, Mesh mesh, const Mat4& toWorld) {
    // An empty mesh takes the old one away once; after that the renderer is not touched, and
    // `toWorld` is not read.
    if (mesh.vertices.empty()) {
        if (renderer.GetMesh())
            renderer.SetMesh(nullptr);
        return;
    }
    const Mat4 toLocal = glm::inverse(toWorld);
    for (Mesh::Vertex& vertex : mesh.vertices)
        vertex.position = toLocal * Vec4(vertex.position, 1);
    renderer.SetMesh(std::make_shared<Mesh>(std::move(mesh)));
}

} // namespace

REGISTER_COMPONENT(ParticleSystem);
REGISTER_COMPONENT(ParticleBatch);
REGISTER_COMPONENT(TrailRenderer);

void ParticleSystem::Bind(Fields& fields) {
    Renderer::Bind(fields);
    fields.Optional("playOnAwake", _playOnAwake);
    fields.Optional("loop", _loop);
    fields.Optional("worldSpace", _worldSpace);
    fields.Optional("duration", _duration);
    fields.Optional("rate", _rate);
    fields.Optional("burst", _burst);
    fields.Optional("life", _life);
    fields.Optional("area", _area);
    fields.Optional("velocity", _velocity);
    fields.Optional("spread", _spread);
    fields.Optional("gravity", _gravity);
    fields.Optional("startSize", _startSize);
    fields.Optional("endSize", _endSize);
    fields.Optional("stretch", _stretch);
    fields.Optional("startColor", _startColor);
    fields.Optional("endColor", _endColor);
    // Each call gives the next number, so systems bound one after another do not all throw the
    // same particles.
    _random.seed(static_cast<unsigned>(Global<Pipeline>().NextMeshNumber()));
}

void ParticleSystem::OnEnable() {
    if (_playOnAwake)
        Play();
}

// Clearing as well as stopping means that a system enabled again does not show particles from
// before.
void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

// Only a run that starts from rest resets the counters. An `_elapsed` of 0 is also what releases
// the burst, so calling this during a run must not touch it.
void ParticleSystem::Play() {
    if (!std::exchange(_emitting, true))
        _elapsed = _owed = 0;
}

// Each axis is drawn on its own, so the results fill a box from -1 to 1, not a ball.
Vec3 ParticleSystem::RandomVector() {
    std::uniform_real_distribution<float> signedUnit(-1, 1);
    return {signedUnit(_random), signedUnit(_random), signedUnit(_random)};
}

// Particles are stored in world space or in the object's space, as `_worldSpace` says, and
// `AddQuads` must read them the same way. The 1 and 0 in the fourth place let the object's
// position move points but not velocities. An area 4 wide gives offsets from -2 to 2, and a
// `_life` of 2 gives lives from 1.5 to 2.5.
void ParticleSystem::Emit(int count) {
    const Mat4 space = _worldSpace ? ToWorld(GetObject()) : Mat4(1);
    for (; count > 0; --count) {
        const Vec3 position = space * Vec4(RandomVector() * _area * 0.5f, 1);
        const Vec3 velocity = space * Vec4(_velocity + RandomVector() * _spread, 0);
        _particles.push_back({position, velocity, _life * (1 + 0.25f * RandomVector().x)});
    }
}

// Living particles move before new ones are added, so a new particle is first drawn at age 0 where
// it started.
void ParticleSystem::OnLateUpdate() {
    const float step = Time::Delta();
    for (Particle& particle : _particles) {
        particle.age += step;
        particle.velocity.y -= _gravity * step;
        particle.position += particle.velocity * step;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // While the clock stands still `_elapsed` could stay at 0, and without this test the burst
    // would be owed again in each frame.
    if (!_emitting || step <= 0)
        return;

    // The fraction is carried over, so low rates work at any frame rate. At a rate of 20 and steps
    // of 0.016, 0.32 is added a frame: the fourth frame reaches 1.28, emits one and keeps 0.28.
    _owed += _rate * step + static_cast<float>(_elapsed == 0 ? _burst : 0);
    const float due = std::floor(_owed);
    _owed -= due;
    // What was due is already taken off, so particles do not pile up while emission is switched
    // off.
    if (emissionEnabled)
        Emit(static_cast<int>(due));
    // Going back to 0 makes a looping system give its burst again in the next round.
    if ((_elapsed += step) >= _duration) {
        _elapsed = 0;
        _emitting = _loop;
    }
}

void ParticleSystem::BuildMesh(const Pose& eye) {
    // A batched system drops its own mesh, or its particles would be drawn twice.
    if (_batch || _particles.empty())
        return Show(*this, {}, {});
    const Mat4 toWorld = ToWorld(GetObject());
    Mesh mesh;
    AddQuads(mesh, eye, toWorld);
    Show(*this, std::move(mesh), toWorld);
}

void ParticleSystem::AddQuads(Mesh& mesh, const Pose& eye, const Mat4& toWorld) const {
    const Mat4 space = _worldSpace ? Mat4(1) : toWorld;
    // Only the object's x scale counts for the size of sprites.
    const float scale = glm::length(Vec3(toWorld[0]));
    for (const Particle& particle : _particles) {
        const float progress = particle.age / particle.life;
        // Half the width of the quad: halfway from size 1 to size 3, at a scale of 2, it is 2 * 2
        // / 2 = 2.
        const float radius = Math::Lerp(_startSize, _endSize, progress) * scale / 2;
        const Vec3 center = space * Vec4(particle.position, 1);
        Vec3 up = eye.rotation * Math::Up * radius;
        Vec3 right = eye.rotation * Math::Right * radius;
        // A fast particle becomes a streak along its path, turned about that path towards the eye.
        // With a velocity of 10, a stretch of 0.2 and a size of 1, it is 2 long and 1 wide. A
        // stretch of 0 never gets here.
        if (const Vec3 travel = space * Vec4(particle.velocity * _stretch, 0); glm::length(travel) > radius) {
            up = travel / 2.0f;
            right = Math::Normalized(glm::cross(Math::Normalized(travel), center - eye.position)) * radius;
        }
        Color color = Math::Lerp(_startColor, _endColor, progress);
        // Fades in from 30 per cent of the alpha to all of it at 7 per cent of the life.
        color.a *= Math::Clamp01(progress * 10 + 0.3f);
        mesh.AddQuad(center - right - up, center - right + up, center + right + up, center + right - up, color);
    }
}

Ref<ParticleBatch> ParticleBatch::Create(Ref<SceneObject> parent) {
    const Ref<SceneObject> object = FindService<Host>()
                                        ? Instantiate(Resources::Load<Template>("ui/Kit3D/ParticleBatch"), parent)
                                        : SceneObject::Create("ParticleBatch", parent);
    return object->GetOrAddComponent<ParticleBatch>();
}

bool ParticleBatch::Join(ParticleSystem& system) {
    // Done before the look is compared, so a batch whose systems are all gone takes its look from
    // the next to join.
    std::erase(_systems, nullptr);
    Peer* const own = GetObject().GetPeer();
    Peer* const theirs = system.GetObject().GetPeer();
    // Without a peer on both sides there is no look to compare, and the system joins as it is.
    if (own && theirs) {
        for (const char* property : {"blend", "picture"}) {
            if (!theirs->Has(property))
                return false;
            if (_systems.empty())
                own->Set(property, theirs->Get(property));
            else if (own->Get(property) != theirs->Get(property))
                return false;
        }
    }
    system._batch = this;
    _systems.emplace_back(&system);
    return true;
}

void ParticleBatch::BuildMesh(const Pose& eye) {
    std::erase(_systems, nullptr);
    // Pieces match systems by index. Clearing them below, rather than making new ones, keeps their
    // memory.
    _pieces.resize(_systems.size());
    const Vec3 forward = eye.rotation * Math::Forward;
    size_t vertices = 0;
    for (size_t at = 0; at < _systems.size(); ++at) {
        const ParticleSystem& system = *_systems[at];
        Piece& piece = _pieces[at];
        piece.mesh.vertices.clear();
        for (std::vector<uint32_t>& part : piece.mesh.parts)
            part.clear();
        if (!system.IsActiveAndEnabled() || system._particles.empty())
            continue;
        const Mat4 toWorld = ToWorld(system.GetObject());
        system.AddQuads(piece.mesh, eye, toWorld);
        vertices += piece.mesh.vertices.size();
        // The toolkit would have stacked the system's own mesh by the centre of its box, in its object's space.
        const Mat4 toLocal = glm::inverse(toWorld);
        Bounds bounds;
        for (size_t corner = 0; corner < piece.mesh.vertices.size(); ++corner) {
            const Vec3 local = toLocal * Vec4(piece.mesh.vertices[corner].position, 1);
            // The first corner starts the box, so the default bounds do not count.
            if (corner == 0)
                bounds = {local, local};
            bounds.Encapsulate(local);
        }
        // Depth along the view, not straight distance: seen from the origin along z, a centre at
        // (3, 0, 10) is 10 away.
        piece.distance = glm::dot(Vec3(toWorld * Vec4(bounds.Center(), 1)) - eye.position, forward);
    }
    if (vertices == 0)
        return Show(*this, {}, {});

    // These point into `_pieces`, which must not change size until the copying is done.
    std::vector<const Piece*> order;
    for (const Piece& piece : _pieces) {
        if (!piece.mesh.vertices.empty())
            order.push_back(&piece);
    }
    // Farthest first. Stable, so systems at equal distance keep the order they joined in and do
    // not flicker.
    std::ranges::stable_sort(order, std::greater(), &Piece::distance);
    Mesh mesh;
    mesh.vertices.reserve(vertices);
    mesh.parts.resize(1);
    // Each quad has four vertices and six indices, so 400 vertices need 600 indices.
    mesh.parts[0].reserve(vertices / 4 * 6);
    for (const Piece* piece : order) {
        // Indices in a piece count from its own first vertex: after 8 merged vertices, its index 0
        // becomes 8.
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), piece->mesh.vertices.begin(), piece->mesh.vertices.end());
        for (const uint32_t index : piece->mesh.parts[0])
            mesh.parts[0].push_back(first + index);
    }
    Show(*this, std::move(mesh), ToWorld(GetObject()));
}

void TrailRenderer::Bind(Fields& fields) {
    Renderer::Bind(fields);
    fields.Optional("emitting", emitting);
    fields.Optional("life", _life);
    fields.Optional("width", _width);
    fields.Optional("startColor", _startColor);
    fields.Optional("endColor", _endColor);
}

void TrailRenderer::OnLateUpdate() {
    // Points are added in order of time, so the first one young enough ends the search.
    while (!_points.empty() && Time::Now() - _points.front().born > _life)
        _points.pop_front();
    // In the frame after `emitting` was off, `_wasEmitting` is false, so the new point starts a
    // separate strip instead of bridging the gap.
    if (emitting && Time::Delta() > 0)
        _points.push_back({GetObject().Position(), GetObject().Right() * _width / 2.0f, Time::Now(), _wasEmitting});
    _wasEmitting = emitting;
}

void TrailRenderer::BuildMesh(const Pose&) {
    if (_points.empty())
        return Show(*this, {}, {});
    Mesh mesh;
    for (const Point& point : _points) {
        const float progress = static_cast<float>(Time::Now() - point.born) / _life;
        const Color color = Math::Lerp(_startColor, _endColor, progress);
        const size_t left = mesh.vertices.size();
        mesh.vertices.push_back({point.position - point.halfWidth, Math::Up, {0, 0.5f}, color});
        mesh.vertices.push_back({point.position + point.halfWidth, Math::Up, {1, 0.5f}, color});
        // The oldest point may still be marked as joining one that has expired, hence the test of
        // `left`. For the second point `left` is 2, which gives the triangles (0, 2, 3) and (0, 3,
        // 1).
        if (left > 0 && point.joinsPrevious) {
            mesh.AddTriangle(left - 2, left, left + 1);
            mesh.AddTriangle(left - 2, left + 1, left - 1);
        }
    }
    // Points that join no other give vertices but no triangles; an empty mesh is passed on
    // instead.
    Show(*this, mesh.parts.empty() ? Mesh() : std::move(mesh), ToWorld(GetObject()));
}

} // namespace Engine
