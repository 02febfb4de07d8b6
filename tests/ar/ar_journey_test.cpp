/*
 * Drives the AR showroom through the game's own screens and a simulated room, and checks what the
 * player, the server and the phone end up with. A typical test signs the player in, goes through
 * the car hub into AR, then presses ARStart and ARGestureDone, after which the scene manager takes
 * the car from looking for a surface to standing on one. Checks often follow a wait on the
 * manager's state, because the game answers a press over several frames. Trouble is staged by
 * changing the simulated room, phone or server before the step that meets it.
 */
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/core/routine_runner.h"
#include "ar/ar_meta_state_context.h"
#include "ar/ar_scene_manager.h"
#include "ar/session/ar_plane.h"
#include "ar/worldcard/ar_world_card_anchor.h"
#include "backend/server/requests.h"
#include "carview/quality/nimbra_quality_settings.h"
#include "engine/animation/animator.h"
#include "engine/cameras/camera.h"
#include "engine/qt/qt_host.h"
#include "engine/rendering/graphics_settings.h"
#include "engine/rendering/particles.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "frontend/cards/baseball_card.h"
#include "frontend/cards/car_card.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/phone/ar_room.h"
#include "sandbox/phone/phone.h"
#include "support/journey_fixture.h"

#include <QImage>

#include <fstream>

namespace Testing {
namespace {

using enum ScreenEnums;
using ObjectState = ARSceneManager::ARObjectState;

/// The AR showroom, reached from the car hub of a car in the collection.
class ARJourneyTest : public JourneyTest {
protected:
    static Sandbox::ARRoom& Room() { return Service<Sandbox::ARRoom>(); }

    // Looks the context up anew on every call and gives null while there is no AR context, so it
    // can be polled during the way in. Code that runs after a successful WaitForState may use the
    // result without a check.
    Ref<ARSceneManager> Manager() const {
        const auto context = Contexts().GetContext<ARMetaStateContext>(MetaStateContextType::AR);
        return context ? context->ARManager() : nullptr;
    }

    // Needs a player with at least one digital car. The first entry is used throughout, so the car
    // put on the hub and the car checked later are the same one.
    std::string HubCar() const { return PlayerInventory::DigitalCarInstanceData().at(0).Id; }

    void EnterAR() {
        WaitForScreen(HOME);
        DataManager& blackboard = DataManager::global();
        // Both keys are written before the hub opens, so that it comes up with HubCar() as its
        // car.
        blackboard.Set(Keys::UI_RACE_GARAGE, false);
        blackboard.Set(Keys::UI_CAR_GARAGE_CARDATA, HubCar());
        OpenScreen(GARAGE_HUB);
        Press("hubAR");
        WaitForScreen(AR, 60);
    }

    void WaitForState(ObjectState state, double seconds = 30) {
        // This tests for equality, not for "this state or a later one". A state that the car
        // passes through between two polls would be missed, so wait for one in which it rests.
        StepUntil("the car's state", [&] { return Manager() && Manager()->PreviousARObjectState == state; }, seconds);
    }

    /// Once the preview stands on a surface under the centre of the screen, as the player sees it do.
    void PlaceCar() {
        WaitForState(ObjectState::WaitingForPlacement);
        // The state alone is not enough: the manager may be waiting for a placement while the aim
        // is off every surface, and then there is no plane to put the car on.
        StepUntil("a surface under the aim", [&] { return static_cast<bool>(Manager()->PlaneScenePlacedOn()); });
        Press("ARPlace");
        WaitForState(ObjectState::PlacementComplete);
        // The car counts as placed before its buttons need be on the screen, so callers that press
        // one of them next depend on this wait.
        WaitFor("ARAnimOne");
    }

    /// Two fingers about the centre of the screen, from one spread to another over some frames.
    void Pinch(float from, float to) {
        auto& feed = Global<InputFeed>();
        // The fingers stay mirrored about this point, so their midpoint does not move and the
        // gesture holds no drag. The spread is the whole distance between them: 200 puts them 100
        // to either side.
        const Vec2 centre = Input::ScreenSize() * 0.5f;
        feed.PressFinger(1, centre - Vec2(from / 2, 0));
        feed.PressFinger(2, centre + Vec2(from / 2, 0));
        // Both fingers rest for two frames at the starting spread, which gives the gesture a
        // distance to measure the change from.
        Step(2);
        for (int frame = 1; frame <= 10; ++frame) {
            // From 200 to 270 the spread grows by 7 a frame: 207, 214 and so on, reaching exactly
            // 270 in the tenth.
            const float spread = Math::Lerp(from, to, frame / 10.f);
            feed.MoveFinger(1, centre - Vec2(spread / 2, 0));
            feed.MoveFinger(2, centre + Vec2(spread / 2, 0));
            Step();
        }
        // The fingers lift where the last move left them, so the release adds no further change of
        // size.
        feed.ReleaseFinger(1, centre - Vec2(to / 2, 0));
        feed.ReleaseFinger(2, centre + Vec2(to / 2, 0));
        Step(2);
    }

    static std::vector<std::filesystem::path> Pictures() {
        std::vector<std::filesystem::path> found;
        std::error_code error;
        // With the error code overload a folder that does not exist yet gives an empty list
        // instead of an exception, so pictures can be counted before the first one is saved.
        for (const auto& entry : std::filesystem::directory_iterator(Service<Sandbox::Phone>().picturesFolder, error))
            found.push_back(entry.path());
        return found;
    }
};

// One continuous visit: each part starts from what the part before it left behind, so the order of
// the blocks matters.
TEST_F(ARJourneyTest, ACarGoesFromTheHubOntoTheTableIsShownOffPhotographedMovedAndChangedForAnother) {
    StartAsReturningPlayer();
    EnterAR();
    Shot("ar_welcome");
    ExpectNoWordAlone("ARWarning1/words");
    ExpectNoWordAlone("ARWarning2/words");
    Press("ARStart");
    WaitFor("ARGestureDone");
    Shot("ar_tutorial");
    Press("ARGestureDone");
    WaitForState(ObjectState::WaitingForPlane);
    Shot("ar_finding");
    WaitForState(ObjectState::WaitingForPlacement);
    StepSeconds(1);
    Shot("ar_place");
    PlaceCar();
    StepSeconds(1);
    Shot("ar_placed");
    // Held across the reset and the second placing below, which both happen within the same visit
    // to AR.
    const Ref<ARSceneManager> manager = Manager();
    EXPECT_EQ(manager->ARCarData()->InstanceID(), HubCar());
    // A freshly placed car starts at the smallest size, which is why the pinch below has to spread
    // to show a change.
    EXPECT_NEAR(manager->ScaleParent()->LocalScale().x, ARSceneManager::_smallestScale, 1e-4);

    // A swipe turns the car; a spreading pinch makes it larger.
    const Quat before = manager->AnimationParent()->Rotation();
    // The swipe runs level across a fifth of the screen's width. The check compares the car's
    // forward direction before and after, so it asks how far the car turned and not which way.
    Drag(Input::ScreenSize() * Vec2(0.4f, 0.55f), Input::ScreenSize() * Vec2(0.6f, 0.55f));
    EXPECT_GT(Math::Angle(before * Math::Forward, manager->AnimationParent()->Rotation() * Math::Forward), 5);
    // The spread grows to 1.35 times its start. The check asks just for some growth, not for that
    // factor.
    Pinch(200, 270);
    const float pinched = manager->ScaleParent()->LocalScale().x;
    EXPECT_GT(pinched, ARSceneManager::_smallestScale);
    StepSeconds(0.5);
    Shot("ar_pinched");

    Press("ARAnimOne");
    // Checked straight after the press, so the flag has to be up by then; the wait further down
    // relies on it falling again when the show is over.
    EXPECT_TRUE(manager->IsPlayingCarAnim);
    StepSeconds(3);
    Shot("ar_animating");
    StepUntil("the show's end", [&] { return !manager->IsPlayingCarAnim; }, 10);
    // The show put the card away; the stats button brings it back.
    EXPECT_FALSE(manager->ArWorldUI()->ActiveSelf());
    Press("ARStats");

    // The card's upgrade levels the car up on the server, and the card then offers the next level.
    const int level = PlayerInventory::TryGetCarInstanceById(HubCar())->Level;
    // The price is read before the press so that there is an old text to compare with.
    const std::string cost = TextOf("ARUpgradeButton/cost");
    Press("ARUpgradeButton");
    // The car is looked up again on every poll instead of being held, so the level seen is the
    // inventory's current one. It must rise by exactly one.
    StepUntil("the upgrade", [&] { return PlayerInventory::TryGetCarInstanceById(HubCar())->Level == level + 1; });
    StepSeconds(2);
    Shot("ar_upgraded");
    EXPECT_NE(TextOf("ARUpgradeButton/cost"), cost);

    Press("ARInfo");
    StepSeconds(1);
    Shot("ar_info_card");
    // The card lies beside the car just above the surface, not in it, where the two would fight over each pixel.
    const Ref<SceneObject> info = manager->ScaleParent()->FindChild("Baseball Card");
    ASSERT_TRUE(info && info->ActiveInHierarchy());
    const Ref<Renderer> face = info->GetComponentInChildren<Renderer>();
    ASSERT_TRUE(face);
    // The height of the car's parent stands for the surface's height. With a surface at 0.75, the
    // card's lowest point must lie above 0.7505 and its highest below 0.76, so its whole thickness
    // has to fit in that band.
    const float surface = manager->AnimationParent()->Position().y;
    EXPECT_GT(face->WorldBounds().min.y - surface, 0.0005f);
    EXPECT_LT(face->WorldBounds().max.y - surface, 0.01f) << "the card still lies on the surface";

    // Counting first makes the check independent of pictures already in the folder; the wait then
    // asks for exactly one more.
    const size_t pictures = Pictures().size();
    Press("ARPhoto");
    StepUntil("the photo saved", [&] { return Pictures().size() == pictures + 1; });
    EXPECT_EQ(manager->PhotoSuccesses(), 1);
    Shot("ar_photo");

    // The info card has been up for a while, and a reset still puts it away with the car.
    Press("ARReset");
    // A reset goes back to waiting for a placement, not to the start of the visit, so PlaceCar can
    // follow without the welcome and tutorial panels.
    WaitForState(ObjectState::WaitingForPlacement);
    EXPECT_NEAR(manager->ScaleParent()->LocalScale().x, ARSceneManager::_smallestScale, 1e-3);
    // The card is put away by shrinking it to almost nothing, so its scale is what tells, not
    // whether it is active.
    EXPECT_LT(info->LocalScale().x, 1e-4f) << "the info card stays behind on the surface";
    PlaceCar();

    Press("ARChangeCar");
    WaitForScreen(GARAGE_CAR_SELECT, 60);
    EXPECT_TRUE(WaitFor("showUnowned")->GetComponent<Toggle>()->IsOn()) << "the cars still to collect show";
    StepSeconds(1);
    const std::vector<Ref<SceneObject>> cards = FindAllVisible("carCard");
    const auto unowned = std::ranges::find_if(cards, [](const Ref<SceneObject>& card) {
        // The search takes the first visible card that is neither physical nor owned nor scanned:
        // a car that the player still has to collect.
        const CarData& car = card->GetComponent<CarRepresentationViewBehaviour>()->Data();
        return !car.IsPhysical() && car.State() != CarData::CarState::Owned &&
               car.State() != CarData::CarState::Scanned;
    });
    // An assertion and not an expectation, because the next line dereferences the iterator.
    ASSERT_NE(unowned, cards.end());
    Press(*unowned);
    WaitForScreen(UNOWNED_METADATA);
    Press("store");
    WaitForScreen(SHOP);
    // The shop learns through the blackboard which section to open, so the value is checked there
    // and not on the screen.
    EXPECT_EQ(DataManager::global().Get(Keys::SHOP_SELECTED_SECTION), 3);
}

TEST_F(ARJourneyTest, TheCarsCardIsDrawnAtTheSizeThatTheTextureQualityGivesItsPictureAndKeepsIt) {
    StartAsReturningPlayer();
    // The level that a software renderer gets, whose texture quality skips the largest level of each picture.
    NimbraQualitySettings::TrySetQualityLevel(QualitySettings::MinQualityLevels, false);
    // Confirms the premise of the size check below: one skipped level halves both sides of a
    // picture. The quality is set before AR is entered, so that the card's picture is drawn under
    // it.
    ASSERT_EQ(Global<GraphicsSettings>().textureMipLimit, 1);
    EnterAR();
    std::vector<Ref<ARInfoCardPicture>> cards;
    for (const Ref<SceneObject>& root : AllRootObjects()) {
        // ARInfo is not pressed in this test, so the search passes true to take in objects that
        // are not active.
        for (const Ref<ARInfoCardPicture>& card : root->GetComponentsInChildren<ARInfoCardPicture>(true))
            cards.push_back(card);
    }
    ASSERT_EQ(cards.size(), 1u);
    const Ref<Renderer> face = cards[0]->GetObject().GetComponentInChildren<Renderer>(true);
    ASSERT_TRUE(face);
    const std::shared_ptr<Material> material = face->SharedMaterials().at(0);
    // The property's text has seven characters ahead of the path that QImage loads. A picture that
    // fails to load has an empty size and so fails the comparison as well.
    const QSize drawn = QImage(QString::fromStdString(material->Get<std::string>("_MainTex")).mid(7)).size();
    EXPECT_EQ(drawn, QSize(BaseballCard::PictureSize / 2, BaseballCard::PictureSize / 2));
    EXPECT_TRUE(material->Get<bool>("sizedForQuality"))
        << "the card's material does not make its picture smaller again";
}

TEST_F(ARJourneyTest, ASessionThatCannotSeeTheRoomOffersCancelAndRetryAfterSixChecks) {
    StartAsReturningPlayer();
    EnterAR();
    // Set after AR has been entered but before ARStart, so the way in works and the stall meets
    // the session's start.
    Room().stallsInitialising = true;
    Press("ARStart");
    Press("ARGestureDone");
    EXPECT_THAT(WaitForMessageBox(15), testing::HasSubstr(Localise(Strings("ARSupportPopup_CameraObstruction"))));
    Shot("ar_stuck");
    AnswerMessageBox(MessageBoxButton::Cancel);
    WaitForScreen(GARAGE_HUB, 60);

    // The room is still stalling, so the second visit runs into the same message, and this time
    // the other answer is tried.
    Press("hubAR");
    WaitForScreen(AR, 60);
    Press("ARStart");
    Press("ARGestureDone");
    WaitForMessageBox(15);
    // The room recovers while the message is still open. Were it cleared after the answer, the
    // retry could meet the stall again.
    Room().stallsInitialising = false;
    AnswerMessageBox(MessageBoxButton::Retry);
    WaitForState(ObjectState::WaitingForPlacement);
}

TEST_F(ARJourneyTest, ATableFoundWhileTheSessionStartsGetsTheCarOnItAndOnlyThePlacingPanel) {
    StartAsReturningPlayer();
    EnterAR();
    // On a phone under load the table is found in the same frames in which the session's start is confirmed.
    Press("ARStart");
    // Four frames a second make so much happen in one frame that finding the table and confirming
    // the start can fall together.
    frameSeconds = 0.25f;
    Press("ARGestureDone");
    WaitForState(ObjectState::WaitingForPlacement);
    StepUntil("the session's start", [&] { return static_cast<bool>(FindVisible("ARPlace")); }, 10);
    StepSeconds(0.5);
    EXPECT_FALSE(FindVisible("finding")) << "the panel that asks for a surface stays away once one is found";
    // Back to the normal frame length before the car is placed, so that the rest runs as in the
    // other tests.
    frameSeconds = FrameSeconds;
    PlaceCar();
    StepSeconds(1);
    const Vec3 car = Manager()->ARSceneCar()->Position();
    // The surface is picked by its index, and the name check after it stops the test if the order
    // of the list changes.
    const Sandbox::ARRoom::Surface& table = Sandbox::ARRoom::Surfaces()[1];
    ASSERT_EQ(table.name, "Table");
    EXPECT_NEAR(car.y, table.centre.y, 0.02f);
    // The centre is the middle of the table, so half its size is allowed to either side: 0.4 for a
    // table 0.8 wide. The size is flat, and its y runs along the world's z.
    EXPECT_LE(std::abs(car.x - table.centre.x), table.size.x / 2);
    EXPECT_LE(std::abs(car.z - table.centre.z), table.size.y / 2);
}

// The room as the phone first sees it, in the widest window the game takes: what shows at its right edge is whole walls
// and furniture, not the sliver of something just beyond it.
class ARWideWindowTest : public ARJourneyTest {
protected:
    // The window's size is set in the constructor because GoogleTest runs it before SetUp, so the
    // setting is there before any set-up uses it.
    ARWideWindowTest() {
        std::tie(config.settings.window.width, config.settings.window.height) = std::pair(2400, 1080);
    }
};

TEST_F(ARWideWindowTest, TheFirstViewOfTheRoomEndsOnTheWallNotOnASliverOfTheWindow) {
    StartAsReturningPlayer();
    EnterAR();
    Press("ARStart");
    Press("ARGestureDone");
    WaitForState(ObjectState::WaitingForPlacement);
    StepSeconds(1);
    const QImage picture = Service<QtHost>().Grab();
    // Makes sure that the grab has the full width, so that the columns looked at, 2384 to 2399,
    // really are the window's right edge.
    ASSERT_EQ(picture.width(), 2400);
    int daylight = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = picture.width() - 16; x < picture.width(); ++x) {
            // Each matching pixel adds one. A colour with red 200 and blue 240 counts, since 240
            // is above 235 and the difference is 40; pure white does not, since its difference is
            // 0.
            const QColor pixel = picture.pixelColor(x, y);
            // The window's cool glow: bright, and bluer than any wall, floor or lamp of the room.
            daylight += pixel.blue() > 235 && pixel.blue() - pixel.red() > 30;
        }
    }
    EXPECT_EQ(daylight, 0) << "pixels of daylight at the right edge";
}

TEST_F(ARJourneyTest, ASizeThatWouldNotFitOnTheTableIsRefusedWithItsMessage) {
    StartAsReturningPlayer();
    EnterAR();
    Press("ARStart");
    Press("ARGestureDone");
    PlaceCar();
    const Ref<ARSceneManager> manager = Manager();
    // The bounds are taken before the pinch, as the limit that the car's size is held against.
    const Bounds table = manager->PlaneScenePlacedOn()->RenderedBounds();
    StepSeconds(0.5);
    // Fourteen times the starting spread asks for far more than the table can hold, so the limit
    // must step in during the gesture.
    Pinch(100, 1400);
    EXPECT_LE(manager->ScaleParent()->LocalScale().z, table.Size().z);
    EXPECT_TRUE(FindVisible("tooSmall"));
    Shot("ar_too_small");
    // Nothing is pressed in between: the message has to go away by itself.
    StepSeconds(5.5);
    EXPECT_FALSE(FindVisible("tooSmall"));
}

TEST_F(ARJourneyTest, LeavingARTurnsTheSessionOffAndLeavesNothingListeningToIt) {
    StartAsReturningPlayer();
    EnterAR();
    Press("ARStart");
    Press("ARGestureDone");
    WaitForState(ObjectState::WaitingForPlacement);
    PressBack();
    WaitForScreen(GARAGE_HUB, 60);
    // The room outlives the visit to AR, so a handler left on one of its events would later call
    // into a scene manager that has gone. Multi-touch is global too and must be switched back.
    EXPECT_FALSE(Room().SessionEnabled());
    EXPECT_FALSE(Room().StateChanged.HasHandlers());
    EXPECT_FALSE(Room().FrameReceived.HasHandlers());
    EXPECT_FALSE(Input::MultiTouchEnabled());
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

TEST_F(ARJourneyTest, SizeStepsTakeTheCarFromToySizeUpOneStepAPinchAndNoFurtherThanTheLast) {
    StartAsReturningPlayer();
    EnterAR();
    Press("ARStart");
    Press("ARGestureDone");
    PlaceCar();
    EXPECT_FALSE(FindVisible("scaleText")) << "free sizes have no step to name";
    Press("ARSizeSteps");
    EXPECT_EQ(TextOf("scaleText"), "Toy");
    Shot("ar_size_toy");
    const Ref<ARSceneManager> manager = Manager();
    // The rows build on each other, each pinch starting from the size that the last one reached.
    // The final row repeats 0.18 to show that a further pinch changes nothing, and has no picture
    // because it would look the same.
    const std::tuple<float, const char*, const char*> steps[] = {
        {0.12f, "Big", "ar_size_big"}, {0.18f, "Huge", "ar_size_huge"}, {0.18f, "Huge", nullptr}};
    for (const auto& [scale, label, shot] : steps) {
        // The spread grows by 1.3 times while the size goes up by a whole step: the gesture
        // chooses the direction, and the table of steps gives the size.
        Pinch(200, 260);
        // A step is reached gradually, so the size is final only when the scaling has ended.
        StepUntil("the step's size", [&] { return !manager->IsScalingOverTime(); }, 5);
        EXPECT_NEAR(manager->ScaleParent()->LocalScale().x, scale, 1e-4f) << label;
        EXPECT_EQ(TextOf("scaleText"), label);
        if (shot)
            Shot(shot);
    }
    // Closing fingers come back down, and a reset brings the car back to toy size for the next placement.
    Pinch(260, 200);
    // From the last step, 0.18, one closing pinch leads to 0.12 and not all the way to toy size.
    StepUntil("the step's size", [&] { return !manager->IsScalingOverTime(); }, 5);
    EXPECT_NEAR(manager->ScaleParent()->LocalScale().x, 0.12f, 1e-4f);
    Press("ARReset");
    PlaceCar();
    EXPECT_NEAR(manager->ScaleParent()->LocalScale().x, ARSceneManager::_smallestScale, 1e-4f);
    // The reset brings back the size but leaves the steps switched on, so their label still shows
    // until the button is pressed again.
    EXPECT_EQ(TextOf("scaleText"), "Toy");
    Press("ARSizeSteps");
    EXPECT_FALSE(FindVisible("scaleText"));
}

TEST_F(ARJourneyTest, TheWorldCardStaysBesideTheCarWhicheverWayTheCarIsTurned) {
    StartAsReturningPlayer();
    EnterAR();
    Press("ARStart");
    Press("ARGestureDone");
    PlaceCar();
    const Ref<ARSceneManager> manager = Manager();
    const Ref<SceneObject> worldCard = manager->ArWorldUI();
    // The card's place on the screen is measured below, so the animation that reveals it has to be
    // over first.
    StepUntil("the card's reveal",
              [&] { return worldCard->GetComponent<Animator>()->CurrentState(0).normalisedTime >= 1; });
    const auto underCard = [&](const SceneObject& object) {
        // The walk starts at the object itself, so the card's root counts as under the card.
        // Without this filter, card parts found among the car's children would widen the car's
        // outline and the card would seem to cover it.
        for (const SceneObject* each = &object; each; each = each->Parent().Get()) {
            if (each == worldCard.Get())
                return true;
        }
        return false;
    };
    // Where the car stands on the screen: its shapes' corners, seen from the camera.
    const auto carOnScreen = [&] {
        // The limits start inside out, so the first corner seen sets both of them.
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const Ref<Renderer>& shape : manager->ARSceneCar()->GetComponentsInChildren<Renderer>()) {
            // The car's sparks, smoke and trails are no part of its shape: they stand at their mounts, some well clear
            // of the car, drawing nothing until they are switched on.
            if (underCard(shape->GetObject()) || dynamic_cast<const ParticleSystem*>(shape.Get()) ||
                dynamic_cast<const TrailRenderer*>(shape.Get()))
                continue;
            const Bounds bounds = shape->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of the number choose between the low and high side of x, y and z.
                // Corner 5, binary 101, gives max.x, min.y and max.z.
                const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                                 corner & 4 ? bounds.max.z : bounds.min.z);
                const Vec2 seen(Camera::Main()->WorldToScreenPoint(point));
                low = glm::min(low, seen);
                high = glm::max(high, seen);
            }
        }
        return std::pair(low, high);
    };
    const Quat placed = manager->AnimationParent()->Rotation();
    int shown = 0;
    for (int degrees = 0; degrees < 360; degrees += 15) {
        // Each turn is made from the rotation at placement and not from the turn before, so
        // rounding does not add up over the 24 turns.
        manager->AnimationParent()->SetRotation(Math::AngleAxis(static_cast<float>(degrees), Math::Up) * placed);
        // The card gets two frames to follow the new rotation before anything is measured.
        Step(2);
        const auto [low, high] = carOnScreen();
        for (const Ref<ARWorldCardAnchor>& anchor : worldCard->GetComponentsInChildren<ARWorldCardAnchor>()) {
            // A side that is faded out covers nothing, so it is neither checked nor counted.
            if (anchor->Card()->GetComponent<CanvasGroup>()->Alpha() <= 0)
                continue;
            ++shown;
            const Rect card = anchor->Card()->GetRect().ScreenRect();
            // The two must be apart from left to right; a difference in height does not help. With
            // the car from 800 to 1200, a card from 500 to 790 passes and one from 1100 to 1400
            // fails.
            EXPECT_TRUE(card.Max().x <= low.x || card.min.x >= high.x)
                << "turned " << degrees << " degrees, the card covers the car: card " << card.min.x << " to "
                << card.Max().x << ", car " << low.x << " to " << high.x;
        }
        if (degrees == 90)
            Shot("ar_turned_card");
    }
    // Without this count the test would also pass if the card were hidden all the way round.
    EXPECT_GE(shown, 20) << "the card or its back shows at nearly every turn";
}

TEST_F(ARJourneyTest, StandingInsideTheCarShowsTheTooCloseMessageUntilThePhoneStepsBack) {
    StartAsReturningPlayer();
    EnterAR();
    Press("ARStart");
    Press("ARGestureDone");
    PlaceCar();
    EXPECT_FALSE(FindVisible("tooClose"));
    const Vec3 car = Manager()->ARSceneCar()->Position();
    // The camera goes a hundredth of a unit above the car's own position, which puts it inside the
    // model. The second position is up and back, well outside it.
    Room().PlaceCamera(car + Vec3(0, 0.01f, 0), 0, 30);
    WaitFor("tooClose");
    StepSeconds(1);
    Shot("ar_too_close");
    Room().PlaceCamera(car + Vec3(0, 0.4f, -0.5f), 0, 35);
    WaitUntilGone("tooClose");
    // The count behind the message must return to zero along with the message itself.
    EXPECT_EQ(Manager()->GetNumObjectsTooClose(), 0);
}

TEST_F(ARJourneyTest, APhoneWithoutARSaysSoAndStaysOnTheHub) {
    StartAsReturningPlayer();
    // EnterAR is not used here, because it ends by waiting for the AR screen, which this phone
    // does not reach.
    Room().supported = false;
    WaitForScreen(HOME);
    DataManager::global().Set(Keys::UI_RACE_GARAGE, false);
    DataManager::global().Set(Keys::UI_CAR_GARAGE_CARDATA, HubCar());
    OpenScreen(GARAGE_HUB);
    Press("hubAR");
    EXPECT_THAT(AnswerMessageBox(), testing::HasSubstr(Localise(Strings("ARSupportPopup_UnsupportedDescription"))));
    WaitForScreen(GARAGE_HUB);
    EXPECT_FALSE(Contexts().IsCurrentContext(MetaStateContextType::AR));
}

TEST_F(ARJourneyTest, APhoneThatMustFirstInstallARInstallsItOnTheWayIn) {
    StartAsReturningPlayer();
    // Set before the way in, so the AR screen that EnterAR waits for has to come up with the
    // installation on its path.
    Room().needsInstall = true;
    EnterAR();
    EXPECT_TRUE(Manager()->IsARReady);
    Press("ARStart");
    Press("ARGestureDone");
    WaitForState(ObjectState::WaitingForPlacement);
}

TEST_F(ARJourneyTest, ASessionThatLaterTurnsOutUnsupportedStillLeavesNothingListeningWhenARIsLeft) {
    StartAsReturningPlayer();
    EnterAR();
    Press("ARStart");
    Press("ARGestureDone");
    PlaceCar();
    // Raised by hand in the middle of a running session. Leaving must take the handlers off even
    // though the manager now reports that AR is not supported.
    Room().StateChanged(Platform::ARSessionState::Unsupported);
    EXPECT_FALSE(Manager()->IsARSupported);
    // A size change under way when AR is left ends with the scene manager.
    RoutineRunner::StartRoutine(Manager()->ScaleARCarToSizeOverTime(0.12f, 0.01f, Vec3(2.8f, 1.4f, 0), 2));
    PressBack();
    WaitForScreen(GARAGE_HUB, 60);
    EXPECT_FALSE(Room().StateChanged.HasHandlers());
    EXPECT_FALSE(Room().PlanesChanged.HasHandlers());
    EXPECT_FALSE(Room().FrameReceived.HasHandlers());
    // Keeps frames running after AR has been left, so that a scaling routine still alive would
    // have the chance to touch the scene manager that is gone.
    StepSeconds(2);
}

TEST_F(ARJourneyTest, AnUpgradeWithoutEnoughCoinsOffersTheShopAndAsksNothingOfTheServer) {
    StartAsReturningPlayer();
    // The coins are taken away on the server, and the restart makes the game load the player
    // afresh. The assertion after it confirms that the change arrived.
    Service<Sandbox::GameServer>().EditPlayer(
        [](Sandbox::PlayerState& player) { player.currencies[RewardKey(Currencies::Soft)] = 0; });
    Restart();
    StartAsReturningPlayer();
    ASSERT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Soft), 0);
    EnterAR();
    Press("ARStart");
    Press("ARGestureDone");
    PlaceCar();
    StepSeconds(1);
    const int level = PlayerInventory::TryGetCarInstanceById(HubCar())->Level;
    Press("ARUpgradeButton");
    EXPECT_THAT(WaitForMessageBox(), testing::HasSubstr(Localise(Strings("MsgBoxHeader_Soft"))));
    AnswerMessageBox(MessageBoxButton::Cancel);
    // Leaves time for an answer from the server, so a level raised after the message was closed
    // would still be noticed.
    StepSeconds(1);
    EXPECT_EQ(PlayerInventory::TryGetCarInstanceById(HubCar())->Level, level);
}

TEST_F(ARJourneyTest, APhotoThatCannotBeSavedSaysSoAndCountsNoSuccess) {
    StartAsReturningPlayer();
    // A file where the pictures folder should be leaves nowhere to save to.
    const std::filesystem::path pictures = Service<Sandbox::Phone>().picturesFolder;
    // The folder has to go first, since a file cannot be opened for writing where a folder stands.
    // The temporary stream closes at the end of its statement, so the file is on disk before AR
    // starts.
    std::filesystem::remove_all(pictures);
    std::ofstream(pictures) << "not a folder";
    EnterAR();
    Press("ARStart");
    Press("ARGestureDone");
    PlaceCar();
    Press("ARPhoto");
    EXPECT_THAT(AnswerMessageBox(), testing::HasSubstr(Localise(Strings("PHOTOALBUM_SaveFailed"))));
    // The attempt is counted even though the save fails; the two counters differ by exactly this
    // failure.
    EXPECT_EQ(Manager()->PhotoAttempts(), 1);
    EXPECT_EQ(Manager()->PhotoSuccesses(), 0);
}

} // namespace
} // namespace Testing
