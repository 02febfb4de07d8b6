#pragma once

#include <functional>

namespace Nimbra {

/// A screen change that waits for the screens, which refuse any change while a layer is busy, as while a screen comes
/// or goes. Its owner polls it each frame and drops it when the change no longer fits, such as when the owner leaves.
class PendingScreenChange {
public:
    /// Makes the change at once if `canChange` holds, else keeps it in place of one that still waits.
    void Ask(std::function<bool()> canChange, std::function<void()> change);
    /// Makes the kept change if the screens can change now. True while one still waits.
    bool Poll();
    void Drop();
    bool IsWaiting() const { return static_cast<bool>(_change); }

private:
    std::function<bool()> _canChange;
    std::function<void()> _change;
};

} // namespace Nimbra
