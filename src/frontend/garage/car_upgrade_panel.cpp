/*
 * Shows a car's statistics and upgrade price, and carries a level-up from the button press to the
 * animation. SetupCarInfo fills the panel from one car instance. OnRequestUpgrade checks the
 * player's currency and either offers a purchase or sends the request, whose result
 * ProcessUpgradeResult awaits before it starts the animation on the showroom's car.
 * RankUpRequestResult and _isCheckingUpgrade keep a second press out until the first is dealt
 * with, and isUpgradeAnimationRunning does the same for the animation. StopUpgrade ends the
 * routines and puts all of this state back.
 */
#include "frontend/garage/car_upgrade_panel.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/core/keys.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/tooltips/tooltip.h"
#include "app/ui/top_bar/top_bar.h"
#include "audio/audio_manager_sound.h"
#include "audio/ui_audio.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "carview/showroom/garage.h"
#include "engine/animation/animator.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frontend/cards/car_card.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {
namespace {

/// The bar state of each statistic, on its own layer, in the order speed, acceleration, handling, boost.
constexpr std::array<const char*, 4> BarStates{"P-BarSpeed", "P-BarAcceleration", "P-BarHandling", "P-BarBoost"};
// Slightly above 1, so that the copy's surface lies just outside the car's instead of coinciding
// with it.
constexpr float OutlineScale = 1.02f;

} // namespace

REGISTER_COMPONENT(CarUpgradePanel);

// Everything here is optional, so RunUpgradeAnimation tests each sound, effect and material before
// it uses it.
void CarUpgradeAnimationProperties::Bind(Fields& fields) {
    fields.Optional("CarUpgradeAnimationDelay", CarUpgradeAnimationDelay);
    fields.Optional("CarAndFloorAnimationOverlapLength", CarAndFloorAnimationOverlapLength);
    fields.Optional("CarUpgradeAnimationLength", CarUpgradeAnimationLength);
    fields.Optional("CarUpgradeAnimationFadeInSpeed", CarUpgradeAnimationFadeInSpeed);
    fields.Optional("CarUpgradeMaterial", CarUpgradeMaterial);
    fields.Optional("CarUpgradeSound", CarUpgradeSound);
    fields.Optional("CarFinalUpgradeSound", CarFinalUpgradeSound);
    fields.Optional("CarFinalUpgradeMaterial", CarFinalUpgradeMaterial);
    fields.Optional("PreUpgradeEffect", PreUpgradeEffect);
    fields.Optional("FinalPreUpgradeEffect", FinalPreUpgradeEffect);
}

// SetupCarInfo uses the required fields without a null check. A field that becomes optional needs
// a test wherever it is used.
void CarUpgradePanel::Bind(Fields& fields) {
    fields.Optional("_carCard", _carCard);
    fields.Required("_carUpgradeStatsSliders", _carUpgradeStatsSliders);
    fields.Required("UpgradeButton", UpgradeButton);
    fields.Optional("_animationProperties", _animationProperties);
    fields.Optional("_glimmer", _glimmer);
    fields.Optional("_maxRankContent", _maxRankContent);
    fields.Required("_upgradeLocked", _upgradeLocked);
    fields.Required("_upgradeCost", _upgradeCost);
    fields.Optional("_statSlidersAnimator", _statSlidersAnimator);
    fields.Optional("_speedText", _speedText);
    fields.Optional("_accelText", _accelText);
    fields.Optional("_handlText", _handlText);
    fields.Optional("_boostText", _boostText);
    fields.Optional("_speedStatAddText", _speedStatAddText);
    fields.Optional("_accelStatAddText", _accelStatAddText);
    fields.Optional("_handlStatAddText", _handlStatAddText);
    fields.Optional("_boostStatAddText", _boostStatAddText);
    fields.Optional("_PRToolTip", _PRToolTip);
    fields.Optional("_upgradeToolTip", _upgradeToolTip);
    fields.Optional("_tooltipsActive", _tooltipsActive);
    fields.Optional("_garagePreRace", _garagePreRace);
}

void CarUpgradePanel::OnAwake() {
    UpgradeButton->OnClick.Add(this, &CarUpgradePanel::OnRequestUpgrade);
    // May be null when the button has no such component; PlayClick tests for that.
    UpgradeAudioBehaviour = UpgradeButton->GetComponent<AudioManagerButtonAudioBehaviour>();
}

void CarUpgradePanel::OnDestroy() {
    DestroyEffects();
}

// The routines are stopped first, so that none can create another effect after the cleanup. A
// stopped routine no longer reaches its own resets, which is why the flags are cleared here.
// Letting go of RankUpRequestResult only drops the panel's reference; nothing here calls the
// request off.
void CarUpgradePanel::StopUpgrade() {
    StopAllRoutines();
    DestroyEffects();
    RankUpRequestResult = nullptr;
    _isCheckingUpgrade = false;
    isUpgradeAnimationRunning = false;
}

// The order must be the same as in InOrder and BarStates, because one index selects the text, the
// value, the bar state and the animator layer.
std::array<CarUpgradePanel::StatTexts, 4> CarUpgradePanel::Stats() const {
    return {{{_speedText, _speedStatAddText},
             {_accelText, _accelStatAddText},
             {_handlText, _handlStatAddText},
             {_boostText, _boostStatAddText}}};
}

std::array<int, 4> CarUpgradePanel::InOrder(const CarUpgradeStatsSliders::Stats& stats) {
    return {stats.speed, stats.acceleration, stats.handling, stats.boost};
}

// With initial set, the numbers are written at once and no bar plays. Without it, the numbers are
// compared with those on display and the ones that grew are animated.
void CarUpgradePanel::SetupCarInfo(const CarInstanceData& instance, bool initial) {
    const CarData car(instance);
    if (_carCard)
        _carCard->SetData(car);
    _carUpgradeStatsSliders->SetServicesCarData(car);
    const CarUpgradeStatsSliders::Stats stats =
        CarUpgradeStatsSliders::GetCarSeriesStats(car.BaseSeries(), car.Archetype(), car.Level());

    // An earlier routine may still be waiting to write the gains of the previous level or car, and
    // would overwrite the new ones.
    _statAddRoutine.Stop();
    float gainDelay = 0;
    ShowStats(stats, initial, &gainDelay);
    _statAddRoutine = StartRoutine(UpdateStatAddText(gainDelay, stats, car));

    for (const Ref<SceneObject>& content : _maxRankContent)
        content->SetActive(false);
    // The rank caps the level. With 5 levels per rank, for example, a car of rank 2 can be
    // upgraded at level 9 but is locked at level 10.
    const bool canUpgrade = car.Level() < LevelsPerRank * car.Rank();
    UpgradeButton->GetObject().SetActive(canUpgrade);
    _upgradeLocked->SetActive(!canUpgrade);
    // At the top level the lock gives way to the content for a finished car. There is no next step
    // to price, so the cost and tooltip part is skipped.
    if (instance.Level >= MaxLevel) {
        for (const Ref<SceneObject>& content : _maxRankContent)
            content->SetActive(true);
        _upgradeLocked->SetActive(false);
        if (_glimmer)
            _glimmer->SetActive(false);
        return;
    }

    const int cost = car.UpgradeCost();
    _upgradeCost->SetText(std::to_string(cost));
    // Affordability affects only the glimmer and the tooltips. The button stays usable without
    // enough currency, since a press then leads to the purchase box.
    const bool affordable = PlayerInventory::GetCurrencyOwned(Currencies::Soft) >= cost;
    if (_glimmer)
        _glimmer->SetActive(canUpgrade && affordable);
    if (canUpgrade && affordable)
        ApplyTooltipRule(canUpgrade);
}

void CarUpgradePanel::ShowStats(const CarUpgradeStatsSliders::Stats& stats, bool initial, float* gainDelay) {
    const std::array<int, 4> values = InOrder(stats);
    const std::array<StatTexts, 4> texts = Stats();
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].value)
            continue;
        // The text on display serves as the previous value, and text that is no number counts as
        // 0. A label of 40 and a new value of 45 count as growth; a new value of 38 leaves the
        // label alone unless initial is set, so a change to another car needs initial.
        const bool grew = ParseNumber<int>(texts[i].value->GetText()).value_or(0) < values[i];
        if (initial || grew)
            texts[i].value->SetText(std::to_string(values[i]));
        if (!initial && grew && _statSlidersAnimator)
            _statSlidersAnimator->Play(BarStates[i], static_cast<int>(i), 0.f);
    }
    // Takes the longest of the four bar states, whether or not each one played: lengths of 0.4 and
    // 0.6 seconds give a delay of 0.6. The gain texts then change only after the bars have
    // finished.
    if (!initial && _statSlidersAnimator) {
        for (const char* state : BarStates)
            *gainDelay = std::max(*gainDelay, _statSlidersAnimator->StateLength(state));
    }
}

// At most one tooltip is activated per call, and _PRToolTip goes first. The other gets its turn
// only while the event D_C1_E1 is unfinished and it has not been locked.
void CarUpgradePanel::ApplyTooltipRule(bool canUpgrade) {
    if (!_PRToolTip || !canUpgrade || !_garagePreRace || (_tooltipsActive && _tooltipsActive->AnyActive()))
        return;
    if (_PRToolTip->CanShow()) {
        _PRToolTip->Activate();
    } else if (_upgradeToolTip && !PlayerInventory::CareerManager()->GetEventData("D_C1_E1").Finished() &&
               _upgradeToolTip->CanShow() && !_upgradeToolTip->LockFromActivity) {
        _upgradeToolTip->Activate();
    }
    // Locks the tip whichever branch ran, so a later call cannot activate it through this rule. An
    // early return above leaves the lock untouched.
    if (_upgradeToolTip)
        _upgradeToolTip->LockFromActivity = true;
}

// The statistics and the car are taken by value, because the routine goes on after its caller has
// returned.
Routine CarUpgradePanel::UpdateStatAddText(float delay, CarUpgradeStatsSliders::Stats shown, CarData car) {
    if (delay > 0)
        co_await Seconds{delay};
    // The sliders may have gone during the wait.
    if (!_carUpgradeStatsSliders)
        co_return;
    // The gain is the difference to the next level's table entry: 40 now and 43 next shows "+3",
    // while no difference empties the text.
    const std::array<int, 4> next =
        InOrder(CarUpgradeStatsSliders::GetCarSeriesStats(car.BaseSeries(), car.Archetype(), car.Level() + 1));
    const std::array<int, 4> now = InOrder(shown);
    const std::array<StatTexts, 4> texts = Stats();
    for (size_t i = 0; i < texts.size(); ++i) {
        const int gain = next[i] - now[i];
        // At the last level the table has nothing above, and so no gain.
        if (texts[i].gain)
            texts[i].gain->SetText(gain > 0 && car.Level() < MaxLevel ? "+" + std::to_string(gain) : "");
    }
}

void CarUpgradePanel::OnRequestUpgrade() {
    // RankUpRequestResult covers a request under way, and _isCheckingUpgrade also covers the time
    // in which the purchase box is open.
    if (IsRaceStarting() || RankUpRequestResult || _isCheckingUpgrade)
        return;
    // Each way out has to release this again: the missing car does so at once, the other two at
    // the end of ShowPurchaseBox or ProcessUpgradeResult.
    _isCheckingUpgrade = true;
    const std::optional<CarInstanceData> instance =
        PlayerInventory::TryGetCarInstanceById(DataManager::global().Get(Keys::UI_CAR_GARAGE_CARDATA));
    if (!instance) {
        _isCheckingUpgrade = false;
        return;
    }
    const CarData car(*instance);
    RequestCarLevelUp request;
    request.carId = instance->Id;
    request.syncedLevel = instance->Level;

    const int owned = PlayerInventory::GetCurrencyOwned(Currencies::Soft);
    // Owning exactly the cost is enough. With 90 owned and a cost of 100, the player gets the
    // sound and the purchase box, and no request is sent.
    if (owned < car.UpgradeCost()) {
        AudioManagerUISound::PlayUISound("event:/UI/Car_Upgrade_Unavailable");
        if (auto* analytics = Analytics())
            analytics->PostInsufficientCurrencyEvent(car.UpgradeCost(), owned, false, "GarageCarUpgrade");
        StartRoutine(ShowPurchaseBox());
        return;
    }
    PlayClick(false);
    if (_carCard && _carCard->PRDifficultyToolTip())
        _carCard->PRDifficultyToolTip()->DontShowAgain();
    // A press that leads to a request retires the tips. This one goes whether or not it is
    // visible, the upgrade tip only if it is on display.
    if (_PRToolTip)
        _PRToolTip->DontShowAgain();
    if (_upgradeToolTip && _upgradeToolTip->GetObject().ActiveInHierarchy())
        _upgradeToolTip->DontShowAgain();
    // Stored before the routine starts, so that it blocks further presses from here on.
    RankUpRequestResult = BackendManager::Instance()->Send(request, BackendManager::DefaultTimeoutMillis);
    StartRoutine(ProcessUpgradeResult(RankUpRequestResult));
}

// Holds its own reference to the result, which therefore stays valid even when the member is reset
// during the wait.
Routine CarUpgradePanel::ProcessUpgradeResult(std::shared_ptr<BackendResult> request) {
    co_await request;
    if (request->Succeeded()) {
        OnUpgraded();
        // Started as a separate routine, so the flags below are released without waiting for the
        // animation. An upgrade that succeeds while one is still playing does not start a second.
        if (!isUpgradeAnimationRunning)
            StartRoutine(RunUpgradeAnimation());
    } else {
        // Awaited, so the button stays blocked until the error has been dealt with.
        co_await ShowBackendError(request);
    }
    RankUpRequestResult = nullptr;
    _isCheckingUpgrade = false;
}

Routine CarUpgradePanel::ShowPurchaseBox() {
    const auto box =
        UIMessageBox::Show(MessageBoxType::CancelPurchase, Strings("MsgBoxHeader_Soft"), Strings("MsgBoxBody_Soft"));
    co_await box;
    if (box->Data == MessageBoxButton::Purchase) {
        if (const Ref<TopBarController> topBar = ApplicationBehaviour::GetTopBarController()) {
            // Acts as if the player had pressed the soft currency button of the top bar, so the
            // purchase takes the same path as from there.
            for (const auto& group : topBar->View->ButtonCanvasGroups)
                if (group.topBarButton == TopBarButton::SoftCurrency && group.button)
                    group.button->OnClick();
        }
    }
    PlayClick(true);
    // Releases the flag that OnRequestUpgrade set. RankUpRequestResult needs no reset, since
    // nothing was sent on this path.
    _isCheckingUpgrade = false;
}

void CarUpgradePanel::PlayClick(bool alternative) const {
    if (!UpgradeAudioBehaviour)
        return;
    UpgradeAudioBehaviour->_Alt = alternative;
    // A behaviour that fires independently is not triggered from here; it only receives the choice
    // of sound.
    if (!UpgradeAudioBehaviour->FireIndependently)
        UpgradeAudioBehaviour->OnButtonClick();
}

Routine CarUpgradePanel::RunUpgradeAnimation() {
    co_await NextFrame{};
    const std::shared_ptr<Garage> showroom = Showroom();
    const Ref<SceneObject> car = showroom ? showroom->SelectedCar() : nullptr;
    // Without a showroom or a selected car there is nothing to animate. The running flag is not
    // yet set, so it needs no reset here.
    if (!car) {
        co_await NextFrame{};
        co_return;
    }
    // Looked up again after the upgrade, because the level now held decides between the ordinary
    // and the final look.
    const std::optional<CarInstanceData> instance =
        PlayerInventory::TryGetCarInstanceById(DataManager::global().Get(Keys::UI_CAR_GARAGE_CARDATA));
    const bool final = instance && instance->Level >= MaxLevel;
    isUpgradeAnimationRunning = true;
    const CarUpgradeAnimationProperties& look = _animationProperties;

    if (const auto& sound = final ? look.CarFinalUpgradeSound : look.CarUpgradeSound)
        sound->PlaySound();
    // The delay belongs to the effect: without one, the outline appears at once.
    if (const auto& effect = final ? look.FinalPreUpgradeEffect : look.PreUpgradeEffect) {
        _preUpgradeEffect = Instantiate(effect);
        _preUpgradeEffect->SetPosition(car->Position());
        _preUpgradeEffect->SetRotation(car->Rotation());
        co_await Seconds{look.CarUpgradeAnimationDelay};
    }

    // A separate copy takes the animated material, so the showroom car keeps its own.
    _outlineCopy = Instantiate(*car);
    _outlineCopy->SetPosition(car->Position());
    _outlineCopy->SetRotation(car->Rotation());
    _outlineCopy->SetLocalScale(Vec3(OutlineScale));
    if (const auto& authored = final ? look.CarFinalUpgradeMaterial : look.CarUpgradeMaterial) {
        // The start time differs for each run, so it is written to a copy and the authored
        // material stays unchanged. All renderers share this one copy and so run on the same
        // clock.
        const auto material = std::make_shared<Material>(*authored);
        material->Set("TimeStart", Time::Now());
        material->Set("AnimationLength", look.CarUpgradeAnimationLength);
        for (const Ref<Renderer>& renderer : _outlineCopy->GetComponentsInChildren<Renderer>(true))
            renderer->SetMaterials(Renderer::MaterialList(renderer->SharedMaterials().size(), material));
    }

    // The effect lives on for a while under the outline. With a delay of 1, an overlap of 0.5 and
    // a length of 2 seconds, the effect lasts 1.5 seconds and the outline 2.5.
    if (_preUpgradeEffect) {
        co_await Seconds{look.CarAndFloorAnimationOverlapLength};
        Destroy(std::exchange(_preUpgradeEffect, nullptr));
    }
    co_await Seconds{look.CarUpgradeAnimationLength};
    DestroyEffects();
    isUpgradeAnimationRunning = false;
    co_await NextFrame{};
}

// Can be called at any time and repeatedly, because each reference is emptied as its object is
// destroyed. The end of the animation, StopUpgrade and OnDestroy all rely on this.
void CarUpgradePanel::DestroyEffects() {
    for (Ref<SceneObject>* effect : {&_preUpgradeEffect, &_outlineCopy})
        if (*effect)
            Destroy(std::exchange(*effect, nullptr));
}

} // namespace Nimbra
