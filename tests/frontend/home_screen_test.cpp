#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

using enum ScreenEnums;

class HomeScreenTest : public JourneyTest {};

TEST_F(HomeScreenTest, AReturningPlayerLandsOnHomeWithTheShowroomCar) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    StepSeconds(1);
    Shot("home");
    EXPECT_TRUE(DataManager::global().ContainsKey(Keys::UI_CAR_GARAGE_CARDATA));
}

} // namespace
} // namespace Testing
