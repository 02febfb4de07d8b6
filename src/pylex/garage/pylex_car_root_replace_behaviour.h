#pragma once

#include "engine/scene/component.h"
#include "pylex/pylex.h"

namespace Pylex {

/// A car slot: its animations move the objects named "CarRoot" under each placeholder's parent, and a swap hands that
/// name, and the placeholder's place, to a car model.
class PylexCarRootReplaceBehaviour : public Component {
public:
    static constexpr std::string_view CarObjectReplaceName = "CarRoot";
    static constexpr std::string_view CarObjectHoldingName = "[CarRoot]";

    void Bind(Fields& fields) override;

    static void ReplaceAnimCarRootObjectForCar(Ref<SceneObject> car, SceneObject& placeholder);

    bool TrySwapInCarObject(Ref<SceneObject> car) { return TrySwapInCarObject(car, 0); }
    bool TrySwapInCarObject(Ref<SceneObject> car, int rootIndex);
    /// Gives the placeholders their name back and empties the slots without destroying what they held.
    void Reset();
    void DestroyCarObjectsAndReset();
    Ref<SceneObject> GetCarObject() const;
    bool TryGetCarObject(int index, Ref<SceneObject>& car) const;
    int CarRootCount() const { return static_cast<int>(_carRootObjectList.size()); }

private:
    std::vector<Ref<SceneObject>> _carRootObjectList;
    std::vector<Ref<SceneObject>> _carObjects;
};

} // namespace Pylex
