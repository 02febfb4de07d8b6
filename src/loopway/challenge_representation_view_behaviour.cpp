/*
 * Fills a challenge card from one ChallengeData: the description text, at most one reward widget,
 * and two groups of objects that swap with the completion state. Bind hooks up the references that
 * SetData then fills. SetData sets both sides of each choice on every call, so visibility left by
 * an earlier challenge does not carry over.
 */
#include "loopway/challenge_representation_view_behaviour.h"

#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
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
    SetText(_descriptionText, challenge.Description());

    const ChallengeData::Rewards rewards = challenge.FirstTimeRewards();
    if (!rewards || rewards->empty()) {
        Show(_currencyReward, false);
        Show(_blueprintReward, false);
    } else {
        // Only the front reward is displayed, even if the list holds more. A blueprint goes to
        // _blueprintReward and hides _currencyReward; anything else does the reverse.
        const RewardData& first = rewards->front();
        const Ref<RewardRepresentationViewBehaviour>& target = first.IsBlueprint() ? _blueprintReward : _currencyReward;
        Show(_currencyReward, target == _currencyReward);
        Show(_blueprintReward, target == _blueprintReward);
        if (target)
            target->SetData(first);
    }

    const bool completed = challenge.Completed();
    ShowAll(_activeWhenIncomplete, !completed);
    ShowAll(_activeWhenComplete, completed);
}

} // namespace Nimbra
