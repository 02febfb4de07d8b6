#include "ar/ar_light.h"

namespace Nimbra {

/// Gives the AR scene's sky the colour and strength of the two AR lights: the one above the car lights it from above,
/// the one on the camera fills in.
class ARSceneLighting : public Component {
public:
    void OnLateUpdate() override {
        Color sun{0.55f, 0.53f, 0.49f, 1}, ambient{0.54f, 0.56f, 0.6f, 1};
        for (const Ref<ARLight>& light : FindComponents<ARLight>()) {
            const Color colour = light->EffectiveColor();
            const float strength = Math::Clamp(light->intensity, 0.f, 2.f);
            if (light->GetObject().Name() == "AR Scene Light")
                sun = Scaled(colour, 0.6f * strength);
            else
                ambient = Scaled(colour, 0.55f * strength);
        }
        if (sun != _sun)
            Publish("sunColor", _sun = sun);
        if (ambient != _ambient)
            Publish("ambientColor", _ambient = ambient);
    }

private:
    static Color Scaled(Color colour, float by) {
        return {Math::Clamp01(colour.r * by), Math::Clamp01(colour.g * by), Math::Clamp01(colour.b * by), 1};
    }

    Color _sun{0, 0, 0, 0}, _ambient{0, 0, 0, 0};
};

REGISTER_COMPONENT(ARSceneLighting);

} // namespace Nimbra
