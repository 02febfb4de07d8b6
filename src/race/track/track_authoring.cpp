/*
 * Holds the settings for laying road along a spline, and turns a spline into evenly spaced points.
 * A section of road finds its neighbours through the order of its parent's children, and marks
 * itself for an update when validated. The reader traces its spline as short straight chords, then
 * walks them from the point nearest to its object and fills four lists that share one index.
 */
#include "race/track/track_authoring.h"

namespace Gameplay {
namespace {

struct TracedPoint {
    float distance = 0;
    Vec3 position{0};
};

// Needs at least one key. Lengths are sums of straight chords, 64 to each gap between keys, so
// three keys give up to 129 points. A point that repeats the one before is left out, which keeps
// OnStart from normalising a zero vector.
std::vector<TracedPoint> Trace(const Spline& spline) {
    constexpr int StepsPerKey = 64;
    std::vector<TracedPoint> line{{0, spline.keys[0].value}};
    for (size_t key = 1; key < spline.keys.size(); ++key) {
        for (int step = 1; step <= StepsPerKey; ++step) {
            const float share = static_cast<float>(step) / StepsPerKey;
            // The steps divide the time between two keys: for keys at 0 and 2, step 32 evaluates
            // at 1.
            const Vec3 position = spline.Evaluate(Math::Lerp(spline.keys[key - 1].time, spline.keys[key].time, share));
            if (position != line.back().position)
                line.push_back({line.back().distance + glm::distance(line.back().position, position), position});
        }
    }
    return line;
}

} // namespace

REGISTER_COMPONENT(TrackSplineMeshBehaviour);
REGISTER_COMPONENT(SplineReader);

void TrackSplineMeshBehaviour::MeshPiece::Bind(Fields& fields) {
    fields.Optional("_lod1", _lod1);
    fields.Optional("_lod2", _lod2);
    fields.Optional("_lod3", _lod3);
    fields.Optional("_uvScale", _uvScale);
    fields.Optional("_uvOffset", _uvOffset);
    fields.Optional("_offset", _offset);
    fields.Optional("_rotation", _rotation);
    fields.Optional("_scale", _scale);
}

void TrackSplineMeshBehaviour::Bind(Fields& fields) {
    fields.Optional("_trackBehaviour", _trackBehaviour);
    fields.Optional("_autoUpdate", _autoUpdate);
    fields.Optional("_startDistance", _startDistance);
    fields.Optional("_endDistance", _endDistance);
    fields.Optional("_meshLength", _meshLength);
    fields.Optional("_meshCount", _meshCount);
    fields.Optional("_snapToPreviousSplinesEnd", _snapToPreviousSplinesEnd);
    fields.Optional("_stretchMeshToFit", _stretchMeshToFit);
    fields.Optional("_sharedMaterials", _sharedMaterials);
    fields.Optional("_meshPieces", _meshPieces);
    fields.Optional("_meshLodLevel", _meshLodLevel);
    // Loaded pieces keep the scales they came with, as OnValidate treats only those beyond this
    // count as new.
    _meshPiecesCount = _meshPieces.size();
}

void TrackSplineMeshBehaviour::OnValidate() {
    // New pieces are told by count alone, so they must be appended: growing from 2 to 5 resets
    // pieces 2, 3 and 4. After removals the loop does nothing.
    for (size_t added = _meshPiecesCount; added < _meshPieces.size(); ++added) {
        _meshPieces[added]._uvScale = Vec2(1);
        _meshPieces[added]._scale = Vec3(1);
    }
    _meshPiecesCount = _meshPieces.size();
    _needsUpdate = true;
}

bool TrackSplineMeshBehaviour::HasCompleteLodLevel(int level) const {
    const auto lacksIt = [=](const MeshPiece& piece) {
        return (level == 0 && piece._lod1.empty()) || (level == 1 && piece._lod2.empty()) ||
               (level == 2 && piece._lod3.empty());
    };
    // none_of is true for an empty list, so a section without pieces is ruled out first.
    return !_meshPieces.empty() && std::ranges::none_of(_meshPieces, lacksIt);
}

Ref<TrackSplineMeshBehaviour> TrackSplineMeshBehaviour::SectionAt(int siblingOffset) const {
    const Ref<SceneObject> parent = GetObject().Parent();
    const int index = GetObject().SiblingIndex() + siblingOffset;
    // The first child, asked for its previous section, comes to index -1 and gets an empty
    // reference.
    if (!parent || index < 0 || index >= parent->ChildCount())
        return {};
    return parent->Child(index)->GetComponent<TrackSplineMeshBehaviour>();
}

void SplineReader::OnStart() {
    distances.clear();
    normals.clear();
    directions.clear();
    positions.clear();
    if (spline.keys.empty())
        return;

    const std::vector<TracedPoint> line = Trace(spline);
    const Vec3 here = GetObject().Position();
    // This is the nearest of the traced points, not of the places between them. If it is the last
    // one, no chord follows and the lists stay empty.
    const auto nearest = std::ranges::min_element(
        line, {}, [&](const TracedPoint& point) { return glm::distance(point.position, here); });
    float distance = nearest->distance;
    for (auto from = nearest, to = nearest + 1; to != line.end(); ++from, ++to) {
        const Vec3 direction = glm::normalize(to->position - from->position);
        // The distance carries over from one chord to the next, which keeps the spacing at 1. With
        // points at 2.5, 3 and 4.2, samples fall at 2.5 and 3.5, the second of them 0.5 into the
        // second chord. A remainder of less than a metre at the end gets no sample.
        for (; distance <= to->distance; ++distance) {
            distances.push_back(distance);
            positions.push_back(from->position + direction * (distance - from->distance));
            directions.push_back(direction);
            normals.push_back(Math::LookRotation(direction) * Math::Up);
        }
    }
}

} // namespace Gameplay
