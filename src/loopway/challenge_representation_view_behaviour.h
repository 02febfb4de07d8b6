#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "gamedata/careers/challenge_data.h"

namespace Engine {
class Text;
}

namespace Nimbra {

class RewardRepresentationViewBehaviour;

/// One challenge of a track-set race: what it asks, the reward that it pays the first time, and whether it is met.
class ChallengeRepresentationViewBehaviour : public RepresentationViewBehaviour<ChallengeData> {
public:
    void Bind(Fields& fields) override;
    void SetData(ChallengeData challenge) override;

private:
    Ref<Text> _descriptionText;
    Ref<RewardRepresentationViewBehaviour> _currencyReward;
    Ref<RewardRepresentationViewBehaviour> _blueprintReward;
    std::vector<Ref<SceneObject>> _activeWhenIncomplete;
    std::vector<Ref<SceneObject>> _activeWhenComplete;
};

} // namespace Nimbra
