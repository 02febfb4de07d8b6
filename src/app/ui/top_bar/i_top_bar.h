#pragma once

#include "game.h"

namespace Nimbra {

NAMED_ENUM(TopBarState, Off, Minimal, Full, DriverLevel);
/// What a screen keeps of the bar's ways back and home while the city path leads the player to its race: every screen
/// that the player can leave outside the path keeps them on it, the road to that race included.
NAMED_ENUM(CityPathWays, Closed, Kept);
NAMED_ENUM(TopBarButton, Invalid, Back, Missions, SoftCurrency, HardCurrency, Shop, Home, Settings, Scan, Portal,
           DriverLevel);

/// Runs in place of a button's own action, until it is replaced or its owner is gone. The default one is none.
struct TopBarOverride {
    Ref<const Object> owner;
    std::function<void()> action;
};

/// What screens may change about the top bar.
class ITopBar {
public:
    virtual ~ITopBar() = default;

    virtual void OverrideBackButtonFunction(TopBarOverride action) = 0;
    /// The action that the back button runs in place of its own; none when it runs its own.
    virtual TopBarOverride BackButtonOverride() const = 0;
    virtual void AllowInputOnTopBar(bool allow) = 0;
    virtual void OverrideShopButtonFunction(TopBarOverride action) = 0;
    virtual void OverrideHCButtonFunction(TopBarOverride action) = 0;
    virtual void OverrideSCButtonFunction(TopBarOverride action) = 0;
    virtual void SetupTopBarMode(TopBarState state) = 0;
    /// Restores the bar's own action wherever the owner had installed one.
    virtual void DropOverridesOf(const Object& owner) = 0;
};

} // namespace Nimbra
