#pragma once

#include "app/metastate/nimbra_meta_state_context.h"
#include "app/ui/screen_enums.h"

namespace Nimbra {

/// What boot and every other context hand to the front end.
struct FrontendTransitionData : NimbraMetastateTransitionData {
    MetaStateContextType ReturningFrom = MetaStateContextType::None;
    /// Overrides the first screen that `ReturningFrom` would choose.
    std::optional<ScreenEnums> ScreenForReturn;
    std::shared_ptr<UITransitionData> DataForReturn;
    /// Set only at boot.
    bool LoadCommonBundles = false;
};

} // namespace Nimbra
