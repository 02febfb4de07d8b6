/*
 * Holds what the editor supplies for the garage and hands it out read-only. Bind fills the private
 * fields, and the accessors return const references into them, so a reference must not outlive
 * this component. PylexGarageHubAnimations looks up the hub entries by name for its transitions,
 * while a static helper turns a car transition into random timeline sets.
 */
#pragma once

#include "pylex/audio/pylex_audio_list.h"
#include "pylex/audio/pylex_vo_manager.h"
#include "pylex/modes/pylex_game_mode.h"
#include "pylex/modes/pylex_playable_director_queue.h"

namespace Pylex {

class PylexCarRootReplaceBehaviour;
class PylexCarWashBehaviour;
class PylexCollectionBehaviour;
class PylexIntroHubBehaviour;
class PylexWheelChangeBehaviour;

/// The garage sub-scene's editor data: the hubs' timelines, the main car slot, the car transitions and the car-seen
/// voice-over.
class PylexGarageGameModeBehaviour : public PylexGameModeBehaviour {
public:
    // One named car transition of up to three steps. Each step has its own list of alternative
    // timelines, from which one is drawn at random.
    struct CarTransitionAnimations {
        void Bind(Fields& fields);

        std::string Name;
        /// The first step that shows the new car; negative for none.
        int SwapInCarAnimationIndex = -1;
        bool RequestHideUI = false;
        std::vector<PylexPlayableDirectorData> RandomSelectFirstAnimation;
        // Empty when the transition has no such step; CreateRandomPlayableDirectorData then makes
        // no set for it. The same goes for the third list.
        std::vector<PylexPlayableDirectorData> RandomSelectSecondCarAnimation;
        std::vector<PylexPlayableDirectorData> RandomSelectThirdCarAnimation;
    };

    // One hub's timelines and scene root. TryGetHubDataByName copies the whole entry, so the
    // references inside still point at the same scene objects.
    struct HubData {
        void Bind(Fields& fields);

        // Also the name passed to the notices when the hub's entry starts and when its exit ends.
        std::string Id;
        // Switched on as an entry or exit step starts and off when the exit ends. An entry leaves
        // it on, so the hub stays visible after arrival.
        Ref<SceneObject> RootObject;
        // Plays in place of EntryPlayableDirector while the hub's visit count is 0.
        Ref<PlayableDirector> FirstTimeEntryPlayableDirector;
        Ref<PlayableDirector> EntryPlayableDirector;
        Ref<PlayableDirector> ExitPlayableDirector;
    };

    void Bind(Fields& fields) override;

    static std::vector<PylexRandomPlayableDirectorData>
    CreateRandomPlayableDirectorData(const CarTransitionAnimations& transition);
    /// The hub's name must match exactly.
    bool TryGetHubDataByName(std::string_view name, HubData& out) const;

    // This and the other component references bind as optional, so test them before use.
    const Ref<PylexIntroHubBehaviour>& IntroBehaviour() const { return _introBehaviour; }
    const Ref<PylexCollectionBehaviour>& CollectionBehaviour() const { return _collectionBehaviour; }
    const Ref<PylexWheelChangeBehaviour>& WheelChangeBehaviour() const { return _wheelChangeBehaviour; }
    const Ref<PylexCarWashBehaviour>& CarWashBehaviour() const { return _carWashBehaviour; }
    const Ref<PylexCarRootReplaceBehaviour>& MainCarRootReplaceBehaviour() const {
        return _mainCarRootReplaceBehaviour;
    }
    /// What the car transitions raise and lower under the car in the middle; at rest where it was placed.
    const Ref<SceneObject>& JackLift() const { return _jackLift; }
    const std::vector<CarTransitionAnimations>& CarTransitionAnimationList() const {
        return _carTransitionAnimationList;
    }
    const std::vector<HubData>& HubDataList() const { return _hubDataList; }
    const PylexAudioSwapList& AudioSwapList() const { return _combustionToElectricCarAudioSwapList; }
    // Unwraps the list of ids from its bound wrapper, as the three accessors below do; the
    // reference points into this component.
    const std::vector<std::string>& CollectionFirstSeenCarScanVOIdList() const {
        return _collectionFirstSeenCarScanVOIdList.IdList;
    }
    const std::vector<std::string>& CollectionSeenBeforeCarScanVOList() const {
        return _collectionSeenBeforeCarScanVOList.IdList;
    }
    const std::vector<std::string>& WheelChangeCarScanVOList() const { return _wheelChangeCarScanVOList.IdList; }
    const std::vector<std::string>& CarWashCarScanVOList() const { return _carWashCarScanVOList.IdList; }

private:
    Ref<PylexIntroHubBehaviour> _introBehaviour;
    Ref<PylexCollectionBehaviour> _collectionBehaviour;
    Ref<PylexWheelChangeBehaviour> _wheelChangeBehaviour;
    Ref<PylexCarWashBehaviour> _carWashBehaviour;
    Ref<PylexCarRootReplaceBehaviour> _mainCarRootReplaceBehaviour;
    Ref<SceneObject> _jackLift;
    std::vector<CarTransitionAnimations> _carTransitionAnimationList;
    // Order matters when two entries share an Id, since the name lookup stops at the first.
    std::vector<HubData> _hubDataList;
    PylexAudioSwapList _combustionToElectricCarAudioSwapList;
    PylexVOIdList _collectionFirstSeenCarScanVOIdList;
    PylexVOIdList _collectionSeenBeforeCarScanVOList;
    PylexVOIdList _wheelChangeCarScanVOList;
    PylexVOIdList _carWashCarScanVOList;
};

} // namespace Pylex
