/*
 * Builds triangle meshes, writes and reads them as bytes, and shares them by name. The shapes rest
 * on one another: a lathe makes rows of points for `AddGrid`, a box is made of quads, and all
 * triangles end in `AddTriangle`. `Encode` and `Decode` follow the same layout and have to change
 * together. `Meshes::Find` looks among the living meshes, then the primitives, then the resources,
 * and registers what it finds through `Share`. The library holds weak references only, so a mesh
 * lives as long as somebody else keeps it.
 */
#include "engine/rendering/mesh.h"

#include "engine/core/errors.h"
#include "engine/core/services.h"
#include "engine/data/resources.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <span>

namespace Engine {
namespace {

// A file is the signature, the vertices, the number of parts and the parts. Each list starts with its 32-bit length.
constexpr uint32_t Signature = 0x314D5651; // "QVM1"
// Vertices are copied to and from the file as raw memory, so the layout of `Vertex` is part of the
// format: twelve floats without padding, lowest byte first.
static_assert(std::endian::native == std::endian::little && sizeof(Mesh::Vertex) == 12 * sizeof(float));

void Write(Bytes& bytes, const void* data, size_t size) {
    bytes.insert(bytes.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
}

void WriteNumber(Bytes& bytes, size_t number) {
    const auto narrow = static_cast<uint32_t>(number);
    Write(bytes, &narrow, sizeof(narrow));
}

template <class T>
void WriteList(Bytes& bytes, const std::vector<T>& list) {
    WriteNumber(bytes, list.size());
    Write(bytes, list.data(), list.size() * sizeof(T));
}

// Cuts `count` elements off the front of `rest`, so that the next call reads on from there.
// Dividing the size, instead of multiplying the count, cannot overflow, and as the check precedes
// the allocation, an absurd count throws without claiming memory. The bytes are copied because
// they need not be aligned for `T`.
template <class T>
std::vector<T> Take(std::span<const uint8_t>& rest, size_t count) {
    if (count > rest.size() / sizeof(T))
        throw LoadError("the mesh is cut short");
    std::vector<T> list(count);
    if (count > 0)
        std::memcpy(list.data(), rest.data(), count * sizeof(T));
    rest = rest.subspan(count * sizeof(T));
    return list;
}

uint32_t TakeNumber(std::span<const uint8_t>& rest) {
    return Take<uint32_t>(rest, 1)[0];
}

/// Scale-free, as a finely divided model has very small faces.
Vec3 Direction(Vec3 vector) {
    const float length = glm::length(vector);
    // A vector without length has no direction, and dividing by it would give NaN.
    return length > 0 ? vector / length : Math::Up;
}

/// The direction of a line of points at one of them. A line that ends where it began is followed across the seam.
Vec3 TangentAt(size_t at, size_t count, const auto& point) {
    // On a closed line of 33 points, both 0 and 32 take the difference of points 1 and 31, so the
    // two sides of the seam are shaded alike. An open line uses the end itself in place of the
    // missing neighbour. Three points are too few to close, as both neighbours would be the same
    // point.
    const bool closed = count > 3 && glm::distance(point(0), point(count - 1)) < 1e-6f;
    const size_t before = at > 0 ? at - 1 : closed ? count - 2 : at;
    const size_t after = at + 1 < count ? at + 1 : closed ? 1 : at;
    return point(after) - point(before);
}

struct Library {
    std::map<std::string, std::weak_ptr<const Mesh>> meshes;
    /// How many were left by the last sweep of the meshes that have gone.
    size_t keptBySweep = 0;
};

} // namespace

std::optional<Mesh> Mesh::Primitive(std::string_view name) {
    constexpr int Segments = 32;
    constexpr float H = 0.5f;
    Mesh mesh;
    if (name == "box") {
        mesh.AddBox({Vec3(-H), Vec3(H)});
    } else if (name == "plane") {
        // The order of the corners decides which way it faces: the diagonals (1, 0, 1) and (1, 0,
        // -1) have the cross product (0, 2, 0), which is up. The quad below faces -Z by the same
        // rule.
        mesh.AddQuad({-H, 0, -H}, {-H, 0, H}, {H, 0, H}, {H, 0, -H});
    } else if (name == "quad") {
        mesh.AddQuad({-H, -H, 0}, {-H, H, 0}, {H, H, 0}, {H, -H, 0});
    } else if (name == "disc") {
        mesh.AddLathe({{H, 0}, {0, 0}}, 2 * Segments);
        // Replaces the coordinates that run round the lathe, so that a picture lies flat across
        // the disc: the rim at x = 0.5, z = 0 gets (1, 0.5).
        for (Vertex& vertex : mesh.vertices)
            vertex.uv = Vec2(vertex.position.x, vertex.position.z) + H;
    } else if (name == "cylinder") {
        // The rim points are given twice to keep the edges sharp. The tangent at the first copy
        // runs along the cap and at the second along the side, so each gets its own normal. The
        // empty strip between the copies is dropped by `AddFace`.
        mesh.AddLathe({{0, -H}, {H, -H}, {H, -H}, {H, H}, {H, H}, {0, H}}, Segments);
    } else if (name == "cone") {
        mesh.AddLathe({{0, -H}, {H, -H}, {H, -H}, {0, H}}, Segments);
    } else if (name == "sphere") {
        std::vector<Vec2> outline;
        for (int ring = 0; ring <= Segments / 2; ++ring) {
            // Half a circle from the bottom pole at ring 0 over the equator at ring 8 to the top
            // at ring 16. Going upwards makes the faces look outwards.
            const float angle = 2 * Math::Pi * static_cast<float>(ring) / Segments;
            outline.emplace_back(H * std::sin(angle), -H * std::cos(angle));
        }
        mesh.AddLathe(outline, Segments);
    } else {
        return std::nullopt;
    }
    return mesh;
}

Mesh Mesh::Decode(const Bytes& bytes) {
    std::span<const uint8_t> rest = bytes;
    if (TakeNumber(rest) != Signature)
        throw LoadError("this is not a mesh");
    Mesh mesh;
    // The length is taken off `rest` before the outer `Take` starts, as `rest` is passed by
    // reference. The vertices therefore begin right behind it.
    mesh.vertices = Take<Vertex>(rest, TakeNumber(rest));
    for (uint32_t left = TakeNumber(rest); left > 0; --left) {
        const auto& part = mesh.parts.emplace_back(Take<uint32_t>(rest, TakeNumber(rest)));
        // Later code uses the indices without checking them. With 8 vertices, an index of 8 is
        // refused, as is a part of 4 indices. An empty part is allowed, but has no maximum to ask
        // for.
        if (part.size() % 3 != 0 || (!part.empty() && std::ranges::max(part) >= mesh.vertices.size()))
            throw LoadError("the mesh has a broken triangle");
    }
    return mesh;
}

Bytes Mesh::Encode() const {
    Bytes bytes;
    WriteNumber(bytes, Signature);
    WriteList(bytes, vertices);
    WriteNumber(bytes, parts.size());
    for (const auto& part : parts)
        WriteList(bytes, part);
    return bytes;
}

Bounds Mesh::GetBounds() const {
    if (vertices.empty())
        return {};
    // Starts at a real vertex, since a box begun at zero would always include the origin.
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices)
        bounds.Encapsulate(vertex.position);
    return bounds;
}

void Mesh::AddTriangle(size_t a, size_t b, size_t c, size_t part) {
    // Grows the list but never shrinks it. A triangle for part 2 of an empty mesh leaves parts 0
    // and 1 empty.
    parts.resize(std::max(parts.size(), part + 1));
    for (const size_t index : {a, b, c})
        parts[part].push_back(static_cast<uint32_t>(index));
}

// Skips triangles with two corners in one place. It compares positions and not indices, because at
// the tip of a cone or the pole of a sphere a whole row of separate vertices shares one point.
void Mesh::AddFace(size_t a, size_t b, size_t c, size_t part) {
    const Vec3 pa = vertices[a].position, pb = vertices[b].position, pc = vertices[c].position;
    if (pa != pb && pb != pc && pc != pa)
        AddTriangle(a, b, c, part);
}

// The corners go round the edge, and the normal comes from the diagonals. Each quad has four
// vertices of its own, so it is shaded flat even beside another.
void Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, size_t part) {
    const Vec3 normal = Direction(glm::cross(c - a, d - b));
    const size_t first = vertices.size();
    vertices.insert(vertices.end(), {{a, normal, {0, 0}, color},
                                     {b, normal, {0, 1}, color},
                                     {c, normal, {1, 1}, color},
                                     {d, normal, {1, 0}, color}});
    AddTriangle(first, first + 1, first + 2, part);
    AddTriangle(first, first + 2, first + 3, part);
}

void Mesh::AddBox(const Bounds& box, Color color, size_t part) {
    // The bits of the number choose the smaller or larger side: bit 0 for x, bit 1 for y, bit 2
    // for z. Corner 5 is thus at the largest x, the smallest y and the largest z.
    const auto corner = [&](int bits) { return glm::mix(box.min, box.max, Vec3(bits & 1, bits >> 1 & 1, bits >> 2)); };
    // Each row goes round one face in the order that turns its normal outwards.
    constexpr int Faces[6][4] = {{0, 2, 3, 1}, {5, 7, 6, 4}, {4, 6, 2, 0}, {1, 3, 7, 5}, {2, 6, 7, 3}, {4, 0, 1, 5}};
    for (const auto& [a, b, c, d] : Faces)
        AddQuad(corner(a), corner(b), corner(c), corner(d), color, part);
}

void Mesh::AddGrid(const std::vector<std::vector<Vertex>>& rows, size_t part) {
    parts.resize(std::max(parts.size(), part + 1));
    // The first row sets the width for all, and `at` throws if another is shorter.
    const size_t width = rows.empty() ? 0 : rows[0].size();
    const auto alongRow = [&](size_t row, size_t column) {
        return TangentAt(column, width, [&](size_t at) { return rows[row].at(at).position; });
    };
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < width; ++column) {
            const Vec3 across = TangentAt(row, rows.size(), [&](size_t at) { return rows[at].at(column).position; });
            Vec3 along = alongRow(row, column);
            // A row drawn together into one point takes its direction from its neighbour.
            if (glm::length(along) < 1e-7f && rows.size() > 1)
                along = alongRow(row > 0 ? row - 1 : 1, column);
            // The normal given in the row is replaced by one worked out from the neighbouring
            // points.
            vertices.emplace_back(rows[row][column]).normal = Direction(glm::cross(across, along));

            // Joins the new vertex to its left neighbour and to the two in the row before. In a
            // grid of width 33 that starts at index 0, vertex 34 closes the triangles (0, 33, 34)
            // and (0, 34, 1). Counting back from the last vertex keeps this right when the mesh
            // already holds others.
            if (const size_t last = vertices.size() - 1; row > 0 && column > 0) {
                AddFace(last - width - 1, last - 1, last, part);
                AddFace(last - width - 1, last, last - width, part);
            }
        }
    }
}

// Turns the outline about the Y axis, with x as the radius and y as the height. Each row has
// `segments + 1` points: the last lies on the first but has u = 1, so the picture does not run
// backwards in the closing strip.
void Mesh::AddLathe(const std::vector<Vec2>& outline, int segments, Color color, size_t part) {
    std::vector<std::vector<Vertex>> rows;
    for (const Vec2& point : outline) {
        const float v = static_cast<float>(rows.size()) / static_cast<float>(std::max<size_t>(outline.size(), 2) - 1);
        auto& row = rows.emplace_back();
        for (int step = 0; step <= segments; ++step) {
            const float u = static_cast<float>(step) / static_cast<float>(segments);
            // The sine of a full turn is not exactly 0 in floats, so the last point reuses the
            // angle of the first to meet it exactly.
            const float angle = step == segments ? 0 : 2 * Math::Pi * u;
            row.push_back({{point.x * std::cos(angle), point.y, point.x * std::sin(angle)}, {}, {u, v}, color});
        }
    }
    AddGrid(rows, part);
}

void Mesh::Add(const Mesh& other, const Mat4& transform, Color tint, size_t firstPart) {
    const size_t first = vertices.size();
    // The inverse transpose keeps normals upright on their faces under uneven scaling: with x
    // doubled, (1, 1, 0) turns towards (0.5, 1, 0). `Direction` then restores the length.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
    // `other` must not be this mesh, whose list grows during the loop.
    for (const auto& [position, normal, uv, c] : other.vertices) {
        vertices.push_back({transform * Vec4(position, 1),
                            Direction(normals * normal),
                            uv,
                            {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}});
    }
    // A mirroring transform would turn the triangles inside out. With 2 here, the indices are
    // taken in the order 0, 2, 1, which turns them back.
    const size_t second = glm::determinant(transform) < 0 ? 2 : 1;
    for (size_t part = 0; part < other.parts.size(); ++part) {
        const std::vector<uint32_t>& indices = other.parts[part];
        for (size_t at = 0; at < indices.size(); at += 3) {
            AddTriangle(first + indices[at], first + indices[at + second], first + indices[at + 3 - second],
                        firstPart + part);
        }
    }
}

std::shared_ptr<const Mesh> Meshes::Find(const std::string& source) {
    const auto& meshes = Global<Library>().meshes;
    if (const auto found = meshes.find(source); found != meshes.end() && !found->second.expired())
        return found->second.lock();

    std::shared_ptr<const Mesh> mesh;
    // The name of a primitive wins over a resource called the same.
    if (auto primitive = Mesh::Primitive(source))
        mesh = std::make_shared<Mesh>(std::move(*primitive));
    else if (const auto bytes = Resources::LoadBytes(source, ".mesh"))
        mesh = std::make_shared<Mesh>(Mesh::Decode(*bytes));
    // A failed search is not remembered, so the next call tries again.
    if (mesh)
        Share(source, mesh);
    return mesh;
}

// Tells whether the mesh is still alive, without loading it.
bool Meshes::Held(const std::string& source) {
    const auto& meshes = Global<Library>().meshes;
    const auto found = meshes.find(source);
    return found != meshes.end() && !found->second.expired();
}

void Meshes::Share(const std::string& source, const std::shared_ptr<const Mesh>& mesh) {
    // Meshes made for each frame come and go by the dozen, and a sweep walks them all: it waits until the library
    // has doubled since the last one.
    Library& library = Global<Library>();
    // The count starts at 0, so the first call sweeps and sets it to at least 32, and the next
    // sweep comes at 64 entries. If 50 meshes survive that one, the following sweep waits for 100.
    if (library.meshes.size() >= 2 * library.keptBySweep) {
        std::erase_if(library.meshes, [](const auto& entry) { return entry.second.expired(); });
        library.keptBySweep = std::max<size_t>(library.meshes.size(), 32);
    }
    // Replaces any mesh known by this name; holders of the earlier one keep it.
    library.meshes[source] = mesh;
}

} // namespace Engine
