#include "engine/input/desktop_panels.h"

#include "engine/core/services.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

/// Marks its object as something to read whole, such as a result, a reward, an outro or a countdown: while it is
/// active, the desktop's panels step aside from the window.
class PanelsStepAside : public Component {
public:
    void OnEnable() override { _showing = Global<DesktopPanels>().ShowReadout(); }
    void OnDisable() override { Global<DesktopPanels>().HideReadout(_showing); }

private:
    int _showing = 0;
};

} // namespace

REGISTER_COMPONENT(PanelsStepAside);

} // namespace Engine
