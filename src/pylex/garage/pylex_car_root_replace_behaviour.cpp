/*
 * Swaps car models in and out of the placeholders of a car slot. A swap gives the car the
 * placeholder's name, parent and local pose, then tells the wheels controller on that parent;
 * Reset hands name and controller back to the placeholders. A slot must be emptied before it takes
 * another car.
 */
#include "pylex/garage/pylex_car_root_replace_behaviour.h"

#include "pylex/garage/pylex_car_wheels_controller_behaviour.h"

namespace Pylex {

REGISTER_COMPONENT(PylexCarRootReplaceBehaviour);

void PylexCarRootReplaceBehaviour::Bind(Fields& fields) {
    fields.Required("_carRootObjectList", _carRootObjectList);
}

void PylexCarRootReplaceBehaviour::ReplaceAnimCarRootObjectForCar(Ref<SceneObject> car, SceneObject& placeholder) {
    // Renamed first, so that the placeholder and the car don't both carry the name the animations
    // look for.
    placeholder.SetName(std::string(CarObjectHoldingName));
    placeholder.SetActive(false);
    const Ref<SceneObject> parent = placeholder.Parent();
    if (car) {
        car->SetName(std::string(CarObjectReplaceName));
        // Parented before the pose is copied, because the copied values are local to that parent.
        car->SetParent(parent);
        car->SetLocalPosition(placeholder.LocalPosition());
        car->SetLocalRotation(placeholder.LocalRotation());
        car->SetLocalScale(placeholder.LocalScale());
    }
    if (parent) {
        if (const auto wheels = parent->GetComponent<PylexCarWheelsControllerBehaviour>())
            wheels->SetCarRootObject(car);
    }
}

bool PylexCarRootReplaceBehaviour::TrySwapInCarObject(Ref<SceneObject> car, int rootIndex) {
    if (_carObjects.size() != _carRootObjectList.size())
        _carObjects.resize(_carRootObjectList.size());
    // An occupied slot refuses a new car instead of replacing it. With two roots, only indexes 0
    // and 1 pass.
    if (rootIndex < 0 || rootIndex >= CarRootCount() || _carObjects[rootIndex] || !_carRootObjectList[rootIndex])
        return false;
    ReplaceAnimCarRootObjectForCar(car, *_carRootObjectList[rootIndex]);
    _carObjects[rootIndex] = car;
    return true;
}

void PylexCarRootReplaceBehaviour::Reset() {
    for (const Ref<SceneObject>& placeholder : _carRootObjectList) {
        if (!placeholder)
            continue;
        placeholder->SetName(std::string(CarObjectReplaceName));
        if (const Ref<SceneObject> parent = placeholder->Parent()) {
            if (const auto wheels = parent->GetComponent<PylexCarWheelsControllerBehaviour>())
                wheels->SetCarRootObject(placeholder);
        }
    }
    for (Ref<SceneObject>& car : _carObjects)
        car = {};
}

// Destroys before Reset, which only drops the references and would leave the cars in the scene.
void PylexCarRootReplaceBehaviour::DestroyCarObjectsAndReset() {
    for (Ref<SceneObject>& car : _carObjects) {
        if (car)
            Destroy(car);
        car = {};
    }
    Reset();
}

Ref<SceneObject> PylexCarRootReplaceBehaviour::GetCarObject() const {
    return _carObjects.empty() ? nullptr : _carObjects.front();
}

// True means the index exists; the car may still be null if that slot is empty.
bool PylexCarRootReplaceBehaviour::TryGetCarObject(int index, Ref<SceneObject>& car) const {
    car = {};
    if (_carObjects.empty() || index < 0 || index >= static_cast<int>(_carObjects.size()))
        return false;
    car = _carObjects[index];
    return true;
}

} // namespace Pylex
