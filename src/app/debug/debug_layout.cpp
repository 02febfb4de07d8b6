/*
 * Computes the pixel rectangles of a grid from the current screen size at each call, and places a
 * text label in such a rectangle.
 */
#include "app/debug/debug_layout.h"

#include "engine/input/input.h"
#include "engine/ui/graphics.h"

namespace Nimbra::GUIHelpers {

Vec2 Layout::CellSize() const {
    return across > 0 && down > 0 ? Input::ScreenSize() / Vec2(across, down) : Vec2(0);
}

Rect Layout::GetRect(int x, int y) const {
    const Vec2 cell = CellSize();
    const Vec2 margin = cell * Vec2(spacingX, spacingY) / 100.0f;
    // On a screen of 1000 by 500 the default cell is 100 by 50 with margins of 10 and 5. Cell (2,
    // 1) then starts at (210, 55) and measures 80 by 40.
    const Vec2 corner = margin + cell * Vec2(GetButtonX(x), GetButtonY(y));
    const Vec2 size = cell - 2.0f * margin;
    return {corner, size};
}

Rect Layout::GetHorizontalSliderRect(int x, int y) const {
    Rect area = GetRect(x, y);
    area.min.y += CellSize().y * horizontalSliderOffsetY / 100;
    // The height is added to the cell's own: 40 becomes 90 with the defaults above.
    area.size.y += CellSize().y * horizontalSliderHeight / 100;
    return area;
}

Ref<SceneObject> HorizontalSliderLabel(const Rect& area, std::string text) {
    const Ref<SceneObject> overlay = Instantiate(Resources::Load<Template>("ui/debug/SliderLabel"));
    const Ref<SceneObject> label = overlay->FindChild("label");
    label->GetPeer()->Set("x", area.min.x);
    label->GetPeer()->Set("y", area.min.y);
    label->GetPeer()->SetSize(area.size);
    label->GetComponent<Text>()->SetText(std::move(text));
    // The overlay is returned, not the label inside it, so that the caller can destroy both
    // together.
    return overlay;
}

} // namespace Nimbra::GUIHelpers
