#pragma once

#include "app/ui/nimbra_ui_screen_controller.h"
#include "minigames/raillex/raillex_bin_meta_state_context.h"
#include "minigames/raillex/raillex_bin_screen_view.h"
#include "minigames/raillex/raillex_bin_track.h"

namespace Nimbra {

/// Base of the guided build's screens.
template <class View>
class RaillexBinScreenController : public NimbraUIScreenController<View, RaillexBinMetaStateContext> {
protected:
    /// Holds input while the view closes, then lets it through again and runs `then`.
    template <class Derived>
    void HandOff(void (Derived::*then)()) {
        this->AllowInputOnScreenAndTopBar(false);
        this->View->StartDeactivating([self = Ref<Derived>(static_cast<Derived*>(this)), then] {
            if (!self)
                return;
            self->AllowInputOnScreenAndTopBar(true);
            (self.Get()->*then)();
        });
    }

    /// The selected configuration's analytics name; empty without one.
    std::string SelectedName() const {
        const auto& selected = this->Context()->SelectedConfigurationDefinition;
        return selected ? selected->Name : std::string();
    }
};

} // namespace Nimbra
