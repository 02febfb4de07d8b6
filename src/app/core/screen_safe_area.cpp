/*
 * Converts the screen's safe area from pixels to anchor fractions and applies them to interface
 * elements. The scaler reads the shared `Device()` value once, at its start, so that value must be
 * set before then, and a later change does not reach elements already fitted.
 */
#include "app/core/screen_safe_area.h"

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "platform/device.h"

namespace Nimbra {

ScreenSafeArea::ScreenSafeArea(int screenWidth, int screenHeight, Rect safeArea)
    : ScreenWidth(screenWidth), ScreenHeight(screenHeight), SafeArea(safeArea) {
    const Vec2 screen(screenWidth, screenHeight);
    // Guards the divisions below; the anchors then keep their defaults, 0 and 1, which span the
    // full screen.
    if (screenWidth <= 0 || screenHeight <= 0)
        return;
    // On a screen 2000 pixels wide with 100 covered at each side, the anchors run from 0.05 to
    // 0.95 in x.
    AnchorMin = safeArea.min / screen;
    AnchorMax = safeArea.Max() / screen;
    HasSafeArea = safeArea.size != screen;
}

ScreenSafeArea ScreenSafeArea::CreateScreenSafeAreaIgnoringY() {
    const Vec2 screen = Input::ScreenSize();
    const Platform::ScreenInsets insets = Service<Platform::Device>().SafeAreaInsets();
    // The full height is kept, so the vertical anchors come out as 0 and 1.
    return {static_cast<int>(screen.x), static_cast<int>(screen.y),
            Rect{{insets.left, 0}, {screen.x - insets.left - insets.right, screen.y}}};
}

/// Fits its element into the safe area, once, or only shifts it to the right.
class ScreenSafeAreaScaler : public Component {
public:
    void Bind(Fields& fields) override {
        fields.Optional("override", _override);
        fields.Optional("shiftRightOverride", _shiftRightOverride);
    }

    void OnStart() override {
        const ScreenSafeArea& area = ScreenSafeArea::Device();
        if (!area.HasSafeArea)
            return;
        RectTransform& rect = GetObject().GetRect();
        // The override moves the element by a fixed distance and leaves its anchors and size
        // alone.
        if (_override) {
            rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(_shiftRightOverride, 0));
        } else {
            rect.Stretch();
            rect.SetAnchors(area.AnchorMin, area.AnchorMax);
        }
    }

private:
    bool _override = false;
    int _shiftRightOverride = 0;
};

REGISTER_COMPONENT(ScreenSafeAreaScaler);

} // namespace Nimbra
