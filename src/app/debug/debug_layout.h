#pragma once

#include "game.h"

namespace Nimbra::GUIHelpers {

/// A grid over the screen for debug text. Rectangles are pixels from the top left corner, and a negative cell or
/// start counts from the far side.
struct Layout {
    int GetButtonX(int x) const { return FromNearSide(x, across) + FromNearSide(startX, across); }
    int GetButtonY(int y) const { return FromNearSide(y, down) + FromNearSide(startY, down); }
    /// All zeros for a grid without cells.
    Rect GetRect(int x, int y) const;
    Rect GetHorizontalSliderRect(int x, int y) const;

    int across = 10;
    int down = 10;
    int startX = 0;
    int startY = 0;
    // Per cent of a cell.
    float spacingX = 10;
    float spacingY = 10;
    float horizontalSliderOffsetY = 25;
    float horizontalSliderHeight = 100;

private:
    static int FromNearSide(int index, int count) { return index < 0 ? count + index : index; }
    Vec2 CellSize() const;
};

/// Puts a text at the lower centre of a rectangle of the grid, until the caller destroys it.
Ref<SceneObject> HorizontalSliderLabel(const Rect& area, std::string text);

} // namespace Nimbra::GUIHelpers
