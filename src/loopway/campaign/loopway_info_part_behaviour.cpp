#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/ui/ui_part_behaviour.h"
#include "frontend/race/race_card.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/inventory/player_inventory.h"

namespace Nimbra {

/// A part of the loading screen into a track-set race: the race's card, and a word to get the track ready, which
/// the first event leaves out as its own screens teach the build.
class LoopwayInfoPartBehaviour : public UIPartBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Required("_raceRepresentationViewBehaviour", _raceRepresentationViewBehaviour);
        fields.Optional("_readyToBuildText", _readyToBuildText);
    }

    void SetupUIPartData(const UIPartSetupData&) override {
        DataManager& blackboard = DataManager::global();
        const std::string eventId = blackboard.Get(Keys::SELECTED_EVENT);
        const std::string raceId = blackboard.Get(Keys::SELECTED_RACE);
        const bool known = !eventId.empty() && !raceId.empty() && PlayerInventory::CareerManager();
        GetObject().SetActive(known);
        if (!known)
            return;
        const RaceData race = PlayerInventory::CareerManager()->GetRaceData(raceId);
        _raceRepresentationViewBehaviour->SetData(race);
        if (_readyToBuildText && race.Event().ID() == "P_C1_E1")
            _readyToBuildText->SetActive(false);
    }

private:
    Ref<RaceRepresentationViewBehaviour> _raceRepresentationViewBehaviour;
    Ref<SceneObject> _readyToBuildText;
};

REGISTER_COMPONENT(LoopwayInfoPartBehaviour);

} // namespace Nimbra
