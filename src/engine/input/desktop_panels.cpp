#include "engine/input/desktop_panels.h"

#include "engine/core/services.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

/// Marks its object as something to read whole, such as a result, a reward, an outro or a countdown: while it is
/// active, the desktop's panels step aside from the window. With `keepsAsideOnly`, such as on a loading screen, it
/// keeps away a panel that has stepped aside, but sends none away.
class PanelsStepAside : public Component {
public:
    void Bind(Fields& fields) override { fields.Optional("keepsAsideOnly", _keepsAsideOnly); }
    void OnEnable() override { _showing = Global<DesktopPanels>().ShowReadout(!_keepsAsideOnly); }
    void OnDisable() override { Global<DesktopPanels>().HideReadout(_showing); }

private:
    bool _keepsAsideOnly = false;
    int _showing = 0;
};

} // namespace

REGISTER_COMPONENT(PanelsStepAside);

} // namespace Engine
