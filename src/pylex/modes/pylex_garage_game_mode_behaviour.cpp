/*
 * Loads the garage scene's editor data and answers two questions about it: which timeline sets a
 * car transition draws from, and which hub has a given name. The nested Bind methods fill one list
 * entry each, and the outer Bind names the lists that hold them. Both lookups hand back copies, so
 * a result does not depend on the lists staying unchanged.
 */
#include "pylex/modes/pylex_garage_game_mode_behaviour.h"

#include "engine/animation/timeline.h"
#include "pylex/garage/pylex_car_root_replace_behaviour.h"
#include "pylex/modes/pylex_car_wash.h"
#include "pylex/modes/pylex_collection.h"
#include "pylex/modes/pylex_garage_hub.h"
#include "pylex/modes/pylex_wheel_change.h"

namespace Pylex {

REGISTER_COMPONENT(PylexGarageGameModeBehaviour);

void PylexGarageGameModeBehaviour::CarTransitionAnimations::Bind(Fields& fields) {
    fields.Required("Name", Name);
    fields.Optional("SwapInCarAnimationIndex", SwapInCarAnimationIndex);
    fields.Optional("RequestHideUI", RequestHideUI);
    // Required, since CreateRandomPlayableDirectorData builds a set from this list in every case,
    // while the other two lists may be left out.
    fields.Required("RandomSelectFirstAnimation", RandomSelectFirstAnimation);
    fields.Optional("RandomSelectSecondCarAnimation", RandomSelectSecondCarAnimation);
    fields.Optional("RandomSelectThirdCarAnimation", RandomSelectThirdCarAnimation);
}

void PylexGarageGameModeBehaviour::HubData::Bind(Fields& fields) {
    fields.Required("Id", Id);
    fields.Optional("RootObject", RootObject);
    // Optional, because TryPlayAnimation falls back to the required EntryPlayableDirector when
    // this is not set.
    fields.Optional("FirstTimeEntryPlayableDirector", FirstTimeEntryPlayableDirector);
    fields.Required("EntryPlayableDirector", EntryPlayableDirector);
    fields.Required("ExitPlayableDirector", ExitPlayableDirector);
}

void PylexGarageGameModeBehaviour::Bind(Fields& fields) {
    PylexGameModeBehaviour::Bind(fields);
    fields.Optional("_introBehaviour", _introBehaviour);
    fields.Optional("_collectionBehaviour", _collectionBehaviour);
    fields.Optional("_wheelChangeBehaviour", _wheelChangeBehaviour);
    fields.Optional("_carWashBehaviour", _carWashBehaviour);
    fields.Optional("_mainCarRootReplaceBehaviour", _mainCarRootReplaceBehaviour);
    fields.Optional("_jackLift", _jackLift);
    fields.Optional("_carTransitionAnimationList", _carTransitionAnimationList);
    fields.Required("_hubDataList", _hubDataList);
    fields.Optional("_combustionToElectricCarAudioSwapList", _combustionToElectricCarAudioSwapList);
    fields.Optional("_collectionFirstSeenCarScanVOIdList", _collectionFirstSeenCarScanVOIdList);
    fields.Optional("_collectionSeenBeforeCarScanVOList", _collectionSeenBeforeCarScanVOList);
    fields.Optional("_wheelChangeCarScanVOList", _wheelChangeCarScanVOList);
    fields.Optional("_carWashCarScanVOList", _carWashCarScanVOList);
}

// Gives one to three sets, in the order first, second, third. Empty second and third lists are
// skipped and the positions close up: with just the first and third filled, the result has two
// sets and the third list's set is at index 1.
std::vector<PylexRandomPlayableDirectorData>
PylexGarageGameModeBehaviour::CreateRandomPlayableDirectorData(const CarTransitionAnimations& transition) {
    std::vector<PylexRandomPlayableDirectorData> sets;
    sets.reserve(3);
    for (const auto* list : {&transition.RandomSelectFirstAnimation, &transition.RandomSelectSecondCarAnimation,
                             &transition.RandomSelectThirdCarAnimation}) {
        if (list != &transition.RandomSelectFirstAnimation && list->empty())
            continue;
        sets.emplace_back().Init(*list);
    }
    return sets;
}

bool PylexGarageGameModeBehaviour::TryGetHubDataByName(std::string_view name, HubData& out) const {
    // The first match wins, so a later entry with a duplicate Id is not reached.
    for (const HubData& hub : _hubDataList) {
        if (hub.Id == name) {
            out = hub;
            return true;
        }
    }
    // Clears what an earlier lookup left in out, so a failed search does not leave another hub's
    // timelines there.
    out = {};
    return false;
}

} // namespace Pylex
