#pragma once

#include "game.h"

namespace Nimbra {

/// The part of the screen that no notch covers, in pixels.
struct ScreenSafeArea {
    ScreenSafeArea() = default;
    ScreenSafeArea(int screenWidth, int screenHeight, Rect safeArea);

    /// The current one, which the root component replaces when the screen changes its size.
    static ScreenSafeArea& Device() { return Global<ScreenSafeArea>(); }
    /// Only the insets at the sides count.
    static ScreenSafeArea CreateScreenSafeAreaIgnoringY();

    int ScreenWidth = 0;
    int ScreenHeight = 0;
    Rect SafeArea;
    /// The lower left and upper right corners as fractions of the screen.
    Vec2 AnchorMin{0};
    Vec2 AnchorMax{1};
    bool HasSafeArea = false;
};

} // namespace Nimbra
