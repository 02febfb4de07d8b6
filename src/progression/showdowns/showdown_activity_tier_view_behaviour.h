#pragma once

#include "gamedata/showdowns/showdown_instance_data.h"

namespace Engine {
class Animator;
class Button;
class Text;
} // namespace Engine

namespace Nimbra {

class ShowdownActivityRepresentationViewBehaviour;
struct BackendResult;

/// One tier of a showdown's activities: its four cards, and its lock. The tier after the highest unlocked one can be
/// bought with hard currency; those beyond it wait for the one before them.
class ShowdownActivityTierViewBehaviour : public Component {
public:
    static constexpr int NUM_ACTIVITIES = 4;

    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnDestroy() override;

    /// Creates and fills the cards and shows the lock; from then on it follows every showdown update.
    void Initialize();
    void SetRewardsFunction(const std::function<void()>& action);
    void SetUISuppressFunction(const std::function<void(bool)>& action);
    void SetCarScanSuppressFunction(const std::function<void(bool)>& action);
    void SetGoCityFunction(const std::function<void()>& action);
    void SetGoTrackFunction(const std::function<void()>& action);
    void SetGoGarageFunction(const std::function<void()>& action);

    Tiers ActivityTier() const { return _activityTier; }
    const std::vector<Ref<ShowdownActivityRepresentationViewBehaviour>>& ActivityCards() const { return _activities; }

private:
    void SetupActivities();
    void RefreshActivities();
    const ShowdownActivityInstanceData* ActivityAt(size_t slot) const;
    void TierCheck();
    void LockTier();
    void SetTierAmount();
    void UnlockTier(Ref<Button> button);
    Routine UnlockResult(Ref<Button> button, std::shared_ptr<BackendResult> result);
    Routine OfferHardCurrency();
    int UnlockCost() const;

    std::shared_ptr<Template> _activitySlot;
    Ref<SceneObject> _activitySlotContainer;
    std::vector<Ref<ShowdownActivityRepresentationViewBehaviour>> _activities;
    Tiers _activityTier = Tiers::Bronze;
    Ref<SceneObject> _lockedTier;
    Ref<Button> _lockedTierButton;
    Ref<Text> _lockedAmount;
    Ref<SceneObject> _lockPreviousTier;
    Ref<Text> _lockedPrevAmount;
    Ref<Animator> _animator;
    Tiers _latestActivityTier = Tiers::Bronze;
    std::vector<ShowdownActivityInstanceData> Activities;
    std::shared_ptr<BackendResult> _unlockRequestResult;
    RoutineHandle _unlockRoutine;
    bool _tierUnlocked = false;
    bool _subscribed = false;
};

} // namespace Nimbra
