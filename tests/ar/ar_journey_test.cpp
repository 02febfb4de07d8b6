#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "ar/ar_meta_state_context.h"
#include "ar/ar_scene_manager.h"
#include "gamedata/inventory/player_inventory.h"
#include "engine/rendering/renderer.h"
#include "sandbox/phone/ar_room.h"
#include "sandbox/phone/phone.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

using enum ScreenEnums;
using ObjectState = ARSceneManager::ARObjectState;

/// The AR showroom, reached from the car hub of a car in the collection.
class ARJourneyTest : public JourneyTest {
protected:
    static Sandbox::ARRoom& Room() { return Service<Sandbox::ARRoom>(); }

    void OpenHubInCollection() {
        WaitForScreen(HOME);
        DataManager& blackboard = DataManager::global();
        blackboard.Set(Keys::UI_RACE_GARAGE, false);
        blackboard.Set(Keys::UI_CAR_GARAGE_CARDATA, PlayerInventory::DigitalCarInstanceData().at(0).Id);
        OpenScreen(GARAGE_HUB);
    }

    Ref<ARSceneManager> Manager() const {
        const auto context = Contexts().GetContext<ARMetaStateContext>(MetaStateContextType::AR);
        return context ? context->ARManager() : nullptr;
    }

    void EnterAR() {
        OpenHubInCollection();
        Press("hubAR");
        WaitForScreen(AR, 60);
    }

    void StartSession() {
        Press("ARStart");
        Press("ARGestureDone");
    }

    void WaitForState(ObjectState state, double seconds = 30) {
        StepUntil("the car's state", [&] { return Manager() && Manager()->PreviousARObjectState == state; }, seconds);
    }
};

TEST_F(ARJourneyTest, TheCarHubLeadsIntoARWhereTheCarIsPlacedOnTheTable) {
    StartAsReturningPlayer();
    EnterAR();
    Shot("ar_welcome");
    Press("ARStart");
    WaitFor("ARGestureDone");
    Shot("ar_tutorial");
    Press("ARGestureDone");
    WaitForState(ObjectState::WaitingForPlacement);
    WaitFor("ARPlace");
    StepSeconds(1);
    Shot("ar_place");
    Press("ARPlace");
    WaitForState(ObjectState::PlacementComplete);
    WaitFor("ARAnimOne");
    StepSeconds(1);
    Shot("ar_placed");
}

} // namespace
} // namespace Testing
