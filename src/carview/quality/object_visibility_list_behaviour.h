#pragma once

#include "game.h"

namespace Nimbra {

/// Hides the listed objects of a scene on the lower quality levels, once, when it wakes.
class ObjectVisibilityListBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    void HideObjectsForLevel(int level) const;

private:
    using ObjectList = std::vector<Ref<SceneObject>>;

    static void HideObjectsInList(const ObjectList& list);

    ObjectList _objecstToHideAtLevelOne;
    ObjectList _objecstToHideAtLevelTwoOrLess;
    ObjectList _objecstToHideAtLevelThreeOrLess;
};

} // namespace Nimbra
