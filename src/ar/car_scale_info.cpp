/*
 * Ties one size step of the AR car to named fields: scale, duration and label are required, while
 * the card's size and place and the four light values are optional.
 */
#include "ar/car_scale_info.h"

namespace Nimbra {

void CarScaleInfo::Bind(Fields& fields) {
    fields.Required("_arCarUniformScale", _arCarUniformScale);
    fields.Required("_arCarScaleTime", _arCarScaleTime);
    fields.Optional("_uiUniformScale", _uiUniformScale);
    fields.Optional("_uiOffset", _uiOffset);
    fields.Required("_scaleUIValue", _scaleUIValue);
    fields.Optional("_cameraLightRange", _cameraLightRange);
    fields.Optional("_cameraLightIntensity", _cameraLightIntensity);
    fields.Optional("_carLightRange", _carLightRange);
    fields.Optional("_carLightIntensity", _carLightIntensity);
}

} // namespace Nimbra
