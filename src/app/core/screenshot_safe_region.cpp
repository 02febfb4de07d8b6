#include "engine/cameras/camera.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "game.h"

namespace Nimbra {

/// Outlines the part of the screen that a shared picture keeps, while a screenshot camera sees this object's layer.
class ScreenshotSafeRegion : public Component {
public:
    static constexpr const char* CAMERA_TAG = "screenshotter";

    void Bind(Fields& fields) override {
        fields.Required("outline", _outline);
        fields.Optional("SafeRect", SafeRect);
    }

    void OnLateUpdate() override {
        const auto seesThis = [this](const Ref<Camera>& camera) {
            return camera->Enabled() && camera->GetObject().Tag() == CAMERA_TAG &&
                   camera->cullingMask >> GetObject().Layer() & 1;
        };
        _outline->GetObject().SetActive(std::ranges::any_of(FindComponents<Camera>(), seesThis));
        _outline->SetColor(BoxColor);
        RectTransform& rect = _outline->GetObject().GetRect();
        rect.Stretch();
        rect.SetAnchors({SafeRect.x, SafeRect.y}, {SafeRect.x + SafeRect.z, SafeRect.y + SafeRect.w});
    }

    /// x, y, width and height as fractions of the screen.
    Vec4 SafeRect{0, 0, 1, 1};
    Color BoxColor{1, 1, 1, 1};

private:
    Ref<Image> _outline;
};

REGISTER_COMPONENT(ScreenshotSafeRegion);

} // namespace Nimbra
