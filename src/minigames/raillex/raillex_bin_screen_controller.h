#pragma once

#include "app/core/routine_runner.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "minigames/raillex/raillex_bin_meta_state_context.h"
#include "minigames/raillex/raillex_bin_screen_view.h"
#include "minigames/raillex/raillex_bin_track.h"

namespace Nimbra {

/// Base of the guided build's screens.
template <class View>
class RaillexBinScreenController : public NimbraUIScreenController<View, RaillexBinMetaStateContext> {
protected:
    /// Holds input while the view closes, then lets it through again and runs `then` as soon as the screens can
    /// change: the closed view has no button left to ask again.
    template <class Derived>
    void HandOff(void (Derived::*then)()) {
        this->AllowInputOnScreenAndTopBar(false);
        this->View->StartDeactivating([self = Ref<Derived>(static_cast<Derived*>(this)), then] {
            if (!self)
                return;
            self->WhenScreensCanChange([derived = self.Get(), then] {
                derived->AllowInputOnScreenAndTopBar(true);
                (derived->*then)();
            });
        });
    }

    /// The selected configuration's analytics name; empty without one.
    std::string SelectedName() const {
        const auto& selected = this->Context()->SelectedConfigurationDefinition;
        return selected ? selected->Name : std::string();
    }
};

} // namespace Nimbra
