/*
 * Checks the marathon's challenges and the knock-down task on a playspace assembled in code.
 * Crates are moved by setting their positions, so each case controls exactly how far a box has
 * gone, and a Step lets the challenge notice it. A set gathers the challenges below the root when
 * it is initialised, adjusts them to the definition and then starts them. The manager on top of
 * that picks which set comes next.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "minigames/marathon/challenges.h"
#include "minigames/portal_arcade/mini_game_definitions.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {

using namespace Nimbra;

/// A playspace made in code: a set at the root, its challenges below, boxes that stand still until moved by hand.
class ChallengesTest : public EngineTest {
protected:
    ChallengesTest() { root = SceneObject::Create("Playspace"); }

    // The marker is what makes a crate count for a box challenge. The knock-down targets are made
    // without it, as that task takes its targets from a container.
    Ref<SceneObject> Crate(const Ref<SceneObject>& parent, Vec3 at, bool marked = true) {
        const Ref<SceneObject> crate = SceneObject::Create("Crate");
        crate->SetParent(parent);
        crate->SetPosition(at);
        crate->AddComponent<BoxCollider>();
        crate->AddComponent<Rigidbody>();
        if (marked)
            crate->AddComponent<ChallengeBoxMarker>();
        return crate;
    }

    template <class Kind>
    Ref<Kind> AddChallenge(std::string name) {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name));
        object->SetParent(root);
        // Added disabled, so the challenge does not run merely by being in the playspace.
        const Ref<Kind> challenge = object->AddComponent<Kind>();
        challenge->SetEnabled(false);
        return challenge;
    }

    // Challenges have to be under the root before this is called. Init runs to its end before the
    // start, and the definition is copied, so later changes to the caller's one have no effect.
    Ref<ChallengeSet> StartSet(const SlingshotChallengeDefinition& definition) {
        const Ref<ChallengeSet> set = root->AddComponent<ChallengeSet>();
        Run(set->Init(std::make_shared<SlingshotChallengeDefinition>(definition), nullptr, nullptr));
        set->StartChallenge();
        return set;
    }

    Ref<SceneObject> root;
};

// Both limits are strict. The pushed box at x 1 sits on the threshold and counts only at 1.01, and
// the other box, starting at height 1, counts at 0.49 but not at 0.5. The total shown is the
// number required, here 2, not the number of boxes present.
TEST_F(ChallengesTest, ABoxCountsOnceItIsMovedFurtherThanTheThresholdOrHasFallenBelowTheOthers) {
    const Ref<ChallengeBoxes> boxes = AddChallenge<ChallengeBoxes>("Boxes");
    const Ref<SceneObject> pushed = Crate(&boxes->GetObject(), {0, 1, 0});
    const Ref<SceneObject> sunk = Crate(&boxes->GetObject(), {4, 1, 0});
    Crate(&boxes->GetObject(), {8, 1, 0});
    Crate(&boxes->GetObject(), {12, 1, 0}, false);
    SlingshotChallengeDefinition definition;
    definition.BoxesRequired = 2;
    const Ref<ChallengeSet> set = StartSet(definition);
    std::vector<std::string> reported;
    boxes->_reportObjectHit = [&](SceneObject& box) { reported.push_back(box.Name()); };

    pushed->SetPosition({1, 2, 0});
    sunk->SetPosition({4, 0.5f, 0});
    Step();
    EXPECT_EQ(boxes->GetProgress(), "0/2") << "exactly the threshold, exactly half a unit down";

    pushed->SetPosition({1.01f, 2, 0});
    Step();
    EXPECT_EQ(boxes->GetProgress(), "1/2");
    sunk->SetPosition({4, 0.49f, 0});
    Step();
    EXPECT_TRUE(boxes->HasCompleted());
    EXPECT_TRUE(set->HasCompleted());
    EXPECT_EQ(boxes->GetProgress(), "2/2");
    // Boxes are reported under a name built from their starting position, so the two can be told
    // apart although all were created as "Crate" and have since moved.
    EXPECT_THAT(reported, testing::ElementsAre("Box (0.0, 1.0, 0.0)", "Box (4.0, 1.0, 0.0)"));

    set->StopChallenge();
    EXPECT_EQ(pushed->Position(), Vec3(0, 1, 0)) << "stopping puts the boxes back";
}

// All five pass the limit within one frame. Progress stops at the required three and so do the
// reports, so a listener is never told of more hits than the challenge asked for.
TEST_F(ChallengesTest, FiveBoxesKnockedAtOnceCompleteAThreeBoxChallengeAndOnlyThreeAreReported) {
    const Ref<ChallengeBoxes> boxes = AddChallenge<ChallengeBoxes>("Boxes");
    std::vector<Ref<SceneObject>> crates;
    for (int i = 0; i < 5; ++i)
        crates.push_back(Crate(&boxes->GetObject(), {2.0f * static_cast<float>(i), 1, 0}));
    SlingshotChallengeDefinition definition;
    definition.BoxesRequired = 3;
    StartSet(definition);
    int reported = 0;
    boxes->_reportObjectHit = [&](SceneObject&) { ++reported; };
    for (const Ref<SceneObject>& crate : crates)
        crate->SetPosition(crate->Position() + Vec3(0, 0, 3));
    Step();
    EXPECT_TRUE(boxes->HasCompleted());
    EXPECT_EQ(boxes->GetProgress(), "3/3");
    EXPECT_EQ(reported, 3);
}

// The definition decides which measured challenges exist. Speed is in the playspace but has no
// target and is dropped, while the height of 30 has a target but no component and gets one.
TEST_F(ChallengesTest, TheMeasuredChallengesAreAddedAndDroppedToFitTheDefinition) {
    AddChallenge<ChallengeSpeed>("Speed");
    SlingshotChallengeDefinition definition;
    definition.HeightMinimum = 30;
    const Ref<ChallengeSet> set = StartSet(definition);
    ASSERT_EQ(set->ChallengeCount(), 1) << "no speed to reach, and a height that the playspace lacked";
    EXPECT_TRUE(set->Challenges()[0].As<ChallengeHeight>());
    EXPECT_EQ(set->Challenges()[0]->GetProgress(), "0/30");
    EXPECT_EQ(set->Challenges()[0]->GetTitle(), "Height") << "without a game, the kind's own name";
    EXPECT_FALSE(set->HasCompleted());
}

TEST_F(ChallengesTest, TheSetsFollowInTurnAndAMissingOneIsSkipped) {
    const auto collection = std::make_shared<SlingshotChallengeCollectionDefinition>();
    collection->Challenges = {std::make_shared<SlingshotChallengeDefinition>(), nullptr,
                              std::make_shared<SlingshotChallengeDefinition>()};
    ChallengesManager manager;
    manager.Init(root, collection, nullptr, nullptr);
    EXPECT_EQ(manager.FirstChallengeIndex(), 0);
    std::vector<int> order;
    // Each turn stores the index it was given, since NextIndex works from the current one. Place 1
    // is empty, so the order is 0, 2 and then round to 0 again.
    for (int turn = 0; turn < 4; ++turn)
        order.push_back(manager.Index = manager.NextIndex());
    EXPECT_THAT(order, testing::ElementsAre(0, 2, 0, 2));

    // The manager shares the collection, so it sees this change. With no set left to find, the
    // search gives -1 instead of going round forever.
    collection->Challenges = {nullptr};
    manager.Index = -1;
    EXPECT_EQ(manager.NextIndex(), -1);
    const AsyncResult started = NewResult();
    // The failed start is told through the result object, and it leaves the index at -1 with no
    // challenge active.
    Run(manager.StartChallenge(0, started));
    EXPECT_FALSE(started->DidSucceed) << "a missing set starts nothing";
    EXPECT_FALSE(manager.IsChallengeActive());
    EXPECT_EQ(manager.Index, -1);
}

// The comparison is strict: with the default number of five, five targets down are not enough and
// the sixth completes the task. The container has to be set before InitObjective.
TEST_F(ChallengesTest, AKnockDownObjectiveNeedsMoreTargetsDownThanItsNumber) {
    const Ref<SceneObject> container = SceneObject::Create("Targets");
    std::vector<Ref<SceneObject>> targets;
    for (int i = 0; i < 6; ++i)
        targets.push_back(Crate(container, {2.0f * static_cast<float>(i), 1, 0}, false));
    const Ref<SceneObject> holder = SceneObject::Create("Task");
    const Ref<BoxKnockDownObjective> objective = holder->AddComponent<BoxKnockDownObjective>();
    objective->SetTargetsContainer(container);
    int completions = 0;
    objective->OnObjectiveComplete.Add(this, [&] { ++completions; });
    objective->InitObjective();
    objective->StartObjective();
    for (int i = 0; i < 5; ++i)
        targets[i]->SetPosition(targets[i]->Position() + Vec3(0, 0, 2));
    // Several frames pass here, so a completion that came a little late would still be caught.
    Step(3);
    EXPECT_EQ(completions, 0) << "five of the default five";
    targets[5]->SetPosition({10, 1, 2});
    Step();
    EXPECT_EQ(completions, 1);
    // Stopping hides the container and also puts the targets back where they stood, ready for
    // another start.
    objective->StopObjective();
    EXPECT_FALSE(container->ActiveSelf()) << "a stopped task hides its targets";
    EXPECT_EQ(targets[0]->Position(), Vec3(0, 1, 0));
}

} // namespace
} // namespace Testing
