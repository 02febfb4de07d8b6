#include "engine/rendering/particles.h"

#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/rendering/pipeline.h"

namespace Engine {
namespace {

Mat4 ToWorld(const SceneObject& object) {
    const Pose pose = object.WorldPose();
    return Math::Transform(pose.position, pose.rotation, glm::max(glm::abs(pose.scale), 1e-4f));
}

/// Gives a renderer a mesh that was built in world space, and leaves an idle one alone. `toWorld` is the renderer's
/// own, which the builder has at hand: finding an object's place walks all its parents.
void Show(Renderer& renderer, Mesh mesh, const Mat4& toWorld) {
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
    _random.seed(static_cast<unsigned>(Global<Pipeline>().NextMeshNumber()));
}

void ParticleSystem::OnEnable() {
    if (_playOnAwake)
        Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (!std::exchange(_emitting, true))
        _elapsed = _owed = 0;
}

Vec3 ParticleSystem::RandomVector() {
    std::uniform_real_distribution<float> signedUnit(-1, 1);
    return {signedUnit(_random), signedUnit(_random), signedUnit(_random)};
}

void ParticleSystem::Emit(int count) {
    const Mat4 space = _worldSpace ? ToWorld(GetObject()) : Mat4(1);
    for (; count > 0; --count) {
        const Vec3 position = space * Vec4(RandomVector() * _area * 0.5f, 1);
        const Vec3 velocity = space * Vec4(_velocity + RandomVector() * _spread, 0);
        _particles.push_back({position, velocity, _life * (1 + 0.25f * RandomVector().x)});
    }
}

void ParticleSystem::OnLateUpdate() {
    const float step = Time::Delta();
    for (Particle& particle : _particles) {
        particle.age += step;
        particle.velocity.y -= _gravity * step;
        particle.position += particle.velocity * step;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!_emitting || step <= 0)
        return;

    _owed += _rate * step + static_cast<float>(_elapsed == 0 ? _burst : 0);
    const float due = std::floor(_owed);
    _owed -= due;
    if (emissionEnabled)
        Emit(static_cast<int>(due));
    if ((_elapsed += step) >= _duration) {
        _elapsed = 0;
        _emitting = _loop;
    }
}

void ParticleSystem::BuildMesh(const Pose& eye) {
    if (_particles.empty())
        return Show(*this, {}, {});
    const Mat4 toWorld = ToWorld(GetObject());
    const Mat4 space = _worldSpace ? Mat4(1) : toWorld;
    const float scale = glm::length(Vec3(toWorld[0]));

    Mesh mesh;
    for (const Particle& particle : _particles) {
        const float progress = particle.age / particle.life;
        const float radius = Math::Lerp(_startSize, _endSize, progress) * scale / 2;
        const Vec3 center = space * Vec4(particle.position, 1);
        Vec3 up = eye.rotation * Math::Up * radius;
        Vec3 right = eye.rotation * Math::Right * radius;
        if (const Vec3 travel = space * Vec4(particle.velocity * _stretch, 0); glm::length(travel) > radius) {
            up = travel / 2.0f;
            right = Math::Normalized(glm::cross(Math::Normalized(travel), center - eye.position)) * radius;
        }
        Color color = Math::Lerp(_startColor, _endColor, progress);
        color.a *= Math::Clamp01(progress * 10 + 0.3f);
        mesh.AddQuad(center - right - up, center - right + up, center + right + up, center + right - up, color);
    }
    Show(*this, std::move(mesh), toWorld);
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
    while (!_points.empty() && Time::Now() - _points.front().born > _life)
        _points.pop_front();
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
        if (left > 0 && point.joinsPrevious) {
            mesh.AddTriangle(left - 2, left, left + 1);
            mesh.AddTriangle(left - 2, left + 1, left - 1);
        }
    }
    Show(*this, mesh.parts.empty() ? Mesh() : std::move(mesh), ToWorld(GetObject()));
}

} // namespace Engine
