#pragma once

#include "engine/rendering/renderer.h"

#include <deque>
#include <random>

namespace Engine {

class ParticleBatch;

/// A spray of sprites on the game clock: the component of the kit's `Particles`, which describes the fields.
/// It has its own random numbers, so that what is drawn never changes how a seeded game goes.
class ParticleSystem : public Renderer {
public:
    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// Begins a run, unless one is emitting already.
    void Play();
    /// Ends the run; the living particles fly on.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    /// True from `Play` until the run ends.
    bool IsPlaying() const { return _emitting; }
    size_t Count() const { return _particles.size(); }

    bool emissionEnabled = true;
    /// The box that new particles start in, centred on the object.
    void SetArea(Vec3 area) { _area = area; }
    /// Pulls the particles down; negative lifts them.
    void SetGravity(float gravity) { _gravity = gravity; }

protected:
    void BuildMesh(const Pose& eye) override;

private:
    friend class ParticleBatch;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float life;
        float age = 0;
    };

    void Emit(int count);
    Vec3 RandomVector();
    /// Its particles as quads facing `eye`, in world space; `toWorld` is its object's.
    void AddQuads(Mesh& mesh, const Pose& eye, const Mat4& toWorld) const;

    bool _playOnAwake = true;
    bool _loop = true;
    bool _worldSpace = false;
    float _duration = 1;
    float _rate = 20;
    int _burst = 0;
    float _life = 1;
    Vec3 _area{0};
    Vec3 _velocity{0};
    Vec3 _spread{0};
    float _gravity = 0;
    float _startSize = 1;
    float _endSize = 1;
    float _stretch = 0;
    Color _startColor;
    Color _endColor;

    std::vector<Particle> _particles;
    std::minstd_rand _random;
    bool _emitting = false;
    float _elapsed = 0;
    float _owed = 0;
    /// Draws its particles while it lasts; the system then has no mesh of its own.
    Ref<ParticleBatch> _batch;
};

/// Draws the particles of many systems that look alike as one mesh, which the toolkit takes in one upload and one
/// draw a frame, where each system on its own would cost one of each. The systems are seen wherever the batch is, and
/// stack as they would on their own: the farthest from the eye first, as the toolkit orders blended meshes.
class ParticleBatch : public Renderer {
public:
    /// A new batch, from the kit's template.
    static Ref<ParticleBatch> Create(Ref<SceneObject> parent);

    /// The batch draws the system from now on, unless it looks otherwise than those already in it (its `blend` and
    /// `picture`); the first to join gives the batch its look.
    bool Join(ParticleSystem& system);

protected:
    void BuildMesh(const Pose& eye) override;

private:
    struct Piece {
        Mesh mesh;
        float distance = 0;
    };

    std::vector<Ref<ParticleSystem>> _systems;
    /// Kept from frame to frame, so that their memory serves again.
    std::vector<Piece> _pieces;
};

/// A fading ribbon along where its object has been, flat across the object's right: the kit's `Trail`.
class TrailRenderer : public Renderer {
public:
    void Bind(Fields& fields) override;
    void OnDisable() override { Clear(); }
    void OnLateUpdate() override;
    void Clear() { _points.clear(); }

    bool emitting = true;

protected:
    void BuildMesh(const Pose& eye) override;

private:
    struct Point {
        Vec3 position;
        Vec3 halfWidth;
        double born;
        bool joinsPrevious;
    };

    float _life = 1;
    float _width = 1;
    Color _startColor;
    Color _endColor;
    std::deque<Point> _points;
    bool _wasEmitting = false;
};

} // namespace Engine
