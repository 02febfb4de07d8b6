#pragma once

#include "app/ui/ui_screen_view_behaviour.h"
#include "race/track/i_race.h"

namespace Nimbra {
class RestrictionIcons;
}

namespace Gameplay {

class FTUE_BaseLayerViewBehaviour;

/// The race's heads-up display: the start cue, the race position on a line between start and finish, the vignettes
/// of a scraped wall, the steering hints, the boost prompt and the tutorial hints.
class RaceScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    /// Hides the whole display.
    void RemoveHUD() { _raceUIParent->SetActive(false); }
    const Ref<SceneObject>& RaceUiParent() const { return _raceUIParent; }
    const Ref<SceneObject>& RivalIndicator() const { return _rivalIndicator; }
    const Ref<Text>& TrackName() const { return _trackName; }
    const Ref<RestrictionIcons>& TrackRestrictionIcon() const { return _trackRestrictionIcon; }
    Ref<RectTransform> BoostRightRect() const;
    const Ref<Text>& PosText() const { return posLabel; }
    const Ref<Text>& PlayerPosText() const { return playerPosLabel; }
    std::string OutOfText() const { return {}; }
    std::string BoostNowText() const;

    /// A tie counts as leading.
    bool CalculateIsInTheLead() const;
    /// How far along the race a car is, 0 to 1.
    float GetLineProportion(bool player) const;
    bool ShouldShowBoost() const;
    void UpdateBoostIndicator();

    Ref<SceneObject> _raceUIParent;
    Ref<SceneObject> _rivalIndicator;
    Ref<Text> _countdown;
    Ref<Button> _boostButtonRight;
    Ref<Image> leftVignette;
    Ref<Image> rightVignette;
    float leftAlpha = 0;
    float rightAlpha = 0;
    /// Seconds for a vignette to fade fully in or out.
    float fadeInTime = 0.15f;
    float fadeOutTime = 0.4f;
    Ref<Image> leftSteeringIndicator;
    Ref<Image> rightSteeringIndicator;
    Ref<SceneObject> playerIndicator;
    Ref<SceneObject> opponentIndicator;
    Ref<Text> posLabel;
    Ref<Text> playerPosLabel;
    Ref<Text> outOfLabel;
    Ref<SceneObject> posLeftMarker;
    Ref<SceneObject> posRighttMarker;
    Ref<SceneObject> boostVisuals;
    Ref<Text> boostInstruction;
    Ref<FTUE_BaseLayerViewBehaviour> _ftue_BaseLayerBehaviour;
    Ref<Text> _trackName;
    Ref<RestrictionIcons> _trackRestrictionIcon;
    std::string _eventId;
    bool _showBoostInfo = false;
    std::shared_ptr<IRace> _currentRaceDefinition;

protected:
    void OnReady() override;

private:
    void UpdateUI();
    void UpdateVignette(const Ref<Image>& vignette, float& alpha, bool pressing) const;
    void UpdatePosition();
    void PlaceOnLine(const Ref<SceneObject>& marker, float proportion) const;
    void UpdateTutorial();
};

} // namespace Gameplay
