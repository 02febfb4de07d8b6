#pragma once

#include "app/core/async_request_result.h"
#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "gamedata/cars/car_data.h"

namespace Engine {
class Image;
}

namespace Nimbra {

/// A scene of its own that stages one car with its card and its collection's picture, for a reveal away from the
/// showroom. The front end's own reveal happens in the showroom instead.
class CarRevealSceneManager : public Component {
public:
    /// Absent while no such scene is loaded.
    static Ref<CarRevealSceneManager> instance();

    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnDestroy() override;

    /// Into the meta layer's asset context, under the scene's anchor. Fails with the factory's message.
    AsyncResult LoadCar(CarData car);
    Routine LoadScene(CarData car);
    Routine PlayAnimation();
    void InitScene(const CarInstanceData& car);

private:
    Routine LoadCarRoutine(CarData car, AsyncResult result);

    Ref<SceneObject> _carAnchor;
    Ref<RepresentationViewBehaviour<CarData>> _carRepresentation;
    Ref<Image> _miniCollectionImage;
};

} // namespace Nimbra
