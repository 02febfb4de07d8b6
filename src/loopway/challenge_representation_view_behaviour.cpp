#include "loopway/challenge_representation_view_behaviour.h"

#include "engine/ui/graphics.h"
#include "progression/rewards/reward_representation_view_behaviour.h"

namespace Nimbra {

REGISTER_COMPONENT(ChallengeRepresentationViewBehaviour);

void ChallengeRepresentationViewBehaviour::Bind(Fields& fields) {
    RepresentationViewBehaviour::Bind(fields);
    fields.Optional("_descriptionText", _descriptionText);
    fields.Optional("_currencyReward", _currencyReward);
    fields.Optional("_blueprintReward", _blueprintReward);
    fields.Optional("_activeWhenIncomplete", _activeWhenIncomplete);
    fields.Optional("_activeWhenComplete", _activeWhenComplete);
}

void ChallengeRepresentationViewBehaviour::SetData(ChallengeData challenge) {
    RepresentationViewBehaviour::SetData(challenge);
    if (_descriptionText)
        _descriptionText->SetText(challenge.Description());

    const auto show = [](const Ref<RewardRepresentationViewBehaviour>& view, bool shown) {
        if (view)
            view->GetObject().SetActive(shown);
    };
    const ChallengeData::Rewards rewards = challenge.FirstTimeRewards();
    if (!rewards || rewards->empty()) {
        show(_currencyReward, false);
        show(_blueprintReward, false);
    } else {
        const RewardData& first = rewards->front();
        const Ref<RewardRepresentationViewBehaviour>& target = first.IsBlueprint() ? _blueprintReward : _currencyReward;
        show(_currencyReward, target == _currencyReward);
        show(_blueprintReward, target == _blueprintReward);
        if (target)
            target->SetData(first);
    }

    const bool completed = challenge.Completed();
    for (const Ref<SceneObject>& object : _activeWhenIncomplete) {
        if (object)
            object->SetActive(!completed);
    }
    for (const Ref<SceneObject>& object : _activeWhenComplete) {
        if (object)
            object->SetActive(completed);
    }
}

} // namespace Nimbra
