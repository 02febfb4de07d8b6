#pragma once

#include "engine/math/curve.h"
#include "game.h"

namespace Engine {
class Animator;
class Image;
class Text;
} // namespace Engine

namespace Nimbra {

class RaillexRaceModeResults;
class SlicedProgressBar;
class SliderViewBehaviour;

/// One car's row of the lap standings: its place, picture, name and laps. It slides to a new place and swings aside
/// on the way.
class Raillex_LapsMode_PanelViewBehavior : public Component {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    void Init(int maximumLaps, const Sprite& sprite, const std::string& name);
    void UpdateLaps(int completedLaps);
    /// False when the place is the one it had.
    bool UpdatePosition(int place, bool animate);
    Vec2 DesiredAnchoredPosition() const;
    int CurrentPosition() const { return _currentPosition; }

private:
    Ref<SceneObject> PlaceElement(const std::vector<Ref<SceneObject>>& elements, int place) const;

    Ref<Text> _positionText;
    std::vector<Ref<SceneObject>> _positionElements;
    std::vector<Ref<SceneObject>> _positionColoredLabels;
    Ref<Text> _carNameText;
    Ref<Image> _carImage;
    Ref<SlicedProgressBar> _lapProgressBar;
    Ref<Text> _completedLapsText;
    float _animationTime = 0.2f;
    Curve _motionCurve = Curve::Linear(0, 0, 1, 1);
    float _xOffsetOnDown = 0;
    float _xOffsetOnUp = 0;
    Ref<Animator> _animator;

    Ref<RectTransform> _rect;
    int _maximumLaps = -1;
    int _lapCount = -1;
    int _currentPosition = -1;
    float _currentTime = 0;
    float _currentXOffset = 0;
    Vec2 _startAnchoredPosition{0};
    bool _lateAnimateIn = false;
};

/// The live standings of the lap race, with the race's other displays: the last pass's speed and lap time, the last
/// car's picture and the lap count.
class Raillex_LeaderboardViewBehavior : public Component {
public:
    void Bind(Fields& fields) override;

    void SetMaxLaps(int laps) {
        _maxLaps = laps;
        UpdateMaxLapText();
    }
    void UpdateMaxLapText() const;
    bool HasContestant(const std::string& uid) const { return _items.contains(uid); }
    void AddCarToStandings(const std::string& uid);
    /// True when a row changed its place.
    bool UpdateStandings(const RaillexRaceModeResults& standings);

    /// Displayed miles an hour.
    void ShowSpeed(float speed) const;
    void ShowLapTime(float seconds) const;
    void ShowCar(const Sprite& sprite) const;
    void HideCar() const;

    int _maxLaps = 0;

private:
    std::shared_ptr<Template> _itemTemplate;
    Ref<RectTransform> _itemContainer;
    Ref<SliderViewBehaviour> _speedFiller;
    Ref<Text> _lapTimeText;
    Ref<Image> _carImage;
    Ref<Text> _lapTitle;
    float _rowPitch = 100;
    std::map<std::string, Ref<Raillex_LapsMode_PanelViewBehavior>> _items;
};

} // namespace Nimbra
