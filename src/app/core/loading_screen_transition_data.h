#pragma once

#include "app/ui/ui_transition_data.h"

#include <string>

namespace Nimbra {

/// What the loading screen is to show.
struct LoadingScreenTransitionData : UITransitionData {
    /// Stands for the next setup of the loading screen's rotation.
    static constexpr const char* RotatingSetup = "RotatingLoadingScreen";

    /// "Splash", "Race", "Loopway", "Generic" or another setup of "Definitions/LoadingScreenDefinitions".
    static std::shared_ptr<LoadingScreenTransitionData> For(std::string setup = RotatingSetup) {
        const auto data = std::make_shared<LoadingScreenTransitionData>();
        data->LoadingScreenSetupIdentifier = std::move(setup);
        return data;
    }

    std::string LoadingScreenSetupIdentifier;
    bool ShowBuildInfoText = false;
    /// The current mix's splash artwork in place of its rotating artwork.
    bool UseSplashOverKeyArt = false;
};

} // namespace Nimbra
