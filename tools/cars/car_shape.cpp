#include "tools/cars/car_shape.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Cars {
namespace {

using Engine::Color;
using Engine::Mat4;
namespace Math = Engine::Math;

constexpr int Sections = 56;
constexpr int SmoothingPasses = 2;

/// Cuts every corner of an open line, keeping its ends, so that it rounds off.
std::vector<Vec2> Smooth(std::vector<Vec2> line, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<Vec2> rounder{line.front()};
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            rounder.push_back(glm::mix(line[i], line[i + 1], 0.25f));
            rounder.push_back(glm::mix(line[i], line[i + 1], 0.75f));
        }
        rounder.push_back(line.back());
        line = std::move(rounder);
    }
    return line;
}

float SmoothStep(float t) {
    return t * t * (3 - 2 * t);
}

float TAt(const CarShape& shape, float z) {
    return z / shape.length + 0.5f;
}

/// How high the body's underside lies, with an arch over each wheel.
float Bottom(const CarShape& shape, float t) {
    const float z = (t - 0.5f) * shape.length;
    float bottom = shape.clearance + 0.08f * SmoothStep(std::abs(2 * t - 1));
    const float archRadius = shape.wheelRadius + 0.07f;
    for (const float axle : {shape.rearAxle, shape.frontAxle}) {
        const float away = z - (axle - 0.5f) * shape.length;
        if (std::abs(away) < archRadius)
            bottom = std::max(bottom, shape.wheelRadius + std::sqrt(archRadius * archRadius - away * away));
    }
    // A wheel as large as the body is tall would cut it in two.
    return std::min(bottom, shape.shoulder.At(t) - 0.1f);
}

/// Half a cross-section, from the middle of the underside round the right side to the middle of the roof.
std::vector<Vec2> HalfSection(const CarShape& shape, const Outline& at, float t) {
    const float width = shape.halfWidth * shape.width.At(t);
    const float cabin = width * shape.cabinWidth;
    const float side = at.shoulder - at.bottom;
    const float rise = at.roof - at.shoulder;
    const float corner = 0.35f * (1 - shape.squareness);
    return Smooth({{0, at.bottom},
                   {width * (0.75f - 0.2f * corner), at.bottom},
                   {width, at.bottom + side * (0.15f + corner)},
                   {width, at.shoulder - side * (0.1f + 0.5f * corner)},
                   {width * 0.96f, at.shoulder},
                   {cabin, at.shoulder + 0.02f * std::min(rise, 0.1f) * 10},
                   {cabin - 0.18f * rise, at.shoulder + 0.88f * rise},
                   {cabin * 0.55f, at.roof},
                   {0, at.roof}},
                  SmoothingPasses);
}

/// The section as one row of the body's skin: up the left side, over the top, down the right.
std::vector<Mesh::Vertex> Section(const std::vector<Vec2>& half, float z, float shrink, float bulge) {
    std::vector<Mesh::Vertex> row;
    const Vec2 centre = (half.front() + half.back()) * 0.5f;
    const auto add = [&](Vec2 point) {
        const Vec2 moved = centre + (point - centre) * shrink;
        row.push_back({Vec3(moved, z + bulge)});
    };
    for (const Vec2& point : half)
        add(Vec2(-point.x, point.y));
    for (auto point = half.rbegin() + 1; point != half.rend(); ++point)
        add(*point);
    return row;
}

BodyPart Classify(const CarShape& shape, const std::array<Vec3, 3>& corners, Vec3 normal) {
    const Vec3 centre = (corners[0] + corners[1] + corners[2]) / 3.0f;
    const float t = Math::Clamp01(TAt(shape, centre.z));
    const float shoulder = shape.shoulder.At(t);
    const float bottom = Bottom(shape, t);
    if (centre.y > shoulder + 0.04f && normal.y < 0.8f && shape.roof.At(t) > shoulder + 0.08f)
        return BodyPart::Glass;
    if (centre.y < bottom + 0.07f || normal.y < -0.6f)
        return BodyPart::Trim;
    if (shape.stripes && normal.y > 0.55f && std::abs(std::abs(centre.x) - 0.16f) < 0.06f)
        return BodyPart::Accent;
    return BodyPart::Paint;
}

/// A flattened ball, as a lamp set into the body.
void AddLamp(Mesh& mesh, Vec3 centre, Vec3 size, BodyPart part) {
    Mat4 transform = glm::translate(Mat4(1), centre);
    transform = glm::scale(transform, size);
    mesh.Add(*Mesh::Primitive("sphere"), transform, {}, static_cast<size_t>(part));
}

void AddBox(Mesh& mesh, Vec3 centre, Vec3 size, BodyPart part) {
    mesh.AddBox({centre - size * 0.5f, centre + size * 0.5f}, {}, static_cast<size_t>(part));
}

void AddLightsAndExtras(Mesh& mesh, const CarShape& shape) {
    const float nose = shape.length * 0.5f;
    for (const float side : {-1.0f, 1.0f}) {
        const float front = 0.965f, back = 0.03f;
        const float headHeight = Math::Lerp(Bottom(shape, front), shape.shoulder.At(front), 0.62f);
        const float tailHeight = Math::Lerp(Bottom(shape, back), shape.shoulder.At(back), 0.7f);
        const float headX = side * shape.halfWidth * shape.width.At(front) * 0.62f;
        const float tailX = side * shape.halfWidth * shape.width.At(back) * 0.66f;
        AddLamp(mesh, {headX, headHeight, nose * 0.93f}, {0.34f, 0.11f, 0.2f}, BodyPart::HeadLights);
        AddLamp(mesh, {tailX, tailHeight, -nose * 0.965f}, {0.36f, 0.09f, 0.12f}, BodyPart::TailLights);
    }
    const float grilleHeight = Math::Lerp(Bottom(shape, 0.97f), shape.shoulder.At(0.97f), 0.3f);
    AddBox(mesh, {0, grilleHeight, nose * 0.955f}, {shape.halfWidth * 0.9f, 0.1f, 0.12f}, BodyPart::Trim);

    const std::optional<Wing> wing = WingOf(shape);
    if (!wing)
        return;
    const float rise = wing->height - wing->deck;
    AddBox(mesh, {0, wing->height, wing->z}, {wing->span, wing->thickness, wing->chord}, BodyPart::Wing);
    for (const float side : {-1.0f, 1.0f}) {
        AddBox(mesh, {side * wing->span * 0.3f, wing->deck + rise * 0.46f, wing->z + 0.04f}, {0.05f, rise, 0.12f},
               BodyPart::Trim);
        AddBox(mesh, {side * wing->span * 0.5f, wing->height - 0.04f, wing->z}, {0.03f, 0.16f, wing->chord * 1.1f},
               BodyPart::Trim);
    }
}

} // namespace

void Profile::Bind(Fields& fields) {
    fields.Required("keys", keys);
}

float Profile::At(float t) const {
    if (keys.empty())
        return 0;
    if (t <= keys.front().x)
        return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].x) {
            const float along = (t - keys[i - 1].x) / std::max(keys[i].x - keys[i - 1].x, 1e-6f);
            return Math::Lerp(keys[i - 1].y, keys[i].y, SmoothStep(along));
        }
    }
    return keys.back().y;
}

void CarShape::Bind(Fields& fields) {
    fields.Optional("length", length);
    fields.Optional("halfWidth", halfWidth);
    fields.Optional("clearance", clearance);
    fields.Optional("wheelRadius", wheelRadius);
    fields.Optional("wheelWidth", wheelWidth);
    fields.Optional("rearAxle", rearAxle);
    fields.Optional("frontAxle", frontAxle);
    fields.Required("shoulder", shoulder);
    fields.Required("roof", roof);
    fields.Required("width", width);
    fields.Optional("cabinWidth", cabinWidth);
    fields.Optional("squareness", squareness);
    fields.Optional("spoiler", spoiler);
    fields.Optional("stripes", stripes);
    fields.Optional("wheelStyle", wheelStyle);
    fields.Optional("engine", engine);
}

std::optional<Wing> WingOf(const CarShape& shape) {
    if (!shape.spoiler)
        return std::nullopt;
    const float at = 0.06f;
    const float deck = shape.shoulder.At(at);
    return Wing{
        (at - 0.5f) * shape.length, deck, deck + 0.24f, 0.34f, 0.05f, shape.halfWidth * shape.width.At(at) * 1.9f};
}

std::vector<Outline> SideOutline(const CarShape& shape, int steps) {
    std::vector<Outline> outline;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const float shoulder = shape.shoulder.At(t);
        outline.push_back(
            {(t - 0.5f) * shape.length, Bottom(shape, t), shoulder, std::max(shape.roof.At(t), shoulder)});
    }
    return outline;
}

Mesh BuildBody(const CarShape& shape) {
    const std::vector<Outline> outline = SideOutline(shape, Sections);
    std::vector<std::vector<Mesh::Vertex>> rows;
    // The ends close over a few shrinking rows, which round off the tail and the nose.
    constexpr std::array ends{0.0f, 0.55f, 0.82f, 0.95f};
    const auto section = [&](size_t index) {
        return HalfSection(shape, outline[index], static_cast<float>(index) / Sections);
    };
    for (const float shrink : ends)
        rows.push_back(Section(section(0), outline.front().z, shrink, -0.09f * (1 - shrink)));
    for (size_t index = 0; index < outline.size(); ++index)
        rows.push_back(Section(section(index), outline[index].z, 1, 0));
    for (auto shrink = ends.rbegin(); shrink != ends.rend(); ++shrink)
        rows.push_back(Section(section(outline.size() - 1), outline.back().z, *shrink, 0.12f * (1 - *shrink)));

    Mesh skin;
    skin.AddGrid(rows);
    Mesh body;
    body.vertices = skin.vertices;
    body.parts.resize(static_cast<size_t>(BodyPart::Count));
    const std::vector<uint32_t>& triangles = skin.parts.front();
    for (size_t at = 0; at < triangles.size(); at += 3) {
        const std::array corners{skin.vertices[triangles[at]].position, skin.vertices[triangles[at + 1]].position,
                                 skin.vertices[triangles[at + 2]].position};
        const Vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]) + Vec3(1e-9f));
        auto& part = body.parts[static_cast<size_t>(Classify(shape, corners, normal))];
        part.insert(part.end(), triangles.begin() + static_cast<long>(at),
                    triangles.begin() + static_cast<long>(at) + 3);
    }
    AddLightsAndExtras(body, shape);
    return body;
}

Mesh BuildWheel(const CarShape& shape) {
    const float radius = shape.wheelRadius;
    const float half = shape.wheelWidth * 0.5f;
    const float rim = radius * 0.68f;
    // Built about y, then turned onto x.
    Mesh wheel;
    wheel.parts.resize(static_cast<size_t>(WheelPart::Count));
    wheel.AddLathe({{rim, -half},
                    {radius - 0.04f, -half},
                    {radius, -half + 0.04f},
                    {radius, half - 0.04f},
                    {radius - 0.04f, half},
                    {rim, half}},
                   40, {}, static_cast<size_t>(WheelPart::Tyre));
    wheel.AddLathe(
        {{rim, half - 0.01f}, {rim * 0.96f, half - 0.05f}, {rim * 0.96f, -half + 0.05f}, {rim, -half + 0.01f}}, 40, {},
        static_cast<size_t>(WheelPart::Rim));

    const auto spokes = [&](int count, float spokeWidth, float twist, WheelPart part) {
        for (int spoke = 0; spoke < count; ++spoke) {
            for (const float face : {-1.0f, 1.0f}) {
                Mat4 transform = glm::translate(Mat4(1), Vec3(0, face * (half - 0.035f), 0));
                transform = glm::rotate(transform, 2 * Math::Pi * static_cast<float>(spoke) / count, Vec3(0, 1, 0));
                transform = glm::translate(transform, Vec3(rim * 0.55f, 0, 0));
                transform = glm::rotate(transform, twist, Vec3(0, 1, 0));
                transform = glm::scale(transform, Vec3(rim * 0.95f, 0.04f, spokeWidth));
                wheel.Add(*Mesh::Primitive("box"), transform, {}, static_cast<size_t>(part));
            }
        }
    };
    const auto disc = [&](float discRadius, float inset, WheelPart part) {
        for (const float face : {-1.0f, 1.0f}) {
            Mat4 transform = glm::translate(Mat4(1), Vec3(0, face * (half - inset), 0));
            if (face < 0)
                transform = glm::rotate(transform, Math::Pi, Vec3(1, 0, 0));
            transform = glm::scale(transform, Vec3(discRadius * 2, 1, discRadius * 2));
            wheel.Add(*Mesh::Primitive("disc"), transform, {}, static_cast<size_t>(part));
        }
    };
    disc(rim * 0.98f, 0.06f, WheelPart::Tyre);
    if (shape.wheelStyle == "Turbine") {
        spokes(14, 0.035f, 0.5f, WheelPart::Rim);
    } else if (shape.wheelStyle == "Mesh") {
        spokes(10, 0.025f, 0.45f, WheelPart::Rim);
        spokes(10, 0.025f, -0.45f, WheelPart::Rim);
    } else if (shape.wheelStyle == "Rally") {
        disc(rim * 0.9f, 0.045f, WheelPart::Rim);
        spokes(6, 0.09f, 0, WheelPart::Hub);
    } else {
        spokes(5, 0.1f, 0, WheelPart::Rim);
    }
    disc(rim * 0.26f, 0.02f, WheelPart::Hub);

    Mesh turned;
    turned.parts.resize(wheel.parts.size());
    turned.Add(wheel, glm::rotate(Mat4(1), -Math::Pi / 2, Vec3(0, 0, 1)));
    return turned;
}

std::array<Vec3, 4> WheelCentres(const CarShape& shape) {
    const float front = (shape.frontAxle - 0.5f) * shape.length;
    const float rear = (shape.rearAxle - 0.5f) * shape.length;
    const float track = shape.halfWidth * 0.97f - shape.wheelWidth * 0.5f;
    return {Vec3(-track, shape.wheelRadius, front), Vec3(track, shape.wheelRadius, front),
            Vec3(-track, shape.wheelRadius, rear), Vec3(track, shape.wheelRadius, rear)};
}

} // namespace Cars
