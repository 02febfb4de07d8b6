/*
 * Turns a closed loop of control points into a road with a frame of position, normal and direction
 * for about each metre, then derives tables, markup and meshes from it. TrackSource::Read parses
 * and checks the JSON, Bake traces the curve and settles the normals, and the functions after it
 * take the finished BakedTrack, mostly looking it up by distance through BakedTrack::At. Distance
 * in metres along the lap is the coordinate that ties these outputs together. RoadPieces has to
 * run before PieceDistances and BakedInformation, which work on its list of pieces. Nothing is
 * kept between calls, so the same source bakes to the same result.
 */
#include "tools/tracks/track_baker.h"

#include <glm/gtx/rotate_vector.hpp>

#include <cmath>
#include <stdexcept>

namespace Tracks {
namespace {

// The chords between these steps stand in for the curve's length, so a segment of 200 m is
// measured in chords of about half a metre.
constexpr int StepsPerSegment = 400;
/// Degrees of bank for each unit of curvature in radians a metre, and the most it gives.
constexpr float BankPerCurvature = 900;
// Reached at a curvature of about 0.031, which is a radius near 32 m; a bend of 100 m radius leans
// 9 degrees.
constexpr float MostBank = 28;
/// Degrees a metre by which a twisted road is turned back to level, at most.
constexpr float LevellingPerMetre = 2.5f;
/// Sharper than this counts as a corner, over at least this many metres.
constexpr float CornerCurvature = 1.0f / 110;
constexpr float ShortestCorner = 25;
constexpr float WallHeight = 0.9f;
// HalfRoad adds this outside the lanes and JointMesh takes it off again, so the two have to keep
// using the same value.
constexpr float KerbWidth = 0.8f;
/// The low wall between the two lanes, which the race keeps each car from crossing: how high it stands, and how far
/// its faces stand back from the lanes' inner edges, where a car's side comes to rest against it.
constexpr float MedianHeight = 0.45f;
constexpr float MedianClearance = 0.05f;
/// About how much road one mesh holds, so that a view draws only the stretches that it sees.
constexpr float RoadPieceLength = 250;
/// A tunnel's ceiling over the road, and how far its walls reach below the road to the ground.
constexpr float TunnelHeight = 8;
constexpr float TunnelFooting = 4;
/// Metres between a viaduct's joints.
constexpr float ViaductSpan = 12;

// The curve between p1 and p2, with p0 and p3 shaping how it arrives and leaves: t of 0 gives p1
// and t of 1 gives p2. It is found by blending neighbouring points in pairs, then the results in
// pairs, until one point is left.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    // Centripetal, so that close points make no knots.
    const auto knot = [](float previous, Vec3 a, Vec3 b) {
        // The square root of the distance is what makes the spacing centripetal. The floor of 1e-4
        // keeps knots 0.01 apart even where two points coincide, as the blends below divide by
        // these differences.
        return previous + std::sqrt(std::max(glm::distance(a, b), 1e-4f));
    };
    // Four points 100 m apart in a row get the knots 0, 10, 20 and 30, and t of 0.5 then reads the
    // curve at u = 15.
    const float t0 = 0, t1 = knot(t0, p0, p1), t2 = knot(t1, p1, p2), t3 = knot(t2, p2, p3);
    const float u = glm::mix(t1, t2, t);
    // As u lies between t1 and t2, this runs on past p1 and a3 starts before p2, so one weight in
    // each of them may be negative; the weights still add up to 1.
    const Vec3 a1 = (t1 - u) / (t1 - t0) * p0 + (u - t0) / (t1 - t0) * p1;
    const Vec3 a2 = (t2 - u) / (t2 - t1) * p1 + (u - t1) / (t2 - t1) * p2;
    const Vec3 a3 = (t3 - u) / (t3 - t2) * p2 + (u - t2) / (t3 - t2) * p3;
    const Vec3 b1 = (t2 - u) / (t2 - t0) * a1 + (u - t0) / (t2 - t0) * a2;
    const Vec3 b2 = (t3 - u) / (t3 - t1) * a2 + (u - t1) / (t3 - t1) * a3;
    return (t2 - u) / (t2 - t1) * b1 + (u - t1) / (t2 - t1) * b2;
}

// The curve as a fine polyline in three lists of equal length. `lengths` holds the distance walked
// up to each point, starts at 0 and does not decrease, which the search in Along relies on;
// `banks` is in degrees.
struct Dense {
    std::vector<Vec3> points;
    std::vector<float> lengths;
    std::vector<float> banks;
};

// Indices wrap round, so the last segment leads back to the first control point. Four control
// points give 1,601 entries: 400 for each segment and the first point once more.
Dense Trace(const TrackSource& source) {
    Dense dense;
    const auto& p = source.points;
    const size_t count = p.size();
    for (size_t i = 0; i < count; ++i) {
        // Offsets are unsigned and count forwards, so the point before this one is reached with
        // count - 1.
        const auto at = [&](size_t offset) { return Vec3(p[(i + offset) % count]); };
        for (int step = 0; step < StepsPerSegment; ++step) {
            const float t = static_cast<float>(step) / StepsPerSegment;
            dense.points.push_back(CatmullRom(at(count - 1), at(0), at(1), at(2), t));
            // The bank eases in and out between control points, with no slope at either end, so
            // that the road's roll has no kink where segments meet.
            dense.banks.push_back(glm::mix(p[i].w, p[(i + 1) % count].w, glm::smoothstep(0.0f, 1.0f, t)));
        }
    }
    // Repeating the first point closes the loop, and makes the last entry of `lengths` the length
    // of the whole lap.
    dense.points.push_back(dense.points.front());
    dense.banks.push_back(dense.banks.front());
    dense.lengths.push_back(0);
    for (size_t i = 1; i < dense.points.size(); ++i)
        dense.lengths.push_back(dense.lengths.back() + glm::distance(dense.points[i - 1], dense.points[i]));
    return dense;
}

/// Linear along the dense trace.
template <class T>
T Along(const Dense& dense, const std::vector<T>& values, float distance) {
    // Finds the first point at or beyond the distance and blends from the one before it. Distance
    // 0 finds index 0, which the clamp raises to 1 so that there is a point before; beyond the
    // end, the last pair is used.
    const auto found = std::ranges::lower_bound(dense.lengths, distance);
    const size_t upper = std::clamp<size_t>(found - dense.lengths.begin(), 1, dense.lengths.size() - 1);
    const float span = dense.lengths[upper] - dense.lengths[upper - 1];
    // Points that coincide have no span to divide by, and either of them will do. The clamp below
    // holds distances outside the trace to its ends.
    const float share = span > 0 ? (distance - dense.lengths[upper - 1]) / span : 0;
    return glm::mix(values[upper - 1], values[upper], std::clamp(share, 0.0f, 1.0f));
}

Vec3 Rotated(Vec3 vector, Vec3 axis, float radians) {
    return glm::rotate(vector, radians, axis);
}

// The angle, from -pi to pi, by which Rotated must turn `from` about `axis` to bring it onto `to`.
// Both should be perpendicular to the axis, and the axis of unit length; the lengths of `from` and
// `to` cancel out.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return std::atan2(glm::dot(glm::cross(from, to), axis), glm::dot(from, to));
}

/// One row of the road's cross-section, from the left wall's top to the right wall's top. The plain row, for the
/// coarsest level of detail, leaves out the lines, which are too thin to see at the distances where it shows, and mixes
/// the kerbs' stripes into one colour, as they would be on the screen.
std::vector<Mesh::Vertex> CrossSection(const Frame& frame, float halfRoad, float v, const TrackSource& source,
                                       bool plain) {
    const Vec3 right = frame.Right();
    const Vec3 up = frame.normal;
    // Places a point by metres across from the centre line and metres along the road's normal, so
    // the row tilts with the bank. The pair {across, v} is in metres too.
    const auto vertex = [&](float across, float height, Color colour, Vec3 normal) {
        return Mesh::Vertex{frame.position + right * across + up * height, normal, {across, v}, colour};
    };
    const Color wallLeft{0.1f, 0.85f, 0.85f, 1};
    const Color wallRight{0.95f, 0.2f, 0.7f, 1};
    // Each stripe is 4 m long: rows at 0 and 2 m are red, those at 4 and 6 m white, and at 8 m it
    // is red again. The colour belongs to the row, so it blends over the stretch between two rows
    // of different colour.
    const Color kerb = plain                         ? Color{0.92f, 0.55f, 0.57f, 1}
                       : static_cast<int>(v / 4) % 2 ? Color{0.95f, 0.95f, 0.95f, 1}
                                                     : Color{0.9f, 0.15f, 0.2f, 1};
    const Color line{0.92f, 0.92f, 0.85f, 1};
    const Color divider{0.98f, 0.78f, 0.15f, 1};
    const float edge = halfRoad - KerbWidth;
    // The floor between the walls, as the points across it and their colours, on each side of the lanes' median.
    const float median = std::max(0.0f, source.laneCentre - source.laneWidth / 2 - MedianClearance);
    // With lanes 6 m wide centred 4 m out, the median reaches 0.95 m to each side and the lanes
    // begin at 1 m. Where two entries share a place but not a colour, the strip between them has
    // no width, which gives a sharp edge instead of a blend.
    std::vector<std::pair<float, Color>> leftFloor{{-halfRoad, kerb}, {-edge, kerb}};
    if (plain) {
        leftFloor.insert(leftFloor.end(), {{-edge, source.road}, {-median, source.road}});
    } else {
        leftFloor.insert(leftFloor.end(),
                         {{-edge, line}, {-edge + 0.3f, line}, {-edge + 0.3f, source.road}, {-median, source.road}});
    }
    // Mirrored and read backwards, so that the row goes on from left to right without turning
    // back.
    std::vector<std::pair<float, Color>> rightFloor;
    for (auto it = leftFloor.rbegin(); it != leftFloor.rend(); ++it)
        rightFloor.emplace_back(-it->first, it->second);

    // The number of points depends on `source` and `plain` but not on the distance, so rows of one
    // grid match point for point: 22 with a median in the detailed row, 18 in the plain one. The
    // foot of the wall is repeated by the floor's first point, with the floor's normal.
    std::vector<Mesh::Vertex> row{vertex(-halfRoad, WallHeight, wallLeft, right),
                                  vertex(-halfRoad, 0, wallLeft, right)};
    for (const auto& [across, colour] : leftFloor)
        row.push_back(vertex(across, 0, colour, up));
    // A median of 0 means that the lanes' inner edges leave no room for a wall. The plain row then
    // adds nothing here, as both halves of the floor already meet at the centre.
    if (median > 0) {
        // The median's faces towards each lane and its top. Corners repeat, so that each face shades flat.
        row.insert(row.end(), {vertex(-median, 0, divider, -right), vertex(-median, MedianHeight, divider, -right),
                               vertex(-median, MedianHeight, divider, up), vertex(median, MedianHeight, divider, up),
                               vertex(median, MedianHeight, divider, right), vertex(median, 0, divider, right)});
    } else if (!plain) {
        // Lanes that meet share a painted line instead.
        row.insert(row.end(), {vertex(-0.25f, 0, source.road, up), vertex(-0.25f, 0, divider, up),
                               vertex(0.25f, 0, divider, up), vertex(0.25f, 0, source.road, up)});
    }
    for (const auto& [across, colour] : rightFloor)
        row.push_back(vertex(across, 0, colour, up));
    row.push_back(vertex(halfRoad, 0, wallRight, -right));
    row.push_back(vertex(halfRoad, WallHeight, wallRight, -right));
    return row;
}

// Whether the road's surface is left out here. Some road stays at both ends of a jump: one from
// 100 to 140 m opens strictly between 104 and 134 m, and one of 10 m or less opens nothing.
bool InGap(const TrackSource& source, float distance) {
    return std::ranges::any_of(source.jumps,
                               [&](const Jump& jump) { return distance > jump.from + 4 && distance < jump.to - 6; });
}

} // namespace

// Only the name and the points are required, and a missing one makes `at` throw; other settings
// fall back to a default or an empty list. Where a list is given, its entries must hold their own
// required values.
TrackSource TrackSource::Read(const Json& json) {
    TrackSource source;
    source.name = json.at("name");
    // The fourth number of a point is its authored bank in degrees, level if left out.
    for (const auto& point : json.at("points"))
        source.points.emplace_back(point.at(0), point.at(1), point.at(2), point.size() > 3 ? float(point.at(3)) : 0);
    if (source.points.size() < 4)
        throw std::runtime_error("a track needs at least four points");
    source.laneWidth = json.value("laneWidth", source.laneWidth);
    source.laneCentre = json.value("laneCentre", source.laneCentre);
    source.kickers = json.value("kickers", std::vector<float>());
    for (const auto& jump : json.value("jumps", Json::array()))
        source.jumps.push_back({jump.at("from"), jump.at("to"), jump.at("height")});
    // Reads a list of stretches, empty if the key is missing. A stretch without length is refused,
    // since TunnelMesh needs at least two rows, one at each end, to span a tunnel.
    const auto stretches = [&](const char* key) {
        std::vector<Stretch> read;
        for (const auto& stretch : json.value(key, Json::array())) {
            read.push_back({stretch.at("from"), stretch.at("to")});
            if (read.back().to <= read.back().from)
                throw std::runtime_error(std::string(key) + " must end after they start");
        }
        return read;
    };
    source.tunnels = stretches("tunnels");
    source.viaducts = stretches("viaducts");
    for (const auto& prop : json.value("props", Json::array())) {
        // A prop without a side gets side 1. Its kinds must be given, and the check below refuses
        // an empty list of them.
        source.props.push_back({prop.at("at"), prop.value("side", 1.0f), prop.at("kinds")});
        if (source.props.back().kinds.empty())
            throw std::runtime_error("a prop's place needs at least one kind");
    }
    source.seed = json.value("seed", 1u);
    // Three numbers for the colour, made opaque; without the key the source keeps its default
    // ground.
    if (json.contains("ground")) {
        const auto& g = json.at("ground");
        source.ground = {g.at(0), g.at(1), g.at(2), 1};
    }
    return source;
}

// The frame at a distance, blended from its two neighbours in the list. The whole metres pick the
// first and the remainder is the share of the second: 12.25 lies a quarter of the way from frame
// 12 to frame 13.
Frame BakedTrack::At(float distance) const {
    // The inner fmod keeps the sign, so the lap is added and the remainder taken again: on a lap
    // of 1,000 m, -4 becomes 996 and 1,004 becomes 4. Callers may thus look past either end.
    const float inLap = std::fmod(std::fmod(distance, total) + total, total);
    // Stops one short of the last frame, so that there is one after it to blend with.
    const size_t below = std::min(static_cast<size_t>(inLap), frames.size() - 2);
    const float share = inLap - static_cast<float>(below);
    const Frame& a = frames[below];
    const Frame& b = frames[below + 1];
    // A blend of two unit vectors is a little shorter than 1, so both are brought back to unit
    // length.
    return {glm::mix(a.position, b.position, share), glm::normalize(glm::mix(a.normal, b.normal, share)),
            glm::normalize(glm::mix(a.direction, b.direction, share))};
}

// Radians a metre, measured from the turn between 4 m behind and 4 m ahead, about the road's own
// normal, so that it holds upside down too. A bend of 100 m radius gives about 0.01 in size. The
// sign is opposite to that of SignedAngle, and the lean in Bake depends on it; CornerMarkup uses
// the size alone.
float BakedTrack::Curvature(float distance) const {
    const Frame before = At(distance - 4);
    const Frame after = At(distance + 4);
    return SignedAngle(before.direction, after.direction, At(distance).normal) / 8 * -1;
}

// Works in an order that matters: trace the curve, carry a normal along it, close the twist left
// over at the end, and then bank the corners. The source needs its points in place, as Read
// ensures. The result has one frame for each whole metre before the last, and one at the lap's
// end.
BakedTrack Bake(const TrackSource& source) {
    const Dense dense = Trace(source);
    BakedTrack track;
    track.total = dense.lengths.back();
    // A lap of 65,000 m makes 65,001 frames, which stays below the number in the message.
    if (track.total > 65000)
        throw std::runtime_error("a track holds at most 65,536 samples");
    const int count = static_cast<int>(std::floor(track.total));

    const auto directionAt = [&](float distance) {
        // The full lap wraps to 0, so the last frame gets exactly the first one's direction. The
        // mismatch below is measured about that shared direction.
        const float d = std::fmod(distance + track.total, track.total);
        // The direction between half a metre behind and half a metre ahead, cut off at the ends of
        // the trace; at 0 it looks ahead only.
        return glm::normalize(Along(dense, dense.points, std::min(d + 0.5f, track.total)) -
                              Along(dense, dense.points, std::max(d - 0.5f, 0.0f)));
    };

    // The normal is carried along without twist, and what fails to meet at the end is spread over the lap. Carried
    // through a loop that moves sideways, it comes out twisted, so it is drawn back towards keeping the road's sides
    // level, the right way up or upside down, the more the flatter the road; going straight up it is left as carried.
    std::vector<Frame> frames;
    // The lap must not start straight up or down, because taking the direction out of this normal
    // would then leave nothing to normalise.
    Vec3 normal{0, 1, 0};
    // Includes `count` itself, whose frame is put at the exact end: a lap of 1,000.4 m has frames
    // at 0 to 999 m and a last one at 1,000.4 m.
    for (int metre = 0; metre <= count; ++metre) {
        const float distance = metre == count ? track.total : static_cast<float>(metre);
        const Vec3 direction = directionAt(distance);
        // Taking out the part along the new direction tilts the last normal just enough to stand
        // upright on the road again, with no roll added.
        normal = glm::normalize(normal - glm::dot(normal, direction) * direction);
        const Vec3 up{0, 1, 0};
        // World up as seen across the road. Its length is 1 on the flat and shrinks to 0 going
        // straight up, where no side is level and the division below would fail.
        const Vec3 level = up - glm::dot(up, direction) * direction;
        const float flatness = glm::length(level);
        if (flatness > 1e-3f) {
            // Takes the nearer of the two level positions, so a road at the top of a loop settles
            // upside down and is not rolled over.
            const Vec3 target = (glm::dot(normal, level) >= 0 ? level : -level) / flatness;
            const float roll = SignedAngle(normal, target, direction);
            // 2.5 degrees for each metre on the flat, and half that on a slope of 60 degrees.
            const float most = glm::radians(LevellingPerMetre) * flatness;
            normal = Rotated(normal, direction, std::clamp(roll, -most, most));
        }
        frames.push_back({Along(dense, dense.points, distance), normal, direction});
    }
    // The roll by which the carried normal misses its start after one lap. Frame 500 of a 1,000 m
    // lap takes half of it below, so no single place shows a jump.
    const float mismatch = SignedAngle(frames.back().normal, frames.front().normal, frames.front().direction);
    for (int metre = 0; metre <= count; ++metre) {
        Frame& frame = frames[metre];
        frame.normal = Rotated(frame.normal, frame.direction, mismatch * static_cast<float>(metre) / track.total);
    }
    // Set before the lean is worked out, because Curvature reads the track's own frames.
    track.frames = frames;

    // Corners lean in by their curvature, smoothed over 30 metres, plus the authored bank.
    std::vector<float> lean(frames.size());
    // The lean is finished for the whole lap before a normal is changed, so that banking one frame
    // does not alter the curvature measured at the next. Offsets beyond the lap wrap round, which
    // carries the smoothing across the start line.
    for (size_t metre = 0; metre < frames.size(); ++metre) {
        float sum = 0;
        for (int offset = -15; offset <= 15; ++offset)
            sum += track.Curvature(static_cast<float>(metre) + static_cast<float>(offset));
        lean[metre] = std::clamp(sum / 31 * BankPerCurvature, -MostBank, MostBank);
    }
    for (size_t metre = 0; metre < frames.size(); ++metre) {
        Frame& frame = track.frames[metre];
        // MostBank limits the lean alone; the authored bank comes on top of it and may take the
        // sum further.
        const float bank = lean[metre] + Along(dense, dense.banks, std::min(static_cast<float>(metre), track.total));
        frame.normal = Rotated(frame.normal, frame.direction, -glm::radians(bank));
    }
    // Makes the lap close exactly, whatever rounding and the share of the mismatch have left.
    track.frames.back() = track.frames.front();
    track.frames.back().position = track.frames.front().position;
    return track;
}

// Lists that run in parallel, one entry for each frame, with vectors laid flat as three numbers in
// a row. Values of vectors are rounded to four decimals.
Json SampleTable(const BakedTrack& track) {
    Json positions = Json::array(), normals = Json::array(), directions = Json::array(), distances = Json::array();
    const auto append = [](Json& list, Vec3 v) {
        for (int i = 0; i < 3; ++i)
            list.push_back(std::round(v[i] * 10000) / 10000);
    };
    for (size_t i = 0; i < track.frames.size(); ++i) {
        append(positions, track.frames[i].position);
        append(normals, track.frames[i].normal);
        append(directions, track.frames[i].direction);
        // Frames lie at whole metres except the last, which stands at the lap's end.
        distances.push_back(i + 1 == track.frames.size() ? track.total : static_cast<float>(i));
    }
    Json metres = Json::array();
    for (int metre = 0; metre <= static_cast<int>(track.total); ++metre)
        metres.push_back(std::min(metre, static_cast<int>(track.frames.size()) - 1));
    const size_t count = track.frames.size();
    // The last step takes up the fraction of a metre: on a lap of 1,000.4 m, 1,001 samples leave
    // 1.4 m for it, while the others are 1 m.
    const float last = track.total - static_cast<float>(count - 2);
    return Json{{"type", "TrackSplineSamples"},
                {"_sampleCount", count},
                {"_totalDistance", track.total},
                {"_minDistanceBetweenSamples", std::min(1.0f, last)},
                {"_maxDistanceBetweenSamples", std::max(1.0f, last)},
                {"_averageDistanceBetweenSamples", track.total / static_cast<float>(count - 1)},
                {"_positions", positions},
                {"_normals", normals},
                {"_directions", directions},
                {"_sampleDistances", distances},
                {"_metreToSampleStartIndex", metres}};
}

// Walks the lap a metre at a time and lists the stretches that stay sharper than CornerCurvature,
// whichever way they bend.
Json CornerMarkup(const BakedTrack& track) {
    Json corners = Json::array();
    std::optional<float> start;
    // Ends the open corner, if there is one, and keeps it if it is long enough. Numbers come from
    // the kept list, so dropped corners leave no holes in the names.
    const auto close = [&](float end) {
        if (start && end - *start >= ShortestCorner)
            corners.push_back({{"name", "Corner " + std::to_string(corners.size() + 1)},
                               {"distanceStart", *start},
                               {"distanceEnd", end}});
        start.reset();
    };
    for (float distance = 0; distance < track.total; distance += 1) {
        const bool sharp = std::abs(track.Curvature(distance)) > CornerCurvature;
        if (sharp && !start)
            start = distance;
        else if (!sharp)
            close(distance);
    }
    // A corner still open at the end of the lap is closed there. One that runs over the start line
    // is therefore listed as two, and each part has to be long enough by itself.
    close(track.total);
    return Json{{"trackCornerMarkups", corners}};
}

Json JumpMarkup(const TrackSource& source) {
    Json sections = Json::array();
    const Json arc = Json::array({Json::array({0, 0, 4, 4}), Json::array({0.5, 1, 0, 0}), Json::array({1, 0, -4, -4})});
    for (const Jump& jump : source.jumps) {
        // A boosted jump lands 35 percent farther and rises half as high again: one from 100 to
        // 140 m, 4 m high, becomes 100 to 154 m and 6 m high.
        const float boosted = jump.to + (jump.to - jump.from) * 0.35f;
        sections.push_back(
            {{"normalJump", {{"from", jump.from}, {"to", jump.to}, {"maxHeight", jump.height}, {"jumpArc", arc}}},
             {"boostJump", {{"from", jump.from}, {"to", boosted}, {"maxHeight", jump.height * 1.5f}, {"jumpArc", arc}}},
             {"maxPitch", 8},
             {"pitchArc", Json::array({Json::array({0, -1}), Json::array({1, 1})})}});
    }
    return Json{{"jumpSections", sections}};
}

// From the centre line to the side wall: lanes 6 m wide centred 4 m out give 4 + 3 + 0.8 = 7.8 m.
float HalfRoad(const TrackSource& source) {
    return source.laneCentre + source.laneWidth / 2 + KerbWidth;
}

namespace {

/// Metres between the rows of the road's cross-section, in each level of detail.
constexpr std::array<float, DetailLevels> RowSpacing{2, 4, 12};

/// The rows of a run that a level keeps: its first and last, and those between at the level's spacing.
std::vector<float> Thinned(const std::vector<float>& run, size_t level) {
    // Gives 1, 2 and 6 for the three levels. The spacings must stay whole multiples of the finest,
    // since this picks among existing rows and drops a fraction.
    const auto every = static_cast<size_t>(RowSpacing[level] / RowSpacing[0]);
    std::vector<float> kept;
    for (size_t row = 0; row < run.size(); ++row) {
        // Keeping the last row as well lets neighbouring pieces meet at the same place even when
        // they show different levels.
        if (row % every == 0 || row + 1 == run.size())
            kept.push_back(run[row]);
    }
    return kept;
}

} // namespace

// First sorts the lap's rows into pieces and runs, then builds each piece's levels from them. A
// run is a stretch of road without a gap, so a jump inside a piece splits it into two strips and
// no surface is drawn across the opening.
std::vector<RoadPiece> RoadPieces(const TrackSource& source, const BakedTrack& track) {
    // Where the finest level's rows lie: for each piece, its runs of rows between the jumps' gaps.
    using Run = std::vector<float>;
    // Starts with one piece holding one empty run. `runs` and `pieces` grow together, so the same
    // index means the same piece in both.
    std::vector<std::vector<Run>> runs(1, std::vector<Run>(1));
    std::vector<RoadPiece> pieces(1);
    // Fits a whole number of equal pieces to the lap: 1,100 m is 4.4 times the wanted length, so
    // it gets 4 pieces of about 275 m. A short lap still gets one.
    const float pieceLength = track.total / std::max(1.0f, std::round(track.total / RoadPieceLength));
    float pieceEnd = pieceLength;
    for (float distance = 0; distance <= track.total; distance += RowSpacing[0]) {
        if (InGap(source, distance)) {
            // A gap covers many steps, but only the first of them opens a new run; the rest find
            // it still empty.
            if (!runs.back().back().empty())
                runs.back().emplace_back();
            continue;
        }
        runs.back().back().push_back(distance);
        // Pieces end on a row, so a little beyond the planned length. No new piece starts with
        // half a length or less to go, which avoids a sliver at the end.
        if (distance >= pieceEnd && distance + pieceLength / 2 < track.total) {
            // The next piece starts where this one ends, so that no seam shows.
            pieces.back().to = distance;
            pieces.emplace_back().from = distance;
            runs.push_back({{distance}});
            pieceEnd += pieceLength;
        }
    }
    // The lap seldom ends on a step of the spacing, so its end gets a row of its own. At wraps
    // that distance to the first frame, which joins the road to its start.
    runs.back().back().push_back(track.total);
    pieces.back().to = track.total;

    const float halfRoad = HalfRoad(source);
    for (size_t piece = 0; piece < pieces.size(); ++piece) {
        for (size_t level = 0; level < DetailLevels; ++level) {
            Mesh& mesh = pieces[piece].levels[level];
            const bool plain = level + 1 == DetailLevels;
            for (const Run& run : runs[piece]) {
                // A single row has no area; it takes two to make a strip.
                if (run.size() < 2)
                    continue;
                std::vector<std::vector<Mesh::Vertex>> rows;
                for (const float distance : Thinned(run, level))
                    rows.push_back(CrossSection(track.At(distance), halfRoad, distance, source, plain));
                mesh.AddGrid(rows);
                // The underside, seen in loops and from below the jumps.
                for (auto& row : rows) {
                    // Reversing the rows turns the faces the other way. Each point also moves 5 cm
                    // against its normal, so that the two sides do not lie in one plane; a wall's
                    // back thus moves outwards.
                    std::ranges::reverse(row);
                    for (Mesh::Vertex& vertex : row) {
                        vertex.position -= vertex.normal * 0.05f;
                        vertex.color = {0.12f, 0.12f, 0.16f, 1};
                    }
                }
                mesh.AddGrid(rows);
            }
        }
    }
    // A piece that lies within a gap has no mesh. Checking the finest level is enough, as the
    // levels share the same runs and keep both ends of each. Indices used later count the pieces
    // that remain.
    std::erase_if(pieces, [](const RoadPiece& piece) { return piece.levels[0].vertices.empty(); });
    return pieces;
}

// The nearest approach of each two pieces, measured between points on their centre lines about 5 m
// apart, so it is close but not exact. The table is symmetric with 0 on its diagonal, and
// neighbours that share a seam also get 0.
std::vector<std::vector<float>> PieceDistances(const BakedTrack& track, const std::vector<RoadPiece>& pieces) {
    constexpr float Step = 5;
    std::vector<std::vector<Vec3>> lines;
    for (const RoadPiece& piece : pieces) {
        std::vector<Vec3>& line = lines.emplace_back();
        for (float distance = piece.from; distance < piece.to; distance += Step)
            line.push_back(track.At(distance).position);
        // Adds the piece's end, which the steps stop short of, so that neighbours share a point.
        line.push_back(track.At(piece.to).position);
    }
    std::vector<std::vector<float>> distances(pieces.size(), std::vector<float>(pieces.size(), 0));
    for (size_t from = 0; from < pieces.size(); ++from) {
        for (size_t to = from + 1; to < pieces.size(); ++to) {
            float nearest = 1e9f;
            for (const Vec3& a : lines[from])
                for (const Vec3& b : lines[to])
                    nearest = std::min(nearest, glm::distance(a, b));
            distances[from][to] = distances[to][from] = nearest;
        }
    }
    return distances;
}

// Describes each piece and how far it is from the others. `groups` must name one group for each
// piece, in the same order; a shorter list makes `at` throw.
Json BakedInformation(const BakedTrack& track, const std::vector<RoadPiece>& pieces,
                      const std::vector<std::string>& groups) {
    // A step of the encoding is 10 m; pieces farther apart than its range count as at its end.
    constexpr float EncodingMax = 2550;
    const auto encoded = [&](float distance) {
        // Rounds down, so that 47 m is stored as 4 and a distance within the range is not
        // overstated. 3,000 m is stored as 255.
        return static_cast<int>(std::clamp(distance, 0.0f, EncodingMax) / EncodingMax * 255);
    };
    const auto position = [&](float distance) {
        const Vec3 at = track.At(distance).position;
        // Rounded to the centimetre in double, since a rounded float would show a long tail of
        // decimals once widened.
        const auto rounded = [](float value) { return std::round(static_cast<double>(value) * 100) / 100; };
        return Json::array({rounded(at.x), rounded(at.y), rounded(at.z)});
    };
    const std::vector<std::vector<float>> distances = PieceDistances(track, pieces);
    Json listed = Json::array(), rows = Json::array();
    for (size_t piece = 0; piece < pieces.size(); ++piece) {
        // The middle is taken along the road, so on a bend it is not halfway between the two end
        // positions.
        const float from = pieces[piece].from, to = pieces[piece].to, mid = (from + to) / 2;
        listed.push_back({{"_startDistance", from},
                          {"_midDistance", mid},
                          {"_endDistance", to},
                          {"_startPosition", position(from)},
                          {"_midPosition", position(mid)},
                          {"_endPosition", position(to)},
                          {"_lodGroup", Reference(groups.at(piece))}});
        Json values = Json::array();
        for (const float distance : distances[piece])
            values.push_back(encoded(distance));
        rows.push_back({{"_values", values}});
    }
    return Json{{"_pieces", listed},
                {"_encodedDistanceToLODGroups", rows},
                {"_distEncodingMin", 0},
                {"_distEncodingMax", EncodingMax}};
}

// Glowing chevrons on both lanes at each kicker, and the lamps under the tunnels' ceilings, which
// go into a part of their own.
Mesh KickerMesh(const TrackSource& source, const BakedTrack& track) {
    Mesh mesh;
    const Color glow{0.3f, 1, 0.95f, 1};
    for (const float at : source.kickers) {
        for (const float side : {-1.0f, 1.0f}) {
            for (int chevron = 0; chevron < 3; ++chevron) {
                // Chevrons start 2.2 m apart and are 1.4 m long, which leaves 0.8 m between them;
                // the third ends 5.8 m after the kicker's start.
                const float d = at + static_cast<float>(chevron) * 2.2f;
                const Frame back = track.At(d);
                const Frame tip = track.At(d + 1.4f);
                const float centre = side * source.laneCentre;
                // Raised 4 cm, so that the glow does not flicker against the road's surface.
                const Vec3 lift = back.normal * 0.04f;
                const auto point = [&](const Frame& frame, float across) {
                    return frame.position + frame.Right() * (centre + across) + lift;
                };
                const float half = source.laneWidth * 0.35f;
                // The left arm and then the right, each 0.6 m wide and overlapping at the tip.
                // Both list their corners in the same turning order, so they face the same way.
                mesh.AddQuad(point(back, -half), point(tip, 0), point(tip, 0.6f), point(back, -half + 0.6f), glow);
                mesh.AddQuad(point(back, half - 0.6f), point(tip, -0.6f), point(tip, 0), point(back, half), glow);
            }
        }
    }
    const Color lamp{1, 0.95f, 0.8f, 1};
    for (const Stretch& tunnel : source.tunnels) {
        // Lamps are 3 m long, and one is left out if it would reach the tunnel's end: from 100 to
        // 130 m they start at 104, 114 and 124.
        for (float d = tunnel.from + 4; d + 3 < tunnel.to; d += 10) {
            for (const float across : {-2.5f, 2.5f}) {
                const Frame back = track.At(d);
                const Frame front = track.At(d + 3);
                const auto point = [&](const Frame& frame, float offset) {
                    return frame.position + frame.Right() * (across + offset) + frame.normal * (TunnelHeight - 0.05f);
                };
                // The corners go round the other way from the chevrons', as these are seen from
                // below.
                mesh.AddQuad(point(back, -0.3f), point(back, 0.3f), point(front, 0.3f), point(front, -0.3f), lamp,
                             KickerLampsPart);
            }
        }
    }
    return mesh;
}

namespace {

/// A quad that faces along `facing`, whichever way round its corners are given.
void AddFacing(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 facing, Color colour) {
    // The first three corners decide which way the quad faces, so the four should lie about in one
    // plane and follow its outline in order.
    if (glm::dot(glm::cross(b - a, c - a), facing) >= 0)
        mesh.AddQuad(a, b, c, d, colour);
    else
        mesh.AddQuad(d, c, b, a, colour);
}

} // namespace

Mesh TunnelMesh(const TrackSource& source, const BakedTrack& track) {
    Mesh mesh;
    // Stands 0.4 m outside the road's own side walls, so that the two surfaces do not coincide.
    const float inner = HalfRoad(source) + 0.4f;
    const float thickness = 1.2f;
    // Where the walls' and the roof's outer faces stand.
    const float out = inner + thickness;
    const float top = TunnelHeight + thickness;
    const Color concrete{0.62f, 0.63f, 0.68f, 1};
    const Color band{0.1f, 0.85f, 0.85f, 1};
    const Color earth{source.ground.r * 0.9f, source.ground.g * 0.95f, source.ground.b * 0.9f, 1};
    const auto vertex = [](const Frame& frame, float across, float height, Color colour) {
        return Mesh::Vertex{frame.position + frame.Right() * across + frame.normal * height, frame.normal, {}, colour};
    };
    for (const Stretch& tunnel : source.tunnels) {
        std::vector<std::vector<Mesh::Vertex>> inside;
        std::vector<std::vector<Mesh::Vertex>> outside;
        // Steps 2 m but lands exactly on the end, where the loop stops: a tunnel from 100 to 105 m
        // gets rows at 100, 102, 104 and 105.
        for (float d = tunnel.from;; d = std::min(d + 2, tunnel.to)) {
            const Frame frame = track.At(d);
            const Color stripe = static_cast<int>(d / 10) % 2 ? band : concrete;
            // Corners repeat, so that walls and roof meet at a crease.
            inside.push_back({vertex(frame, inner, -TunnelFooting, concrete), vertex(frame, inner, 2.2f, stripe),
                              vertex(frame, inner, 2.6f, concrete), vertex(frame, inner, TunnelHeight, concrete),
                              vertex(frame, inner, TunnelHeight, concrete),
                              vertex(frame, -inner, TunnelHeight, concrete),
                              vertex(frame, -inner, TunnelHeight, concrete), vertex(frame, -inner, 2.6f, concrete),
                              vertex(frame, -inner, 2.2f, stripe), vertex(frame, -inner, -TunnelFooting, concrete)});
            // Goes over the roof from left to right, while the inside goes from right to left, so
            // that the two shells face opposite ways.
            outside.push_back({vertex(frame, -out, -TunnelFooting, concrete), vertex(frame, -out, top, earth),
                               vertex(frame, -out, top, earth), vertex(frame, out, top, earth),
                               vertex(frame, out, top, earth), vertex(frame, out, -TunnelFooting, concrete)});
            if (d >= tunnel.to)
                break;
        }
        mesh.AddGrid(inside);
        mesh.AddGrid(outside);
        // The portals: a frame round each mouth, between the inside and the outside.
        for (const auto& [at, facing] : {std::pair{tunnel.from, -1.0f}, std::pair{tunnel.to, 1.0f}}) {
            const Frame frame = track.At(at);
            // Out of the tunnel at either mouth: back along the road at the entrance, forward at
            // the exit.
            const Vec3 normal = frame.direction * facing;
            const auto p = [&](float across, float height) { return vertex(frame, across, height, {}).position; };
            // The upright's top slants from the inner ceiling to the outer roof, and the beam
            // across the mouth has the same slant, so they join like the corners of a picture
            // frame.
            AddFacing(mesh, p(-out, -TunnelFooting), p(-inner, -TunnelFooting), p(-inner, TunnelHeight), p(-out, top),
                      normal, concrete);
            AddFacing(mesh, p(inner, -TunnelFooting), p(out, -TunnelFooting), p(out, top), p(inner, TunnelHeight),
                      normal, concrete);
            AddFacing(mesh, p(-inner, TunnelHeight), p(inner, TunnelHeight), p(out, top), p(-out, top), normal, band);
        }
    }
    return mesh;
}

// Dark strips across the lanes, half a metre long, that mark a viaduct's joints. They stop at the
// kerbs.
Mesh JointMesh(const TrackSource& source, const BakedTrack& track) {
    Mesh mesh;
    const float half = HalfRoad(source) - KerbWidth;
    const Color joint{0.07f, 0.07f, 0.09f, 1};
    for (const Stretch& viaduct : source.viaducts) {
        // A strip has to end before the viaduct does: from 100 to 130 m they lie at 100, 112 and
        // 124.
        for (float d = viaduct.from; d + 0.5f < viaduct.to; d += ViaductSpan) {
            const Frame back = track.At(d);
            const Frame front = track.At(d + 0.5f);
            const auto point = [&](const Frame& frame, float across) {
                // Raised above the road to stay visible, yet 1 cm below the chevrons of
                // KickerMesh, which therefore cover a joint where they meet.
                return frame.position + frame.Right() * across + frame.normal * 0.03f;
            };
            AddFacing(mesh, point(back, -half), point(back, half), point(front, half), point(front, -half), back.normal,
                      joint);
        }
    }
    return mesh;
}

} // namespace Tracks
