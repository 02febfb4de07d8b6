/*
 * Checks how the service settles whether a feature is on, from the catalogue's entries, the
 * overrides and the features it depends on. A flag reaches the service just by being constructed,
 * so the tests declare their flags before Init, and they change overrides between calls to Init or
 * Refresh, which apply them.
 */
#include "backend/features/feature_toggle_service.h"
#include "gamedata/catalogue/definitions.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {

using namespace Nimbra;

struct NeedsRaceway : FeatureFlag<Features::RaceMode> {
    std::vector<Features> GetDependencyFeatures() const override { return {Features::RacewayMenu}; }
};

class FeatureToggleTest : public EngineTest {
protected:
    FeatureToggleTest() {
        SetCatalogue(std::make_shared<Definitions>());
        Catalogue().Features = {{Features::RaceMode, {true, true}},
                                {Features::RacewayMenu, {true, true}},
                                {Features::AgileMode, {.Ready = false, .Enabled = true}}};
    }

    FeatureToggleService& toggles = FeatureToggleService::Instance();
};

TEST_F(FeatureToggleTest, TheCatalogueDecidesUnlessOverridden) {
    RacewayToggleClass raceway, secondRaceway;
    AgileModeToggleClass agile;
    // Refresh before Init switches nothing on, although the catalogue has this feature ready and
    // enabled.
    toggles.Refresh();
    EXPECT_FALSE(raceway.IsEnabled());

    toggles.Init();
    EXPECT_EQ(toggles.GetFeatureIfEnabled<RacewayToggleClass>(Features::RacewayMenu).Get(), &raceway);
    // Of two flags for one feature the first constructed is the one in charge; the second stays
    // off. Agile mode is off because it is enabled but not ready, and race mode because no flag
    // for it exists here.
    EXPECT_FALSE(secondRaceway.IsEnabled());
    EXPECT_FALSE(agile.IsEnabled());
    EXPECT_FALSE(toggles.IsFeatureEnabled(Features::RaceMode));

    FeatureToggleService::SetFeatureOverride(Features::RacewayMenu, false);
    // An override outranks the catalogue in both directions, even where the feature is not ready.
    FeatureToggleService::SetFeatureOverride(Features::AgileMode, true);
    toggles.Refresh();
    EXPECT_FALSE(raceway.IsEnabled());
    EXPECT_TRUE(toggles.IsFeatureEnabled(Features::AgileMode));

    FeatureToggleService::DeInit();
    EXPECT_FALSE(toggles.HasFeature(Features::AgileMode));
}

TEST_F(FeatureToggleTest, AFeatureWaitsForItsDependency) {
    RacewayToggleClass raceway;
    NeedsRaceway lapRace;
    FeatureToggleService::SetFeatureOverride(Features::RacewayMenu, false);
    // With its dependency switched off the flag cannot settle, so Init stays unfinished and has to
    // be called again once the override is gone.
    toggles.Init();
    EXPECT_FALSE(toggles.IsInitialised());
    EXPECT_FALSE(lapRace.IsEnabled());

    FeatureToggleService::ClearOverrideFeatures();
    toggles.Init();
    EXPECT_TRUE(toggles.IsInitialised());
    EXPECT_TRUE(lapRace.IsEnabled());
}

} // namespace
} // namespace Testing
