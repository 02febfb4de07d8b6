/*
 * Draws a car's side view as SVG text, once as a coloured card and once as a blueprint. Both
 * pictures sample the shape into one outline, map metres to pixels through a shared `Frame`, and
 * append elements from back to front, since SVG paints later elements over earlier ones. The
 * helpers return fragments only; the two public functions add the enclosing svg element, and the
 * card also defines the gradients that its fragments refer to by id.
 */
#include "tools/cars/car_pictures.h"

#include <fmt/format.h>

namespace Cars {
namespace {

// `Ground` is the pixel row on which the wheels stand; the 85 pixels below it hold the card's
// shadow and the blueprint's length line.
constexpr float Width = 784, Height = 490, Ground = 405;
constexpr int Steps = 96;

/// From the car's side, metres, to the picture's pixels, with the nose to the right.
struct Frame {
    // A car of 3 m or more is scaled to span 700 pixels, which leaves 42 on either side. A shorter
    // one keeps the 3 m scale and so looks small: 2.8 m at 233.3 pixels a metre is about 653
    // pixels long.
    explicit Frame(const CarShape& shape) : scale(700 / std::max(shape.length, 3.0f)) {}

    float X(float z) const { return Width / 2 + z * scale; }
    // SVG's y grows downwards, so heights are subtracted: at 200 pixels a metre, a point 0.5 m up
    // lands on row 305.
    float Y(float y) const { return Ground - y * scale; }
    std::string Point(float z, float y) const { return fmt::format("{:.1f},{:.1f}", X(z), Y(y)); }

    float scale;
};

// Goes along the roof from tail to nose and back along the underside, so that the points form one
// loop without crossing. Pairs that follow the first after "M" are read as straight lines.
std::string Silhouette(const Frame& frame, const std::vector<Outline>& outline) {
    std::string path = "M";
    for (const Outline& at : outline)
        path += " " + frame.Point(at.z, at.roof);
    for (auto at = outline.rbegin(); at != outline.rend(); ++at)
        path += " " + frame.Point(at->z, at->bottom);
    return path + " Z";
}

/// A band along the car between two heights that follow it, as a closed path.
std::string Band(const Frame& frame, const std::vector<Outline>& outline,
                 const std::function<float(const Outline&)>& top, const std::function<float(const Outline&)>& bottom,
                 const std::function<bool(const Outline&)>& where) {
    std::string path;
    // Points into `outline`, which must not change while a run is open.
    std::vector<const Outline*> run;
    // Ends the current run as a closed loop of its own, so a band that is interrupted becomes
    // several loops in one path. A run of a single point has no area and is dropped.
    const auto close = [&] {
        if (run.size() > 1) {
            path += "M";
            for (const Outline* at : run)
                path += " " + frame.Point(at->z, top(*at));
            for (auto at = run.rbegin(); at != run.rend(); ++at)
                path += " " + frame.Point((*at)->z, bottom(**at));
            path += " Z ";
        }
        run.clear();
    };
    for (const Outline& at : outline) {
        if (where(at))
            run.push_back(&at);
        else
            close();
    }
    // A run that reaches the last point has no failing point after it to close it.
    close();
    return path;
}

// Glass lies 5 cm below the roof and 4.5 cm above the shoulder. It is drawn only where the roof
// stands more than 12 cm over the shoulder, so the band stays at least 2.5 cm tall and its edges
// can't cross. A car without such a cabin gives an empty path.
std::string Windows(const Frame& frame, const std::vector<Outline>& outline) {
    return Band(
        frame, outline, [](const Outline& at) { return at.roof - 0.05f; },
        [](const Outline& at) { return at.shoulder + 0.045f; },
        [](const Outline& at) { return at.roof > at.shoulder + 0.12f; });
}

// Builds one wheel from the back to the front: well, tyre, rim, spokes, hub. With `plan` set it
// draws white lines without fills and doesn't read `paint`, which may then be empty.
std::string Wheel(const Frame& frame, const CarShape& shape, Vec3 centre, const Paint& paint, bool plan) {
    const float x = frame.X(centre.z), y = frame.Y(centre.y);
    const float radius = shape.wheelRadius * frame.scale;
    const float rim = radius * 0.68f;
    std::string svg;
    if (plan) {
        svg += fmt::format(
            R"~(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="none" stroke="#ffffff" stroke-width="3"/>)~", x, y,
            radius);
        svg += fmt::format(
            R"~(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="none" stroke="#ffffff" stroke-width="2"/>)~", x, y,
            rim);
    } else {
        // A half disc over the axle, as wide as the arch that `Bottom` cuts with the same 0.07 m
        // margin; the two values must stay equal. It has to come before the tyre, which covers its
        // middle.
        const float well = (shape.wheelRadius + 0.07f) * frame.scale;
        svg += fmt::format(R"~(<path d="M {:.1f} {:.1f} A {:.1f} {:.1f} 0 0 1 {:.1f} {:.1f} Z" fill="#07070d"/>)~",
                           x - well, y, well, well, x + well, y);
        svg += fmt::format(R"~(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="#17171f"/>)~", x, y, radius);
        svg += fmt::format(
            R"~(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="none" stroke="#2b2b36" stroke-width="{:.1f}"/>)~", x,
            y, radius * 0.86f, radius * 0.08f);
        svg += fmt::format(R"~(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="url(#chrome)"/>)~", x, y, rim);
    }

    const std::string stroke = plan ? "#ffffff" : "#5d6270";
    // `twist` turns a spoke's outer end on from its inner end, in radians, so zero gives straight
    // spokes and opposite signs give two sets that cross.
    const auto spokes = [&](int count, float width, float twist) {
        for (int spoke = 0; spoke < count; ++spoke) {
            const float angle = 6.2831853f * static_cast<float>(spoke) / static_cast<float>(count);
            const float inner = rim * 0.3f, outer = rim * 0.92f;
            svg += fmt::format(
                R"~(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}" stroke="{}" stroke-width="{:.1f}" stroke-linecap="round"/>)~",
                x + inner * std::cos(angle), y + inner * std::sin(angle), x + outer * std::cos(angle + twist),
                y + outer * std::sin(angle + twist), stroke, width);
        }
    };
    // The style names, spoke counts and twists match those in `BuildWheel`, so that picture and
    // model agree. An unknown name gets five straight spokes in both.
    if (shape.wheelStyle == "Turbine") {
        spokes(14, rim * 0.07f, 0.5f);
    } else if (shape.wheelStyle == "Mesh") {
        spokes(10, rim * 0.05f, 0.45f);
        spokes(10, rim * 0.05f, -0.45f);
    } else if (shape.wheelStyle == "Rally") {
        for (int hole = 0; hole < 6; ++hole) {
            const float angle = 6.2831853f * static_cast<float>(hole) / 6;
            svg += fmt::format(R"~(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="{}"/>)~",
                               x + rim * 0.6f * std::cos(angle), y + rim * 0.6f * std::sin(angle), rim * 0.17f,
                               plan ? "none" : "#2b2e38");
        }
    } else {
        spokes(5, rim * 0.2f, 0);
    }
    // Drawn last so that the hub covers the spokes' rounded inner ends.
    svg += fmt::format(R"~(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="{}" stroke="{}" stroke-width="2"/>)~", x, y,
                       rim * 0.26f, plan ? "none" : paint.trim, plan ? "#ffffff" : "#3a3d48");
    return svg;
}

/// The model's wing seen from the side: an upright before the blade. Marked so that what a picture shows can be
/// checked against the model.
std::string Spoiler(const Frame& frame, const CarShape& shape, bool plan) {
    const std::optional<Wing> wing = WingOf(shape);
    if (!wing)
        return "";
    // The upright starts at the blade's underside and is as long as the full rise, so its foot
    // reaches half a blade's thickness below the deck, where the card's body hides it.
    const float rise = wing->height - wing->deck;
    const std::string fill = plan ? "none" : "url(#accent)";
    const std::string stroke = plan ? "#ffffff" : "#15151c";
    return fmt::format(R"~(<g id="{}">)~", SpoilerId) +
           fmt::format(
               R"~(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="{}" stroke="{}" stroke-width="2"/>)~",
               frame.X(wing->z + 0.04f) - 4, frame.Y(wing->height - wing->thickness / 2), 8.0f, rise * frame.scale,
               plan ? "none" : "#15151c", stroke) +
           fmt::format(
               R"~(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" rx="4" fill="{}" stroke="{}" stroke-width="2"/>)~",
               frame.X(wing->z - wing->chord / 2), frame.Y(wing->height + wing->thickness / 2),
               wing->chord * frame.scale, wing->thickness * frame.scale, fill, stroke) +
           "</g>";
}

std::string Lamps(const Frame& frame, const CarShape& shape) {
    const float nose = shape.length * 0.5f;
    const std::vector<Outline> outline = SideOutline(shape, Steps);
    // Gives the height at `t` along the car, with `share` 0 at the underside and 1 at the
    // shoulder. `t` must lie within 0 to 1 to stay inside the 97 points; 0.96 takes point 92 and
    // 0.03 takes point 2. With an underside at 0.2 m and a shoulder at 0.7 m, a share of 0.62
    // gives 0.51 m.
    const auto height = [&](float t, float share) {
        const Outline& at = outline[static_cast<size_t>(t * Steps)];
        return at.bottom + (at.shoulder - at.bottom) * share;
    };
    return fmt::format(R"~(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" fill="#fff4c4"/>)~",
                       frame.X(nose * 0.94f), frame.Y(height(0.96f, 0.62f)), 0.12f * frame.scale,
                       0.055f * frame.scale) +
           fmt::format(R"~(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" fill="#ff2d55"/>)~",
                       frame.X(-nose * 0.97f), frame.Y(height(0.03f, 0.7f)), 0.06f * frame.scale, 0.045f * frame.scale);
}

} // namespace

std::string CardPicture(const CarShape& shape, const Paint& paint) {
    const Frame frame(shape);
    const std::vector<Outline> outline = SideOutline(shape, Steps);
    const std::array<Vec3, 4> wheels = WheelCentres(shape);
    const std::string silhouette = Silhouette(frame, outline);

    std::string svg =
        fmt::format(R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" width="{}" height="{}">)~", Width,
                    Height, Width, Height);
    svg += fmt::format(
        R"~(<defs>)~"
        R"~(<linearGradient id="paint" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/><stop offset="0.35" stop-color="{0}" stop-opacity="0"/><stop offset="1" stop-color="#000000" stop-opacity="0.45"/></linearGradient>)~"
        R"~(<linearGradient id="accent" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{1}"/><stop offset="1" stop-color="{1}" stop-opacity="0.8"/></linearGradient>)~"
        R"~(<linearGradient id="glass" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#3b5b8c"/><stop offset="0.5" stop-color="#0d1730"/><stop offset="1" stop-color="#1c2c50"/></linearGradient>)~"
        R"~(<radialGradient id="chrome" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#ffffff"/><stop offset="0.6" stop-color="#b8c0cc"/><stop offset="1" stop-color="#6c7382"/></radialGradient>)~"
        R"~(<radialGradient id="shadow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#000000" stop-opacity="0.55"/><stop offset="1" stop-color="#000000" stop-opacity="0"/></radialGradient>)~"
        R"~(<clipPath id="body"><path d="{2}"/></clipPath>)~"
        R"~(</defs>)~",
        paint.body, paint.accent, silhouette);
    // Reaches 6% of the car's length beyond each end.
    svg += fmt::format(R"~(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="22" fill="url(#shadow)"/>)~", Width / 2,
                       Ground + 2, shape.length * 0.56f * frame.scale);
    // Comes before the body so that the body covers the upright's foot.
    svg += Spoiler(frame, shape, false);
    svg += fmt::format(R"~(<path d="{}" fill="{}"/>)~", silhouette, paint.body);
    svg += R"~(<g clip-path="url(#body)">)~";
    // The sill follows the wheel arches. It starts 1 cm below the underside so that no paint shows
    // beneath it, and the clip cuts off that excess.
    svg += fmt::format(R"~(<path d="{}" fill="{}"/>)~",
                       Band(
                           frame, outline, [](const Outline& at) { return at.bottom + 0.07f; },
                           [](const Outline& at) { return at.bottom - 0.01f; }, [](const Outline&) { return true; }),
                       "#15151c");
    svg += fmt::format(R"~(<path d="{}" fill="url(#glass)" stroke="#0a0f1e" stroke-width="3"/>)~",
                       Windows(frame, outline));
    // Light at the top and dark at the bottom, over glass and sill alike, so it has to follow
    // them.
    svg += fmt::format(R"~(<path d="{}" fill="url(#paint)"/>)~", silhouette);
    svg += "</g>";
    // Outside the clipped group, which would cut away the outer half of the stroke.
    svg += fmt::format(R"~(<path d="{}" fill="none" stroke="#0a0a12" stroke-width="3" stroke-linejoin="round"/>)~",
                       silhouette);
    svg += Lamps(frame, shape);
    // Wheels 0 and 2 are the front and rear of one side; the other two share their z and height
    // and would land on the same pixels.
    for (const size_t wheel : {0u, 2u})
        svg += Wheel(frame, shape, wheels[wheel], paint, false);
    return svg + "</svg>\n";
}

std::string BlueprintPicture(const CarShape& shape) {
    const Frame frame(shape);
    const std::vector<Outline> outline = SideOutline(shape, Steps);
    const std::array<Vec3, 4> wheels = WheelCentres(shape);

    std::string svg =
        fmt::format(R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" width="{}" height="{}">)~", Width,
                    Height, Width, Height);
    // The stroke straddles the rectangle's edge, so an inset of 4 puts its outer side on the
    // picture's border.
    svg += fmt::format(
        R"~(<rect x="4" y="4" width="{}" height="{}" rx="36" fill="#1f5fae" stroke="#9fd2ff" stroke-width="8"/>)~",
        Width - 8, Height - 8);
    for (float x = 56; x < Width; x += 56)
        svg += fmt::format(
            R"~(<line x1="{0}" y1="12" x2="{0}" y2="{1}" stroke="#ffffff" stroke-opacity="0.14" stroke-width="2"/>)~",
            x, Height - 12);
    for (float y = 56; y < Height; y += 56)
        svg += fmt::format(
            R"~(<line x1="12" y1="{0}" x2="{1}" y2="{0}" stroke="#ffffff" stroke-opacity="0.14" stroke-width="2"/>)~",
            y, Width - 12);
    svg += Spoiler(frame, shape, true);
    svg += fmt::format(
        R"~(<path d="{}" fill="#ffffff" fill-opacity="0.08" stroke="#ffffff" stroke-width="5" stroke-linejoin="round"/>)~",
        Silhouette(frame, outline));
    svg += fmt::format(R"~(<path d="{}" fill="none" stroke="#ffffff" stroke-width="3"/>)~", Windows(frame, outline));
    for (const size_t wheel : {0u, 2u})
        svg += Wheel(frame, shape, wheels[wheel], {}, true);
    // The length line lies 40 pixels below the ground with a tick at each end. For a car of 3 m or
    // more it runs from 42 to 742.
    const float left = frame.X(-shape.length / 2), right = frame.X(shape.length / 2), y = Ground + 40;
    svg += fmt::format(
        R"~(<path d="M {0:.1f} {2:.1f} L {1:.1f} {2:.1f} M {0:.1f} {3:.1f} L {0:.1f} {4:.1f} M {1:.1f} {3:.1f} L {1:.1f} {4:.1f}" stroke="#ffffff" stroke-width="3"/>)~",
        left, right, y, y - 14, y + 14);
    return svg + "</svg>\n";
}

} // namespace Cars
