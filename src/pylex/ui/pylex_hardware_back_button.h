#pragma once

#include "pylex/pylex.h"

namespace Pylex {

/// The phone's back key as one event for one frame: whoever handles a press consumes it, and a press that nobody
/// consumes, or one consumed with a minimise request, sends the app to the background at the end of the frame.
class PylexHardwareBackButton {
public:
    void Init() {}
    void DeInit() { _hasBackButtonEvent = _minimiseRequested = false; }
    /// At the start of the host's frame.
    void Update(float dt);

    bool HasBackButtonEvent() const { return _hasBackButtonEvent; }
    bool ConsumeEventIfAvailable();
    bool ConsumeEventAndRequestMinimiseIfAvailable();
    /// Late in the host's frame, once everyone could consume the press.
    void MinimiseApplicationIfRequested();

private:
    bool _hasBackButtonEvent = false;
    bool _minimiseRequested = false;
};

} // namespace Pylex
