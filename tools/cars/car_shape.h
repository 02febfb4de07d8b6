#pragma once

#include "engine/data/fields.h"
#include "engine/rendering/mesh.h"

namespace Cars {

using Engine::Fields;
using Engine::Mesh;
using Engine::Vec2;
using Engine::Vec3;

/// Heights along a car, from its tail (0) to its nose (1), in metres.
struct Profile {
    void Bind(Fields& fields);
    float At(float t) const;

    /// Pairs of (t, value), in order of t.
    std::vector<Vec2> keys;
};

/// A family's body: its outline, its proportions and its extras. Lengths are metres.
struct CarShape {
    void Bind(Fields& fields);

    float length = 4.2f;
    float halfWidth = 0.92f;
    float clearance = 0.16f;
    float wheelRadius = 0.36f;
    float wheelWidth = 0.26f;
    /// Where the axles sit, as t.
    float rearAxle = 0.2f;
    float frontAxle = 0.8f;
    /// The top of the body's sides, and of the roof, which meets the shoulder wherever there is no cabin.
    Profile shoulder;
    Profile roof;
    /// Plan view, as a share of `halfWidth`.
    Profile width;
    /// The cabin's width as a share of the body's.
    float cabinWidth = 0.78f;
    /// How square the cross-section is: 0 round, 1 boxy.
    float squareness = 0.5f;
    bool spoiler = false;
    /// Two stripes over the bonnet and roof.
    bool stripes = false;
    /// "Turbine", "Mesh", "FiveSpoke" or "Rally".
    std::string wheelStyle = "FiveSpoke";
    /// The character of its engine's sound.
    std::string engine = "Sport";
};

/// The materials of a car's body mesh, in order of its parts. The wing's blade is a part of its own, so that one can
/// tell from the model whether the car has one.
enum class BodyPart : size_t { Paint, Accent, Glass, Trim, HeadLights, TailLights, Wing, Count };

/// A rear wing on two uprights, as the model builds it and the pictures draw it: metres, in the game's axes.
struct Wing {
    /// Along the car, where the blade's middle sits.
    float z;
    /// The deck that the uprights stand on, and the blade's middle above the ground.
    float deck;
    float height;
    float chord;
    float thickness;
    float span;
};

/// None for a shape without a spoiler.
std::optional<Wing> WingOf(const CarShape& shape);
/// Of a wheel mesh.
enum class WheelPart : size_t { Tyre, Rim, Hub, Count };

/// Along the car, in the game's axes: +z forwards, its middle at the origin, the ground at y 0.
struct Outline {
    float z;
    float bottom;
    float shoulder;
    float roof;
};

std::vector<Outline> SideOutline(const CarShape& shape, int steps);
Mesh BuildBody(const CarShape& shape);
/// A wheel about the x axis, centred at the origin and the same on both faces.
Mesh BuildWheel(const CarShape& shape);
/// Where the wheel's centres lie, front left first, as the car's wheel nodes take them.
std::array<Vec3, 4> WheelCentres(const CarShape& shape);

} // namespace Cars
