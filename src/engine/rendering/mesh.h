#pragma once

#include "engine/core/strings.h"
#include "engine/math/bounds.h"

#include <memory>
#include <vector>

namespace Engine {

/// Triangles in the game's axes, in one part for each material. A triangle (a, b, c) faces along cross(b - a, c - a).
/// Tools build one with the `Add` methods and write `Encode()` to a ".mesh" file.
struct Mesh {
    struct Vertex {
        Vec3 position{0};
        Vec3 normal{0, 1, 0};
        Vec2 uv{0};
        /// Multiplies the material's colour.
        Color color;
    };

    /// "box", "sphere", "cylinder" and "cone" (about y), "plane" and "disc" (facing up) or "quad" (facing -z), each
    /// one unit across and centred. None for any other name.
    static std::optional<Mesh> Primitive(std::string_view name);
    /// Throws `LoadError` for anything but the result of `Encode`.
    static Mesh Decode(const Bytes& bytes);
    Bytes Encode() const;

    Bounds GetBounds() const;

    /// A flat face with corners in order round it, facing as the triangle (a, b, c) does.
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = {}, size_t part = 0);
    void AddBox(const Bounds& box, Color color = {}, size_t part = 0);
    /// A skin over rows of equally many vertices, facing along cross(to the next row, along the row). It works out
    /// smooth normals; a repeated row or column makes a crease, and adds no faces of its own.
    void AddGrid(const std::vector<std::vector<Vertex>>& rows, size_t part = 0);
    /// Turns an outline of (radius, y) about the y axis. An outline that rises faces outwards.
    void AddLathe(const std::vector<Vec2>& outline, int segments, Color color = {}, size_t part = 0);
    /// Adds a moved, possibly mirrored, and tinted copy, whose parts join those from `firstPart` on.
    void Add(const Mesh& other, const Mat4& transform = Mat4(1), Color tint = {}, size_t firstPart = 0);
    void AddTriangle(size_t a, size_t b, size_t c, size_t part = 0);
    /// A triangle, unless two of its corners lie on each other, which would cost drawing and show nothing.
    void AddFace(size_t a, size_t b, size_t c, size_t part = 0);

    std::vector<Vertex> vertices;
    /// Three vertex indices for each triangle.
    std::vector<std::vector<uint32_t>> parts;
};

/// The meshes in use, by the source that visuals name them with. One is kept for as long as somebody holds it.
namespace Meshes {

/// One that is in use, a primitive, or the ".mesh" file at a resource path. Null when there is none.
std::shared_ptr<const Mesh> Find(const std::string& source);
void Share(const std::string& source, const std::shared_ptr<const Mesh>& mesh);
/// Whether somebody holds the mesh of that source in memory now; it is not read for the question.
bool Held(const std::string& source);

} // namespace Meshes
} // namespace Engine
