#pragma once

#include "engine/rendering/material.h"
#include "race/track/track_behaviour.h"

/// Aids for laying out a track by hand. The race uses neither.
namespace Gameplay {

/// The settings of one section of road along a track's spline.
class TrackSplineMeshBehaviour : public Component {
public:
    struct MeshPiece {
        void Bind(Fields& fields);

        /// Resource paths of meshes, finest first; empty for none.
        std::string _lod1;
        std::string _lod2;
        std::string _lod3;
        Vec2 _uvScale{0};
        Vec2 _uvOffset{0};
        Vec2 _offset{0};
        Vec3 _rotation{0};
        Vec3 _scale{0};
    };

    void Bind(Fields& fields) override;
    /// Call after changing the settings. Pieces added since the last call get unit scales.
    void OnValidate();

    bool HasCompleteLodLevel(int level) const;
    Ref<TrackSplineMeshBehaviour> GetPreviousSibling() const { return SectionAt(-1); }
    Ref<TrackSplineMeshBehaviour> GetNextSibling() const { return SectionAt(1); }

    Ref<TrackBehaviour> _trackBehaviour;
    bool _autoUpdate = true;
    float _startDistance = -1;
    float _endDistance = -1;
    float _meshLength = 10;
    int _meshCount = 1;
    bool _snapToPreviousSplinesEnd = true;
    bool _stretchMeshToFit = true;
    std::vector<std::shared_ptr<Material>> _sharedMaterials;
    std::vector<MeshPiece> _meshPieces;
    /// At the last validation.
    size_t _meshPiecesCount = 0;
    int _meshLodLevel = 0;
    bool _needsUpdate = false;

private:
    Ref<TrackSplineMeshBehaviour> SectionAt(int siblingOffset) const;
};

/// When it starts, traces a spline metre by metre from the point nearest to its object to the end.
class SplineReader : public Component {
public:
    void Bind(Fields& fields) override { fields.Required("spline", spline); }
    void OnStart() override;

    Spline spline;
    /// From the start of the spline.
    std::vector<float> distances;
    std::vector<Vec3> normals;
    std::vector<Vec3> directions;
    std::vector<Vec3> positions;
};

} // namespace Gameplay
