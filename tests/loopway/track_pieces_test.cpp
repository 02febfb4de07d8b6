/*
 * Exercises placed track pieces as scene objects: the sliding hint of a wrong piece, the corners
 * used for framing, the lookup of templates by kind and the switching of dressing. Most pieces
 * come through Place, which takes the template from the loaded database and sets the orientation
 * on the instance. The lookup rules are checked on a database filled by hand, so they do not
 * depend on the game's own rows.
 */
#include "engine/data/resources.h"
#include "loopway/pieces/loopway_piece_behaviour.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {

using Loopway::LoopwayDatabase;
using Loopway::LoopwayPieceBehaviour;
using Loopway::WrongTrackPiece;
using Nimbra::LoopwayIDs;
using Nimbra::LoopwayOrientation;

class TrackPiecesTest : public GameTest {
protected:
    // The new object gets one frame before its component is fetched and its orientation set. Each
    // call adds another object to the scene, and a caller that places several in turn destroys
    // each one itself.
    Ref<LoopwayPieceBehaviour> Place(LoopwayIDs kind, LoopwayOrientation orientation = LoopwayOrientation::Any) {
        const auto database = Resources::Load<LoopwayDatabase>("loopway/LoopwayDatabase");
        const Ref<SceneObject> object = Instantiate(database->GetLoopwayPieceFromID(kind));
        Step(1);
        const Ref<LoopwayPieceBehaviour> piece = object->GetComponent<LoopwayPieceBehaviour>();
        piece->SetOrientation(orientation);
        return piece;
    }
};

TEST_F(TrackPiecesTest, AWrongPieceSlidesAlongItselfByItsKindAndSnapsBack) {
    struct Case {
        LoopwayIDs kind;
        LoopwayOrientation orientation;
        int direction;
    };
    using enum LoopwayIDs;
    // The sign is the direction along the piece's own forward axis, and 0 marks kinds that do not
    // slide at all. A jump changes sign when it is reversed, so orientation matters as well as
    // kind.
    for (const Case& row : {Case{LongStraight, LoopwayOrientation::Any, 1},
                            {Loop, LoopwayOrientation::Any, 1},
                            {Corner, LoopwayOrientation::Forward, -1},
                            {Jump, LoopwayOrientation::Forward, -1},
                            {Jump, LoopwayOrientation::Reversed, 1},
                            {Finish, LoopwayOrientation::Forward, -1},
                            {Portal, LoopwayOrientation::Any, 0},
                            {Cap, LoopwayOrientation::Forward, 0}}) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(row.kind), EnumName(row.orientation)));
        const Ref<LoopwayPieceBehaviour> piece = Place(row.kind, row.orientation);
        SceneObject& object = piece->GetObject();
        // Turned by 30 degrees, the piece's forward axis matches no world axis, so a slide along a
        // fixed world direction would miss the expected distance.
        object.SetRotation(Math::AngleAxis(30, Math::Up));
        const Vec3 start = object.Position();
        const Ref<WrongTrackPiece> wrong = piece->GetComponent<WrongTrackPiece>();
        ASSERT_TRUE(wrong);
        wrong->StartIsWrong();
        // Kinds that do not slide stay inactive even after StartIsWrong.
        EXPECT_EQ(wrong->IsActive(), row.direction != 0);
        StepSeconds(0.5);
        const float along = glm::dot(object.Position() - start, object.Forward());
        EXPECT_NEAR(along, row.direction * 1.0f, 0.1f) << "two units a second along its own forward axis";
        // This brings the total to 1.1 seconds. After the snap at one second only about 0.1
        // seconds of sliding remain, some 0.2 units, where an unbroken slide would have reached
        // 2.2.
        StepSeconds(0.6);
        EXPECT_LT(glm::length(object.Position() - start), 0.4f) << "snapped back once a second";
        wrong->StopIsWrong();
        // Stopping returns the piece to exactly where it began, whatever the phase of the slide,
        // so no tolerance is allowed here.
        EXPECT_EQ(object.Position(), start);
        Destroy(Ref<SceneObject>(&object));
    }
}

// The corners must not shrink with the object's scale, or a view framed during the scale-in would
// be too tight. At 0.5 they match the full size to within 0.001, while at 0.005 the piece reports
// no corners, so callers have to cope with an empty list.
TEST_F(TrackPiecesTest, APieceStillScalingInFramesItsFullFootprintAndATinyOneNone) {
    const Ref<LoopwayPieceBehaviour> piece = Place(LoopwayIDs::LongStraight);
    const std::vector<Vec3> full = piece->AreaCorners();
    ASSERT_EQ(full.size(), 2u);
    piece->GetObject().SetLocalScale(Vec3(0.5f));
    const std::vector<Vec3> half = piece->AreaCorners();
    ASSERT_EQ(half.size(), 2u);
    EXPECT_LT(glm::length(half[0] - full[0]), 1e-3f);
    EXPECT_LT(glm::length(half[1] - full[1]), 1e-3f);
    piece->GetObject().SetLocalScale(Vec3(0.005f));
    EXPECT_TRUE(piece->AreaCorners().empty());
}

// Two rows share the corner kind and the earlier one wins. A kind without a row gives null, and so
// does the portal lookup when no portal row exists.
TEST_F(TrackPiecesTest, TheDatabaseGivesTheFirstRowOfAKindAndAPieceWithoutDressingHidesNone) {
    LoopwayDatabase database;
    const auto first = Resources::Load<Template>("loopway/pieces/Corner");
    const auto second = Resources::Load<Template>("loopway/pieces/Loop");
    database.LoopwayPieces = {{LoopwayIDs::Corner, first}, {LoopwayIDs::Corner, second}};
    EXPECT_EQ(database.GetLoopwayPieceFromID(LoopwayIDs::Corner), first);
    EXPECT_EQ(database.GetLoopwayPieceFromID(LoopwayIDs::Loop), nullptr);
    EXPECT_EQ(database.GetLoopwayPortal(), nullptr);

    const Ref<LoopwayPieceBehaviour> bare = SceneObject::Create("Bare")->AddComponent<LoopwayPieceBehaviour>();
    EXPECT_FALSE(bare->IsDressingVisible());
    // Asking for dressing on a piece that has none leaves the answer false, so the getter tells
    // what can be seen rather than what was last requested.
    bare->SetIsDressingVisible(true);
    EXPECT_FALSE(bare->IsDressingVisible());
    const Ref<LoopwayPieceBehaviour> dressed = Place(LoopwayIDs::LongStraight);
    dressed->SetIsDressingVisible(false);
    EXPECT_FALSE(dressed->IsDressingVisible());
    dressed->SetIsDressingVisible(true);
    EXPECT_TRUE(dressed->IsDressingVisible());
}

} // namespace
} // namespace Testing
