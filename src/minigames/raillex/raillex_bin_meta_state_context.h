#pragma once

#include "app/metastate/nimbra_meta_state_context.h"
#include "app/ui/screen_enums.h"

namespace Nimbra {

/// The guided track build, as far as the front end knows it. It is not registered, so it cannot be entered.
class RaillexBinMetaStateContext : public NimbraMetaStateContext {
public:
    /// Where backing out of the build leads; the entering screen sets it.
    ScreenEnums ScreenToBackOut = ScreenEnums::RACEWAY_MENU;
};

} // namespace Nimbra
