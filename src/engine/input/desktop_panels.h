#pragma once

#include "engine/math/math.h"

#include <functional>
#include <map>
#include <optional>

namespace Engine {

/// Where the desktop lays a panel of its own over the window; a global. A mouse press that begins on one, with its
/// moves and its release, is the panel's alone and never a finger on the screen.
struct DesktopPanels {
    /// In pixels from the lower left corner; none by default.
    std::function<bool(Vec2)> cover;

    bool Cover(Vec2 at) const { return cover && cover(at); }

    /// Something that the window shows for the player to read whole, such as a result, a reward, an outro or a
    /// countdown, comes up: a panel steps aside from the window while any is up. Each showing has a number of its own,
    /// greater than those before it, so that a panel can tell a new one from one it has already stepped aside for.
    /// One that only keeps a panel aside, such as a loading screen between a result and the next, sends none away.
    int ShowReadout(bool sendsAside = true) {
        _readouts[++_readoutsShown] = sendsAside;
        return _readoutsShown;
    }
    void HideReadout(int number) { _readouts.erase(number); }
    /// The newest of those up that send a panel aside, if any.
    std::optional<int> NewestReadout() const {
        for (auto each = _readouts.rbegin(); each != _readouts.rend(); ++each) {
            if (each->second)
                return each->first;
        }
        return std::nullopt;
    }
    /// Whether any is up, including those that only keep a panel aside.
    bool AnyReadout() const { return !_readouts.empty(); }

private:
    /// Whether each that is up sends a panel aside, by its number.
    std::map<int, bool> _readouts;
    int _readoutsShown = 0;
};

} // namespace Engine
