#pragma once

#include "app/ui/ui_transition_data.h"

namespace Nimbra {

struct FrontendTransitionData;

struct CMSBootScreenTransitionData : UITransitionData {
    /// What the front end is entered with once the content is there.
    std::shared_ptr<FrontendTransitionData> contextTransistionData;
};

} // namespace Nimbra
