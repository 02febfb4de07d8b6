#pragma once

#include "game.h"

namespace Nimbra {

NAMED_ENUM(TopBarState, Off, Minimal, Full, DriverLevel);
NAMED_ENUM(TopBarButton, Invalid, Back, Missions, SoftCurrency, HardCurrency, Shop, Home, Settings, Scan, Portal,
           DriverLevel);

/// What screens may change about the top bar. An override runs in place of the bar's own action until it is replaced;
/// an empty one restores that action.
class ITopBar {
public:
    virtual ~ITopBar() = default;

    virtual void OverrideBackButtonFunction(std::function<void()> action) = 0;
    virtual void AllowInputOnTopBar(bool allow) = 0;
    virtual void OverrideShopButtonFunction(std::function<void()> action) = 0;
    virtual void OverrideHCButtonFunction(std::function<void()> action) = 0;
    virtual void OverrideSCButtonFunction(std::function<void()> action) = 0;
    virtual void SetupTopBarMode(TopBarState state) = 0;
};

} // namespace Nimbra
