#include "tools/tracks/scenery.h"

#include <glm/gtc/matrix_transform.hpp>

#include <random>

namespace Tracks {
namespace {

Mat4 Placed(Vec3 position, Vec3 scale, float turn = 0) {
    return glm::scale(glm::rotate(glm::translate(Mat4(1), position), turn, Vec3(0, 1, 0)), scale);
}

const Mesh& Primitive(const char* name) {
    static std::map<std::string, Mesh> cache;
    auto found = cache.find(name);
    if (found == cache.end())
        found = cache.emplace(name, *Mesh::Primitive(name)).first;
    return found->second;
}

/// Nearest distance from the point to the road's centre line, looked up coarsely.
float ClearanceFromRoad(const BakedTrack& track, Vec3 point) {
    float nearest = 1e9f;
    for (size_t i = 0; i < track.frames.size(); i += 4) {
        const Vec3 delta = track.frames[i].position - point;
        nearest = std::min(nearest, std::sqrt(delta.x * delta.x + delta.z * delta.z));
    }
    return nearest;
}

} // namespace

float GroundHeight(const BakedTrack& track) {
    float lowest = 1e9f;
    for (const Frame& frame : track.frames)
        lowest = std::min(lowest, frame.position.y);
    return lowest - 1.5f;
}

Scenery MakeScenery(const TrackSource& source, const BakedTrack& track, float groundHeight) {
    Scenery scenery;
    Mesh& mesh = scenery.nearby;
    std::mt19937 random(source.seed);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const float halfRoad = source.laneCentre + source.laneWidth / 2 + 0.8f;

    // Pillars wherever the road stands above the ground, and lamps along both sides.
    for (float distance = 0; distance < track.total; distance += 24) {
        const Frame frame = track.At(distance);
        const float height = frame.position.y - groundHeight;
        if (frame.normal.y > 0.5f && height > 2.5f) {
            const Vec3 foot{frame.position.x, groundHeight + height / 2 - 0.3f, frame.position.z};
            mesh.Add(Primitive("cylinder"), Placed(foot, {1.6f, height, 1.6f}), {0.55f, 0.58f, 0.66f, 1});
        }
        if (frame.normal.y > 0.9f && static_cast<int>(distance / 24) % 2 == 0) {
            for (const float side : {-1.0f, 1.0f}) {
                const Vec3 base = frame.position + frame.Right() * side * (halfRoad + 1.2f);
                mesh.Add(Primitive("cylinder"), Placed(base + Vec3(0, 3, 0), {0.25f, 6, 0.25f}),
                         {0.2f, 0.22f, 0.28f, 1});
                mesh.Add(Primitive("box"), Placed(base + Vec3(0, 6.1f, 0), {1.2f, 0.35f, 0.6f}),
                         side < 0 ? Color{0.3f, 1, 0.95f, 1} : Color{1, 0.35f, 0.8f, 1});
            }
        }
    }

    // Trees near the road and towers and hills farther out.
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (const Frame& frame : track.frames) {
        minX = std::min(minX, frame.position.x), maxX = std::max(maxX, frame.position.x);
        minZ = std::min(minZ, frame.position.z), maxZ = std::max(maxZ, frame.position.z);
    }
    const float margin = 140;
    for (int placed = 0, tries = 0; placed < 900 && tries < 20000; ++tries) {
        const Vec3 at{uniform(minX - margin, maxX + margin), groundHeight, uniform(minZ - margin, maxZ + margin)};
        const float clearance = ClearanceFromRoad(track, at);
        if (clearance < halfRoad + 5 || clearance > 130)
            continue;
        ++placed;
        const float kind = uniform(0, 1);
        const float turn = uniform(0, 6.28f);
        if (clearance < 60 && kind < 0.8f) {
            Mesh& trees = placed % 2 ? scenery.forest : scenery.nearby;
            const float size = uniform(0.8f, 1.6f);
            const Color leaves = Color{uniform(0.12f, 0.25f), uniform(0.45f, 0.65f), uniform(0.2f, 0.35f), 1};
            trees.Add(Primitive("cylinder"), Placed(at + Vec3(0, 1.2f * size, 0), Vec3(0.5f, 2.4f, 0.5f) * size),
                      {0.4f, 0.27f, 0.17f, 1});
            trees.Add(Primitive("cone"), Placed(at + Vec3(0, 4.4f * size, 0), Vec3(3.6f, 5.5f, 3.6f) * size), leaves);
        } else if (kind < 0.93f) {
            const Vec3 size{uniform(6, 14), uniform(10, 45), uniform(6, 14)};
            const float tone = uniform(0.5f, 0.8f);
            scenery.skyline.Add(Primitive("box"), Placed(at + Vec3(0, size.y / 2, 0), size, turn),
                                {tone * 0.8f, tone * 0.85f, tone, 1});
            scenery.skyline.Add(Primitive("box"),
                                Placed(at + Vec3(0, size.y + 0.4f, 0), {size.x * 0.9f, 0.8f, size.z * 0.9f}, turn),
                                kind < 0.86f ? Color{0.3f, 1, 0.95f, 1} : Color{1, 0.35f, 0.8f, 1});
        } else {
            const float radius = uniform(18, 40);
            scenery.skyline.Add(Primitive("sphere"), Placed(at, {radius * 2, radius * 0.8f, radius * 2}, turn),
                                {source.ground.r * 0.85f, source.ground.g * 0.9f, source.ground.b * 0.85f, 1});
        }
    }
    return scenery;
}

} // namespace Tracks
