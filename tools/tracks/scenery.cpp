#include "tools/tracks/scenery.h"

#include <glm/gtc/matrix_transform.hpp>

#include <random>

namespace Tracks {
namespace {

/// What keeps scenery from the road's edge, beyond its own width.
constexpr float Margin = 2;

Mat4 Placed(Vec3 position, Vec3 scale, float turn = 0) {
    return glm::scale(glm::rotate(glm::translate(Mat4(1), position), turn, Vec3(0, 1, 0)), scale);
}

/// The shapes of the scenery, one unit across and centred like the engine's primitives, without the faces that
/// always stand in the ground, the road or another shape, and divided no finer than their size on the screen needs, in
/// each level of detail. The thinnest go from the coarsest level, as they would cover less than a pixel.
struct Shapes {
    Detailed box{*Mesh::Primitive("box"), *Mesh::Primitive("box"), *Mesh::Primitive("box")};
    Detailed post{Tube(8), Tube(4), Mesh()};
    Detailed pillar{Tube(16), Tube(8), Tube(6)};
    Detailed trunk{Tube(8), Tube(4), Tube(3)};
    Detailed cone{Cone(16), Cone(8), Cone(5)};
    Detailed dome{Dome(32), Dome(16), Dome(8)};

    static Mesh Tube(int segments) {
        Mesh mesh;
        mesh.AddLathe({{0.5f, -0.5f}, {0.5f, 0.5f}}, segments);
        return mesh;
    }

    /// With its base, which a camera below the leaves sees.
    static Mesh Cone(int segments) {
        Mesh mesh;
        mesh.AddLathe({{0, -0.5f}, {0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}, segments);
        return mesh;
    }

    /// The upper half of a sphere, standing on its middle.
    static Mesh Dome(int segments) {
        std::vector<Vec2> outline;
        for (int ring = segments / 4; ring <= segments / 2; ++ring) {
            const float angle = 2 * Math::Pi * static_cast<float>(ring) / static_cast<float>(segments);
            outline.emplace_back(0.5f * std::sin(angle), -0.5f * std::cos(angle));
        }
        Mesh mesh;
        mesh.AddLathe(outline, segments);
        return mesh;
    }
};

/// Nearest distance across the ground from the point to the road's centre line.
float ClearanceFromRoad(const BakedTrack& track, Vec3 point) {
    float nearest = 1e9f;
    for (const Frame& frame : track.frames) {
        const Vec3 delta = frame.position - point;
        nearest = std::min(nearest, delta.x * delta.x + delta.z * delta.z);
    }
    return std::sqrt(nearest);
}

/// Whether the point stands on the road or over it, no higher than `height`, on any of its stretches.
bool OverRoad(const BakedTrack& track, Vec3 point, float halfRoad, float height) {
    return std::ranges::any_of(track.frames, [&](const Frame& frame) {
        const Vec3 offset = point - frame.position;
        const float up = glm::dot(offset, frame.normal);
        return std::abs(glm::dot(offset, frame.direction)) < 1 &&
               std::abs(glm::dot(offset, frame.Right())) < halfRoad && up > -1 && up < height;
    });
}

} // namespace

void Tiles::Add(const Detailed& shape, const Mat4& placed, Color tint) {
    const Vec3 at = placed[3];
    Detailed& square = squares[{static_cast<int>(std::floor(at.x / Size)), static_cast<int>(std::floor(at.z / Size))}];
    for (size_t level = 0; level < DetailLevels; ++level) {
        if (!shape[level].vertices.empty())
            square[level].Add(shape[level], placed, tint);
    }
}

std::vector<Detailed> Tiles::Pieces() const {
    std::vector<Detailed> pieces;
    for (const auto& [square, mesh] : squares)
        pieces.push_back(mesh);
    return pieces;
}

float GroundHeight(const BakedTrack& track) {
    float lowest = 1e9f;
    for (const Frame& frame : track.frames)
        lowest = std::min(lowest, frame.position.y);
    return lowest - 1.5f;
}

Scenery MakeScenery(const TrackSource& source, const BakedTrack& track, float groundHeight) {
    const Shapes shapes;
    Scenery scenery;
    std::mt19937 random(source.seed);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const float halfRoad = source.laneCentre + source.laneWidth / 2 + 0.8f;

    // Pillars wherever the road stands above the ground, and lamps along both sides.
    for (float distance = 0; distance < track.total; distance += 24) {
        const Frame frame = track.At(distance);
        const Vec3 right = frame.Right();
        // Below the lowest point of the road over the pillar, also where the road leans or climbs.
        const float radius = 0.8f;
        const float tilt =
            std::sqrt(std::max(0.0f, 1 - frame.normal.y * frame.normal.y)) / std::max(frame.normal.y, 0.1f);
        const float top = frame.position.y - 0.3f - radius * tilt;
        if (frame.normal.y > 0.5f && top - groundHeight > 2.2f) {
            const float height = top - groundHeight;
            const Vec3 foot{frame.position.x, groundHeight + height / 2, frame.position.z};
            scenery.nearby.Add(shapes.pillar, Placed(foot, {2 * radius, height, 2 * radius}), {0.55f, 0.58f, 0.66f, 1});
        }
        if (frame.normal.y > 0.9f && static_cast<int>(distance / 24) % 2 == 0) {
            for (const float side : {-1.0f, 1.0f}) {
                // Inside a tight curve or beside a steep climb, a lamp would stand on the road's next stretch.
                const Vec3 base = frame.position + right * side * (halfRoad + 1.2f);
                const Vec3 head = base + Vec3(0, 6.1f, 0);
                if (OverRoad(track, base, halfRoad + 0.8f, 6) || OverRoad(track, head, halfRoad + 0.8f, 6))
                    continue;
                scenery.nearby.Add(shapes.post, Placed(base + Vec3(0, 3, 0), {0.25f, 6, 0.25f}),
                                   {0.2f, 0.22f, 0.28f, 1});
                scenery.nearby.Add(shapes.box, Placed(head, {1.2f, 0.35f, 0.6f}, std::atan2(-right.z, right.x)),
                                   side < 0 ? Color{0.3f, 1, 0.95f, 1} : Color{1, 0.35f, 0.8f, 1});
            }
        }
    }

    // Trees near the road and towers and hills farther out, each wholly clear of the road.
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (const Frame& frame : track.frames) {
        minX = std::min(minX, frame.position.x), maxX = std::max(maxX, frame.position.x);
        minZ = std::min(minZ, frame.position.z), maxZ = std::max(maxZ, frame.position.z);
    }
    const float margin = 140;
    const float fromRoad = halfRoad + Margin;
    for (int placed = 0, tries = 0; placed < 900 && tries < 20000; ++tries) {
        const Vec3 at{uniform(minX - margin, maxX + margin), groundHeight, uniform(minZ - margin, maxZ + margin)};
        const float clearance = ClearanceFromRoad(track, at);
        if (clearance < fromRoad + 3 || clearance > 130)
            continue;
        const float kind = uniform(0, 1);
        const float turn = uniform(0, 6.28f);
        if (clearance < 60 && kind < 0.8f) {
            const float size = uniform(0.8f, 1.6f);
            if (clearance < fromRoad + 1.8f * size)
                continue;
            Tiles& trees = ++placed % 2 ? scenery.forest : scenery.nearby;
            const Color leaves = Color{uniform(0.12f, 0.25f), uniform(0.45f, 0.65f), uniform(0.2f, 0.35f), 1};
            trees.Add(shapes.trunk, Placed(at + Vec3(0, 1.2f * size, 0), Vec3(0.5f, 2.4f, 0.5f) * size),
                      {0.4f, 0.27f, 0.17f, 1});
            trees.Add(shapes.cone, Placed(at + Vec3(0, 4.4f * size, 0), Vec3(3.6f, 5.5f, 3.6f) * size), leaves);
        } else if (kind < 0.93f) {
            const Vec3 size{uniform(6, 14), uniform(10, 45), uniform(6, 14)};
            if (clearance < fromRoad + glm::length(Vec2(size.x, size.z)) / 2)
                continue;
            ++placed;
            const float tone = uniform(0.5f, 0.8f);
            scenery.skyline.Add(shapes.box, Placed(at + Vec3(0, size.y / 2, 0), size, turn),
                                {tone * 0.8f, tone * 0.85f, tone, 1});
            scenery.skyline.Add(shapes.box,
                                Placed(at + Vec3(0, size.y + 0.4f, 0), {size.x * 0.9f, 0.8f, size.z * 0.9f}, turn),
                                kind < 0.86f ? Color{0.3f, 1, 0.95f, 1} : Color{1, 0.35f, 0.8f, 1});
        } else {
            const float radius = uniform(18, 40);
            if (clearance < fromRoad + radius)
                continue;
            ++placed;
            scenery.skyline.Add(shapes.dome, Placed(at, {radius * 2, radius * 0.8f, radius * 2}, turn),
                                {source.ground.r * 0.85f, source.ground.g * 0.9f, source.ground.b * 0.85f, 1});
        }
    }
    return scenery;
}

} // namespace Tracks
