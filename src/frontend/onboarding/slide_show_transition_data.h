#pragma once

#include "app/ui/screen_enums.h"
#include "app/ui/ui_transition_data.h"

namespace Nimbra {

/// For the slide show before a mini-game's first play: which game's slides to show, and what continuing does.
struct FTUESlideShowTransitionData : UITransitionData {
    /// `FTUE_SLINGSHOT`, `FTUE_HOOPS` or `FTUE_REACTOR`.
    ScreenEnums ScreenId = ScreenEnums::FTUE_SLINGSHOT;
    std::function<void()> Complete;
};

} // namespace Nimbra
