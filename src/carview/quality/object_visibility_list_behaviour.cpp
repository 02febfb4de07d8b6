/*
 * Reads the object visibility level once, on waking, and switches off the objects of each list
 * whose limit is not below that level; it does not register for changes, so a later one hides or
 * shows nothing here.
 */
#include "carview/quality/object_visibility_list_behaviour.h"

#include "carview/quality/nimbra_quality_settings.h"

namespace Nimbra {

REGISTER_COMPONENT(ObjectVisibilityListBehaviour);

void ObjectVisibilityListBehaviour::Bind(Fields& fields) {
    fields.Optional("_objecstToHideAtLevelOne", _objecstToHideAtLevelOne);
    fields.Optional("_objecstToHideAtLevelTwoOrLess", _objecstToHideAtLevelTwoOrLess);
    fields.Optional("_objecstToHideAtLevelThreeOrLess", _objecstToHideAtLevelThreeOrLess);
}

void ObjectVisibilityListBehaviour::OnAwake() {
    using Quality = NimbraQualitySettings;
    // When the read fails nothing is hidden; the initial 0 never counts as a level.
    if (int level = 0;
        Quality::TryGetIntParameter(Quality::CullingSetting, Quality::CullingObjectVisibilityLevelParam, level))
        HideObjectsForLevel(level);
}

// The lists add up: level 0 or 1 hides all three, level 2 the last two, level 4 none.
void ObjectVisibilityListBehaviour::HideObjectsForLevel(int level) const {
    if (level <= 1)
        HideObjectsInList(_objecstToHideAtLevelOne);
    if (level <= 2)
        HideObjectsInList(_objecstToHideAtLevelTwoOrLess);
    if (level <= 3)
        HideObjectsInList(_objecstToHideAtLevelThreeOrLess);
}

void ObjectVisibilityListBehaviour::HideObjectsInList(const ObjectList& list) {
    for (const Ref<SceneObject>& object : list) {
        if (object)
            object->SetActive(false);
    }
}

} // namespace Nimbra
