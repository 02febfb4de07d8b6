#pragma once

#include "carview/showroom/garage.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "support/journey_fixture.h"

namespace Testing {

/// A returning player on the home screen, once the home screen's own car has arrived in the showroom behind it.
class ShowroomTest : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        StartAsReturningPlayer();
        WaitForScreen(ScreenEnums::HOME);
        StepSeconds(2);
    }

    static Garage& Showroom() { return *FrontendMetaStateContext::Current()->Garage(); }
};

} // namespace Testing
