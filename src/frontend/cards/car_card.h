#pragma once

#include "app/ui/grid/grid_layout_view_behaviour.h"
#include "frontend/cards/car_card_parts.h"

namespace Nimbra {

class CarLevelBadgeSetter;
class CopyRectTransform;

/// The card by which every screen shows a car. Its template decides which elements it has; all are optional.
class CarRepresentationViewBehaviour : public RepresentationViewBehaviour<CarData>, public ICardWithPopup {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnEnable() override;
    void OnUpdate() override;
    /// Sets every element, so a card can be handed one car after another.
    void SetData(CarData car) override;

    Ref<tooltip> CarSeriesToolTip() const { return _carSeriesToolTip; }
    /// Absent once it has been queued behind the difficulty tooltip.
    Ref<tooltip> RefuelToolTip() const { return _refuelToolTip; }
    Ref<tooltip> PRDifficultyToolTip() const { return _PRDifficultyToolTip; }
    bool ShouldShowGlint() const { return _shouldShowGlint; }
    void SetShouldShowGlint(bool show) { _shouldShowGlint = show; }
    /// The countdown as last shown, which leaves whole days out.
    int RefuelMinutesLeft() const { return _fuel._refuelMinutesLeft; }
    int RefuelSecsLeft() const { return _fuel._refuelSecsLeft; }

    /// Darkens the lettering for the bright ground of a classified car.
    void UpdateUIColoursForRarity(CarRarities rarity) { _identity.UpdateColoursForRarity(rarity); }
    void SetAllTextColors(Color colour) { _identity.SetTextColours(colour); }

    void SetAlternativeCloseButton(Ref<Button> button) override { _lockPopup._closeAltSelectable = button; }
    void OnClickedLockedCar();
    void OnClosePopup() { _lockPopup.Close(); }

    // Progress on a track set. The card whose count changed last leads its list.
    void SetTimerCount(float current, float max);
    void SetPumpCount(int current, int max);
    void SetLapCount(int current, int max);
    void SetEnergyCount(int current, int max);
    void SetLaunchCompleted(bool completed);
    void HideLapCount() { _overlay.Hide(_overlay.general); }
    void HideEnergyCount() { _overlay.Hide(_overlay.energy); }
    void HideLaunchCompleted() { Engine::Show(_overlay.LaunchedContainer, false); }
    /// Hides the glint and marks a claimable milestone as the inventory's car has it now: on any press, and when a
    /// claim lands, so that the last claim takes the marker with it.
    void Acknowledge();
    /// The card looks as its last filling left it: no press has put out its glint since, nor opened its pop-up.
    bool ShowsAsFilled() const { return _showsAsFilled; }

private:
    void ShowState(const CarData& car);
    void ShowEventLock(const CarData& car);
    void ShowRank(const CarData& car);
    void ShowRefill(const CarData& car, bool difficultyTooltipShown);
    void ShowSelectable(const CarData& car);
    void ShowCount(const CarCard::TrackSetOverlay::Gauge& gauge, std::string text, double current, double max);
    void BurstStars(int count);
    Routine BurstStar(Ref<Image> star, double delay);
    Routine FixLayouts();

    CarCard::Identity _identity;
    CarCard::Thumbnail _thumbnail;
    CarCard::Rarity _rarity;
    CarCard::Ownership _ownership;
    CarCard::Highlights _highlights;
    CarCard::Performance _performance;
    CarCard::CarArchetypes _ArchetypeSettings;
    CarCard::Fuel _fuel;
    CarCard::LockPopup _lockPopup;
    CarCard::TrackSetOverlay _overlay;

    bool _shouldShowGlint = true;
    /// The card belongs to a picker of toy cars, where only a scanned car can be chosen.
    bool _isPhysical = false;
    std::vector<Ref<Image>> _rankStars;
    bool _showStarsOverTime = false;
    /// Stars of a card bound while hidden, which burst once it shows: a hidden card runs no routine.
    int _starsToBurst = 0;
    Ref<CarLevelBadgeSetter> _carLevelBadge;
    Ref<SceneObject> _refillButtonPanel;
    Ref<CarCard::IPlayButton> _garageViewBehaviour;
    Ref<tooltip> _carSeriesToolTip;
    Ref<tooltip> _refuelToolTip;
    Ref<tooltip> _PRDifficultyToolTip;
    std::vector<Ref<CopyRectTransform>> _redrawTargets;
    std::vector<Ref<RectTransform>> _layoutsToFix;
    Ref<CarRepresentationViewBehaviour> _duplicateCarRep;
    /// Seconds since the fuel pips were last worked out.
    float _elapsedTime = 0;
    bool _showsAsFilled = false;
};

} // namespace Nimbra
