/*
 * Fills the AR card with the garage car's figures and carries an upgrade from the click to its
 * effect. SetupCarInfo writes the card from what ReadCar finds, at the start without animation and
 * after an upgrade with the grown bars playing. A click in OnRequestUpgrade sends the request;
 * ProcessUpgradeResult waits for it, refreshes the cards and starts RunUpgradeEffect.
 * RankUpRequestResult drops clicks while a request is out, and isUpgradeAnimationRunning keeps a
 * second effect from starting over the first.
 */
#include "ar/worldcard/ar_world_ui_behaviour.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/core/keys.h"
#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/top_bar/top_bar.h"
#include "ar/ar_meta_state_context.h"
#include "ar/ar_scene_manager.h"
#include "audio/ui_audio.h"
#include "backend/backend_manager.h"
#include "backend/server/backend_result.h"
#include "backend/server/requests.h"
#include "engine/animation/animator.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frontend/cards/car_figures.h"
#include "gamedata/inventory/player_inventory.h"

namespace Nimbra {
namespace {

// The same order holds here, in InOrder and in the two lists of texts, as one index picks the
// value, the text and the bar. Change them together.
constexpr std::array<const char*, 4> BarStates{"P-BarSpeed", "P-BarAcceleration", "P-BarHandling", "P-BarBoost"};
constexpr int LevelsPerRank = CarSeriesDefinition::LevelsPerRank;

std::array<int, 4> InOrder(const CarUpgradeStatsSliders::Stats& stats) {
    return {stats.speed, stats.acceleration, stats.handling, stats.boost};
}

Ref<SceneObject> ARCar() {
    const Ref<NimbraMetaStateContextManager> contexts = ApplicationBehaviour::NimbraMetaStateManager();
    const Ref<ARMetaStateContext> context =
        contexts ? contexts->GetContext<ARMetaStateContext>(MetaStateContextType::AR) : nullptr;
    const Ref<ARSceneManager> manager = context ? context->ARManager() : nullptr;
    return manager ? manager->ARSceneCar() : nullptr;
}

/// Both faces of the card, the shown one and its twin behind it.
std::vector<Ref<ARWorldUIBehaviour>> AllCards() {
    std::vector<Ref<ARWorldUIBehaviour>> cards;
    for (const Ref<SceneObject>& root : AllRootObjects()) {
        for (const Ref<ARWorldUIBehaviour>& card : root->GetComponentsInChildren<ARWorldUIBehaviour>(true))
            cards.push_back(card);
    }
    return cards;
}

} // namespace

REGISTER_COMPONENT(ARWorldUIBehaviour);

// Required fields such as UpgradeButton and _glimmer are used below without a null test, so making
// one optional calls for a test at each use.
void ARWorldUIBehaviour::Bind(Fields& fields) {
    fields.Required("_totalRaces", _totalRaces);
    fields.Required("_racesWon", _racesWon);
    fields.Optional("_totalRacesNext", _totalRacesNext);
    fields.Optional("_racesWonNext", _racesWonNext);
    fields.Required("_topMph", _topMph);
    fields.Required("_speedSlider", _speedSlider);
    fields.Required("_mileometerGroup", _mileometerGroup);
    fields.Optional("_carUpgradeStatsSliders", _carUpgradeStatsSliders);
    fields.Required("_speedText", _speedText);
    fields.Required("_accelText", _accelText);
    fields.Required("_handlText", _handlText);
    fields.Required("_boostText", _boostText);
    fields.Optional("_speedStatAddText", _speedStatAddText);
    fields.Optional("_accelStatAddText", _accelStatAddText);
    fields.Optional("_handlStatAddText", _handlStatAddText);
    fields.Optional("_boostStatAddText", _boostStatAddText);
    fields.Required("_statSlidersAnimator", _statSlidersAnimator);
    fields.Required("UpgradeButton", UpgradeButton);
    fields.Required("_upgradeCost", _upgradeCost);
    fields.Required("_upgradeLocked", _upgradeLocked);
    fields.Required("_glimmer", _glimmer);
    fields.Optional("_maxRankContent", _maxRankContent);
    fields.Optional("_animationProperties", _animationProperties);
    fields.Optional("HideHubUIAnimator", HideHubUIAnimator);
}

void ARWorldUIBehaviour::OnStart() {
    if (const std::optional<CarInstanceData> car = ReadCar())
        SetupCarInfo(*car, true);
    UpgradeButton->OnClick.Add(this, &ARWorldUIBehaviour::OnRequestUpgrade);
    RankUpRequestResult = nullptr;
    UpgradeAudioBehaviour = UpgradeButton->GetComponent<AudioManagerButtonAudioBehaviour>();
}

// The effects do not hang from the card, so they would outlast it without this.
void ARWorldUIBehaviour::OnDestroy() {
    DestroyEffects();
}

// Reads the inventory anew at each call, since the level changes with an upgrade; empty when no
// car is chosen or found.
std::optional<CarInstanceData> ARWorldUIBehaviour::ReadCar() {
    const std::optional<std::string> id = DataManager::global().TryGet(Keys::UI_CAR_GARAGE_CARDATA);
    return id ? PlayerInventory::TryGetCarInstanceById(*id) : std::nullopt;
}

void ARWorldUIBehaviour::PopulateDials(const CarInstanceData& car) {
    const CarFigures figures = CarFigures::Of(car);
    CarFigureViews{_totalRaces, _racesWon, _totalRacesNext, _racesWonNext, _topMph, _speedSlider}.Show(figures);
    MilometerBehaviour::ShowDigits(_mileometerGroup->GetComponentsInChildren<Text>(true), figures.miles);
}

void ARWorldUIBehaviour::SetupCarInfo(const CarInstanceData& instance, bool isInitView) {
    const CarData car(instance);
    PopulateDials(instance);
    if (!_carUpgradeStatsSliders)
        return;
    _carUpgradeStatsSliders->SetServicesCarData(car);
    const CarUpgradeStatsSliders::Stats stats =
        CarUpgradeStatsSliders::GetCarSeriesStats(car.BaseSeries(), car.Archetype(), car.Level());
    float delay = 0;
    ShowStats(stats, isInitView, &delay);
    // A routine still waiting from an earlier call would write the old level's differences over
    // the new ones.
    _addTextRoutine.Stop();
    _addTextRoutine = RoutineRunner::StartRoutine(UpdateStatAddText(delay, car));

    for (const Ref<SceneObject>& content : _maxRankContent)
        content->SetActive(false);
    // The rank limits the level: with 10 levels to a rank, for example, a car of rank 2 is capped
    // from level 20 on, and at 19 it is not.
    const bool capped = car.Level() >= LevelsPerRank * car.Rank();
    _upgradeLocked->SetActive(capped);
    if (instance.Level < TopLevel) {
        UpgradeButton->GetObject().SetActive(true);
        UpgradeButton->SetInteractable(true);
        _upgradeCost->SetText(std::to_string(car.UpgradeCost()));
        _glimmer->SetActive(!capped && PlayerInventory::GetCurrencyOwned(Currencies::Soft) >= car.UpgradeCost());
    } else {
        UpgradeButton->GetObject().SetActive(false);
        _glimmer->SetActive(false);
        _upgradeLocked->SetActive(false);
        for (const Ref<SceneObject>& content : _maxRankContent)
            content->SetActive(true);
    }
}

// Compares each new value with the number now on the card, where text that is no number counts as
// 0. Going from 120 to 135 changes the text and plays its bar, while a value that has not grown is
// left alone. The first view writes each text and plays nothing.
void ARWorldUIBehaviour::ShowStats(const CarUpgradeStatsSliders::Stats& stats, bool isInitView, float* delay) {
    const std::array<int, 4> values = InOrder(stats);
    const std::array<Ref<Text>, 4> texts{_speedText, _accelText, _handlText, _boostText};
    for (size_t i = 0; i < texts.size(); ++i) {
        const bool grew = ParseNumber<int>(texts[i]->GetText()).value_or(0) < values[i];
        if (isInitView || grew)
            texts[i]->SetText(std::to_string(values[i]));
        if (!isInitView && grew) {
            _statSlidersAnimator->Play(BarStates[i], static_cast<int>(i), 0.f);
            // The longest of the four states sets the wait before the added figures change, even
            // when just one bar plays: lengths of 0.5 and 0.8 give 0.8.
            for (const char* state : BarStates)
                *delay = std::max(*delay, _statSlidersAnimator->StateLength(state));
        }
    }
}

// The car is taken by value, because the routine goes on after SetupCarInfo has returned and its
// own car is gone.
Routine ARWorldUIBehaviour::UpdateStatAddText(float delay, CarData car) {
    co_await Seconds{delay};
    if (!_carUpgradeStatsSliders)
        co_return;
    const std::array<int, 4> now =
        InOrder(CarUpgradeStatsSliders::GetCarSeriesStats(car.BaseSeries(), car.Archetype(), car.Level()));
    const std::array<int, 4> next =
        InOrder(CarUpgradeStatsSliders::GetCarSeriesStats(car.BaseSeries(), car.Archetype(), car.Level() + 1));
    const std::array<Ref<Text>, 4> texts{_speedStatAddText, _accelStatAddText, _handlStatAddText, _boostStatAddText};
    for (size_t i = 0; i < texts.size(); ++i) {
        // The gain of the next level: 135 now and 142 next shows +7, and no gain clears the text.
        if (texts[i])
            texts[i]->SetText(next[i] - now[i] > 0 ? "+" + std::to_string(next[i] - now[i]) : "");
    }
}

void ARWorldUIBehaviour::OnRequestUpgrade() {
    if (RankUpRequestResult)
        return;
    const std::optional<CarInstanceData> instance = ReadCar();
    if (!instance)
        return;
    const CarData car(*instance);
    RequestCarLevelUp request;
    request.carId = instance->Id;
    request.syncedLevel = instance->Level;
    const int owned = PlayerInventory::GetCurrencyOwned(Currencies::Soft);
    // Owning exactly the cost is enough: with 500 needed, 500 goes on and 499 opens the purchase
    // box without sending a request.
    if (owned < car.UpgradeCost()) {
        if (auto* analytics = Analytics())
            analytics->PostInsufficientCurrencyEvent(car.UpgradeCost(), owned, false, AnalyticsReason);
        RoutineRunner::StartRoutine(ShowPurchaseBox());
        return;
    }
    PlayClick(false);
    RankUpRequestResult = BackendManager::Instance()->Send(request, BackendManager::DefaultTimeoutMillis);
    RoutineRunner::StartRoutine(ProcessUpgradeResult(RankUpRequestResult));
}

Routine ARWorldUIBehaviour::ProcessUpgradeResult(std::shared_ptr<BackendResult> request) {
    co_await request;
    if (request->Succeeded()) {
        // The new level's statistics, cost and button, on both faces of the card.
        if (const std::optional<CarInstanceData> car = ReadCar()) {
            for (const Ref<ARWorldUIBehaviour>& card : AllCards())
                card->SetupCarInfo(*car, false);
        }
        // The effect runs in a routine of its own, so the button takes clicks again before it
        // ends. An upgrade made while it plays refreshes the figures and starts no second effect.
        if (!isUpgradeAnimationRunning)
            RoutineRunner::StartRoutine(RunUpgradeEffect(request));
    } else if (request->ResultCode != ErrorCodes::SyncState) {
        // SyncState is the one failure that passes without a message here. Clicks stay blocked
        // while the message is awaited, as the result is cleared after it.
        co_await ShowBackendError(request);
    }
    RankUpRequestResult = nullptr;
}

// Choosing to purchase presses the top bar's own button for the currency; the click sound follows
// whichever way the box is closed.
Routine ARWorldUIBehaviour::ShowPurchaseBox() {
    const auto box =
        UIMessageBox::Show(MessageBoxType::CancelPurchase, Strings("MsgBoxHeader_Soft"), Strings("MsgBoxBody_Soft"));
    co_await box;
    if (box->Data == MessageBoxButton::Purchase) {
        if (const Ref<TopBarController> topBar = ApplicationBehaviour::GetTopBarController()) {
            if (const Ref<Button> soft = topBar->GetButton(TopBarButton::SoftCurrency))
                soft->OnClick();
        }
    }
    PlayClick(true);
}

void ARWorldUIBehaviour::PlayClick(bool alternative) const {
    if (!UpgradeAudioBehaviour)
        return;
    // With FireIndependently set, this sets _Alt and fires nothing itself.
    UpgradeAudioBehaviour->_Alt = alternative;
    if (!UpgradeAudioBehaviour->FireIndependently)
        UpgradeAudioBehaviour->OnButtonClick();
}

/// Ends as soon as the AR car is gone, as when AR is left meanwhile.
Routine ARWorldUIBehaviour::RunUpgradeEffect(std::shared_ptr<BackendResult> request) {
    co_await request;
    co_await NextFrame{};
    const std::optional<CarInstanceData> instance = ReadCar();
    const bool final = instance && instance->Level >= TopLevel;
    const Ref<SceneObject> car = ARCar();
    if (!car)
        co_return;
    // Set once the car is known to be there, so the return above need not clear it; each way out
    // below must, or later upgrades would play no effect.
    isUpgradeAnimationRunning = true;
    const CarUpgradeAnimationProperties& look = _animationProperties;
    if (const auto& sound = final ? look.CarFinalUpgradeSound : look.CarUpgradeSound)
        sound->PlaySound();
    const auto& pre = final ? look.FinalPreUpgradeEffect : look.PreUpgradeEffect;
    if (pre) {
        _preEffect = Instantiate(pre);
        _preEffect->SetPosition(car->Position());
        _preEffect->SetRotation(car->Rotation());
        co_await Seconds{look.CarUpgradeAnimationDelay};
    }
    if (!car) {
        DestroyEffects();
        isUpgradeAnimationRunning = false;
        co_return;
    }
    // The copy stands where the car does and as large, a little larger all round.
    _carCopy = Instantiate(*car, car->Parent());
    _carCopy->SetPosition(car->Position());
    _carCopy->SetRotation(car->Rotation());
    _carCopy->SetLocalScale(car->LocalScale() * UpgradeCopyScale);
    if (const auto& authored = final ? look.CarFinalUpgradeMaterial : look.CarUpgradeMaterial) {
        // A copy, so that the start time does not go into the authored material; the renderers
        // share it and so run in step.
        const auto material = authored->Copy();
        material->Set("TimeStart", Time::Now());
        material->Set("AnimationLength", look.CarUpgradeAnimationLength);
        // The list is as long as the renderer's own: one with three materials gets this one three
        // times, so that none of the old ones shows.
        for (const Ref<Renderer>& renderer : _carCopy->GetComponentsInChildren<Renderer>(true))
            renderer->SetMaterials(Renderer::MaterialList(renderer->SharedMaterials().size(), material));
    }
    // The pre-effect stays a while beside the copy, and the waits add up: an overlap of 0.5 and a
    // length of 2 keep the copy for 2.5 seconds.
    if (_preEffect) {
        co_await Seconds{look.CarAndFloorAnimationOverlapLength};
        if (_preEffect)
            Destroy(std::exchange(_preEffect, nullptr));
    }
    co_await Seconds{look.CarUpgradeAnimationLength};
    DestroyEffects();
    isUpgradeAnimationRunning = false;
}

void ARWorldUIBehaviour::DestroyEffects() {
    // The exchange empties the member before the object goes, so a second call finds nothing to
    // destroy.
    for (Ref<SceneObject>* effect : {&_preEffect, &_carCopy}) {
        if (*effect)
            Destroy(std::exchange(*effect, nullptr));
    }
}

void ARWorldUIBehaviour::HideHubUI() {
    // An animator that lacks the state is left alone, and a card without an animator does nothing;
    // ShowHubUI keeps to the same rule.
    if (HideHubUIAnimator && HideHubUIAnimator->HasState("Hide"))
        HideHubUIAnimator->Play("Hide");
}

void ARWorldUIBehaviour::ShowHubUI() {
    if (HideHubUIAnimator && HideHubUIAnimator->HasState("Reveal"))
        HideHubUIAnimator->Play("Reveal");
}

} // namespace Nimbra
