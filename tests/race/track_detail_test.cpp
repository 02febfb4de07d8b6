#include "carview/quality/nimbra_quality_settings.h"
#include "engine/cameras/camera.h"
#include "engine/data/fields.h"
#include "engine/qt/qml_types_3d.h"
#include "engine/qt/qt_peer.h"
#include "engine/rendering/renderer.h"
#include "race/director/gameplay_initialiser.h"
#include "race/race_journey.h"
#include "race/track/baked_track_information.h"
#include "race/track/race_definition.h"
#include "race/track/track_behaviour.h"

namespace Testing {
namespace {
using namespace Gameplay;
using Quality = NimbraQualitySettings;

class TrackDetailTest : public RaceTest {
protected:
    /// Enters the race at a quality level and waits for its start, with the race's pieces as its load left them.
    BakedTrackInformation& EnterAt(int quality) {
        Quality::TrySetQualityLevel(quality, false);
        EnterContext(MetaStateContextType::Gameplay);
        StepUntil("the race's start", [&] { return Director().RaceStarted(); });
        const Ref<TrackBehaviour> track = GameplayInitialiser::Track();
        if (!track || !track->BakedTrackInformation())
            throw std::runtime_error("the track has no baked pieces");
        return *track->BakedTrackInformation();
    }

    /// Only the first stretch of the shipped race, so that most of the track lies away from it.
    void PrepareFirstStretch(float end) {
        Prepare("VastwayRace1");
        const auto shipped = Resources::Load<RaceDefinition>("Definitions/RaceDefinitions/VastwayRace1");
        ASSERT_TRUE(shipped);
        // A copy, as the loaded definition stays for every race after.
        auto stretch = std::make_shared<RaceDefinition>(*shipped);
        stretch->endDistance = end;
        DataManager::global().Set(Keys::SELECTED_TRACK_SECTION, std::static_pointer_cast<IRace>(stretch));
    }

    static float Culling(Quality::Name parameter) {
        float value = -1;
        EXPECT_TRUE(Quality::TryGetFloatParameter(Quality::CullingSetting, parameter, value)) << parameter;
        return value;
    }

    /// Whether the toolkit holds the renderer's mesh, ready to draw.
    static bool Built(const Renderer& renderer) {
        const QObject* behaviour = QtObjectOf(renderer.GetElement());
        const auto* geometry =
            behaviour && behaviour->parent() ? behaviour->parent()->findChild<MeshGeometry*>() : nullptr;
        if (!geometry)
            throw std::runtime_error("a renderer of the track has no geometry");
        return geometry->IsFilled();
    }

    static Ref<Renderer> Drawn(const LodGroup& group) {
        for (const LodGroup::Level& level : group.levels) {
            for (const Ref<Renderer>& renderer : level.renderers)
                if (renderer && !renderer->culledByDetail)
                    return renderer;
        }
        return nullptr;
    }
};

/// The race of a shipped track comes near every piece of its road, so each keeps all its levels: the finest near the
/// camera, the coarsest far away, and each level drawing the whole piece.
TEST_F(TrackDetailTest, EveryPieceOfAShippedTrackShowsItsLevelsByTheCamerasDistance) {
    Prepare("VastwayRace1");
    BakedTrackInformation& baked = EnterAt(2);
    ASSERT_GE(baked._pieces.size(), 5u);
    const Vec3 camera = Camera::Main()->GetObject().WorldPose().position;
    Ref<LodGroup> nearest, farthest;
    float nearestDistance = 1e9f, farthestDistance = 0;
    for (const TrackPiece& piece : baked._pieces) {
        ASSERT_TRUE(piece._lodGroup) << "the piece at " << piece._startDistance << " m has its group";
        const LodGroup& group = *piece._lodGroup;
        ASSERT_EQ(group.levels.size(), 3u);
        EXPECT_TRUE(group.GetObject().Parent()) << "the piece's own object holds its group";
        for (size_t level = 0; level < group.levels.size(); ++level) {
            ASSERT_EQ(group.levels[level].renderers.size(), 1u);
            const Ref<Renderer>& renderer = group.levels[level].renderers[0];
            ASSERT_TRUE(renderer && renderer->GetMesh());
            if (level > 0) {
                EXPECT_GT(group.levels[level].distance, group.levels[level - 1].distance);
                EXPECT_LT(renderer->GetMesh()->vertices.size(),
                          group.levels[level - 1].renderers[0]->GetMesh()->vertices.size())
                    << "a coarser level draws fewer vertices";
                // The same stretch, so that a change of level opens no hole.
                const Bounds finest = group.levels[0].renderers[0]->WorldBounds();
                const Bounds coarser = renderer->WorldBounds();
                EXPECT_LT(glm::distance(finest.min, coarser.min), 1.0f);
                EXPECT_LT(glm::distance(finest.max, coarser.max), 1.0f);
            }
        }
        EXPECT_GE(group.levels.back().distance, 1400) << "the coarsest level shows as far as the race camera sees";
        const float distance = glm::distance(camera, piece._midPosition);
        if (distance < nearestDistance)
            nearestDistance = distance, nearest = piece._lodGroup;
        if (distance > farthestDistance)
            farthestDistance = distance, farthest = piece._lodGroup;
    }
    StepSeconds(0.1);
    EXPECT_EQ(Drawn(*nearest), nearest->levels.front().renderers[0]) << "the finest level under the camera";
    EXPECT_EQ(Drawn(*farthest), farthest->levels.back().renderers[0])
        << "the coarsest level " << farthestDistance << " m away";
}

/// The toolkit is handed a level's mesh only once the level is first shown, so that a level that the race never shows
/// costs it nothing; once handed, the mesh stays for the next time that the level shows. The engine keeps no copy of
/// its own: a level is only drawn, and one that code asks for is read again from its file.
TEST_F(TrackDetailTest, ALevelIsBuiltForTheToolkitOnlyOnceItIsFirstShown) {
    Prepare("VastwayRace1");
    BakedTrackInformation& baked = EnterAt(2);
    StepSeconds(0.1);
    std::vector<Ref<Renderer>> built, unbuilt;
    for (const TrackPiece& piece : baked._pieces) {
        for (const LodGroup::Level& level : piece._lodGroup->levels) {
            const Ref<Renderer>& renderer = level.renderers[0];
            EXPECT_EQ(Built(*renderer), !renderer->culledByDetail) << renderer->GetObject().Name();
            (Built(*renderer) ? built : unbuilt).push_back(renderer);
        }
    }
    EXPECT_LE(built.size(), baked._pieces.size()) << "at most one level of each piece before any level changes";
    ASSERT_FALSE(built.empty());
    for (const Ref<Renderer>& renderer : built) {
        EXPECT_FALSE(Meshes::Held(ValueAs<std::string>(renderer->GetObject().GetPeer()->Get("mesh"))))
            << "only the toolkit's copy of a shown level stays, " << renderer->GetObject().Name();
    }

    Ref<Renderer> switched;
    StepUntil("a level first shown as the race goes on", [&] {
        Racer(*this);
        const auto shown =
            std::ranges::find_if(unbuilt, [](const Ref<Renderer>& level) { return !level->culledByDetail; });
        switched = shown == unbuilt.end() ? nullptr : *shown;
        return switched != nullptr;
    });
    EXPECT_TRUE(Built(*switched)) << "the level that shows now, " << switched->GetObject().Name();
    for (const Ref<Renderer>& renderer : built)
        EXPECT_TRUE(Built(*renderer)) << "a level shown before keeps its mesh, " << renderer->GetObject().Name();
}

struct QualityCase {
    int level;
    /// How many pieces, at the least, keep two levels and one.
    size_t twoLevels;
    size_t oneLevel;

    friend std::ostream& operator<<(std::ostream& out, const QualityCase& tested) {
        return out << "quality level " << tested.level;
    }
};

class TrackDetailQualityTest : public TrackDetailTest, public testing::WithParamInterface<QualityCase> {};

/// A race that keeps to one stretch leaves the pieces far from it with fewer levels, the more the lower the quality
/// level: beyond the near distance of the quality settings a piece keeps its coarser two, beyond the medium one only
/// its coarsest, and beyond the far one nothing.
TEST_P(TrackDetailQualityTest, ThePiecesFarFromTheRaceLoseTheirFinestLevels) {
    PrepareFirstStretch(250);
    BakedTrackInformation& baked = EnterAt(GetParam().level);
    const float near = Culling(Quality::CullingDropTrackNearLodDistanceParam);
    const float medium = Culling(Quality::CullingDropTrackMediumLodDistanceParam);
    const float far = Culling(Quality::CullingDropTrackFarLodDistanceParam);
    const auto encoded = [&](float distance) {
        return BakedTrackInformation::EncodeValue(distance, baked._distEncodingMin, baked._distEncodingMax);
    };
    // From the piece that the race runs on.
    ASSERT_EQ(baked._pieces[0]._startDistance, 0);
    ASSERT_GT(baked._pieces[0]._endDistance, 250);
    const std::vector<uint8_t>& fromRace = baked._encodedDistanceToLODGroups[0]._values;

    std::map<size_t, size_t> piecesWith;
    for (size_t piece = 0; piece < baked._pieces.size(); ++piece) {
        const Ref<LodGroup>& group = baked._pieces[piece]._lodGroup;
        const size_t expected = fromRace[piece] > encoded(far)      ? 0
                                : fromRace[piece] > encoded(medium) ? 1
                                : fromRace[piece] > encoded(near)   ? 2
                                                                    : 3;
        const size_t kept = group ? group->levels.size() : 0;
        EXPECT_EQ(kept, expected) << "piece " << piece;
        ++piecesWith[kept];
        if (group) {
            // The dropped levels are gone from the scene, not only from the group.
            EXPECT_EQ(group->GetObject().ChildCount(), static_cast<int>(kept)) << "piece " << piece;
            EXPECT_TRUE(Drawn(*group)) << "piece " << piece << " still shows";
        }
    }
    EXPECT_GE(piecesWith[3], 2u) << "the raced piece and its neighbours keep every level";
    EXPECT_GE(piecesWith[2], GetParam().twoLevels);
    EXPECT_GE(piecesWith[1], GetParam().oneLevel);
}

INSTANTIATE_TEST_SUITE_P(Levels, TrackDetailQualityTest,
                         testing::Values(QualityCase{.level = 2, .twoLevels = 3, .oneLevel = 0},
                                         QualityCase{.level = -1, .twoLevels = 1, .oneLevel = 3}),
                         [](const auto& info) { return info.param.level < 0 ? "Lowest" : "Highest"; });

} // namespace
} // namespace Testing
