#include "app/ui/ui_part_behaviour.h"
#include "engine/ui/graphics.h"

namespace Nimbra {

/// A part that shows the mix's artwork, and keeps its template's picture when there is none.
class MixArtPart : public UIPartBehaviour {
public:
    void SetupUIPartData(const UIPartSetupData& data) override {
        if (data.MixSprite)
            _image->SetSprite(data.MixSprite);
    }

protected:
    Ref<Image> _image;
};

class FeatureBackGroundPartBehaviour : public MixArtPart {
public:
    void Bind(Fields& fields) override { fields.Required("FeatureImage", _image); }
};

class RotatingSideHeroArtPartBehaviour : public MixArtPart {
public:
    void Bind(Fields& fields) override { fields.Required("_rotatingHeroImage", _image); }
};

REGISTER_COMPONENT(FeatureBackGroundPartBehaviour);
REGISTER_COMPONENT(RotatingSideHeroArtPartBehaviour);

} // namespace Nimbra
