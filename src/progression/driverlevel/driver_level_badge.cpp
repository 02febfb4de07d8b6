/*
 * Reads the driver level afresh whenever it is needed and compares it with the level and tier last
 * recorded, so that only a change is animated. `Initialize` sets that baseline and subscribes
 * `Refresh`, which picks between the still look, the level-up and the tier upgrade. During a tier
 * upgrade the old number stays up until the animation sends "SetLevel", while a routine waits out
 * the animation's length and then announces the end.
 */
#include "progression/driverlevel/driver_level_badge.h"

#include "app/core/routine_runner.h"
#include "app/ui/widgets/text_widgets.h"
#include "audio/audio_manager_sound.h"
#include "engine/animation/animator.h"
#include "gamedata/inventory/player_inventory.h"

namespace Nimbra {
namespace {

constexpr ParameterKey TierParameterHash("DriverLevelTier");

DriverLevelProgressData FreshData() {
    return DriverLevelProgressData(DriverLevelData());
}

} // namespace

REGISTER_ASSET(DriverLevelTiersDefinition);
REGISTER_COMPONENT(DriverLevelViewBehaviour);

// Counts the bounds that the level has reached and stops at the first one above it. With bounds 1,
// 10 and 25, level 12 passes two and gives tier 2; a level below the first bound, or an empty
// list, gives 0.
int DriverLevelTiersDefinition::TierOf(int level) const {
    int tier = 0;
    for (const int bound : _levelForTier) {
        if (level < bound)
            break;
        ++tier;
    }
    return tier;
}

void DriverLevelViewBehaviour::Bind(Fields& fields) {
    RepresentationViewBehaviour::Bind(fields);
    fields.Optional("_currentLevel", _currentLevel);
    fields.Optional("_MaxText", _MaxText);
    fields.Optional("_baseAnimator", _baseAnimator);
    fields.Optional("_tierUpgradeAnimator", _tierUpgradeAnimator);
    fields.Optional("_notificationPip", _notificationPip);
    fields.Optional("MaximumDisplayedDriverLevel", MaximumDisplayedDriverLevel);
    fields.Optional("FmodTierEvent", FmodTierEvent);
    fields.Optional("_driverLevelTiersDefinition", _driverLevelTiersDefinition);
    fields.Optional("FirstBadgeTitle", FirstBadgeTitle);
    fields.Optional("FirstBadgeAltText", FirstBadgeAltText);
    fields.Optional("BadgeTitle", BadgeTitle);
    fields.Optional("BadgeAltText", BadgeAltText);
}

void DriverLevelViewBehaviour::OnEnable() {
    // Before `Initialize` the cached tier is still -1, and `SetTier` would ask for a state named
    // "Tier -1".
    if (_initialised)
        SetTier();
}

void DriverLevelViewBehaviour::OnDestroy() {
    DeInitialize();
    if (const std::shared_ptr<AudioManagerSound> sound = std::exchange(_tierSound, {}))
        sound->Release();
}

void DriverLevelViewBehaviour::OnMessage(std::string_view method, const std::string&) {
    if (method == "SetLevel")
        SetLevel();
    else if (method == "PlayTierUpgradeAudio")
        PlayTierUpgradeAudio();
}

void DriverLevelViewBehaviour::SetData(DriverLevelProgressData data) {
    RepresentationViewBehaviour::SetData(data);
    ShowLevel(data.CurrentLevel);
    if (_notificationPip)
        _notificationPip->SetAmount(data.CanClaimReward() ? 1 : 0);
}

void DriverLevelViewBehaviour::Initialize() {
    if (!FmodTierEvent.empty() && !_tierSound)
        _tierSound = AudioManagerSound::Make(FmodTierEvent, AudioManagerSound::Category::UI);
    // With the baseline taken first, `Refresh` finds no change and shows the still look instead of
    // a level-up.
    _lastLevel = DriverLevelData().GetDriverLevel();
    _lastCachedTier = GetTier();
    Refresh();
    // The flag keeps a repeated call from subscribing twice, and tells `DeInitialize` whether
    // there is a subscription to remove.
    if (!std::exchange(_initialised, true))
        PlayerInventory::OnInventoryChanged().Add(this, &DriverLevelViewBehaviour::Refresh);
}

void DriverLevelViewBehaviour::DeInitialize() {
    if (std::exchange(_initialised, false))
        PlayerInventory::OnInventoryChanged().Remove(this, &DriverLevelViewBehaviour::Refresh);
}

int DriverLevelViewBehaviour::GetTier() const {
    return _driverLevelTiersDefinition ? _driverLevelTiersDefinition->TierOf(DriverLevelData().GetDriverLevel()) : 0;
}

void DriverLevelViewBehaviour::SetTier() {
    SetData(FreshData());
    if (BaseAnimatorRuns())
        _baseAnimator->Play(SetTierAnimPrefix + std::to_string(_lastCachedTier), SetTierLayer);
}

void DriverLevelViewBehaviour::SetLevel() {
    SetData(FreshData());
}

void DriverLevelViewBehaviour::PlayTierUpgradeAudio() {
    if (!_tierSound)
        return;
    _tierSound->Stop();
    _tierSound->SetParameterValue(TierParameterHash, static_cast<float>(_lastCachedTier));
    _tierSound->Play();
}

void DriverLevelViewBehaviour::Refresh() {
    const int level = DriverLevelData().GetDriverLevel();
    const int tier = GetTier();
    // The two pairs exclude each other: level 1 shows the first-badge pair, level 2 and above the
    // other. Unless all four are bound, none is touched.
    if (FirstBadgeTitle && FirstBadgeAltText && BadgeTitle && BadgeAltText) {
        for (const Ref<SceneObject>& first : {FirstBadgeTitle, FirstBadgeAltText})
            first->SetActive(level < 2);
        for (const Ref<SceneObject>& later : {BadgeTitle, BadgeAltText})
            later->SetActive(level >= 2);
    }

    SetData(FreshData());
    if (level == _lastLevel) {
        if (_baseAnimator)
            _baseAnimator->Play(SetTierAnimPrefix + std::to_string(tier), SetTierLayer);
    } else {
        const bool newTier = tier != _lastCachedTier;
        if (newTier && _tierUpgradeAnimator) {
            // `SetData` has just written the new number, so the old one is put back for the
            // animation to replace through "SetLevel".
            ShowLevel(_lastLevel);
            TierUpgradeStarted();
            _tierUpgradeAnimator->Play(TierUpgradeAnimPrefix + std::to_string(tier), SetTierUpgradeLayer, 0.0f);
            RoutineRunner::StartRoutine(EndOfTierUpgrade());
        }
        if (BaseAnimatorRuns()) {
            if (newTier)
                _baseAnimator->Play(BaseTierUpgradeAnimPrefix, BaseSetTierUpgradeLayer, 0.0f);
            else
                _baseAnimator->Play(LevelUpAnim, LevelUpLayer, 0.0f);
        }
    }
    // Stored last, because the branches above compare with the old values and show the old level.
    // A later `PlayTierUpgradeAudio` then passes the new tier to the sound.
    _lastLevel = level;
    _lastCachedTier = tier;
}

void DriverLevelViewBehaviour::ShowLevel(int level) const {
    if (!_currentLevel)
        return;
    // With the default limit of 999, level 999 is still written as a number and level 1000 takes
    // the maximum text, if one is bound.
    if (level > MaximumDisplayedDriverLevel && _MaxText)
        _currentLevel->SetText(_MaxText->GetText());
    else
        _currentLevel->SetText(std::to_string(level));
}

bool DriverLevelViewBehaviour::BaseAnimatorRuns() const {
    return _baseAnimator && _baseAnimator->IsActiveAndEnabled();
}

Routine DriverLevelViewBehaviour::EndOfTierUpgrade() {
    if (_tierUpgradeAnimator) {
        co_await EndOfFrame{};
        // Checked again because the animator can be gone after the wait; the finish is then
        // announced without waiting for a length.
        if (_tierUpgradeAnimator) {
            const Animator::StateInfo state = _tierUpgradeAnimator->CurrentState(SetTierUpgradeLayer);
            co_await RealSeconds{state.length};
        }
        TierUpgradeFinished();
    }
    co_await NextFrame{};
}

} // namespace Nimbra
