/*
 * Fills a car card and keeps it current. SetData sends one car through the parts, each holding
 * some of the template's elements, and through the private Show methods, which handle what
 * involves several parts or the card itself. Between fillings, OnUpdate refreshes the fuel pips
 * and acknowledges the glint on a touch, and OnEnable makes up for what a hidden card missed. The
 * count setters lay track set progress over the card.
 */
#include "frontend/cards/car_card.h"

#include <utility>

#include "app/core/application_behaviour.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/widgets/layout_helpers.h"
#include "audio/ui_audio.h"
#include "engine/input/input.h"
#include "frontend/cards/car_level_badge.h"
#include "gamedata/inventory/player_inventory.h"

namespace Nimbra {

using namespace CarCard;

namespace {

constexpr double SecondsBetweenStars = 0.4;
constexpr Color ClassifiedInk{0.15f, 0.15f, 0.15f, 1};

// Counts as not won while there is no FTUE manager.
bool WonLastRace() {
    const Ref<FTUEManager> ftue = ApplicationBehaviour::FTUEManager();
    return ftue && ftue->DidWinLastRace();
}

} // namespace

REGISTER_COMPONENT(CarRepresentationViewBehaviour);

// The base and the parts each bind their own fields from the same template; the ones listed here
// belong to the card itself.
void CarRepresentationViewBehaviour::Bind(Fields& fields) {
    RepresentationViewBehaviour::Bind(fields);
    _identity.Bind(fields);
    _thumbnail.Bind(fields);
    _rarity.Bind(fields);
    _ownership.Bind(fields);
    _highlights.Bind(fields);
    _performance.Bind(fields);
    _fuel.Bind(fields);
    _lockPopup.Bind(fields);
    _overlay.Bind(fields);
    fields.Optional("_ArchetypeSettings", _ArchetypeSettings);
    fields.Optional("_shouldShowGlint", _shouldShowGlint);
    fields.Optional("_isPhysical", _isPhysical);
    fields.Optional("_rankStars", _rankStars);
    fields.Optional("_showStarsOverTime", _showStarsOverTime);
    fields.Optional("_carLevelBadge", _carLevelBadge);
    fields.Optional("_refillButtonPanel", _refillButtonPanel);
    fields.Optional("_garageViewBehaviour", _garageViewBehaviour);
    fields.Optional("_carSeriesToolTip", _carSeriesToolTip);
    fields.Optional("_refuelToolTip", _refuelToolTip);
    fields.Optional("_PRDifficultyToolTip", _PRDifficultyToolTip);
    fields.Optional("_redrawTargets", _redrawTargets);
    fields.Optional("_layoutsToFix", _layoutsToFix);
    fields.Optional("_duplicateCarRep", _duplicateCarRep);
}

void CarRepresentationViewBehaviour::OnAwake() {
    RepresentationViewBehaviour::OnAwake();
    if (_lockPopup._altSelectable)
        _lockPopup._altSelectable->OnClick.Add(this, &CarRepresentationViewBehaviour::OnClickedLockedCar);
}

void CarRepresentationViewBehaviour::OnUpdate() {
    _elapsedTime += Time::UnscaledDelta();
    if (_elapsedTime >= 1) {
        // Subtracting keeps the overshoot, so the beat does not drift: 1.02 seconds leave 0.02
        // towards the next refresh.
        _elapsedTime -= 1;
        if (HasData())
            _fuel.ShowPips(Data());
    }
    // A touch that begins anywhere counts, not just one on this card. Held and moving touches do
    // not, so one press acknowledges once.
    if (std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.phase == TouchPhase::Began; }))
        Acknowledge();
}

void CarRepresentationViewBehaviour::SetData(CarData car) {
    RepresentationViewBehaviour::SetData(car);
    _showsAsFilled = true;

    _identity.Show(car);
    _thumbnail.Show(car);
    ShowState(car);
    // Must run before the highlights, as it may change the `_shouldShowGlint` that they are given.
    ShowEventLock(car);
    _highlights.Show(car, _rarity, _shouldShowGlint);
    _rarity.Show(car, _identity._collectionImage);
    _ArchetypeSettings.Show(car);
    ShowRank(car);

    const bool outmatched = _performance.Show(car);
    // The order of the tests matters: the tooltip's Show runs only for an outmatched car and a
    // player who did not win the last race. Its result tells ShowRefill whether the refuel tooltip
    // has to wait.
    const bool warned = outmatched && _PRDifficultyToolTip && !WonLastRace() && _PRDifficultyToolTip->Show();
    _fuel.Show(car);
    ShowRefill(car, warned);
    ShowSelectable(car);

    if (_duplicateCarRep)
        _duplicateCarRep->SetData(car);
    for (const Ref<CopyRectTransform>& target : _redrawTargets)
        target->CopyRect();
    if (!_layoutsToFix.empty())
        StartRoutine(FixLayouts());
    if (_carLevelBadge) {
        // The badge shows the car as the inventory has it now, not as it was passed in. A car not
        // found there gives an empty instance and false.
        const std::optional<CarInstanceData> instance = PlayerInventory::TryGetCarInstanceById(car.InstanceID());
        _carLevelBadge->SetCarLevelBadge(instance.value_or(CarInstanceData{}), instance.has_value());
    }
}

void CarRepresentationViewBehaviour::ShowState(const CarData& car) {
    _ownership.Show(car, _rarity);
    // A template without a state image also keeps its click sound and lettering as they are.
    if (!_ownership._stateImage)
        return;

    if (const Ref<Selectable> button = GetSelectable()) {
        // Cars neither owned nor scanned get the alternative click.
        if (const auto click = button->GetComponent<AudioManagerButtonAudioBehaviour>())
            click->_Alt = !IsOwnedOrScanned(car);
    }
    // The default colour is set for other cars too, so a card that showed a Classified car before
    // loses its dark lettering.
    if (_rarity._colourTextByRarity)
        SetAllTextColors(IsOwnedOrScanned(car) && car.Rarity() == CarRarities::Classified ? ClassifiedInk : Color{});
}

void CarRepresentationViewBehaviour::ShowEventLock(const CarData& car) {
    // Without a locked sprite the tints and the glint flag stay as they were.
    if (!_ownership._lockedSprite)
        return;

    const bool allowed = car.IsCarValidForEvent();
    // For an allowed car the default colour takes off the tint that a barred one may have left.
    const Color tint = allowed ? Color{} : _ownership._lockedCardTint;
    Show(_ownership._lockedSprite, !allowed);
    SetColor(_ownership._stateImage, tint);
    SetColor(_thumbnail._thumbnailImage, tint);

    if (!allowed) {
        SetColor(_identity._collectionImage, Of(_ownership._lockedCollectionTint, car));
        _shouldShowGlint = false;
    } else if (_identity._collectionImage) {
        SetColor(_identity._collectionImage, IsOwnedOrScanned(car) ? Of(_rarity.tints, car) : Color{});
        _shouldShowGlint = true;
    }
}

void CarRepresentationViewBehaviour::ShowRank(const CarData& car) {
    // Drops a burst still waiting for an earlier car, so that only the latest rank is played.
    _starsToBurst = 0;
    if (!_showStarsOverTime) {
        // Rank 3 shows the stars at 0, 1 and 2 and hides the rest.
        for (int i = 0; const Ref<Image>& star : _rankStars)
            Show(star, i++ < car.Rank());
    } else if (GetObject().ActiveInHierarchy()) {
        BurstStars(car.Rank());
    } else {
        // Kept for OnEnable, which plays it when the card appears.
        _starsToBurst = car.Rank();
    }
}

void CarRepresentationViewBehaviour::OnEnable() {
    // Taking the count out leaves zero, so enabling the card again does not repeat the burst.
    BurstStars(std::exchange(_starsToBurst, 0));
    // The countdown ran on while the card was out of play.
    if (HasData()) {
        _fuel.ShowPips(Data());
        // The pips are fresh now, so the next refresh is a full second away.
        _elapsedTime = 0;
    }
}

void CarRepresentationViewBehaviour::BurstStars(int count) {
    // A rank above the number of stars stops at the last one. For rank 3 the bursts start at 0,
    // 0.4 and 0.8 seconds.
    for (int i = 0; i < count && i < static_cast<int>(_rankStars.size()); ++i) {
        if (_rankStars[i])
            StartRoutine(BurstStar(_rankStars[i], i * SecondsBetweenStars));
    }
}

// The star is taken by value because the routine outlives the call; a reference could dangle after
// the wait. The animator sits on the star's parent.
Routine CarRepresentationViewBehaviour::BurstStar(Ref<Image> star, double delay) {
    co_await Seconds{delay};
    if (const auto animator = star->GetObject().Parent()->GetComponent<Animator>())
        animator->Play("StarBurst");
}

void CarRepresentationViewBehaviour::ShowRefill(const CarData& car, bool difficultyTooltipShown) {
    if (!_refillButtonPanel)
        return;

    if (_refuelToolTip && !_refuelToolTip->LockFromActivity) {
        if (car.HasFuel()) {
            if (!_refuelToolTip->CanShow())
                _refuelToolTip->Deactivate();
        } else if (difficultyTooltipShown) {
            // Emptying the member hands the tooltip over to the dismiss button, so a later filling
            // cannot queue it a second time.
            const Ref<tooltip> queued = std::exchange(_refuelToolTip, nullptr);
            // `_PRDifficultyToolTip` needs no test here, since SetData passes true only after
            // showing it.
            if (const auto dismiss = _PRDifficultyToolTip->GetComponentInChildren<Button>(true))
                dismiss->OnClick.Add(queued.Get(), &tooltip::Activate);
        } else {
            _refuelToolTip->Activate();
        }
    }
    _refillButtonPanel->SetActive(!car.HasFuel());
    if (_garageViewBehaviour)
        _garageViewBehaviour->LockPlayButton(false);
}

void CarRepresentationViewBehaviour::ShowSelectable(const CarData& car) {
    const Ref<Selectable> selectable = GetSelectable();
    if (!selectable)
        return;

    // A picker of physical cars asks for an instance and ignores the event's rules; elsewhere
    // those rules decide.
    const bool selectableCar = _isPhysical ? car.IsInstance() : car.IsCarValidForEvent();
    selectable->SetInteractable(selectableCar);
    // The explanation for a locked car is offered only where the event bars it, not in the
    // physical picker.
    _lockPopup.Offer(!_isPhysical && !selectableCar);
}

// Waits a frame so that the layouts are rebuilt after SetData has set all the elements.
Routine CarRepresentationViewBehaviour::FixLayouts() {
    co_await NextFrame{};
    for (const Ref<RectTransform>& layout : _layoutsToFix)
        layout->RebuildLayout();
}

void CarRepresentationViewBehaviour::Acknowledge() {
    // With the glint flag off, as for a car the event bars, a press changes nothing.
    if (!HasData() || !_shouldShowGlint)
        return;
    // Looked up again because a claim may have changed the instance since the card was filled. A
    // car the inventory lacks leaves the card marked as filled.
    if (const std::optional<CarInstanceData> instance = PlayerInventory::TryGetCarInstanceById(Data().InstanceID())) {
        _highlights.Acknowledge(CarData(*instance), _rarity);
        _showsAsFilled = false;
    }
}

void CarRepresentationViewBehaviour::OnClickedLockedCar() {
    _showsAsFilled = false;
    if (const Ref<Button> close = _lockPopup._closeAltSelectable) {
        close->GetObject().SetActive(true);
        // Clearing first keeps repeated openings from piling up handlers. It also drops handlers
        // that others have added to this button.
        close->OnClick.Clear();
        close->OnClick.Add(this, &CarRepresentationViewBehaviour::OnClosePopup);
    }
    _lockPopup.Open();
}

// Timer, pumps and laps share the general gauge, so the latest one set replaces the others. Timer
// and pumps also hide the car's picture, which laps leave visible.
void CarRepresentationViewBehaviour::SetTimerCount(float current, float max) {
    ShowCount(_overlay.general, Format("{0:0.00} / {1:0}", current, max), current, max);
    Show(_thumbnail._thumbnailImage, false);
}

void CarRepresentationViewBehaviour::SetPumpCount(int current, int max) {
    SetLapCount(current, max);
    Show(_thumbnail._thumbnailImage, false);
}

void CarRepresentationViewBehaviour::SetLapCount(int current, int max) {
    ShowCount(_overlay.general, Format("{0} / {1}", current, max), current, max);
}

// Energy has a gauge of its own and so does not overwrite a lap count.
void CarRepresentationViewBehaviour::SetEnergyCount(int current, int max) {
    ShowCount(_overlay.energy, Format("{0} / {1}", current, max), current, max);
}

void CarRepresentationViewBehaviour::SetLaunchCompleted(bool completed) {
    Show(_overlay.LaunchedContainer, true);
    Show(_overlay.LoopwayCommonOverlay, false);
    Show(_overlay.LaunchedBG, completed);
    // The container shows in both states; only its background and the picture's position depend on
    // completion.
    _thumbnail.MoveTo(completed ? _overlay.CarImageCompletedPosition : _overlay.CarImageOriginalPosition);
}

void CarRepresentationViewBehaviour::ShowCount(const TrackSetOverlay::Gauge& gauge, std::string text, double current,
                                               double max) {
    _thumbnail.MoveTo(_overlay.CarImageOriginalPosition);
    // A maximum of zero gives an empty gauge instead of a division by zero, and 3 of 4 fills it to
    // 0.75. The card moves to the front of its siblings only when the overlay's Show returns true.
    if (_overlay.Show(gauge, std::move(text), max > 0 ? static_cast<float>(current / max) : 0))
        GetObject().SetSiblingIndex(0);
}

} // namespace Nimbra
