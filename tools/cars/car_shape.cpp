#include "tools/cars/car_shape.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <span>

namespace Cars {
namespace {

using Engine::Color;
using Engine::Mat4;
namespace Math = Engine::Math;

constexpr int Sections = 56;
constexpr int SmoothingPasses = 2;
/// The rows that round off each end.
constexpr std::array EndShrinks{0.0f, 0.55f, 0.82f, 0.95f};
/// How high the dark sill runs up the body's side, in metres.
constexpr float SillHeight = 0.07f;

/// The stretches of a cross-section's outline, from the middle of the underside to the middle of the roof. Each face
/// of the skin takes its material from the stretch that it lies on, so that materials meet along the skin's own lines
/// instead of zigzagging from one face to the next.
enum class Stretch { Underside, Sill, Side, Shoulder, Deck, Window, RoofEdge, Roof };

/// A line of points, and for each step from one point to the next the stretch that it lies on.
struct SectionLine {
    std::vector<Vec2> points;
    std::vector<Stretch> steps;
};

/// Cuts every corner of an open line, keeping its ends, so that it rounds off. A cut corner belongs to the stretch
/// that follows it.
SectionLine Smooth(SectionLine line, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        SectionLine rounder{{line.points.front()}, {}};
        for (size_t i = 0; i + 1 < line.points.size(); ++i) {
            rounder.points.push_back(glm::mix(line.points[i], line.points[i + 1], 0.25f));
            rounder.steps.push_back(line.steps[i]);
            rounder.points.push_back(glm::mix(line.points[i], line.points[i + 1], 0.75f));
            rounder.steps.push_back(line.steps[i]);
        }
        rounder.points.push_back(line.points.back());
        rounder.steps.push_back(line.steps.back());
        line = std::move(rounder);
    }
    return line;
}

float SmoothStep(float t) {
    return t * t * (3 - 2 * t);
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
SectionLine HalfSection(const CarShape& shape, const Outline& at, float t) {
    using enum Stretch;
    const float width = shape.halfWidth * shape.width.At(t);
    const float cabin = width * shape.cabinWidth;
    const float side = at.shoulder - at.bottom;
    const float rise = at.roof - at.shoulder;
    const float corner = 0.35f * (1 - shape.squareness);
    const Vec2 turn{width * (0.75f - 0.2f * corner), at.bottom};
    const Vec2 flank{width, at.bottom + side * (0.15f + corner)};
    const Vec2 sill = glm::mix(turn, flank, std::min(SillHeight / (flank.y - at.bottom), 0.9f));
    return Smooth({{{0, at.bottom},
                    turn,
                    sill,
                    flank,
                    {width, at.shoulder - side * (0.1f + 0.5f * corner)},
                    {width * 0.96f, at.shoulder},
                    {cabin, at.shoulder + 0.02f * std::min(rise, 0.1f) * 10},
                    {cabin - 0.18f * rise, at.shoulder + 0.88f * rise},
                    {cabin * 0.55f, at.roof},
                    {0, at.roof}},
                   {Underside, Sill, Side, Side, Shoulder, Deck, Window, RoofEdge, Roof}},
                  SmoothingPasses);
}

/// The section as one row of the body's skin: up the left side, over the top, down the right.
std::vector<Mesh::Vertex> Section(const SectionLine& half, float z, float shrink, float bulge) {
    std::vector<Mesh::Vertex> row;
    const Vec2 centre = (half.points.front() + half.points.back()) * 0.5f;
    const auto add = [&](Vec2 point) {
        const Vec2 moved = centre + (point - centre) * shrink;
        row.push_back({Vec3(moved, z + bulge)});
    };
    for (const Vec2& point : half.points)
        add(Vec2(-point.x, point.y));
    for (auto point = half.points.rbegin() + 1; point != half.points.rend(); ++point)
        add(*point);
    return row;
}

/// The skin's first and last rows are drawn together into the tips of the nose and the tail, where each vertex took
/// the slope of its own column: the tip shaded as a star of dark and light wedges. They share one normal instead, the
/// mean of theirs, which faces straight out of the end.
void RoundOffTheTips(Mesh& skin, size_t width) {
    for (const size_t first : {size_t{0}, skin.vertices.size() - width}) {
        const auto tip = std::span(skin.vertices).subspan(first, width);
        Vec3 sum(0);
        for (const Mesh::Vertex& vertex : tip)
            sum += vertex.normal;
        for (Mesh::Vertex& vertex : tip)
            vertex.normal = glm::normalize(sum);
    }
}

/// The stretch of each step along a row that `Section` makes.
std::vector<Stretch> RowSteps(const SectionLine& half) {
    std::vector<Stretch> steps = half.steps;
    steps.insert(steps.end(), half.steps.rbegin(), half.steps.rend());
    return steps;
}

/// The material of the skin between two neighbouring sections, under a roof whose highest point is `top`: the
/// glass is the side windows wherever there is a cabin, and the whole top of the cabin where the roof falls away from
/// its highest stretch towards the bonnet or the boot.
BodyPart Classify(Stretch stretch, const Outline& from, const Outline& to, float top) {
    constexpr float Cabin = 0.1f, Crown = 0.06f;
    const bool cabin = std::min(from.roof - from.shoulder, to.roof - to.shoulder) > Cabin;
    switch (stretch) {
    case Stretch::Underside:
    case Stretch::Sill:
        return BodyPart::Trim;
    case Stretch::Window:
        return cabin ? BodyPart::Glass : BodyPart::Paint;
    case Stretch::RoofEdge:
    case Stretch::Roof:
        return cabin && std::max(from.roof, to.roof) < top - Crown ? BodyPart::Glass : BodyPart::Paint;
    default:
        return BodyPart::Paint;
    }
}

float HighestRoof(const std::vector<Outline>& outline) {
    return std::ranges::max(outline, {}, &Outline::roof).roof;
}

/// The height of a section's top at a distance from the middle, over the stretches from the shoulder in.
std::optional<float> TopAt(const SectionLine& half, float x) {
    for (size_t i = 0; i + 1 < half.points.size(); ++i) {
        const Vec2 a = half.points[i], b = half.points[i + 1];
        if (half.steps[i] < Stretch::Deck || std::min(a.x, b.x) > x || std::max(a.x, b.x) < x || a.x == b.x)
            continue;
        return Math::Lerp(a.y, b.y, (x - a.x) / (b.x - a.x));
    }
    return std::nullopt;
}

/// Two stripes laid over the bonnet, the roof and the boot, broken where the glass is.
void AddStripes(Mesh& mesh, const std::vector<Outline>& outline, const std::vector<SectionLine>& halves) {
    constexpr std::array Across{-0.06f, -0.02f, 0.02f, 0.06f};
    constexpr float Middle = 0.16f, Lift = 0.006f;
    const float top = HighestRoof(outline);
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<std::vector<Mesh::Vertex>> run;
        const auto close = [&] {
            if (run.size() > 1)
                mesh.AddGrid(run, static_cast<size_t>(BodyPart::Accent));
            run.clear();
        };
        for (size_t index = 0; index < outline.size(); ++index) {
            std::vector<Mesh::Vertex> row;
            for (const float offset : Across) {
                // Rows run from left to right across the car, as the skin's do, so that the stripe faces up.
                const float x = side * Middle + offset;
                if (const auto top = TopAt(halves[index], std::abs(x)))
                    row.push_back({Vec3(x, *top + Lift, outline[index].z)});
            }
            const auto glass = [&](size_t from) {
                return from + 1 < outline.size() &&
                       Classify(Stretch::Roof, outline[from], outline[from + 1], top) == BodyPart::Glass;
            };
            const bool onGlass = glass(index) || (index > 0 && glass(index - 1));
            if (row.size() != Across.size() || onGlass) {
                close();
                continue;
            }
            run.push_back(std::move(row));
        }
        close();
    }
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

/// A dark wall on the inner side of each wheel, up into the body under its arch, so that an arch shows a wheel well
/// and not the far side of the car.
void AddWheelWells(Mesh& mesh, const CarShape& shape) {
    constexpr int Steps = 12;
    const float inner = WheelCentres(shape)[1].x - shape.wheelWidth * 0.5f - 0.02f;
    const float archRadius = shape.wheelRadius + 0.07f;
    // Below the axle an arch cuts nothing.
    const float low = shape.wheelRadius - 0.02f;
    for (const float axle : {shape.rearAxle, shape.frontAxle}) {
        for (const float side : {-1.0f, 1.0f}) {
            std::vector<std::vector<Mesh::Vertex>> rows;
            for (int step = 0; step <= Steps; ++step) {
                const float z = (axle - 0.5f) * shape.length + archRadius * (2.0f * step / Steps - 1);
                // Into the underside, which is at least 10 cm below the body's top.
                const float high = Bottom(shape, z / shape.length + 0.5f) + 0.06f;
                const Vec3 bottom(side * inner, low, z), top(side * inner, high, z);
                // Each wall faces away from the car's middle.
                rows.push_back(side > 0 ? std::vector<Mesh::Vertex>{{top}, {bottom}}
                                        : std::vector<Mesh::Vertex>{{bottom}, {top}});
            }
            mesh.AddGrid(rows, static_cast<size_t>(BodyPart::Trim));
        }
    }
}

void AddLightsAndExtras(Mesh& mesh, const CarShape& shape) {
    const float nose = shape.length * 0.5f;
    for (const float side : {-1.0f, 1.0f}) {
        const float front = 0.965f, back = 0.03f;
        const float headHeight = Math::Lerp(Bottom(shape, front), shape.shoulder.At(front), 0.62f);
        const float tailHeight = Math::Lerp(Bottom(shape, back), shape.shoulder.At(back), 0.7f);
        const float headX = side * shape.halfWidth * shape.width.At(front) * 0.62f;
        const float tailX = side * shape.halfWidth * shape.width.At(back) * 0.66f;
        // Set into the rounded ends so that they stand a little proud of them.
        AddLamp(mesh, {headX, headHeight, nose + 0.03f}, {0.34f, 0.11f, 0.12f}, BodyPart::HeadLights);
        AddLamp(mesh, {tailX, tailHeight, -nose - 0.02f}, {0.36f, 0.09f, 0.1f}, BodyPart::TailLights);
    }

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
    std::vector<SectionLine> halves;
    for (size_t index = 0; index < outline.size(); ++index)
        halves.push_back(HalfSection(shape, outline[index], static_cast<float>(index) / Sections));

    // The ends close over a few shrinking rows, which round off the tail and the nose.
    std::vector<std::vector<Mesh::Vertex>> rows;
    for (const float shrink : EndShrinks)
        rows.push_back(Section(halves.front(), outline.front().z, shrink, -0.09f * (1 - shrink)));
    for (size_t index = 0; index < outline.size(); ++index)
        rows.push_back(Section(halves[index], outline[index].z, 1, 0));
    for (auto shrink = EndShrinks.rbegin(); shrink != EndShrinks.rend(); ++shrink)
        rows.push_back(Section(halves.back(), outline.back().z, *shrink, 0.12f * (1 - *shrink)));
    const auto outlineOfRow = [&](size_t row) -> const Outline& {
        return outline[std::clamp<size_t>(row, EndShrinks.size(), EndShrinks.size() + Sections) - EndShrinks.size()];
    };

    Mesh skin;
    skin.AddGrid(rows);
    RoundOffTheTips(skin, rows.front().size());
    Mesh body;
    body.vertices = skin.vertices;
    body.parts.resize(static_cast<size_t>(BodyPart::Count));
    const std::vector<Stretch> steps = RowSteps(halves.front());
    const float top = HighestRoof(outline);
    const size_t width = rows.front().size();
    const std::vector<uint32_t>& triangles = skin.parts.front();
    for (size_t at = 0; at < triangles.size(); at += 3) {
        // Each cell of the grid is two triangles, whose first corner in the skin's order is the cell's own.
        const uint32_t first = std::min({triangles[at], triangles[at + 1], triangles[at + 2]});
        const size_t row = first / width, column = first % width;
        // The sill runs round the ends on their outer ring, but the rings within close the ends in paint, where
        // the underside's stretch would draw a dark wedge into the middle of the tail and the nose.
        const bool endFace = row + 1 < EndShrinks.size() || row > EndShrinks.size() + Sections;
        const BodyPart material =
            endFace ? BodyPart::Paint : Classify(steps[column], outlineOfRow(row), outlineOfRow(row + 1), top);
        auto& part = body.parts[static_cast<size_t>(material)];
        part.insert(part.end(), triangles.begin() + static_cast<long>(at),
                    triangles.begin() + static_cast<long>(at) + 3);
    }
    if (shape.stripes)
        AddStripes(body, outline, halves);
    AddWheelWells(body, shape);
    AddLightsAndExtras(body, shape);
    return body;
}

namespace {

/// A tyre's cross-section from its inner face's rim round the tread to its outer face's rim, as (radius, across):
/// bulging walls and rounded shoulders, with two grooves in the tread.
std::vector<Vec2> TyreProfile(float rim, float radius, float half) {
    constexpr int Points = 24;
    constexpr float Roundness = 3.2f, Groove = 0.012f;
    std::vector<Vec2> profile;
    for (int point = 0; point <= Points; ++point) {
        const float angle = Math::Pi * (static_cast<float>(point) / Points - 0.5f);
        const float out = std::pow(std::abs(std::cos(angle)), 2 / Roundness);
        const float across = std::copysign(std::pow(std::abs(std::sin(angle)), 2 / Roundness), angle);
        // The grooves lie a third of the way out from the tread's middle.
        const bool grooved = std::abs(std::abs(across) - 0.33f) < 0.06f;
        profile.push_back({rim + (radius - rim) * out - (grooved ? Groove : 0), half * across});
    }
    return profile;
}

} // namespace

Mesh BuildWheel(const CarShape& shape) {
    const float radius = shape.wheelRadius;
    const float half = shape.wheelWidth * 0.5f;
    const float rim = radius * 0.68f;
    // Built about y, then turned onto x.
    Mesh wheel;
    wheel.parts.resize(static_cast<size_t>(WheelPart::Count));
    wheel.AddLathe(TyreProfile(rim, radius, half), 48, {}, static_cast<size_t>(WheelPart::Tyre));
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
