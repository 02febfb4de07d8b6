#pragma once

#include "app/metastate/nimbra_ui_sequential_screen_controller.h"
#include "frontend/context/frontend_meta_state_context.h"

namespace Nimbra {

template <class ViewType>
using FrontendScreenController = NimbraUIScreenController<ViewType, FrontendMetaStateContext>;

template <class ViewType>
using FrontendSequentialScreenController = NimbraUISequentialScreenController<ViewType, FrontendMetaStateContext>;

/// Base of the front-end screens that accept car scans while they take input.
template <class ViewType>
class ScanningScreenController : public FrontendScreenController<ViewType> {
protected:
    void OnActivationEnd() override { this->Context()->EnableScanning(this); }
    void OnDeactivationStart() override { this->Context()->DisableScanning(); }
};

} // namespace Nimbra
