/*
 * Drives scenes, templates and an animator through the engine and checks when objects wake, start
 * and die, how long references last, and which templates are refused. A probe component writes a
 * line to one shared trace for each hook it receives; a test takes that trace, which also empties
 * it, and compares it with an exact order. Scenes are loaded by name, while the template tests
 * write QML into the fixture's folder and instantiate it from there. Time moves by explicit steps,
 * so what holds before a step can differ from what holds after it.
 */
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "platform/files.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Reached through Global, so probes on different objects append to the same list and their order
// relative to each other can be compared.
struct Trace {
    std::vector<std::string> lines;
};

class Probe : public Component {
public:
    // Optional, so a template may leave it out, as the inner probe of the nested template does.
    void Bind(Fields& fields) override { fields.Optional("other", other); }
    void OnAwake() override { Note("awake"); }
    void OnStart() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }
    // The argument is dropped and the method's name is noted: "Animated Halfway" is an object's
    // name followed by the message it got.
    void OnMessage(std::string_view method, const std::string&) override { Note(method); }

    // The condition always holds, so this cannot end by itself; a handle to it that no longer runs
    // shows that something outside stopped it.
    Routine Forever() {
        co_await While{[] { return true; }};
    }

    Ref<Probe> other;

private:
    void Note(std::string_view what) {
        Global<Trace>().lines.push_back(fmt::format("{} {}", GetObject().Name(), what));
    }
};
REGISTER_COMPONENT(Probe);

// Leaves an empty list behind, so each call returns what was noted since the call before. Some
// tests call it just to drop the lines of their set-up.
std::vector<std::string> TakeTrace() {
    return std::exchange(Global<Trace>().lines, {});
}

// Compares by distance with a tolerance, since turned and scaled vectors carry rounding errors
// that exact equality would fail on.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

using SceneTest = GameTest;

TEST_F(SceneTest, AllOfASceneWakesBeforeAnyOfItStartsAndInactiveObjectsWait) {
    Scenes::Load("probed", LoadMode::Additive);
    Step();
    // Waking and starting each object in turn would put "first start" before "second awake". The
    // match is exact, so a line from the inactive sleeper would fail it too.
    EXPECT_THAT(TakeTrace(), ElementsAre("first awake", "second awake", "first start", "second start"));

    const Ref<SceneObject> second = SceneObject::Find("first")->GetComponent<Probe>()->other->GetObject();
    second->FindChild("sleeper")->SetActive(true);
    // No step has run since the sleeper was turned on: waking happens within SetActive itself.
    EXPECT_THAT(TakeTrace(), ElementsAre("sleeper awake"));
}

TEST_F(SceneTest, DestructionWaitsForTheFramesEndAndLeavesHandlesAbsent) {
    Scenes::Load("Probed", LoadMode::Additive);
    const Ref<Probe> probe = SceneObject::Find("first")->GetComponent<Probe>();
    const RoutineHandle routine = probe->StartRoutine(probe->Forever());
    // The routine belongs to the object it was started on. Turning off another object leaves it
    // running; turning off its own stops it at once.
    probe->other->GetObject().SetActive(false);
    EXPECT_TRUE(routine.IsRunning());
    probe->GetObject().SetActive(false);
    EXPECT_FALSE(routine.IsRunning());

    Destroy(probe->GetObject());
    // Still present here, because the object goes when the step ends the frame. Afterwards the
    // same handle tests false, and a call through it throws.
    EXPECT_TRUE(probe);
    Step();
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Enabled(), AbsentReference);
}

TEST_F(SceneTest, AReplacingLoadEndsTheOldSceneFirstAndSparesWhatIsKept) {
    Scenes::Load("Probed", LoadMode::Additive);
    const Ref<SceneObject> kept = SceneObject::Find("second");
    kept->KeepAcrossScenes();
    Step();
    // Drops the lines of the first load, so that the next trace tells what the replacing load did.
    TakeTrace();

    Scenes::Load("Probed", LoadMode::Replace);
    Step();
    // "second destroy" is missing because that object was kept; "second awake" is the new scene's
    // own copy waking beside it.
    EXPECT_THAT(TakeTrace(), ElementsAre("first destroy", "first awake", "second awake"));
    EXPECT_EQ(kept->ChildCount(), 1);
}

TEST_F(SceneTest, NodesAreSeenInTheGamesAxesAndReparentingCanKeepTheWorldPose) {
    Scenes::Load("Probed", LoadMode::Additive);
    const Ref<SceneObject> nose = SceneObject::FindWithTag("Nose");
    EXPECT_THAT(nose->Forward(), IsNear(Math::Right));
    EXPECT_THAT(nose->Position(), IsNear(Vec3(11, 2, 3)));

    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    holder->SetLocalScale(Vec3(2));
    nose->SetParent(holder, true);
    // The holder is scaled by 2, so keeping the world position (11, 2, 3) halves the local one to
    // (5.5, 1, 1.5).
    EXPECT_THAT(nose->LocalPosition(), IsNear(Vec3(5.5f, 1, 1.5f)));
    // Without the flag the local pose stays, so the same halved numbers now are the world
    // position.
    nose->SetParent(nullptr);
    EXPECT_THAT(nose->Position(), IsNear(Vec3(5.5f, 1, 1.5f)));
}

TEST_F(SceneTest, ATemplateThatDoesNotFitTheCodeIsALoadErrorNamingTheFile) {
    // Each pair is the inside of a behaviour and a part of the message it must cause: an unknown
    // type, an unknown field, a value of the wrong kind and a missing field.
    const std::pair<std::string, std::string> cases[] = {
        {"type: 'Nobody'", "unknown behaviour type \"Nobody\""},
        {"type: 'Probe'; fields: ({typo: 1})", "unknown field \"typo\""},
        {"type: 'Probe'; fields: ({other: 1})", "other: expected a scene object"},
        {"type: 'Animator'", "missing field \"layers\""}};
    for (int index = 0; const auto& [behaviour, error] : cases) {
        const auto file = folder.Path() / fmt::format("Bad{}.qml", index++);
        ASSERT_TRUE(
            Platform::Files::Write(file, "import QtQuick\nimport Engine\nItem { Behaviour { " + behaviour + " } }"));
        // Loading and instantiating sit in the same callable, so the error may come from either.
        EXPECT_THAT([&] { Instantiate(Service<Host>().LoadTemplate("file://" + file.string())); },
                    testing::ThrowsMessage<LoadError>(AllOf(HasSubstr(file.string()), HasSubstr(error))));
    }
    // A path that climbs upwards gives an empty result, not an exception.
    EXPECT_FALSE(Resources::LoadBytes("../../CMakeLists"));
}

TEST_F(SceneTest, BehavioursInsideABehaviourAttachToTheSameObjectAndCanBeReferredTo) {
    const auto file = folder.Path() / "Nested.qml";
    ASSERT_TRUE(Platform::Files::Write(file, "import QtQuick\nimport Engine\nItem { objectName: 'holder'\n"
                                             "Behaviour { type: 'Probe'; fields: ({other: inner})\n"
                                             "Behaviour { id: inner; type: 'Probe'; when: true } } }"));
    const Ref<SceneObject> object = Instantiate(Service<Host>().LoadTemplate("file://" + file.string()));
    const std::vector<Ref<Probe>> probes = object->GetComponentsInChildren<Probe>(true);
    ASSERT_EQ(probes.size(), 2u);
    // The outer probe is listed first, and its field names the inner one by its QML id.
    EXPECT_EQ(probes[0]->other, probes[1]);
    EXPECT_TRUE(object->Children().empty());
}

TEST_F(SceneTest, ABehaviourWrittenBelowASealedObjectIsALoadErrorWhileTheKitsOwnInsidesStayLooks) {
    // Writes the file at once but leaves instantiating to the returned callable, so a caller can
    // either expect a throw or call it straight away. The path is captured by copy because it has
    // to outlive this call.
    const auto load = [&](const std::string& name, const std::string& body) {
        const auto file = folder.Path() / (name + ".qml");
        EXPECT_TRUE(Platform::Files::Write(file, "import QtQuick\nimport QtQuick3D\nimport Engine\nimport Kit\n"
                                                 "import Kit3D\n" +
                                                     body));
        return [file] { return Instantiate(Service<Host>().LoadTemplate("file://" + file.string())); };
    };
    // In the second case the sealed object lies two levels above the behaviour's own, so looking
    // at the direct parent is not enough; the unnamed object is reported by its type.
    const std::pair<std::string, std::string> refused[] = {
        {"Node { Node { objectName: 'Stage'; Scene.sealed: true; Mesh { objectName: 'Floor'; "
         "Behaviour { type: 'Probe' } } } }",
         "behaviour \"Probe\" on \"Floor\" lies below \"Stage\", which is sealed"},
        {"Item { Item { objectName: 'Backdrop'; Scene.sealed: true; Item { Item { Behaviour { type: 'Probe' } } } } }",
         "behaviour \"Probe\" on \"Item\" lies below \"Backdrop\""}};
    for (int index = 0; const auto& [body, error] : refused) {
        const auto instantiate = load(fmt::format("Sealed{}", index++), body);
        // The index has already moved on, so one less gives the file just written: Sealed0.qml in
        // the first pass.
        EXPECT_THAT(instantiate, testing::ThrowsMessage<LoadError>(
                                     AllOf(HasSubstr(fmt::format("Sealed{}.qml", index - 1)), HasSubstr(error))))
            << body;
    }

    // What the sealed object carries itself is attached; a left-out behaviour and the kit's own looks are no error.
    const Ref<SceneObject> root = load("SealedFine", "Node { Node { objectName: 'Stage'; Scene.sealed: true;"
                                                     "Behaviour { type: 'Probe' } Node { Behaviour { type: 'Probe'; "
                                                     "when: false } } } }")();
    const Ref<SceneObject> stage = root->FindChild("Stage");
    ASSERT_TRUE(stage);
    EXPECT_TRUE(stage->GetComponent<Probe>());
    // The node inside the stage is not counted as a child scene object.
    EXPECT_EQ(stage->ChildCount(), 0);
    EXPECT_NO_THROW(load("SealedLooks", "Item { Slant { Scene.sealed: true; Label { text: 'x' } } Button { } }")());
}

TEST_F(SceneTest, AnAnimatorFollowsTheGameClockRaisesItsEventsOnceAndDrivesBindings) {
    const Ref<SceneObject> object = Show("engine/Animated");
    const Ref<Animator> animator = object->GetComponent<Animator>();
    TakeTrace();

    animator->SetTrigger("Go");
    Step(7);
    EXPECT_NEAR(object->LocalPosition().x, 20, 0.01);
    animator->Play("Open");
    Step(54);
    // The normalised time stands at 2, yet the trace below must hold the event a single time.
    EXPECT_NEAR(animator->CurrentState().normalisedTime, 2, 0.01);
    EXPECT_EQ(object->LocalPosition().x, 100);
    EXPECT_THAT(TakeTrace(), ElementsAre("Animated Halfway"));

    object->SetActive(false);
    object->SetActive(true);
    Step(2);
    // Without a reset on being turned off and on, the state would still be "Open".
    EXPECT_EQ(animator->CurrentState().name, "Idle");
}

} // namespace
} // namespace Testing
